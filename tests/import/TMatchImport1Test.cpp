/*
 * Tests the match-page importer TMatchImport1 and the shared helpers InningsReader and ImportText.
 * Each page test cleans a saved page of tests/data with PageCleaner, sets a chosen match type,
 * calls Import and compares the header fields, innings, batting lines and bowling lines it fills
 * in. The refusal tests copy the one-day page, alter a single marker or number, and expect
 * ResultCode::ZeroArgument together with an exact ErrorText. The type tests feed ProposeType's
 * result into CheckType, so both steps are covered together. The pure helpers (overs, dismissal
 * codes, totals, link and heading identifiers) are checked on literal strings.
 */
#include "import/TMatchImport1.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/InningsReader.h"
#include "import/PageCleaner.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {
// One type-check case. The weekday uses Qt's day numbers, with 0 for an unknown day, and maxOvers
// uses the importer's MaxOvers encoding. The cases described as having a result line set
// firstClassLike to true.
struct TypeCase {
    const char* what;
    int weekday;
    int chosen;
    int innings;
    int maxOvers;
    bool firstClassLike;
    int expected;
};
} // namespace

// The type check of a match page: the weekday proposes a type and the page's innings, overs
// and result line say whether the chosen one fits.
TEST(TMatchImport1, ChecksTheChosenTypeAgainstThePage) {
    using M = TMatchImport1;
    // Traced examples: the two-innings Friday page proposes OneDay and accepts it, but turns a
    // chosen FirstClass into Unknown. On Saturday, two innings with a result line keep Cup at 500
    // but give Unknown at 40.
    const TypeCase cases[] = {
        {"two innings on a Friday, no result line", Qt::Friday, M::OneDay, 2, 0, false, M::OneDay},
        {"the same page chosen as first class", Qt::Friday, M::FirstClass, 2, 0, false, M::Unknown},
        {"the same page, nothing chosen", Qt::Friday, M::Unknown, 2, 0, false, M::OneDay},
        {"four innings on a Tuesday", Qt::Tuesday, M::FirstClass, 4, 900, true, M::FirstClass},
        {"four innings on a Tuesday, nothing chosen", Qt::Tuesday, M::Unknown, 4, 900, true,
         M::FirstClass},
        {"two short innings with a result line", Qt::Saturday, M::Cup, 2, 40, true, M::Unknown},
        {"two long innings with a result line", Qt::Saturday, M::Cup, 2, 500, true, M::Cup},
        {"two short innings with a result line, Friday", Qt::Friday, M::OneDay, 2, 40, true,
         M::Unknown},
        {"a cup tie on a Sunday", Qt::Sunday, M::Cup, 2, 0, false, M::Cup},
        {"anything else on a Sunday is a friendly", Qt::Sunday, M::Unknown, 2, 0, false,
         M::Friendly},
        {"Thursday with two innings", Qt::Thursday, M::Twenty20Friendly, 2, 0, false,
         M::Twenty20Friendly},
        {"Thursday, nothing chosen", Qt::Thursday, M::Unknown, 2, 0, false, M::Twenty20},
        {"unknown weekday keeps the choice", 0, M::Friendly, 2, 0, false, M::Friendly},
    };
    for (const TypeCase& c : cases) {
        // The proposal depends on the chosen type as well as the weekday. Thursday with nothing
        // chosen proposes Twenty20, Thursday with Twenty20Friendly chosen keeps that type, and
        // weekday 0 keeps Friendly.
        const int proposed = M::ProposeType(c.weekday, c.chosen, c.innings);
        EXPECT_EQ(M::CheckType(c.chosen, proposed, c.firstClassLike, c.innings, c.maxOvers),
                  c.expected)
            << c.what;
    }
}

