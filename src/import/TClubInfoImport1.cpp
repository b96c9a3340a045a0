#include "import/TClubInfoImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TClubInfoImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TClubInfoImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("id")) == QLatin1String("club");
        }))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" unable to find body tag"));
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("clubinfo"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
