#include "import/TPlayerImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TPlayerImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TPlayerImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("playerdetails"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    walker.RememberText(walker.TextAfter());
    if (!walker.FindTextContaining(QLatin1String("Details")))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    if (!walker.FindTextContaining(QLatin1String("He currently has")))
        return Fail(ImportMessages::InvalidImportData());
    TokenWalker heading(Tokens(), HeaderIndex);
    if (!heading.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::ClassContainsLower(tag, QLatin1String("subheadernew"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    PageTitle = heading.TextAfter().toString();
    return ResultCode::Ok;
}