TEST(TMatchImport1, ReadsTheDateByPosition) {
    // Day, month and year are read by position, and the time after them is ignored.
    EXPECT_EQ(TMatchImport1::ReadDate(u"16/01/2009 14:00"), QDate(2009, 1, 16));
    // Non-digit fields give 1970-01-01, the same date as empty text, instead of an invalid date.
    EXPECT_EQ(TMatchImport1::ReadDate(u"xx/yy/zzzz"), QDate(1970, 1, 1));
    EXPECT_EQ(TMatchImport1::ReadDate(u""), QDate(1970, 1, 1));
    // Digits that form no calendar date (day 45, month 13) give an invalid QDate rather than the
    // 1970 fallback.
    EXPECT_FALSE(TMatchImport1::ReadDate(u"45/13/2009").isValid());
}

namespace {

// Reads a page of tests/data as the window does after it was pasted, with a chosen type.
int readPage(TMatchImport1& importer, const QString& text, int type) {
    // The page is cleaned here as the window cleans it after a paste. Import then reads PageText
    // and MatchType as set, and the caller checks the returned ResultCode.
    importer.PageText = PageCleaner::Clean(text);
    importer.MatchType = type;
    return importer.Import();
}

// A batting line as one comparable list.
QStringList line(const TBat& b) {
    // The three names come first and then ten numbers, in the same order as the column comment
    // above the expected batting table.
    QStringList values{b.name, b.bowlerName, b.fielderName};
    for (int value : {b.position, b.id, b.orders, b.runs, b.balls, b.fours, b.sixes, b.howOut,
                      b.bowlerId, b.fielderId})
        values << QString::number(value);
    return values;
}

// The name comes first and then nine numbers, in the order of the column comment above the
// expected bowling table.
QStringList line(const TBowl& b) {
    QStringList values{b.name};
    for (int value : {b.position, b.id, b.orders, b.overs, b.maidens, b.runs, b.wickets,
                      b.noBalls, b.wides})
        values << QString::number(value);
    return values;
}

// Joins every one of the Wickets slots, so slots for wickets that never fell show as 0.
QString numbers(const std::array<int, MatchInnings::Wickets>& values) {
    QStringList list;
    for (int value : values)
        list << QString::number(value);
    return list.join(QLatin1Char(','));
}

} // namespace

