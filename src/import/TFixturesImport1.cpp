/*
 * Recognises the fixtures page only and reads no fields; on success HeaderIndex is left at the
 * first text holding "Ravelin" after the title div.
 */
#include "import/TFixturesImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TFixturesImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    // "Fixtures" is tested on this text, the one straight after the title div, not on the
    // "Ravelin" text found next.
    walker.RememberText(walker.TextAfter());
    if (!walker.FindTextContaining(QLatin1String("Ravelin")))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.RememberedText().contains(QLatin1String("Fixtures")))
        return Fail(ImportMessages::NoPageHeader());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
