#include "import/TSquadImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TSquadImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TSquadImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("squad"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueContains(tag, QLatin1String("squaddetails"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTextContaining(QLatin1String("Squad Details")))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