TEST(TMatchImport1, ReadsEveryFieldOfAOneDayPage) {
    TMatchImport1 page;
    // ErrorText is streamed with the assertion, so a refused page reports its reason instead of
    // only a result code.
    ASSERT_EQ(readPage(page, dataPage("match/one-day-friday.html"), TMatchImport1::OneDay),
              ResultCode::Ok)
        << page.ErrorText.toStdString();
    EXPECT_EQ(page.MatchType, int(TMatchImport1::OneDay));
    // The largest total's overs with their digits joined: "46.2" counts as 462, "50" as 50.
    EXPECT_EQ(page.MaxOvers, 462);
    EXPECT_EQ(page.MatchID, 987654);
    EXPECT_EQ(std::tuple(page.HomeName, page.HomeID, page.AwayName, page.AwayID),
              std::tuple(QStringLiteral("Lions XI"), 4711, QStringLiteral("Tigers CC"), 5150));
    EXPECT_EQ(page.MatchDate, QDate(2009, 1, 16));
    EXPECT_EQ(page.MatchDateText, QStringLiteral("16/01/2009 14:00"));
    EXPECT_EQ(std::tuple(page.GroundID, page.GroundName),
              std::tuple(4711, QStringLiteral("Lions Park")));
    EXPECT_EQ(std::tuple(page.PitchText, page.WeatherText, page.WeatherCode),
              std::tuple(QStringLiteral("Green"), QStringLiteral("sunny"), 4));
    EXPECT_EQ(std::tuple(page.TossText, page.TossWinnerID, page.TossDecision),
              std::tuple(QStringLiteral("Tigers CC"), 5150, 1));
    // No result line: the runs of the two innings decide.
    EXPECT_EQ(std::tuple(page.ResultText, page.WinnerID),
              std::tuple(QStringLiteral("Tigers CC won by 21 runs."), 5150));
    EXPECT_EQ(std::tuple(page.HomeCaptain, page.HomeKeeper, page.AwayCaptain, page.AwayKeeper),
              std::tuple(223344, 445566, 555001, 555003));
    EXPECT_EQ(std::tuple(page.Attendance, page.Standing, page.Uncovered, page.Covered,
                         page.Members),
              std::tuple(4512, 1200, 1500, 1312, 500));
    // The orders of each side as its innings heading shows them, in any case.
    EXPECT_EQ(page.TeamOrders(4711), 3);
    EXPECT_EQ(page.TeamOrders(5150), 3);
    // A team that is not on the page has no orders and gives 0.
    EXPECT_EQ(page.TeamOrders(9999), 0);

    ASSERT_EQ(page.InningsCount, 2);
    const MatchInnings& tigers = page.Innings[0];
    EXPECT_EQ(std::tuple(tigers.teamId, tigers.teamName, tigers.runs, tigers.wickets,
                         tigers.overs),
              std::tuple(5150, QStringLiteral("Tigers CC"), 201, 8, 500));
    EXPECT_EQ(std::tuple(tigers.extras, tigers.byes, tigers.legByes, tigers.wides,
                         tigers.noBalls),
              std::tuple(12, 4, 3, 4, 1));
    // Eight wickets fell, so only eight cells are filled and the last two slots stay 0.
    EXPECT_EQ(numbers(tigers.fowRuns), QStringLiteral("20,45,90,101,150,160,165,190,0,0"));
    // Gives the batting position of each batsman out, in the order the wickets fell.
    EXPECT_EQ(numbers(tigers.fowBatsman), QStringLiteral("2,1,3,4,6,7,5,8,0,0"));
    // clang-format off
    // name, bowler, fielder, position, id, orders, runs, balls, 4s, 6s, how out, bowler, fielder
    const QStringList batting[] = {
        texts({"A. Tiger", "J. Smith", "Sean O'Neill", "1", "555001", "3", "45", "60", "5", "1", "1", "123456", "223344"}),
        texts({"B. Tiger", "Δημήτρης Παπαδόπουλος", "", "2", "555002", "2", "12", "20", "2", "0", "2", "334455", "0"}),
        texts({"C. Stripe", "J. Smith", "Zoë D'Souza", "3", "555003", "4", "30", "41", "3", "0", "3", "123456", "445566"}),
        texts({"Jürgen Müller", "", "", "4", "555004", "3", "8", "15", "1", "0", "5", "0", "0"}),
        texts({"Kōji Ōtani", "J. Smith", "", "5", "555005", "5", "72", "55", "6", "3", "8", "123456", "0"}),
        texts({"E. Claw", "Δημήτρης Παπαδόπουλος", "", "6", "555006", "3", "3", "7", "0", "0", "6", "334455", "0"}),
        texts({"F. Paw", "Sean O'Neill", "", "7", "555007", "3", "0", "2", "0", "0", "9", "223344", "0"}),
        texts({"G. Fang", "Δημήτρης Παπαδόπουλος", "J. Smith", "8", "555008", "3", "10", "12", "1", "0", "1", "334455", "123456"}),
        texts({"H. Whisker", "", "", "9", "555009", "2", "9", "10", "0", "0", "4", "0", "0"}),
        texts({"I. Tail", "", "", "10", "555010", "3", "0", "0", "0", "0", "7", "0", "0"}),
        texts({"J. Tail", "", "", "11", "555011", "3", "0", "0", "0", "0", "7", "0", "0"}),
    };
    // name, position, id, orders, overs, maidens, runs, wickets, no balls, wides
    const QStringList bowling[] = {
        texts({"J. Smith", "1", "123456", "4", "100", "1", "40", "3", "0", "1"}),
        texts({"Δημήτρης Παπαδόπουλος", "2", "334455", "3", "100", "0", "45", "3", "1", "0"}),
        texts({"Sean O'Neill", "3", "223344", "3", "100", "2", "38", "1", "0", "0"}),
        texts({"Zoë D'Souza", "4", "445566", "2", "100", "0", "30", "0", "0", "2"}),
        texts({"P. Quick", "5", "556677", "3", "64", "0", "28", "0", "0", "1"}),
        texts({"R. Slow", "6", "667788", "3", "32", "0", "8", "0", "0", "0"}),
    };
    // clang-format on
    for (size_t k = 0; k < tigers.batting.size(); ++k)
        EXPECT_EQ(line(tigers.batting[k]), batting[k]) << "batsman " << k + 1;
    // The size is asserted first, because the loop below indexes the expected table by the parsed
    // bowler count.
    ASSERT_EQ(tigers.bowling.size(), std::size(bowling));
    for (size_t k = 0; k < tigers.bowling.size(); ++k)
        EXPECT_EQ(line(tigers.bowling[k]), bowling[k]) << "bowler " << k + 1;

    // The second innings: caught and bowled with three blanks, hit ball, obstructing the
    // field; a bowler's "4" overs are 40.
    const MatchInnings& lions = page.Innings[1];
    // Ten wickets, all out, after 46.2 overs, which gives 462 tenths.
    EXPECT_EQ(std::tuple(lions.runs, lions.wickets, lions.overs), std::tuple(180, 10, 462));
    // Code 6 is caught and bowled, as the HowOutCode cases below map it.
    EXPECT_EQ(lions.batting[7].howOut, 6);
    // For a caught-and-bowled dismissal, the bowler's id is filled from the one name shown.
    EXPECT_EQ(lions.batting[7].bowlerId, 555001);
    // Code 12 is hit ball.
    EXPECT_EQ(lions.batting[8].howOut, 12);
    // Code 11 is obstructing the field.
    EXPECT_EQ(lions.batting[9].howOut, 11);
    EXPECT_EQ(lions.bowling[4].overs, 40);
    // A figure of 2.2 overs is stored as 22 tenths.
    EXPECT_EQ(lions.bowling[5].overs, 22);
}

