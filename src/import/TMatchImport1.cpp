#include "import/TMatchImport1.h"

#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

namespace {

bool isFirstClass(int type) {
    return type == TMatchImport1::FirstClass || type == TMatchImport1::FirstClassFriendly;
}

int numberOr(QStringView text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

// The overs of an innings total, "185-7 (49.3 overs)": the digits between "(" and "overs".
int totalOvers(QStringView text) {
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return 0;
    const qsizetype overs = text.indexOf(QLatin1String("overs"), open);
    if (overs < 0)
        return 0;
    return ImportText::DigitsInt(text.mid(open + 1, overs - open - 1));
}

} // namespace

int TMatchImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TMatchImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("matchinfo")) ||
                   TagTests::IdEquals(tag, QLatin1String("matchinfofc"));
        }))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" unable to locate body tag"));
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    const QStringView title = walker.TextAfter();
    if (!(title.contains(QLatin1String("Ravelin")) || title.contains(QLatin1String("FC Match"))) ||
        !title.contains(QLatin1String(" v ")))
        return Fail(ImportMessages::NoPageHeader());
    HeaderIndex = walker.Index();
    MatchTitle = ImportText::PageTitlePart(title);
    if (!walker.FindTextContaining(QLatin1String("Date:")) || !walker.FindTag(QLatin1String("td")))
        return Fail(ImportMessages::InvalidImportData());
    const QDate date = ReadDate(walker.TextAfter());

    bool firstClassLike = false;
    CountInnings(firstClassLike);
    const int weekday = date.isValid() ? date.dayOfWeek() : 0;
    const int proposed = ProposeType(weekday, MatchType, InningsCount);
    MatchType = CheckType(MatchType, proposed, firstClassLike, InningsCount, MaxOvers);
    return ResultCode::Ok;
}

// Counts the innings headings from the header on and finds the largest innings overs; a page
// with three innings or more, a total above 50 overs or a result line of a two-innings match
// looks like a first-class match.
void TMatchImport1::CountInnings(bool& firstClassLike) {
    const THyperParse& tokens = Tokens();
    InningsCount = 0;
    MaxOvers = 0;
    bool resultLine = false;
    for (int i = HeaderIndex; i < tokens.Count(); ++i) {
        const QStringView text = tokens.Items(i).Text();
        resultLine |=
            text.contains(QLatin1String("won by")) || text.contains(QLatin1String("was drawn"));
        if (i >= tokens.Count() - 1)
            break;
        if (text.contains(QLatin1String("Innings of")))
            ++InningsCount;
        if (text.contains(QLatin1String("Total")))
            MaxOvers = std::max(MaxOvers, totalOvers(tokens.Items(i + 1).Text()));
    }
    firstClassLike = InningsCount >= 3 || MaxOvers > 500 || resultLine;
}

int TMatchImport1::ProposeType(int weekday, int chosen, int inningsCount) {
    switch (weekday) {
    case Qt::Sunday:
        return chosen == Cup ? Cup : Friendly;
    case Qt::Tuesday:
        return (chosen == Twenty20 || chosen == Twenty20Friendly) ? chosen : FirstClass;
    case Qt::Wednesday:
        return chosen == Twenty20Friendly ? Twenty20Friendly : Twenty20;
    case Qt::Thursday:
        if (inningsCount < 3)
            return Twenty20;
        return chosen == Twenty20Friendly ? Twenty20Friendly : Twenty20;
    case Qt::Friday:
        return (chosen == Twenty20 || chosen == Twenty20Friendly) ? chosen : OneDay;
    default:
        return chosen;
    }
}

int TMatchImport1::CheckType(int chosen, int proposed, bool firstClassLike, int inningsCount,
                             int maxOvers) {
    if (chosen == Unknown)
        chosen = proposed;
    if (!firstClassLike) {
        if ((isFirstClass(proposed) && inningsCount > 2) ||
            (isFirstClass(chosen) && inningsCount < 3))
            return Unknown;
        return chosen;
    }
    if (proposed == OneDay || (inningsCount < 3 && maxOvers < 50))
        return Unknown;
    return chosen;
}

QDate TMatchImport1::ReadDate(QStringView text) {
    const int day = numberOr(text.mid(0, 2), 1);
    const int month = numberOr(text.mid(3, 2), 1);
    const int year = numberOr(text.mid(6, 4), 1970);
    return QDate(year, month, day);
}
