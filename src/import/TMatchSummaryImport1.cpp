#include "import/TMatchSummaryImport1.h"

#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

namespace {
bool namesAMatch(QStringView title) {
    return (title.contains(QLatin1String("Ravelin")) ||
            title.contains(QLatin1String("FC Match"))) &&
           title.contains(QLatin1String(" v "));
}
} // namespace

int TMatchSummaryImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TMatchSummaryImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    const QStringView title = walker.TextAfter();
    if (!namesAMatch(title))
        return Fail(ImportMessages::NoPageHeader());
    HeaderIndex = walker.Index();
    SummaryTitle = ImportText::PageTitlePart(title);
    if (!walker.FindTextContaining(QLatin1String("Reporter's Summary")))
        return Fail(ImportMessages::InvalidImportData());
    // The heading is searched from the page-title div again.
    TokenWalker heading(Tokens(), HeaderIndex);
    if (!heading.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::ClassEquals(tag, QLatin1String("subheadernew"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    const QStringView text = heading.TextAfter();
    if (!text.contains(QLatin1String(" v ")))
        return Fail(ImportMessages::NoPageHeader());
    MatchID = ImportText::DigitsInt(ImportText::After(text, QLatin1String("(")));
    return ResultCode::Ok;
}