TEST(TMatchImport1, ReadsFourInningsAndTheResultLineOfAFirstClassPage) {
    TMatchImport1 page;
    ASSERT_EQ(readPage(page, dataPage("match/first-class-tuesday.html"), TMatchImport1::FirstClass),
              ResultCode::Ok)
        << page.ErrorText.toStdString();
    // The title is kept as read, including its trailing space.
    EXPECT_EQ(page.MatchTitle, QStringLiteral("Lions XI v St. Mary's XI "));
    // MaxOvers is the largest joined-digit value. 85.3 gives 853, which beats the 90 that a whole
    // 90 overs gives, even though that innings shows 900 tenths.
    EXPECT_EQ(page.MaxOvers, 853);
    EXPECT_EQ(std::tuple(page.HomeName, page.HomeID, page.AwayName, page.AwayID),
              std::tuple(QStringLiteral("Lions XI"), 4711, QStringLiteral("St. Mary's XI"), 7001));
    EXPECT_EQ(std::tuple(page.ResultText, page.WinnerID),
              std::tuple(QStringLiteral("Lions XI won by 6 wickets"), 4711));
    EXPECT_EQ(std::tuple(page.TossWinnerID, page.TossDecision), std::tuple(7001, 1));
    // The first-class types read no pitch or weather, and play "as normal".
    EXPECT_EQ(std::tuple(page.PitchText, page.WeatherCode), std::tuple(QString(), 0));
    // The home side's orders, as its innings heading shows them on this page.
    EXPECT_EQ(page.TeamOrders(4711), 2);
    ASSERT_EQ(page.InningsCount, 4);
    const int runs[] = {250, 300, 200, 151};
    const int overs[] = {853, 900, 702, 400};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(page.Innings[size_t(k)].runs, runs[k]) << k;
        EXPECT_EQ(page.Innings[size_t(k)].overs, overs[k]) << k;
    }
    // As many fall-of-wicket cells as wickets fell.
    EXPECT_EQ(numbers(page.Innings[3].fowRuns), QStringLiteral("90,120,140,145,0,0,0,0,0,0"));
    // Code 7 is did not bat.
    EXPECT_EQ(page.Innings[3].batting[5].howOut, 7); // did not bat
    // Code 4 is not out.
    EXPECT_EQ(page.Innings[3].batting[4].howOut, 4); // not out
    // A figure of 10.2 overs is 102 tenths.
    EXPECT_EQ(page.Innings[2].bowling[3].overs, 102);
}

