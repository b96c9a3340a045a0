/*
 * Checks InningsScorecard, which loads one stored innings and gives its batting and bowling rows,
 * extras and total lines, fall-of-wicket arrays, tab caption and summary lines. The fixture stores
 * the MatchesDatabase matches when it is built. load() reads the match record for the captains and
 * keepers, passes them to Set and then calls LoadInnings, so Set must come before LoadInnings.
 * Some tests first change stored rows with SQL and then load. The static helpers dismissalCells,
 * oversText and shortName are checked without a database.
 */
#include "views/matches/InningsScorecard.h"

#include "storage/DbConnection.h"
#include "storage/TLRDB.h"
#include "support/MatchesDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// One innings as its scorecard tab and the summary show it, read from stored scorecards.
namespace {

// Builds the expected cells from UTF-8 literals, so that names such as Παπαδόπουλος compare equal.
QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

namespace M = MatchesDatabase;

class InningsScorecardTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture and therefore a freshly stored set of matches.
    InningsScorecardTest() { MatchesDatabase::store(data); }

    // Loads the innings with the captains and keepers stored with the match.
    bool load(int match, int innings) {
        MatchRecord record;
        // GetMatch returns 0 when the match is found. Its captain and keeper ids are passed as
        // home captain, home keeper, away captain, away keeper.
        EXPECT_EQ(data.db().GetMatch(match, record), 0);
        card.Set(match, innings,
                 {record.homeCaptain, record.homeKeeper, record.awayCaptain, record.awayKeeper});
        return card.LoadInnings(data.db());
    }
    // The seven batting cells in table order. The tests read rows up to index 9 even when fewer
    // batsmen are stored, so the table is expected to keep empty rows there.
    QStringList battingRow(int row) {
        const InningsScorecard::BattingRow& r = card.batting()[size_t(row)];
        return {r.name, r.fielder, r.bowler, r.runs, r.balls, r.fours, r.sixes};
    }
    QStringList bowlingRow(int row) {
        const InningsScorecard::BowlingRow& r = card.bowling()[size_t(row)];
        return {r.name, r.overs, r.maidens, r.runs, r.wickets, r.noBalls, r.wides};
    }
    // Turns a fall-of-wicket array into a list. The expected lists have ten entries, one per
    // wicket slot, with empty strings after the last wicket.
    QStringList fall(const std::array<QString, InningsScorecard::Wickets>& row) {
        return QStringList(row.begin(), row.end());
    }
    void exec(const char* sql) { data.connection().exec(QString::fromUtf8(sql)); }

    ImportTestDatabase data;
    InningsScorecard card;
};

} // namespace

TEST_F(InningsScorecardTest, AOneDayInningsWithDismissalsTotalsAndFallOfWickets) {
    ASSERT_TRUE(load(M::OneDay, 1));
    // The away captain opens, the away keeper bats third.
    EXPECT_EQ(battingRow(0),
              texts({"A. Tiger (*)", "c. O'Neill", "b. J. Smith", "45", "60", "5", "1"}));
    EXPECT_EQ(card.batting()[0].nameHint, QStringLiteral("Normal"));
    EXPECT_EQ(battingRow(1).mid(1, 2), texts({"lbw", "b. Παπαδόπουλος"}));
    EXPECT_EQ(battingRow(2).first(1), texts({"C. Stripe (+)"}));
    EXPECT_EQ(battingRow(2)[1].left(4), QStringLiteral("st. "));
    EXPECT_EQ(battingRow(3).mid(1, 2), texts({"run out", ""}));
    EXPECT_EQ(battingRow(4).mid(1, 4), texts({"", "b. J. Smith", "72", "55"}));
    // "c.   &" is the fielder cell of a caught-and-bowled batsman: the bowler appears only in the
    // bowler cell.
    EXPECT_EQ(battingRow(5).mid(1, 2), texts({"c.   &", "b. Παπαδόπουλος"}));
    EXPECT_EQ(battingRow(6)[1], QStringLiteral("hit wicket"));
    EXPECT_EQ(battingRow(8).mid(1, 3), texts({"not out", "", "9"}));
    // Did not bat: no dismissal and no figures.
    EXPECT_EQ(battingRow(9).mid(1), texts({"", "", "", "", "", ""}));

    // The bowler's name as the batting lines show it: "J. Smith" keeps its initial.
    EXPECT_EQ(bowlingRow(0), texts({"J. Smith", "10", "1", "40", "3", "0", "1"}));
    EXPECT_EQ(card.bowling()[0].nameHint, QStringLiteral("Attacking"));
    // Six overs and four balls.
    EXPECT_EQ(bowlingRow(4)[1], QStringLiteral("6.4"));
    // Row 6 is past the last stored bowler, so every cell is empty.
    EXPECT_EQ(bowlingRow(6), texts({"", "", "", "", "", "", ""}));

    // The extras add up as 4 + 3 + 4 + 1 = 12.
    EXPECT_EQ(card.extrasLine(), QStringLiteral("Extras (4b, 3lb, 4w, 1nb)"));
    EXPECT_EQ(card.extrasRuns(), QStringLiteral("12"));
    EXPECT_EQ(card.totalLine(), QStringLiteral("Total (50 overs, 8 wickets)"));
    EXPECT_EQ(card.totalRuns(), QStringLiteral("201"));
    EXPECT_EQ(fall(card.fallTotals()),
              texts({"20", "45", "90", "101", "150", "160", "165", "190", "", ""}));
    // The batting position of the batsman out at each wicket. For example, the first wicket (at
    // 20) was batsman 2.
    EXPECT_EQ(fall(card.fallBatsmen()), texts({"2", "1", "3", "4", "6", "7", "5", "8", "", ""}));
    EXPECT_EQ(card.tabCaption(), QStringLiteral("First Innings of: Tigers CC"));
    // An innings that is not all out shows its wickets as "201-8". Compare "250" for the all-out
    // innings below.
    EXPECT_EQ(card.summaryLine(), QStringLiteral("Tigers CC 201-8 50 overs"));
    // The best three batsmen by runs (72, 45, 30). The best bowlers by wickets, with 3-40 before
    // 3-45 on runs conceded.
    EXPECT_EQ(card.batsmanLines(),
              texts({"Ōtani 72 (55)", "A. Tiger 45 (60)", "C. Stripe 30 (41)"}));
    EXPECT_EQ(card.bowlerLines(), texts({"J. Smith 3-40", "Παπαδόπουλος 3-45", "O'Neill 1-38"}));
}

