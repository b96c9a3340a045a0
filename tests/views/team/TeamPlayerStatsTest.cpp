/*
 * Checks the squad statistics table: which players get a row, the text of each cell, the sorting
 * of rows and the column chooser. The fixture stores four players and two club matches, with
 * batting, bowling and a man-of-the-match award. TeamPlayerStats::load turns these into one row
 * per player, and TeamPlayerStats::cell formats that row's figures. Sorting and TeamStatsColumns
 * are tested on values built in place, without a database. Columns are addressed by number, from 0
 * for the name to 23 for man-of-the-match awards.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include "model/PlayerMatchStats.h"
#include "views/team/TeamPlayerStats.h"
#include "views/team/TeamStatsColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int Team = MatchRows::Team;
constexpr int Other = MatchRows::Opponent;
constexpr int Batsman = 10;
constexpr int Bowler = 20;
constexpr int Former = 30;   // batted for the club, now with another club
constexpr int Opponent = 40; // batted against the club only

using Row = TeamPlayerStats::Row;

// Two matches of the club: a one-day match and a first-class match.
class TeamPlayerStatsTest : public ::testing::Test {
protected:
    // Batsman and Bowler are stored without a club id and come back as the club's squad; Former
    // and Opponent belong to other clubs.
    TeamPlayerStatsTest() {
        db.setSetting("TeamNumber", Team);
        using P = ModelDatabase::Player;
        db.addPlayer(P{.id = Batsman, .name = QStringLiteral("Ab De Villiers")});
        db.addPlayer(P{.id = Bowler, .name = QStringLiteral("Zak Adams")});
        db.addPlayer(P{.id = Former, .name = QStringLiteral("Old Timer"), .teamId = 999});
        db.addPlayer(P{.id = Opponent, .name = QStringLiteral("Their Man"), .teamId = Other});
        rows.match({.id = 1, .type = 3});
        // Match 2 is away, so the other side bats first and the club's innings is number 2, where
        // the Batsman's 120 is entered.
        rows.match({.id = 2, .type = 4, .home = Other, .away = Team});
        rows.innings(1, 1, Team, 200);
        rows.innings(1, 2, Other, 150);
        rows.innings(2, 1, Other, 300);
        rows.innings(2, 2, Team, 250);
        rows.bat({.match = 1,
                  .player = Batsman,
                  .runs = 45,
                  .balls = 50,
                  .howOut = 1,
                  .innings = 1,
                  .fielder = Opponent});
        rows.bat(
            {.match = 1, .player = Former, .runs = 12, .balls = 20, .position = 2, .innings = 1});
        // The Bowler's only batting entry has no runs or balls and how-out 7; his row shows one
        // match and no innings.
        rows.bat({.match = 1, .player = Bowler, .position = 11, .howOut = 7, .innings = 1});
        // The Opponent bats only in the other side's innings and is caught by the Batsman. That
        // gives the Batsman his one catch, and load(true) leaves the Opponent out.
        rows.bat({.match = 1,
                  .player = Opponent,
                  .runs = 80,
                  .balls = 70,
                  .howOut = 1,
                  .innings = 2,
                  .fielder = Batsman});
        rows.bat(
            {.match = 2, .player = Batsman, .runs = 120, .balls = 150, .howOut = 4, .innings = 2});
        // 100 reads as ten overs and 95 as nine overs and five balls, 119 balls together.
        rows.bowl({.match = 1, .player = Bowler, .overs = 100, .runs = 20, .wickets = 4});
        rows.bowl(
            {.match = 2, .player = Bowler, .overs = 95, .runs = 35, .wickets = 4, .innings = 1});
        rows.manOfTheMatch(2, Batsman);
    }

    // allPlayers false gives the current squad only; true adds anyone who batted in the club's
    // innings.
    std::vector<Row> load(bool allPlayers, const PlayerStatsFilter& filter = {}) {
        return TeamPlayerStats::load(db.lr, filter, allPlayers);
    }
    static std::vector<int> ids(const std::vector<Row>& rows) {
        std::vector<int> out;
        for (const Row& row : rows)
            out.push_back(row.playerId);
        return out;
    }
    // One text per column in column order, so a whole row is compared at once.
    static QStringList cells(const Row& row) {
        QStringList out;
        for (int column = 0; column < TeamStatsColumns::Count; ++column)
            out.append(TeamPlayerStats::cell(row, column));
        return out;
    }

    ModelDatabase db{Team};
    MatchRows rows{db.lr};
};

QStringList texts(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* text : list)
        out.append(QLatin1String(text));
    return out;
}

} // namespace

// Former appears only with allPlayers, from his 12 in the club's innings of match 1. The
// all-players ids are sorted before comparing, since their order is not what is checked.
TEST_F(TeamPlayerStatsTest, SquadOrEveryoneWhoBattedForTheClub) {
    EXPECT_EQ(ids(load(false)), (std::vector<int>{Batsman, Bowler}));
    std::vector<int> everyone = ids(load(true));
    std::sort(everyone.begin(), everyone.end());
    EXPECT_EQ(everyone, (std::vector<int>{Batsman, Bowler, Former}));
    // Former's row takes his name from his player record, although he is with another club.
    for (const Row& row : load(true)) {
        if (row.playerId == Former) {
            EXPECT_EQ(row.name, QStringLiteral("Old Timer"));
        }
    }
    // A new signing who has not batted yet is one of the current players too.
    constexpr int Newcomer = 50;
    db.addPlayer(ModelDatabase::Player{.id = Newcomer, .name = QStringLiteral("New Signing")});
    everyone = ids(load(true));
    std::sort(everyone.begin(), everyone.end());
    EXPECT_EQ(everyone, (std::vector<int>{Batsman, Bowler, Former, Newcomer}));
}

// The Batsman's strike rate is 165 / 200 × 100 = 82.5. The final 1 in his row is the
// man-of-the-match award of match 2.
TEST_F(TeamPlayerStatsTest, CellsWorkedByHand) {
    // For the Bowler, 8 wickets for 55 runs give 55 / 8 = 6.875, shown as 6.9, and 119 balls / 8
    // wickets = 14.875, shown as 14.9.
    const std::vector<Row> all = load(true);
    const auto row = [&all](int id) {
        return *std::find_if(all.begin(), all.end(),
                             [id](const Row& r) { return r.playerId == id; });
    };
    // 45 and 120 not out: average 165 / 1; 165 runs off 200 balls. One catch.
    EXPECT_EQ(cells(row(Batsman)), texts({"Ab De Villiers",
                                          "2",
                                          "2",
                                          "1",
                                          "165",
                                          "120",
                                          "165.0",
                                          "82.5",
                                          "1",
                                          "0",
                                          "1",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0.0",
                                          "0.0",
                                          "0.0",
                                          "",
                                          "",
                                          "0",
                                          "0",
                                          "1"}));
    // 4-20 in ten overs and 4-35 in 9.5 overs: 119 balls, 19 whole overs, economy 55 / 19.
    // Over both types the best match is the cheaper four-wicket match.
    EXPECT_EQ(
        cells(row(Bowler)),
        texts({"Zak Adams", "1", "0",  "0", "0",   "0",    "0.0", "0.0",  "0",    "0", "0", "0",
               "19",        "0", "55", "8", "6.9", "14.9", "2.9", "4-20", "4-20", "0", "0", "0"}));
    // Former's first six cells: one match, one innings, no not-out, 12 runs and a highest score of
    // 12.
    EXPECT_EQ(cells(row(Former)).mid(0, 6), texts({"Old Timer", "1", "1", "0", "12", "12"}));

    // The figures are the player statistics' own, for all players at once.
    PlayerStatsFilter firstClass;
    // Game type 4 keeps match 2 only. Each row's figures must equal the per-player computation
    // under the same filter.
    firstClass.gameType = 4;
    for (const Row& r : load(true, firstClass))
        EXPECT_EQ(r.figures, PlayerMatchStats(db.lr).forPlayer(r.playerId, firstClass))
            << r.playerId;
}

// A season with no matches still lists the squad, with zeros and empty best-figure cells rather
// than no rows.
TEST_F(TeamPlayerStatsTest, SeasonWithoutMatchesShowsZeros) {
    PlayerStatsFilter season;
    season.season = 20;
    // The squad comes as Batsman then Bowler, as in the first test, so squad[1] is Zak Adams.
    const std::vector<Row> squad = load(false, season);
    ASSERT_EQ(squad.size(), 2u);
    EXPECT_EQ(cells(squad[1]),
              texts({"Zak Adams", "0", "0", "0", "0",   "0",   "0.0", "0.0", "0", "0", "0", "0",
                     "0",         "0", "0", "0", "0.0", "0.0", "0.0", "",    "",  "0", "0", "0"}));
}

// Column 0 sorts by name, and the expected order puts "ab De Villiers" first. By surname, the part
// after the first word decides: Adams, De Villiers, Hooper.
TEST(TeamPlayerStatsSortTest, ColumnsNamesAndBestFigures) {
    auto bowler = [](const char* name, int wickets, int runs, int catches) {
        Row row;
        row.name = QLatin1String(name);
        row.figures.bestInningsWickets = wickets;
        row.figures.bestInningsRuns = runs;
        row.figures.bestInnings = QStringLiteral("%1-%2").arg(wickets).arg(runs);
        row.figures.catches = catches;
        return row;
    };
    const std::vector<Row> start = {bowler("ab De Villiers", 4, 20, 1),
                                    bowler("Zak Adams", 4, 35, 1), bowler("Carl Hooper", 5, 60, 0)};
    struct Case {
        const char* name;
        int column;
        bool ascending;
        bool bySurname;
        std::vector<const char*> order;
    };
    // Best figures rank by wickets, then by fewer runs: 5-60 is best, 4-20 next and 4-35 last.
    // Ascending puts the worst first.
    const Case cases[] = {
        {"names", 0, true, false, {"ab De Villiers", "Carl Hooper", "Zak Adams"}},
        {"surnames", 0, true, true, {"Zak Adams", "ab De Villiers", "Carl Hooper"}},
        {"names descending", 0, false, false, {"Zak Adams", "Carl Hooper", "ab De Villiers"}},
        // 4-35 before 4-20: as many wickets, more runs first.
        {"best innings",
         TeamStatsColumns::BestInnings,
         true,
         false,
         {"Zak Adams", "ab De Villiers", "Carl Hooper"}},
        {"best innings descending",
         TeamStatsColumns::BestInnings,
         false,
         false,
         {"Carl Hooper", "ab De Villiers", "Zak Adams"}},
        // Equal rows keep their order both ways.
        {"catches", 10, true, false, {"Carl Hooper", "ab De Villiers", "Zak Adams"}},
        {"catches descending", 10, false, false, {"ab De Villiers", "Zak Adams", "Carl Hooper"}},
    };
    // Each case sorts a fresh copy of the same start rows. Tied rows keep their start order in
    // both directions, so descending is not ascending reversed: for catches, ab and Zak (one each)
    // stay in start order either way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows = start;
        TeamPlayerStats::sort(rows, c.column, c.ascending, c.bySurname);
        ASSERT_EQ(rows.size(), c.order.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].name, QLatin1String(c.order[i]));
    }
}

// A player who never bowled has no best figures (an empty cell, his figures 0 for 0): he sorts
// after every bowler both ways, the wicketless ones included, and never ahead of them in a
// best-first sort.
TEST(TeamPlayerStatsSortTest, PlayersWithoutBowlingSortLast) {
    // Without best figures, a row keeps bowlingMatches at 0 and an empty bestInnings. With them,
    // the innings and match bests are the same figures.
    auto row = [](const char* name, std::optional<std::pair<int, int>> best) {
        Row r;
        r.name = QLatin1String(name);
        if (best) {
            r.figures.bowlingMatches = 1;
            r.figures.bestInningsWickets = r.figures.bestMatchWickets = best->first;
            r.figures.bestInningsRuns = r.figures.bestMatchRuns = best->second;
            r.figures.bestInnings = r.figures.bestMatch =
                QStringLiteral("%1-%2").arg(best->first).arg(best->second);
        }
        return r;
    };
    const std::vector<Row> start = {row("Batsman One", std::nullopt),
                                    row("Costly", std::pair(0, 40)),
                                    row("Batsman Two", std::nullopt),
                                    row("Taker", std::pair(2, 30)),
                                    row("Tidy", std::pair(0, 12))};
    struct Case {
        int column;
        bool ascending;
        std::vector<const char*> order;
    };
    // Descending, 2-30 beats 0-12, which beats 0-40 at equal wickets for fewer runs. The
    // non-bowlers follow in their start order for both columns and both directions.
    const Case cases[] = {
        {TeamStatsColumns::BestInnings,
         false,
         {"Taker", "Tidy", "Costly", "Batsman One", "Batsman Two"}},
        {TeamStatsColumns::BestInnings,
         true,
         {"Costly", "Tidy", "Taker", "Batsman One", "Batsman Two"}},
        {TeamStatsColumns::BestMatch,
         false,
         {"Taker", "Tidy", "Costly", "Batsman One", "Batsman Two"}},
        {TeamStatsColumns::BestMatch,
         true,
         {"Costly", "Tidy", "Taker", "Batsman One", "Batsman Two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + (c.ascending ? " ascending" : " descending"));
        std::vector<Row> rows = start;
        TeamPlayerStats::sort(rows, c.column, c.ascending, false);
        ASSERT_EQ(rows.size(), c.order.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].name, QLatin1String(c.order[i])) << i;
    }
}

// find gives the column whose caption matches the text, 4 for "runs" and 14 for "RUNS ", and -1
// when none does. A hidden column's shown width is 0; shown again, column 23 has width 50.
TEST(TeamStatsColumnsTest, CaptionsWidthsAndChoice) {
    TeamStatsColumns columns;
    EXPECT_EQ(columns.find(QStringLiteral("runs")), 4);
    EXPECT_EQ(columns.find(QStringLiteral("RUNS ")), 14);
    EXPECT_EQ(columns.find(QStringLiteral("ave ")), 16);
    EXPECT_EQ(columns.find(QStringLiteral("Wkts")), -1);
    EXPECT_EQ(columns.chooserText(23),
              QStringLiteral("MOTM (Number of times the player has received Man of the Match)"));
    EXPECT_EQ(columns.shownWidth(0), 100);
    columns.setShown(23, false);
    EXPECT_EQ(columns.shownWidth(23), 0);
    columns.setShown(23, true);
    EXPECT_EQ(columns.shownWidth(23), 50);
}

// The stored form of the column choice: the hidden columns by number. What names no column is
// passed over, so a damaged value never hides more than it names.
TEST(TeamStatsColumnsTest, HiddenColumnsAsText) {
    // Reading trims spaces and skips empty items, repeats, non-numbers such as "x" and "4.5", and
    // numbers outside 0 to 23. The written form lists each hidden column once in ascending order,
    // so "20,12,23" becomes "12,20,23".
    struct Case {
        const char* stored;
        std::vector<int> hidden;
        const char* written; // hiddenText() after reading it
    };
    const Case cases[] = {
        {"", {}, ""},
        {"23", {23}, "23"},
        {"20,12,23", {12, 20, 23}, "12,20,23"},
        {" 3 ,, 3,", {3}, "3"},
        {"23,x,-1,24,99,4.5", {23}, "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TeamStatsColumns columns;
        columns.setShown(1, false); // replaced by what is read
        columns.setHiddenText(QLatin1String(c.stored));
        // Every column is checked, so column 1, hidden before reading and named in no case, must
        // be shown afterwards.
        for (int column = 0; column < TeamStatsColumns::Count; ++column) {
            const bool hidden =
                std::find(c.hidden.begin(), c.hidden.end(), column) != c.hidden.end();
            EXPECT_EQ(columns.at(column).shown, !hidden) << column;
        }
        EXPECT_EQ(columns.hiddenText(), QLatin1String(c.written));
    }
}