TEST(TMatchImport1, ALevelOneDayMatchWithoutAResultLineIsATie) {
    TMatchImport1 page;
    ASSERT_EQ(readPage(page, dataPage("match/tie-no-result.html"), TMatchImport1::OneDay),
              ResultCode::Ok)
        << page.ErrorText.toStdString();
    // Equal runs and no result line give the tie text, and no winner, so WinnerID is 0.
    EXPECT_EQ(std::tuple(page.ResultText, page.WinnerID),
              std::tuple(QStringLiteral("Match was a Tie."), 0));
    // Here the tracked team 4711 is the away side and also the toss winner.
    EXPECT_EQ(std::tuple(page.HomeID, page.AwayID, page.TossWinnerID), std::tuple(6001, 4711, 4711));
    // The page labels the uncovered seats "Sitting:", and they are read into Uncovered.
    EXPECT_EQ(page.Uncovered, 900); // "Sitting:" stands for the uncovered seats
    // Weather is stored as a code alongside its text.
    EXPECT_EQ(page.WeatherCode, 5);
    // The tracked team's orders on this page are 1.
    EXPECT_EQ(page.TeamOrders(4711), 1);
}

// The type check on whole pages: each case is a page, a chosen type and the type after the
// check (0 refuses the page with "Unknown Match Type").
TEST(TMatchImport1, ChecksTheChosenTypeOnWholePages) {
    // The chosen type is passed as an int so that Unknown and every named type can share one
    // table.
    struct Case {
        const char* page;
        int chosen;
        int expected;
    };
    using M = TMatchImport1;
    // The check depends on the page. The one-day page accepts Twenty20 but refuses both
    // first-class types, while the four-innings page also accepts OneDay.
    const Case cases[] = {
        {"match/one-day-friday.html", M::OneDay, M::OneDay},
        {"match/one-day-friday.html", M::FirstClass, M::Unknown},
        {"match/one-day-friday.html", M::FirstClassFriendly, M::Unknown},
        {"match/one-day-friday.html", M::Twenty20, M::Twenty20},
        {"match/first-class-tuesday.html", M::FirstClass, M::FirstClass},
        {"match/first-class-tuesday.html", M::FirstClassFriendly, M::FirstClassFriendly},
        {"match/first-class-tuesday.html", M::OneDay, M::OneDay},
        {"match/tie-no-result.html", M::OneDay, M::OneDay},
    };
    for (const Case& c : cases) {
        TMatchImport1 page;
        // MatchType is read back after every run, because a refusal resets it to Unknown.
        const int rc = readPage(page, dataPage(c.page), c.chosen);
        EXPECT_EQ(page.MatchType, c.expected) << c.page << " as " << c.chosen;
        // Only the refused cases have their result code and message checked.
        if (c.expected == M::Unknown) {
            EXPECT_EQ(rc, ResultCode::ZeroArgument) << c.page << " as " << c.chosen;
            EXPECT_EQ(page.ErrorText, QStringLiteral("Unknown Match Type"));
        }
    }
    // Fewer than 50 overs and "won by": no type fits.
    for (int type = M::Friendly; type <= M::FirstClassFriendly; ++type) {
        TMatchImport1 page;
        EXPECT_EQ(readPage(page, dataPage("match/twenty20-won-by.html"), type),
                  ResultCode::ZeroArgument)
            << type;
        EXPECT_EQ(page.ErrorText, QStringLiteral("Unknown Match Type")) << type;
    }
}

