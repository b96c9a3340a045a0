#include "import/TNetsImport1.h"

#include "import/ImportMessages.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TNetsImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TNetsImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("nets"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("trainingsessions"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.TextAfter().contains(QLatin1String("Training Sessions")))
        return Fail(ImportMessages::NoPageHeader());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