// A bowling line comes with the short form of the name already; the scorecard shows it as it
// comes, in the table and among the best bowlers, so a surname of two words stays whole.
TEST_F(InningsScorecardTest, ABowlersShortNameIsNotShortenedAgain) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"Zoë Ó Briain", "Ó Briain"},
                          {"Nikolai Ó Sé", "Ó Sé"},
                          {"Smith", "Smith"}};
    // Each case renames the first bowler of innings 1 and reloads. Shortening "Ó Briain" again
    // would give "Briain", just as shortName turns "Van der Berg" into "der Berg".
    for (const Case& c : cases) {
        data.connection().exec(
            QStringLiteral("update LRPlayers set PLY_Name = '%1' where PLY_ID = (select "
                           "ABO_PlayerID from LRMatchBowl where ABO_MatchID = %2 and "
                           "ABO_Innings = 1 and ABO_BowlNo = 1)")
                .arg(QString::fromUtf8(c.stored))
                .arg(M::OneDay));
        ASSERT_TRUE(load(M::OneDay, 1));
        EXPECT_EQ(bowlingRow(0)[0], QString::fromUtf8(c.shown)) << c.stored;
        ASSERT_FALSE(card.bowlerLines().isEmpty());
        EXPECT_TRUE(card.bowlerLines().first().startsWith(QString::fromUtf8(c.shown) + u' '))
            << card.bowlerLines().first().toStdString();
    }
}

TEST_F(InningsScorecardTest, AllOutAndSecondInningsOfAFirstClassMatch) {
    ASSERT_TRUE(load(M::FirstClass, 1));
    EXPECT_EQ(card.summaryLine(), QStringLiteral("St. Mary's XI 250 85.3 overs"));
    EXPECT_EQ(card.totalLine(), QStringLiteral("Total (85.3 overs, 10 wickets)"));
    EXPECT_EQ(battingRow(1)[0], QStringLiteral("B. O'Hara (+)"));
    // Innings 4 is the batting side's second innings, so the caption changes. Only four wickets
    // fell, so the rest of the fall-of-wicket slots are empty.
    ASSERT_TRUE(load(M::FirstClass, 4));
    EXPECT_EQ(card.tabCaption(), QStringLiteral("Second Innings of: Lions XI"));
    EXPECT_EQ(card.summaryLine(), QStringLiteral("Lions XI 151-4 40 overs"));
    EXPECT_EQ(fall(card.fallBatsmen()), texts({"1", "2", "3", "4", "", "", "", "", "", ""}));
}

TEST_F(InningsScorecardTest, BestBatsmenAndBowlersBreakTiesByBallsAndRuns) {
    // D. Mary's 30 now took fewer balls than C. Mary's; P. Quick conceded the fewest runs of
    // five bowlers with a wicket each.
    exec("update LRMatchBat set ABT_Balls = 30 where ABT_MatchID = 987800 and ABT_Innings = 1 "
         "and ABT_BatNo = 4");
    // Five bowlers with one wicket each are ordered by runs conceded (10, 20, 21), and only three
    // are listed.
    exec("update LRMatchBowl set ABO_Runs = 10 where ABO_MatchID = 987800 and ABO_Innings = 1 "
         "and ABO_BowlNo = 5");
    ASSERT_TRUE(load(M::FirstClass, 1));
    EXPECT_EQ(card.batsmanLines(),
              texts({"A. Mary 50 (55)", "B. O'Hara 40 (45)", "D. Mary 30 (30)"}));
    EXPECT_EQ(card.bowlerLines(), texts({"P. Quick 1-10", "J. Smith 1-20", "O'Neill 1-21"}));
}