// Every message of the failure table, from a page that lacks one marker.
TEST(TMatchImport1, RefusesAPageThatLacksAMarker) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    const QString invalid = ImportMessages::InvalidImportData();
    // Each case renames one marker of the one-day page and gives the message the importer must
    // report when that marker is missing.
    const Case cases[] = {
        {"id=\"matchinfo\"", "id=\"matches\"", "Invalid Import Data unable to locate body tag"},
        {"<div class=\"pagetitle\">Ravelin", "<div class=\"pagetitle\">Rabbits",
         "Unable to Find Page Header"},
        {"Lions XI v Tigers CC</div>", "Lions XI and Tigers CC</div>",
         "Unable to Find Page Header"},
        {"First Innings of:", "First Innings by:", "Invalid Import Data (Unable to Find Innings of)"},
        {"Date:", "Played:", "Invalid Import Data"},
        {"groundID=", "ground=", "Invalid Import Data"},
        {"Pitch:", "Surface:", "Invalid Import Data"},
        {"won the toss", "called right", "Invalid Import Data"},
        {"(987654)", "(no id)", "Invalid Import Data"},
        {"<th>6s</th>", "<th>sixes</th>", "Invalid Import Data"},
        {"Extras", "Sundries", "Invalid Import Data"},
        {"FOW", "Wickets", "Invalid Import Data"},
        {"Batsman Out", "Out", "Invalid Import Data"},
        {"<th>wd</th>", "<th>w</th>", "Invalid Import Data"},
        {"rightmenu", "leftmenu", "Invalid Import Data"},
        {"Members area:", "Members:", "Invalid Import Data"},
        {"team.asp?teamID=5150", "team.asp?id=5150", "Invalid Import Data"},
    };
    const QString text = dataPage("match/one-day-friday.html");
    for (const Case& c : cases) {
        QString changed = text;
        // The marker must exist before the replacement, otherwise the case would test an unchanged
        // page and pass or fail for the wrong reason.
        ASSERT_TRUE(changed.contains(QString::fromUtf8(c.from))) << c.from;
        // QString::replace changes every occurrence, so a marker that appears several times
        // disappears completely.
        changed.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        TMatchImport1 page;
        EXPECT_EQ(readPage(page, changed, TMatchImport1::OneDay), ResultCode::ZeroArgument)
            << c.from;
        EXPECT_EQ(page.ErrorText, QString::fromUtf8(c.message)) << c.from;
    }
    TMatchImport1 empty;
    empty.MatchType = TMatchImport1::OneDay;
    // With no page text, Validate refuses with the NoImportData message.
    EXPECT_EQ(empty.Validate(), ResultCode::ZeroArgument);
    EXPECT_EQ(empty.ErrorText, ImportMessages::NoImportData());
    // Import on the same empty importer still returns Ok and reads nothing.
    EXPECT_EQ(empty.Import(), ResultCode::Ok); // nothing to read is no failure of Import
    // No match id is read, so MatchID keeps 0.
    EXPECT_EQ(empty.MatchID, 0);
}

TEST(TMatchImport1, OversDismissalsAndTotals) {
    // Digits are joined into tenths: 3.2 gives 32, a whole 4 gives 40, surrounding spaces are
    // ignored and empty text gives 0.
    const std::pair<const char*, int> overs[] = {{"4", 40}, {"3.2", 32}, {"10", 100},
                                                 {"9.3", 93}, {" 49.5 ", 495}, {"", 0}};
    for (const auto& [figure, tenths] : overs)
        EXPECT_EQ(InningsReader::OversInTenths(QString::fromUtf8(figure)), tenths) << figure;

    // Each code comes from the text's wording. Caught and bowled is recognised with extra spaces,
    // and "bowled" spelled out matches no code and gives 0.
    const std::pair<const char*, int> dismissals[] = {
        {"c. ", 1},           {"lbw b. ", 2},      {"st. ", 3},        {"not out", 4},
        {"run out (", 5},     {"c.   & b. ", 6},   {"c. & b. ", 6},    {"dnb", 7},
        {"b. ", 8},           {"hit wicket b. ", 9}, {"handled ball", 10},
        {"obstructing the field", 11}, {"hit ball", 12}, {"nothing", 0}, {"bowled", 0}};
    for (const auto& [text, code] : dismissals)
        EXPECT_EQ(InningsReader::HowOutCode(QString::fromUtf8(text)), code) << text;

    MatchInnings innings;
    // Runs come first, then overs in tenths (49.3 gives 493), then wickets, all from the total
    // text.
    InningsReader::ReadTotal(u"201 (49.3 overs, 8 wickets)", innings);
    EXPECT_EQ(std::tuple(innings.runs, innings.overs, innings.wickets), std::tuple(201, 493, 8));
    // The total is followed by byes, leg byes, wides and no balls, in that order.
    InningsReader::ReadExtras(u"12 (4 b, 3 lb, 4 w, 1 nb)", innings);
    EXPECT_EQ(std::tuple(innings.extras, innings.byes, innings.legByes, innings.wides,
                         innings.noBalls),
              std::tuple(12, 4, 3, 4, 1));
}

