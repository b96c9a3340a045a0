#include "import/TPavilionImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TPavilionImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TPavilionImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("office"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    // The text right after the div is tested first, then every text token from there on.
    walker.RememberText(walker.TextAfter());
    if (!walker.FindTextContaining(QLatin1String("Pavilion")))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