TEST_F(InningsScorecardTest, NotOutStarAndNoDuckInTheSummary) {
    ASSERT_TRUE(load(M::Twenty20, 1));
    // The not-out batsman's runs carry a star. Only two summary lines come from the three stored
    // batsmen.
    EXPECT_EQ(card.batsmanLines(), texts({"K. Rover 50 (40)", "L. Rover 40* (80)"}));
    EXPECT_EQ(card.bowlerLines(), texts({"J. Smith 2-30"}));
    // Whole overs show without a decimal: 4 rather than 4.0.
    EXPECT_EQ(bowlingRow(0)[1], QStringLiteral("4"));
    // Only three batsmen are stored: the table ends there, the rest of the card still loads.
    EXPECT_EQ(battingRow(3)[0], QString());
    EXPECT_EQ(card.totalRuns(), QStringLiteral("95"));
}

TEST_F(InningsScorecardTest, ACaptainWhoKeepsWicketShowsBothMarks) {
    // Storing the away captain's id as the away keeper as well makes the opener carry both marks,
    // captain first.
    exec("update LRMatches set LRM_AWicket = 555001 where LRM_MatchID = 987654");
    ASSERT_TRUE(load(M::OneDay, 1));
    EXPECT_EQ(battingRow(0)[0], QStringLiteral("A. Tiger (*) (+)"));
}

TEST_F(InningsScorecardTest, AnInningsWithoutFirstBatsmanIsAbsentAndCleared) {
    ASSERT_TRUE(load(M::OneDay, 1));
    // Innings 3 of the one-day match has no first batsman. The load fails, and every value left
    // from innings 1 is cleared.
    EXPECT_FALSE(load(M::OneDay, 3));
    EXPECT_EQ(battingRow(0), texts({"", "", "", "", "", "", ""}));
    EXPECT_EQ(bowlingRow(0), texts({"", "", "", "", "", "", ""}));
    EXPECT_EQ(card.extrasLine(), QStringLiteral("Extras ()"));
    EXPECT_EQ(card.totalLine(), QStringLiteral("Total ()"));
    EXPECT_EQ(card.extrasRuns(), QStringLiteral("0"));
    EXPECT_EQ(card.totalRuns(), QStringLiteral("0"));
    EXPECT_EQ(card.tabCaption(), QStringLiteral("First Innings of: "));
    EXPECT_EQ(card.summaryLine(), QString());
    EXPECT_TRUE(card.batsmanLines().isEmpty());
    EXPECT_TRUE(card.bowlerLines().isEmpty());
    EXPECT_EQ(fall(card.fallTotals()), QStringList(10, QString()));
    // No match: nothing is read.
    card.Set(0, 1, {});
    EXPECT_FALSE(card.LoadInnings(data.db()));
}

// Each howOut code gives a fielder cell and a bowler cell. The bowler name is given with trailing
// spaces, and the expected "b. B. Owler" shows them removed.
TEST(InningsScorecardCells, DismissalOfEachHowOutCode) {
    struct Case {
        int howOut;
        const char* fielder;
        const char* bowler;
    };
    const Case cases[] = {
        {0, "Unknown", "Unknown"},
        {1, "c. F. Ield", "b. B. Owler"},
        {2, "lbw", "b. B. Owler"},
        {3, "st. F. Ield", "b. B. Owler"},
        {4, "not out", ""},
        {5, "run out", ""},
        {6, "c.   &", "b. B. Owler"},
        {7, "", ""},
        {8, "", "b. B. Owler"},
        {9, "hit wicket", "b. B. Owler"},
        {10, "handled ball", "b. B. Owler"},
        {11, "obstructing the field", "b. B. Owler"},
        {12, "hit ball twice", ""},
    };
    for (const Case& c : cases) {
        BattingLine line;
        line.howOut = c.howOut;
        line.fielderName = QStringLiteral("F. Ield");
        line.bowlerName = QStringLiteral("B. Owler  ");
        const auto [fielder, bowler] = InningsScorecard::dismissalCells(line);
        EXPECT_EQ(fielder, QString::fromUtf8(c.fielder)) << c.howOut;
        EXPECT_EQ(bowler, QString::fromUtf8(c.bowler)) << c.howOut;
    }
}

TEST(InningsScorecardCells, OversAndShortNames) {
    // The argument is overs times ten plus the balls of an unfinished over: 385 is 38 overs and 5
    // balls, while 500 is 50 whole overs and shows no decimal.
    EXPECT_EQ(InningsScorecard::oversText(500), QStringLiteral("50"));
    EXPECT_EQ(InningsScorecard::oversText(385), QStringLiteral("38.5"));
    EXPECT_EQ(InningsScorecard::oversText(0), QStringLiteral("0"));
    // shortName drops the first word: "J. Smith" becomes "Smith". A single word stays as it is.
    EXPECT_EQ(InningsScorecard::shortName(QStringLiteral("J. Smith")), QStringLiteral("Smith"));
    EXPECT_EQ(InningsScorecard::shortName(QStringLiteral("Van der Berg")),
              QStringLiteral("der Berg"));
    EXPECT_EQ(InningsScorecard::shortName(QStringLiteral("Smith")), QStringLiteral("Smith"));
}