// Every importer reads an identifier in a link, and a match ID in a heading, the same way.
TEST(ImportText, ReadsIdentifiersOfLinksAndHeadingsOneWay) {
    // The key matches regardless of case, as PLAYERID shows. Digits stop at the first non-digit,
    // and a missing key, empty digits or a value too large for an int all give 0.
    const std::tuple<const char16_t*, const char*, int> links[] = {
        {u"player.asp?PLAYERID=123&teamID=5", "playerID=", 123},
        {u"team.asp?teamID=5150&p=2", "teamID=", 5150},
        {u"team.asp?teamID=5150", "teamID=", 5150},
        {u"ground.asp?groundID=77#map3", "groundID=", 77},
        {u"team.asp?teamID=&p=2", "teamID=", 0},
        {u"player.asp", "playerID=", 0},
        {u"team.asp?teamID=99999999999", "teamID=", 0},
    };
    for (const auto& [link, key, id] : links) {
        const QStringView href(link);
        EXPECT_EQ(ImportText::IdAfter(href, QLatin1String(key)), id) << href.toString().toStdString();
    }
    // The overload with an out parameter returns false on overflow. The value starts at 1 to show
    // that the failure still writes 0.
    int tooLarge = 1;
    EXPECT_FALSE(ImportText::IdAfter(u"team.asp?teamID=99999999999", QLatin1String("teamID="),
                                     tooLarge));
    EXPECT_EQ(tooLarge, 0);

    // The id is taken from the last bracketed number, so bracketed numbers in team names are
    // skipped, and a heading without an id gives 0.
    const std::pair<const char16_t*, int> headings[] = {
        {u"Lions XI v Tigers CC (987654)", 987654},
        {u"Lions XI v Tigers (2) (987654)", 987654},
        {u"Lions (1) v Tigers (2) (987654)", 987654},
        {u"Lions XI v Tigers CC", 0},
    };
    for (const auto& [heading, id] : headings)
        EXPECT_EQ(ImportText::HeadingMatchId(heading), id)
            << QStringView(heading).toString().toStdString();
}

// A number larger than its column holds (an int) refuses the page instead of being stored as 0.
TEST(TMatchImport1, RefusesNumbersThatDoNotFitTheirColumn) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case widens one number past the int range and expects the page to be refused with that
    // number's own message.
    const Case cases[] = {
        {"groundID=4711", "groundID=47110000000",
         "Invalid Import Data (the ground ID is too large)"},
        {"<td>45</td><td>60</td>", "<td>4500000000</td><td>60</td>",
         "Invalid Import Data (a number of the scorecard is too large)"},
        {"playerID=555001\" title=\"Normal\">A. Tiger</a> (*)",
         "playerID=55500100000\" title=\"Normal\">A. Tiger</a> (*)",
         "Invalid Import Data (a number of the scorecard is too large)"},
    };
    const QString text = dataPage("match/one-day-friday.html");
    for (const Case& c : cases) {
        QString changed = text;
        // As above, the altered text must really be present, or the case would import the
        // unchanged page.
        ASSERT_TRUE(changed.contains(QString::fromUtf8(c.from))) << c.from;
        changed.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        TMatchImport1 page;
        EXPECT_EQ(readPage(page, changed, TMatchImport1::OneDay), ResultCode::ZeroArgument)
            << c.to;
        EXPECT_EQ(page.ErrorText, QString::fromUtf8(c.message)) << c.to;
    }
}
