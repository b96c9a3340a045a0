/*
 * Reads a match's reporter's-summary page: the home and away skill ratings, the man of the match
 * and, for first-class matches, each day's pitch and weather. Validate only finds the page-title
 * div, checks that the page names a match, and reads the match number from the heading. ReadFields
 * then walks forward from that div along one of two label sequences, chosen by MatchType, which is
 * not set in this file. Write stores the reporter row under MatchID, plus the three days' pitch
 * and weather for types 4 and 7.
 */
#include "import/TMatchSummaryImport1.h"

#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "model/Vocabulary.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

namespace {

// The same test of the title that the scorecard import uses.
bool namesAMatch(QStringView title) {
    return (title.contains(QLatin1String("Ravelin")) ||
            title.contains(QLatin1String("FC Match"))) &&
           title.contains(QLatin1String(" v "));
}

bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

bool isLevelLink(const THtmlInfo& tag) {
    return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("showLevels"));
}

bool isPlayerLink(const THtmlInfo& tag) {
    return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("playerID"));
}

bool isPageTitle(const THtmlInfo& tag) {
    return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
}

// A marker is looked for in the text of every token from the walker's place on, tags included.
bool findLabel(TokenWalker& walker, QLatin1String label) {
    // Starts at the current token itself, not the next one, so two calls with the same label stop
    // on the same token.
    for (; !walker.AtEnd(); walker.Next()) {
        if (walker.Token().Text().contains(label))
            return true;
    }
    return false;
}

// The labels must appear in the given order, each found at or after the previous one.
bool findLabels(TokenWalker& walker, std::initializer_list<const char*> labels) {
    for (const char* label : labels) {
        if (!findLabel(walker, QLatin1String(label)))
            return false;
    }
    return true;
}

// Order of the rows on the page, and of the entries in the home and away rating arrays.
constexpr std::array<const char*, 6> RatingLabels = {"Top Order:",    "Middle Order:",
                                                     "Lower Order:",  "Seam Bowling:",
                                                     "Spin Bowling:", "Fielding:"};

} // namespace

int TMatchSummaryImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TMatchSummaryImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("div"), isPageTitle))
        return Fail(ImportMessages::InvalidImportData());
    const QStringView title = walker.TextAfter();
    if (!namesAMatch(title))
        return Fail(ImportMessages::NoPageHeader());
    HeaderIndex = walker.Index();
    SummaryTitle = ImportText::PageTitlePart(title);
    // A match page without a reporter's summary is refused here, so the scorecard page is not
    // taken for a summary.
    if (!walker.FindTextContaining(QLatin1String("Reporter's Summary")))
        return Fail(ImportMessages::InvalidImportData());
    // The heading is searched from the page-title div again.
    TokenWalker heading(Tokens(), HeaderIndex);
    // A separate walker is used, since the search above has already moved past the heading.
    if (!heading.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::ClassEquals(tag, QLatin1String("subheadernew"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    const QStringView text = heading.TextAfter();
    if (!text.contains(QLatin1String(" v ")))
        return Fail(ImportMessages::NoPageHeader());
    // Read as the scorecard reads it, so that a summary finds the match its scorecard stored.
    // An ID too large to be stored is 0, which names no stored match.
    MatchID = ImportText::HeadingMatchId(text);
    // A successful Validate can still leave MatchID at 0.
    return ResultCode::Ok;
}

void TMatchSummaryImport1::ClearFields() {
    HomeRatings = {};
    AwayRatings = {};
    ManOfTheMatch = 0;
    DayPitch = {};
    DayWeather = {};
    m_motm.clear();
}

int TMatchSummaryImport1::ReadFields() {
    int rc = ResultCode::Ok;
    // Types 4 and 7 are the first-class types and use the three-day layout. Types 1, 2, 3, 5 and 6
    // use the one-day layout.
    switch (MatchType) {
    case 4:
    case 7:
        rc = ReadThreeDays();
        break;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        rc = ReadOneDay();
        break;
    case 0:
        // Without a type the page cannot be read as either kind of summary.
        return Fail(QStringLiteral("(the match is stored without a match type)"));
    // Any other number reads nothing and reports success.
    default:
        return ResultCode::Ok;
    }
    if (rc != ResultCode::Ok)
        return rc;
    // m_motm holds the digits of the player link, or stays as cleared when the summary links no
    // player.
    if (!ImportText::DigitsToInt(m_motm, ManOfTheMatch))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" (the man of the match's ID is too large)"));
    return ResultCode::Ok;
}

int TMatchSummaryImport1::ReadThreeDays() {
    TokenWalker walker(Tokens(), HeaderIndex);
    // Scratch cells for the summary, weather and attendance rows. Only the weather is kept, after
    // being turned into codes; DayPitch is filled directly.
    std::array<QString, 3> cells;
    if (!ReadHeading(walker) || !findLabel(walker, QLatin1String("Date:")) ||
        !walker.FindTag(QLatin1String("td"), isTag) ||
        !findLabel(walker, QLatin1String("Ground:")) ||
        !walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("groundID"));
        }) ||
        !findLabel(walker, QLatin1String("toss")) ||
        !ReadThreeCells(walker, QLatin1String("Reporter's Summary"), cells) ||
        !ReadRatings(walker) || !ReadThreeCells(walker, QLatin1String("Pitch"), DayPitch) ||
        !ReadThreeCells(walker, QLatin1String("Weather"), cells))
        return Fail(ImportMessages::InvalidImportData());
    for (size_t day = 0; day < cells.size(); ++day)
        DayWeather[day] = Vocabulary::code(Vocabulary::WeatherWords, cells[day]);
    // These rows are not kept, but each must be found with three cells in this order, or the page
    // fails.
    for (const char* label : {"Standing", "Sitting", "Covered Seats", "Members Area", "Total"}) {
        if (!ReadThreeCells(walker, QLatin1String(label), cells))
            return Fail(ImportMessages::InvalidImportData());
    }
    // Uses its own search from the header, so it works wherever the walker was left.
    if (!ReadManOfTheMatch(walker))
        return Fail(QStringLiteral("Unable to find MOTM"));
    if (!ReadAttendance(walker))
        return Fail(ImportMessages::InvalidImportData());
    return ResultCode::Ok;
}

