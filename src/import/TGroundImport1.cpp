#include "import/TGroundImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TGroundImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TGroundImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("ground"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
