/*
 * Checks the per-competition match tables and the filter choice lists built from stored matches.
 * The fixture seeds seven club matches and their innings totals through MatchRows. Each test then
 * calls TeamMatchInfo::compute with a TeamMatchFilter and compares the formatted match and toss
 * cells row by row against counts worked out by hand. The rows follow the game types of
 * TeamFilterChoices, with "All" first. Each test stores the club's number in the "TeamNumber"
 * setting before computing.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include "views/team/TeamFilterChoices.h"
#include "views/team/TeamMatchInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Team = MatchRows::Team;
constexpr int Other = MatchRows::Opponent;
// A third club, so match 6 is a defeat by a side other than the usual opponent, and its 420 total
// must stay out of the club's highest innings.
constexpr int Third = 901;

// Seven matches of the club, one of each kind of result and toss, and the club's innings
// totals; the opponents' innings must never count.
class TeamMatchInfoTest : public ::testing::Test {
protected:
    TeamMatchInfoTest() {
        db.setSetting("TeamNumber", Team);
        using M = MatchRows::Match;
        // id, type, date, home, away, pitch, weather, orders, toss, winner
        rows.match(M{.id = 1,
                     .type = 3,
                     .pitch = QStringLiteral("Green"),
                     .weather = 4,
                     .orders = 2,
                     .toss = Team,
                     .winner = Team});
        rows.match(M{.id = 2,
                     .type = 3,
                     .home = Other,
                     .away = Team,
                     .weather = 1,
                     .toss = Other,
                     .winner = Other});
        // Match 3 sets no winner, and the tables count it as a draw; its two club innings, 300 and
        // 150, give the first-class row its HSI and LSI.
        rows.match(M{.id = 3, .type = 4, .pitch = QStringLiteral("Flat"), .toss = Team});
        rows.match(
            M{.id = 4, .type = 1, .home = Other, .away = Team, .toss = Other, .winner = Team});
        rows.match(M{.id = 5, .type = 0, .toss = Team, .winner = Team});
        rows.match(M{.id = 6,
                     .type = 5,
                     .date = QDate(2009, 6, 10),
                     .home = Third,
                     .away = Team,
                     .toss = Team,
                     .winner = Third});
        // A toss of 0 names neither side; the expected cells count it as a toss lost, so match 7
        // lands under L/W.
        rows.match(M{.id = 7, .type = 7, .toss = 0, .winner = Team});
        // Each entry is match, batting club and total, in innings order within a match; if
        // counted, the other sides' 420 and 12 would become the highest and lowest totals of
        // "All", in place of 320 and 99.
        const int totals[][3] = {{1, Team, 250},  {1, Other, 200}, {2, Team, 120}, {3, Team, 300},
                                 {3, Team, 150},  {4, Team, 180},  {5, Team, 99},  {6, Team, 140},
                                 {6, Third, 420}, {7, Team, 320},  {7, Other, 12}};
        int innings = 0;
        int match = 0;
        for (const auto& t : totals) {
            // The innings number restarts at 1 with each new match and counts up while entries of
            // one match follow each other: match 3 gets innings 1 (300) and 2 (150).
            innings = t[0] == match ? innings + 1 : 1;
            match = t[0];
            rows.innings(t[0], innings, t[1], t[2]);
        }
    }

    TeamMatchInfo::Rows compute(const TeamMatchFilter& filter = {}) {
        return TeamMatchInfo::compute(db.lr, filter);
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

// Builds an expected row of cell texts from literals, since the tables hand back their cells as
// strings.
QStringList cells(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* text : list)
        out.append(QLatin1String(text));
    return out;
}

} // namespace

TEST_F(TeamMatchInfoTest, EveryCompetitionWorkedByHand) {
    const TeamMatchInfo::Rows r = compute();
    struct Expected {
        const char* label;
        QStringList match;
        QStringList toss;
    };
    // Worked for "All": the wins are matches 1, 4, 5 and 7 and the losses 2 and 6, so W/L is 4 / 2
    // = 2.0. Tosses were won in 1, 3, 5 and 6, and of these 1 and 5 were won, 6 lost and 3 drawn.
    const Expected expected[] = {
        // Matches, wins, losses, draws, W/L, HSI, LSI / matches, toss won, toss lost, W/W, W/L,
        // W/D, L/W, L/L, L/D. The unknown type (match 5) counts only under "All"; the unknown
        // toss of match 7 counts as a toss lost.
        {"All", cells({"7", "4", "2", "1", "2.0", "320", "99"}),
         cells({"7", "4", "3", "2", "1", "1", "2", "1", "0"})},
        {"OD", cells({"2", "1", "1", "0", "1.0", "250", "120"}),
         cells({"2", "1", "1", "1", "0", "0", "0", "1", "0"})},
        {"FC", cells({"1", "0", "0", "1", "0.0", "300", "150"}),
         cells({"1", "1", "0", "0", "0", "1", "0", "0", "0"})},
        {"RV20", cells({"1", "0", "1", "0", "0.0", "140", "140"}),
         cells({"1", "1", "0", "0", "1", "0", "0", "0", "0"})},
        {"Friend", cells({"1", "1", "0", "0", "1.0", "180", "180"}),
         cells({"1", "0", "1", "0", "0", "0", "1", "0", "0"})},
        {"Cup", cells({"0", "0", "0", "0", "0.0", "0", "0"}),
         cells({"0", "0", "0", "0", "0", "0", "0", "0", "0"})},
        {"RV20Frd", cells({"0", "0", "0", "0", "0.0", "0", "0"}),
         cells({"0", "0", "0", "0", "0", "0", "0", "0", "0"})},
        {"FCFrd", cells({"1", "1", "0", "0", "1.0", "320", "320"}),
         cells({"1", "0", "1", "0", "0", "0", "1", "0", "0"})},
    };
    // The rows come in the order of expected: "All", then each game type.
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(r[i].label, QLatin1String(expected[i].label));
        EXPECT_EQ(r[i].matchCells(), expected[i].match);
        EXPECT_EQ(r[i].tossCells(), expected[i].toss);
    }
}

// A filter narrows the matches before anything is counted, so the innings extremes come only from
// the matches left.
TEST_F(TeamMatchInfoTest, FiltersRestrictEveryCountAndTheInnings) {
    struct Case {
        const char* name;
        TeamMatchFilter filter;
        QStringList all; // the "All" row of "Match information"
        QStringList allToss;
    };
    // For "away", matches 2, 4 and 6 remain: one win against two losses gives W/L 1 / 2 = 0.5, and
    // the club totals 120, 180 and 140 give HSI 180 and LSI 120. For "home" there is no loss, so
    // W/L shows the three wins as 3.0.
    const Case cases[] = {
        {"home",
         {.games = 1},
         cells({"4", "3", "0", "1", "3.0", "320", "99"}),
         cells({"4", "3", "1", "2", "0", "1", "1", "0", "0"})},
        {"away",
         {.games = 2},
         cells({"3", "1", "2", "0", "0.5", "180", "120"}),
         cells({"3", "1", "2", "0", "1", "0", "1", "1", "0"})},
        {"pitch",
         {.pitch = QStringLiteral("Green")},
         cells({"1", "1", "0", "0", "1.0", "250", "250"}),
         cells({"1", "1", "0", "1", "0", "0", "0", "0", "0"})},
        {"weather",
         {.weather = 1},
         cells({"1", "0", "1", "0", "0.0", "120", "120"}),
         cells({"1", "0", "1", "0", "0", "0", "0", "1", "0"})},
        {"team orders",
         {.teamOrders = 2},
         cells({"1", "1", "0", "0", "1.0", "250", "250"}),
         cells({"1", "1", "0", "1", "0", "0", "0", "0", "0"})},
        // Season 12 runs from 2009-02-07 to 2009-05-30: all but the June match.
        {"season",
         {.season = 12},
         cells({"6", "4", "1", "1", "4.0", "320", "99"}),
         cells({"6", "3", "3", "2", "0", "1", "2", "1", "0"})},
        {"season without matches",
         {.season = 20},
         cells({"0", "0", "0", "0", "0.0", "0", "0"}),
         cells({"0", "0", "0", "0", "0", "0", "0", "0", "0"})},
        // No start stored for season 31: the season is not applied.
        {"season without dates",
         {.season = 30},
         cells({"7", "4", "2", "1", "2.0", "320", "99"}),
         cells({"7", "4", "3", "2", "1", "1", "2", "1", "0"})},
        // A pitch text with a quote is only ever a value.
        {"quoted pitch",
         {.pitch = QStringLiteral("Green' or '1'='1")},
         cells({"0", "0", "0", "0", "0.0", "0", "0"}),
         cells({"0", "0", "0", "0", "0", "0", "0", "0", "0"})},
    };
    // Only the "All" row is checked in the loop. With home only, the one-day row keeps match 1
    // alone: one win, with its single club innings of 250 as both HSI and LSI.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TeamMatchInfo::Rows r = compute(c.filter);
        EXPECT_EQ(r[0].matchCells(), c.all);
        EXPECT_EQ(r[0].tossCells(), c.allToss);
    }
    // Home restricts the rows of each competition too: the away one-day defeat goes.
    EXPECT_EQ(compute({.games = 1})[1].matchCells(),
              cells({"1", "1", "0", "0", "1.0", "250", "250"}));
}

// Scorecards of two other clubs (a manager scouting an opponent) are none of the club's results:
// under every filter the tables read as without them, the toss losses included.
TEST_F(TeamMatchInfoTest, OtherClubsMatchesCountNowhere) {
    // Season 30 restricts nothing. Match 22 passes the weather filter on its weather alone, so
    // only its clubs keep it out.
    const TeamMatchFilter filters[] = {
        {}, {.games = 1}, {.games = 2}, {.weather = 1}, {.season = 12}, {.season = 30}};
    // One table per filter is taken before the other clubs' matches are added, so each later
    // result is compared with its own baseline.
    std::vector<TeamMatchInfo::Rows> before;
    for (const TeamMatchFilter& filter : filters)
        before.push_back(compute(filter));
    using M = MatchRows::Match;
    // A win of another club, a draw between two others, each in a competition the club played
    // in, and one at the weather of the club's away defeat.
    rows.match(
        M{.id = 20, .type = 3, .home = Other, .away = Third, .toss = Other, .winner = Other});
    rows.match(M{.id = 21, .type = 4, .home = Third, .away = Other, .toss = Third, .winner = 0});
    rows.match(M{.id = 22, .type = 3, .home = Third, .away = Other, .weather = 1, .toss = Third,
                 .winner = Third});
    // The totals 500 and 10 lie outside the club's 99 to 320, so counting them would move HSI or
    // LSI of any row that took match 20.
    rows.innings(20, 1, Other, 500);
    rows.innings(20, 2, Third, 10);
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        SCOPED_TRACE(i);
        const TeamMatchInfo::Rows after = compute(filters[i]);
        for (std::size_t row = 0; row < after.size(); ++row) {
            const std::string label = after[row].label.toStdString();
            EXPECT_EQ(after[row].matchCells(), before[i][row].matchCells()) << label;
            EXPECT_EQ(after[row].tossCells(), before[i][row].tossCells()) << label;
        }
    }
}

TEST(TeamMatchInfoRowTest, WinLossRatio) {
    struct Case {
        int wins, losses;
        const char* text;
    };
    for (const Case& c : {Case{6, 0, "6.0"}, Case{6, 4, "1.5"}, Case{0, 0, "0.0"},
                          Case{1, 3, "0.3"}, Case{2, 3, "0.7"}}) {
        TeamMatchInfo::Row row;
        row.wins = c.wins;
        row.losses = c.losses;
        EXPECT_EQ(row.winLossText(), QLatin1String(c.text)) << c.wins << "/" << c.losses;
    }
}

// Without matches, the result equals the bare label rows, eight of them from "All" to "FCFrd".
// Each column list has one hint per column.
TEST(TeamMatchInfoEmptyTest, NoMatchesGiveLabelsAndZeros) {
    ModelDatabase db;
    db.setSetting("TeamNumber", Team);
    const TeamMatchInfo::Rows r = TeamMatchInfo::compute(db.lr, TeamMatchFilter{});
    EXPECT_EQ(r, TeamMatchInfo::labels());
    EXPECT_EQ(r[7].label, QStringLiteral("FCFrd"));
    EXPECT_EQ(r[0].hint, QStringLiteral("All Games"));
    EXPECT_EQ(TeamMatchInfo::matchColumns().size(), TeamMatchInfo::matchColumnHints().size());
    EXPECT_EQ(TeamMatchInfo::tossColumns().size(), TeamMatchInfo::tossColumnHints().size());
}

// Every choice list starts with "All" at 0. The pitch list is read from LRPitches.
TEST(TeamFilterChoicesTest, FixedListsPitchKindsAndSeasons) {
    ModelDatabase db;
    // In place of the seeded pitch changes: kinds twice, and one without text.
    db.exec(QStringLiteral("delete from LRPitches"));
    db.exec(QStringLiteral("insert into LRPitches(LRP_Current) values ('Green'), ('Flat'), "
                           "('Green'), ('')"));
    // From Green, Flat, Green and an empty text, the pitch list keeps each non-empty text once,
    // numbered from 1 in the order first seen.
    const TeamFilterChoices c = TeamFilterChoices::load(db.lr);
    auto texts = [](const TeamFilterChoices::Entries& entries) {
        QStringList out;
        for (const TeamFilterChoices::Entry& e : entries)
            out << e.text + QLatin1Char('=') + QString::number(e.value);
        return out.join(QLatin1Char(','));
    };
    // The game types are not in numeric order; this order is the order of the competition rows of
    // TeamMatchInfo.
    EXPECT_EQ(texts(c.gameTypes), QStringLiteral("All=0,One Day=3,First Class=4,RV20=5,Friendly=1,"
                                                 "Cup=2,RV20 Friendly=6,FC Friendly=7"));
    EXPECT_EQ(texts(c.games), QStringLiteral("All=0,Home=1,Away=2"));
    EXPECT_EQ(texts(c.pitch), QStringLiteral("All=0,Green=1,Flat=2"));
    EXPECT_EQ(c.weather.size(), 6u);
    EXPECT_EQ(texts(c.teamOrders),
              QStringLiteral("All=0,Take It Easy=1,Play as Normal=2,Go For It!=3"));
    EXPECT_EQ(c.battingOrders.back().text, QStringLiteral("Very Attacking"));
    ASSERT_GE(c.seasons.size(), 2u);
    EXPECT_EQ(texts({c.seasons[0], c.seasons[1]}), QStringLiteral("All=0,Current=40"));
}