int TMatchSummaryImport1::ReadOneDay() {
    TokenWalker walker(Tokens(), HeaderIndex);
    // The one-day layout only checks that these labels exist; only the ratings are read.
    if (!ReadHeading(walker) || !findLabel(walker, QLatin1String("Date:")) ||
        !findLabel(walker, QLatin1String("Ground:")) ||
        !walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("groundID"));
        }) ||
        !findLabels(walker, {"Pitch:", "Weather:", "toss", "Reporter's Summary"}) ||
        !ReadRatings(walker))
        return Fail(ImportMessages::InvalidImportData());
    if (!ReadManOfTheMatch(walker))
        return Fail(QStringLiteral("Unable to find MOTM"));
    if (!ReadAttendance(walker))
        return Fail(ImportMessages::InvalidImportData());
    return ResultCode::Ok;
}

bool TMatchSummaryImport1::ReadHeading(TokenWalker& walker) {
    return walker.FindTag(QLatin1String("div"), isPageTitle) &&
           walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
               return TagTests::ClassEquals(tag, QLatin1String("subheadernew"));
           });
}

// Each row: its label, then the home side's level link and the away side's.
bool TMatchSummaryImport1::ReadRatings(TokenWalker& walker) {
    // Each row: the label, then the first level link after it (home), then the next one (away).
    for (size_t row = 0; row < RatingLabels.size(); ++row) {
        if (!findLabel(walker, QLatin1String(RatingLabels[row])) ||
            !walker.FindTag(QLatin1String("a"), isLevelLink))
            return false;
        HomeRatings[row] =
            Vocabulary::code(Vocabulary::SkillWords, walker.TextAfter().toString());
        // Moves past the home link so the away search cannot stop on it again.
        walker.Next();
        if (!walker.FindTag(QLatin1String("a"), isLevelLink))
            return false;
        AwayRatings[row] =
            Vocabulary::code(Vocabulary::SkillWords, walker.TextAfter().toString());
    }
    return true;
}

// Fills exactly three cells from the td tags that follow the label; fewer than three fails the
// read.
bool TMatchSummaryImport1::ReadThreeCells(TokenWalker& walker, QLatin1String label,
                                          std::array<QString, 3>& cells) {
    if (!findLabel(walker, label))
        return false;
    for (QString& cell : cells) {
        walker.Next();
        if (!walker.FindTag(QLatin1String("td"), isTag))
            return false;
        cell = walker.TextAfter().trimmed().toString();
    }
    return true;
}

// The man of the match is the player linked after the label, in the summary itself (before the
// menu on the right); a summary that names nobody has no such link.
bool TMatchSummaryImport1::ReadManOfTheMatch(TokenWalker& walker) {
    // Starts again from the header, because the day rows already read may lie past the label.
    walker.SetIndex(HeaderIndex);
    if (!findLabel(walker, QLatin1String("MOTM:")))
        return false;
    // A separate walker, so if no player is linked the main walker stays on the label.
    TokenWalker link(Tokens(), walker.Index());
    for (; !link.AtEnd(); link.Next()) {
        const THtmlInfo& token = link.Token();
        // Text tokens are skipped; tag names are compared without regard to ASCII case.
        if (!token.IsTag())
            continue;
        if (ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("div")) &&
            token.ParamValue(QLatin1String("id")).contains(QLatin1String("rightmenu")))
            break;
        if (ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("a")) &&
            isPlayerLink(token)) {
            m_motm = ImportText::IdDigitsAfter(token.ParamValue(QLatin1String("href")),
                                               QLatin1String("playerID="));
            // Moves the main walker to the link, so the attendance search goes on from there.
            walker.SetIndex(link.Index());
            break;
        }
    }
    // A missing link is not an error; only a missing "MOTM:" label is.
    return true;
}

bool TMatchSummaryImport1::ReadAttendance(TokenWalker& walker) {
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("id")).contains(QLatin1String("rightmenu"));
        }))
        return false;
    if (!findLabels(walker, {"Attendance:", "Standing:"}))
        return false;
    // The seats without a roof are "Uncovered Seats:" on some pages and "Sitting:" on others.
    const int from = walker.Index();
    // The Uncovered Seats search runs to the end when it fails, so the walker goes back to the
    // saved place before trying "Sitting:".
    if (!findLabel(walker, QLatin1String("Uncovered Seats:"))) {
        walker.SetIndex(from);
        if (!findLabel(walker, QLatin1String("Sitting:")))
            return false;
    }
    // No figures are read; the labels only have to be present.
    return findLabels(walker, {"Covered Seats:", "Members area:"});
}

// The reporter's row of the match, and for a first-class match the pitch and weather of its
// three days.
int TMatchSummaryImport1::Write(ImportContext& context) {
    // The reporter row is saved first; if that fails, its code is returned and no pitches are
    // written.
    MatchReporter reporter;
    reporter.home = HomeRatings;
    reporter.away = AwayRatings;
    reporter.manOfTheMatch = ManOfTheMatch;
    if (const int rc = context.db.SaveMatchReporter(MatchID, reporter))
        return rc;
    if (MatchType == 4 || MatchType == 7)
        return context.db.UpdateMatchPitches(MatchID, DayPitch, DayWeather);
    return ResultCode::Ok;
}
