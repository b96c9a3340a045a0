/*
 * Tests how PlayerMatchStats turns stored match, batting, bowling and award rows into
 * PlayerMatchFigures for one or several players under a PlayerStatsFilter. The fixture gives each
 * test a ModelDatabase with the team number set and a MatchRows helper that writes into it, and
 * figures() reads the rows back through a new PlayerMatchStats. Table-driven cases each build a
 * fresh database, so their rows never mix. A derived fixture writes five matches whose values are
 * powers of two, so every set of matches a filter lets through has its own total. The last test
 * reads scorecards stored through the import pipeline.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/StoredMatches.h"

#include "model/PlayerMatchStats.h"
#include "model/TPlayerClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Match = MatchRows::Match;
using Bat = MatchRows::Bat;
using Bowl = MatchRows::Bowl;

// Player ids for the rows the tests write; Nobody never gets a row, so its figures must equal a
// default-constructed PlayerMatchFigures.
constexpr int Batsman = 10;
constexpr int Bowler = 20;
constexpr int Keeper = 30;
constexpr int Nobody = 40;

class PlayerMatchStatsTest : public ::testing::Test {
protected:
    // Every test sees the team number MatchRows::Team, which the filter fixture uses as the home
    // or away side of its matches; the home and away filter cases expect their counts against it.
    PlayerMatchStatsTest() { db.setSetting("TeamNumber", MatchRows::Team); }

    // Builds a new PlayerMatchStats over db.lr on each call, so it reads every row written so far;
    // the empty default filter still leaves out the match of unknown type, as the filter tests
    // show.
    PlayerMatchFigures figures(int player, const PlayerStatsFilter& filter = {}) {
        return PlayerMatchStats(db.lr).forPlayer(player, filter);
    }
    // A filter with only the game type set and every other field left at its default.
    static PlayerStatsFilter ofType(int type) {
        PlayerStatsFilter filter;
        filter.gameType = type;
        return filter;
    }

    // db is declared before rows, so it is constructed first; rows is built from db.lr and writes
    // into that database.
    ModelDatabase db;
    MatchRows rows{db.lr};
};

// ---- Batting ----

struct Innings {
    // One batting line, written into a match of its own; howOut is the stored dismissal code, and
    // the cases show which codes count as out, not out or not batting.
    int runs;
    int balls;
    int howOut;
};

struct BattingCase {
    const char* name;
    std::vector<Innings> innings; // one match each
    // Expected figures; played is checked against PlayerMatchFigures::innings.
    int matches, played, notOuts, runs, highest, hundreds, fifties, ducks;
    double average, strikeRate;
};

TEST_F(PlayerMatchStatsTest, BattingFiguresWorkedByHand) {
    // Traced: "all out" has 45 + 120 + 67 = 232 runs off 60 + 130 + 70 = 260 balls with three
    // dismissals, so the average is 232 / 3 and the strike rate 232 / 260 * 100; in "one not out"
    // 100 runs over 3 - 1 dismissals give 50, and off 100 balls give 100; in the last case 100 is
    // only a hundred, 99 and 50 are the two fifties and 49 is neither.
    const BattingCase cases[] = {
        {"all out", {{45, 60, 8}, {120, 130, 1}, {67, 70, 2}},
         3, 3, 0, 232, 120, 1, 1, 0, 232.0 / 3, 232.0 / 260 * 100},
        // The not out without a ball counts in NO but not in I: I - NO is 0, no average.
        {"not outs", {{30, 25, 4}, {10, 12, 8}, {0, 0, 4}},
         3, 2, 2, 40, 30, 0, 0, 0, 0.0, 40.0 / 37 * 100},
        {"one not out", {{30, 25, 4}, {50, 50, 1}, {20, 25, 1}},
         3, 3, 1, 100, 50, 0, 1, 0, 50.0, 100.0},
        // A duck is a dismissal without a run; did not bat is none.
        {"duck", {{0, 3, 8}, {0, 0, 7}}, 2, 1, 0, 0, 0, 0, 0, 1, 0.0, 0.0},
        {"runs without balls", {{20, 0, 5}}, 1, 0, 0, 20, 20, 0, 0, 0, 0.0, 0.0},
        {"hundred is not a fifty", {{99, 100, 8}, {100, 101, 8}, {49, 50, 8}, {50, 50, 8}},
         4, 4, 0, 298, 100, 1, 2, 0, 298.0 / 4, 298.0 / 301 * 100},
    };
    for (const BattingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database per case keeps each case's matches apart, since the match ids restart
        // at 1; like the fixture, it needs the team number set.
        ModelDatabase fresh;
        fresh.setSetting("TeamNumber", MatchRows::Team);
        MatchRows made(fresh.lr);
        int id = 1;
        for (const Innings& i : c.innings) {
            made.match({.id = id});
            made.bat({.match = id, .player = Batsman, .runs = i.runs, .balls = i.balls,
                      .howOut = i.howOut});
            ++id;
        }
        // Each innings sits in its own match, so matches always equals the number of innings
        // listed.
        const PlayerMatchFigures f = PlayerMatchStats(fresh.lr).forPlayer(Batsman, {});
        EXPECT_EQ(f.matches, c.matches);
        EXPECT_EQ(f.innings, c.played);
        EXPECT_EQ(f.notOuts, c.notOuts);
        EXPECT_EQ(f.runs, c.runs);
        EXPECT_EQ(f.highest, c.highest);
        EXPECT_EQ(f.hundreds, c.hundreds);
        EXPECT_EQ(f.fifties, c.fifties);
        EXPECT_EQ(f.ducks, c.ducks);
        EXPECT_DOUBLE_EQ(f.battingAverage, c.average);
        EXPECT_DOUBLE_EQ(f.battingStrikeRate, c.strikeRate);
    }
}

// A type 4 match with lines for innings 2 and 4 counts as one match but two innings, and runs 12 +
// 30, balls 20 + 40 and the boundaries sum across both lines.
TEST_F(PlayerMatchStatsTest, TwoInningsMatchCountsOnceWithBothInnings) {
    rows.match({.id = 1, .type = 4});
    rows.bat({.match = 1, .player = Batsman, .runs = 12, .balls = 20, .innings = 2});
    rows.bat({.match = 1, .player = Batsman, .runs = 30, .balls = 40, .innings = 4,
              .fours = 3, .sixes = 1});
    const PlayerMatchFigures f = figures(Batsman);
    EXPECT_EQ(f.matches, 1);
    EXPECT_EQ(f.innings, 2);
    EXPECT_EQ(f.runs, 42);
    EXPECT_EQ(f.ballsFaced, 60);
    EXPECT_EQ(f.fours, 3);
    EXPECT_EQ(f.sixes, 1);
}

// forPlayers returns an entry for every requested id, even one with no rows, and an empty id list
// gives an empty result.
TEST_F(PlayerMatchStatsTest, PlayerWhoNeverPlayedHasZerosAndEmptyTexts) {
    rows.match({.id = 1});
    rows.bat({.match = 1, .player = Batsman, .runs = 5, .balls = 5});
    const auto all = PlayerMatchStats(db.lr).forPlayers({Batsman, Nobody}, {});
    ASSERT_EQ(all.count(Nobody), 1u);
    EXPECT_EQ(all.at(Nobody), PlayerMatchFigures{});
    // A batsman who never bowled: no bowling figures, no best texts.
    const PlayerMatchFigures& f = all.at(Batsman);
    EXPECT_EQ(f.bowlingMatches, 0);
    EXPECT_EQ(f.overs, 0);
    EXPECT_EQ(f.economy, 0.0);
    EXPECT_TRUE(f.bestInnings.isEmpty());
    EXPECT_TRUE(f.bestMatch.isEmpty());
    EXPECT_EQ(f.bestInningsRuns, 0);
    EXPECT_TRUE(PlayerMatchStats(db.lr).forPlayers({}, {}).empty());
}

// ---- Fielding ----

TEST_F(PlayerMatchStatsTest, CatchesKeeperCatchesAndStumpings) {
    // Match 1: Keeper keeps for the away side; match 2: someone else keeps.
    rows.match({.id = 1, .homeKeeper = 77, .awayKeeper = Keeper});
    // Keeper fields in match 1 while keeping, which gives two keeper catches and the stumping; in
    // match 2 Keeper is not the keeper, so the catch there and the caught and bowled are plain
    // catches, 4 catches in all, while the howOut 2 line he bowls adds no catch or stumping.
    rows.match({.id = 2, .homeKeeper = 77, .awayKeeper = 78});
    rows.bat({.match = 1, .player = 501, .position = 1, .howOut = 1, .bowler = Bowler,
              .fielder = Keeper});
    rows.bat({.match = 1, .player = 502, .position = 2, .howOut = 1, .bowler = Bowler,
              .fielder = Keeper});
    rows.bat({.match = 1, .player = 503, .position = 3, .howOut = 3, .bowler = Bowler,
              .fielder = Keeper});
    rows.bat({.match = 2, .player = 504, .position = 1, .howOut = 1, .bowler = Bowler,
              .fielder = Keeper});
    // Caught and bowled counts as the bowler's catch.
    rows.bat({.match = 2, .player = 505, .position = 2, .howOut = 6, .bowler = Keeper});
    rows.bat({.match = 2, .player = 506, .position = 3, .howOut = 2, .bowler = Keeper});
    const PlayerMatchFigures f = figures(Keeper);
    EXPECT_EQ(f.catches, 4);
    EXPECT_EQ(f.keeperCatches, 2);
    EXPECT_EQ(f.stumpings, 1);
    // Fielding takes no batting line filter.
    PlayerStatsFilter filter;
    // Batting line filters are set only to show that the catch and stumping counts ignore them.
    filter.battingOrders = 3;
    filter.battingPosition = PlayerStatsFilter::MiddleOrder;
    const PlayerMatchFigures filtered = figures(Keeper, filter);
    EXPECT_EQ(filtered.catches, 4);
    EXPECT_EQ(filtered.stumpings, 1);
}

// ---- Bowling ----

TEST_F(PlayerMatchStatsTest, WicketlessBowlerGetsHisCheapestInningsAndMatch) {
    // A wicketless bowler's best figures are his cheapest ones: 0-30 from the single line, both
    // unfiltered and for type 3.
    rows.match({.id = 1, .type = 3});
    rows.bowl({.match = 1, .player = Bowler, .runs = 30});
    EXPECT_EQ(figures(Bowler).bestInnings, QStringLiteral("0-30"));
    EXPECT_EQ(figures(Bowler, ofType(3)).bestMatch, QStringLiteral("0-30"));

    // Among the type 4 matches the best innings is the cheapest line, 12 runs. The best match sums
    // each match's lines: match 2 costs 40 + 12 = 52 and match 3 costs 45, so 0-45 wins. With no
    // wickets the average and strike rate are 0 rather than a division by zero.
    rows.match({.id = 2, .type = 4});
    rows.bowl({.match = 2, .player = Bowler, .runs = 40, .innings = 1});
    rows.bowl({.match = 2, .player = Bowler, .runs = 12, .innings = 3});
    rows.match({.id = 3, .type = 4});
    rows.bowl({.match = 3, .player = Bowler, .runs = 45, .innings = 2});
    const PlayerMatchFigures fc = figures(Bowler, ofType(4));
    EXPECT_EQ(fc.bestInnings, QStringLiteral("0-12"));
    EXPECT_EQ(fc.bestMatch, QStringLiteral("0-45")); // 45 is cheaper than 40 + 12
    EXPECT_EQ(fc.bestMatchRuns, 45);
    EXPECT_EQ(fc.bowlingMatches, 2);
    EXPECT_EQ(fc.bowlingAverage, 0.0);
    EXPECT_EQ(fc.bowlingStrikeRate, 0.0);
}

// More wickets rank first and equal wickets go to fewer runs: 4-25 beats 4-30, and 3-10 loses
// although it is the cheapest.
TEST_F(PlayerMatchStatsTest, BestFiguresTiesGoToTheCheaper) {
    rows.match({.id = 1});
    rows.match({.id = 2});
    rows.match({.id = 3});
    rows.bowl({.match = 1, .player = Bowler, .runs = 30, .wickets = 4});
    rows.bowl({.match = 2, .player = Bowler, .runs = 25, .wickets = 4});
    rows.bowl({.match = 3, .player = Bowler, .runs = 10, .wickets = 3});
    const PlayerMatchFigures f = figures(Bowler, ofType(3));
    EXPECT_EQ(f.bestInnings, QStringLiteral("4-25"));
    EXPECT_EQ(f.bestInningsWickets, 4);
    EXPECT_EQ(f.bestInningsRuns, 25);
    // In a one-innings competition the best match is the best innings.
    EXPECT_EQ(f.bestMatch, QStringLiteral("4-25"));
}

// Both lines of the type 4 match are five-wicket innings, and together they make 11-75, one
// ten-wicket match. gameType 0 must agree with type 4 because this is the only match, and the
// average is 75 runs over 11 wickets.
TEST_F(PlayerMatchStatsTest, TwoInningsMatchSumsItsLines) {
    rows.match({.id = 1, .type = 4});
    rows.bowl({.match = 1, .player = Bowler, .runs = 40, .wickets = 6, .innings = 1});
    rows.bowl({.match = 1, .player = Bowler, .runs = 35, .wickets = 5, .innings = 3});
    for (int type : {4, 0}) {
        SCOPED_TRACE(type);
        const PlayerMatchFigures f = figures(Bowler, ofType(type));
        EXPECT_EQ(f.fiveWicketInnings, 2);
        EXPECT_EQ(f.bestInnings, QStringLiteral("6-40"));
        EXPECT_EQ(f.bestMatch, QStringLiteral("11-75"));
        EXPECT_EQ(f.tenWicketMatches, 1);
        EXPECT_EQ(f.bowlingMatches, 1);
        EXPECT_DOUBLE_EQ(f.bowlingAverage, 75.0 / 11);
    }
}

// A single ten-wicket line counts once as a five-wicket innings and once as a ten-wicket match,
// and it is also the match figures.
TEST_F(PlayerMatchStatsTest, TenWicketsInOneDayLineCountOnce) {
    rows.match({.id = 1, .type = 3});
    rows.bowl({.match = 1, .player = Bowler, .runs = 22, .wickets = 10});
    for (int type : {3, 0}) {
        SCOPED_TRACE(type);
        const PlayerMatchFigures f = figures(Bowler, ofType(type));
        EXPECT_EQ(f.fiveWicketInnings, 1);
        EXPECT_EQ(f.tenWicketMatches, 1);
        EXPECT_EQ(f.bestMatch, QStringLiteral("10-22"));
    }
}

// Each entry of overs is one bowling line in the same match, written as whole overs times ten plus
// balls, so 11 is 7 balls, 34 is 22 and 20 is 12; every line gets the same runs and wickets.
struct BallsCase {
    const char* name;
    std::vector<int> overs; // one line each, in one match
    int runs;               // of each line
    int wickets;            // of each line
    int expectedOvers;
    double economy;
    double strikeRate;
};

// Traced: in "3.4 and 2 overs", 22 + 12 = 34 balls make 5 whole overs, so the economy is 20 runs /
// 5 and the strike rate is 34 balls per 2 wickets; "seven balls" gives 1 over, 14 runs per over
// and 7 balls per wicket.
TEST_F(PlayerMatchStatsTest, OversEconomyAndStrikeRateFromBalls) {
    const BallsCase cases[] = {
        {"seven balls", {11}, 14, 1, 1, 14.0, 7.0},
        // A part of an over counts as one over, but the strike rate keeps the balls.
        {"four balls", {4}, 9, 2, 1, 9.0, 2.0},
        {"3.4 and 2 overs", {34, 20}, 10, 1, 5, 20.0 / 5, 34.0 / 2},
    };
    for (const BallsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelDatabase fresh;
        MatchRows made(fresh.lr);
        made.match({.id = 1});
        // Each line takes the next innings number, starting at 1.
        int innings = 1;
        for (int overs : c.overs)
            made.bowl({.match = 1, .player = Bowler, .overs = overs, .runs = c.runs,
                       .wickets = c.wickets, .innings = innings++});
        const PlayerMatchFigures f = PlayerMatchStats(fresh.lr).forPlayer(Bowler, {});
        EXPECT_EQ(f.overs, c.expectedOvers);
        EXPECT_DOUBLE_EQ(f.economy, c.economy);
        EXPECT_DOUBLE_EQ(f.bowlingStrikeRate, c.strikeRate);
    }
}

// Balls 48 + 59 = 107 make 17 whole overs; the average is 71 runs / 5 wickets, the strike rate 107
// balls / 5 wickets and the economy 71 runs / 17 overs.
TEST_F(PlayerMatchStatsTest, BowlingTotals) {
    rows.match({.id = 1});
    rows.match({.id = 2});
    rows.bowl({.match = 1, .player = Bowler, .overs = 80, .runs = 31, .wickets = 2,
               .maidens = 1, .noBalls = 2, .wides = 1});
    rows.bowl({.match = 2, .player = Bowler, .overs = 95, .runs = 40, .wickets = 3,
               .maidens = 2, .noBalls = 0, .wides = 3});
    const PlayerMatchFigures f = figures(Bowler);
    EXPECT_EQ(f.bowlingMatches, 2);
    EXPECT_EQ(f.overs, 17); // 48 + 59 balls
    EXPECT_EQ(f.maidens, 3);
    EXPECT_EQ(f.runsConceded, 71);
    EXPECT_EQ(f.wickets, 5);
    EXPECT_EQ(f.noBalls, 2);
    EXPECT_EQ(f.wides, 4);
    EXPECT_DOUBLE_EQ(f.bowlingAverage, 71.0 / 5);
    EXPECT_DOUBLE_EQ(f.bowlingStrikeRate, 107.0 / 5);
    EXPECT_DOUBLE_EQ(f.economy, 71.0 / 17);
}

// ---- Filters ----

// Four matches whose runs, runs conceded and awards are powers of two, so that every set of
// matches a filter lets through has its own total; and a match of unknown type that no filter
// lets through.
class PlayerMatchStatsFilterTest : public PlayerMatchStatsTest {
protected:
    // Match i + 1 gives Batsman 2^i runs and Bowler 2^i runs conceded with one wicket, plus a man
    // of the match award to Batsman; match 5's 16 therefore never appears in any expected total.
    void SetUp() override {
        const Match matches[] = {
            {.id = 1, .type = 3, .date = {2009, 3, 1}, .home = MatchRows::Team, .away = 901,
             .pitch = QStringLiteral("Green"), .weather = 4, .orders = 2,
             .homeCaptain = Batsman},
            {.id = 2, .type = 4, .date = {2009, 6, 10}, .home = 902, .away = MatchRows::Team,
             .pitch = QStringLiteral("Flat"), .weather = 1, .orders = 3,
             .awayCaptain = Batsman},
            {.id = 3, .type = 5, .date = {2009, 7, 1}, .home = MatchRows::Team, .away = 903,
             .pitch = QStringLiteral("Green"), .weather = 1, .orders = 2,
             .homeCaptain = Batsman, .awayCaptain = Batsman},
            {.id = 4, .type = 1, .date = {2014, 9, 1}, .home = 904, .away = MatchRows::Team,
             .weather = 5, .orders = 1},
            {.id = 5, .type = 0, .date = {2009, 3, 2}, .home = MatchRows::Team, .away = 905,
             .homeCaptain = Batsman},
        };
        // Per match, in id order: Batsman's batting position and both players' orders. The bowling
        // position is the batting position modulo 6, so matches 1 to 5 get 1, 5, 2, 3, 1.
        const int positions[] = {1, 5, 2, 9, 1};
        const int orders[] = {3, 4, 3, 5, 3};
        for (int i = 0; i < 5; ++i) {
            const int id = i + 1;
            rows.match(matches[i]);
            rows.bat({.match = id, .player = Batsman, .runs = 1 << i, .balls = 10,
                      .position = positions[i], .order = orders[i]});
            rows.bowl({.match = id, .player = Bowler, .runs = 1 << i, .wickets = 1,
                       .position = positions[i] % 6, .orders = orders[i]});
            rows.manOfTheMatch(id, Batsman);
        }
    }
};

struct FilterCase {
    const char* name;
    PlayerStatsFilter filter;
    int matchSet; // the matches let through, as the sum of 2^(id - 1)
};

TEST_F(PlayerMatchStatsFilterTest, EachFilterNarrowsTheMatches) {
    auto filter = [](auto set) {
        PlayerStatsFilter f;
        set(f);
        return f;
    };
    // By their dates, season 12 holds match 1 and season 13 holds matches 2 and 3. Home matches
    // are 1 and 3, away matches 2 and 4, and weather 1 with home leaves only match 3, hence 4. The
    // pitch text containing quotes matches no match.
    const FilterCase cases[] = {
        {"none", {}, 15},
        {"one day", filter([](auto& f) { f.gameType = 3; }), 1},
        {"first class", filter([](auto& f) { f.gameType = 4; }), 2},
        {"twenty20", filter([](auto& f) { f.gameType = 5; }), 4},
        {"friendly", filter([](auto& f) { f.gameType = 1; }), 8},
        {"cup", filter([](auto& f) { f.gameType = 2; }), 0},
        {"season 12", filter([](auto& f) { f.season = 12; }), 1},
        {"season 13", filter([](auto& f) { f.season = 13; }), 6},
        // Season 31 has no stored start: season 30 is not filtered, nor is season 99.
        {"season 30", filter([](auto& f) { f.season = 30; }), 15},
        {"season 99", filter([](auto& f) { f.season = 99; }), 15},
        {"weather 1", filter([](auto& f) { f.weather = 1; }), 6},
        {"weather 4", filter([](auto& f) { f.weather = 4; }), 1},
        {"team orders 2", filter([](auto& f) { f.teamOrders = 2; }), 5},
        {"pitch", filter([](auto& f) { f.pitch = QStringLiteral("Green"); }), 5},
        {"pitch quote", filter([](auto& f) { f.pitch = QStringLiteral("Green' or '1'='1"); }), 0},
        {"home", filter([](auto& f) { f.games = 1; }), 5},
        {"away", filter([](auto& f) { f.games = 2; }), 10},
        {"combined", filter([](auto& f) { f.games = 1; f.weather = 1; }), 4},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto all = PlayerMatchStats(db.lr).forPlayers({Batsman, Bowler}, c.filter);
        EXPECT_EQ(all.at(Batsman).runs, c.matchSet);
        EXPECT_EQ(all.at(Bowler).runsConceded, c.matchSet);
        // Every match carries one award to Batsman, so the award count is the number of bits set
        // in the match set.
        EXPECT_EQ(all.at(Batsman).manOfTheMatch, std::popcount(unsigned(c.matchSet)));
    }
}

TEST_F(PlayerMatchStatsFilterTest, LineFiltersNarrowTheirOwnLines) {
    auto filter = [](auto set) {
        PlayerStatsFilter f;
        set(f);
        return f;
    };
    struct LineCase {
        const char* name;
        PlayerStatsFilter filter;
        int runs;
        int conceded;
    };
    // Batting line filters narrow only Batsman's runs, and bowling line filters only Bowler's runs
    // conceded. Batting order 3 keeps matches 1 and 3, bowling order 4 keeps match 2, positions
    // 1-3 keep matches 1 and 3, position 5 keeps match 2, and position 9 and bowling position 3
    // each keep match 4.
    const LineCase cases[] = {
        {"batting orders", filter([](auto& f) { f.battingOrders = 3; }), 5, 15},
        {"bowling orders", filter([](auto& f) { f.bowlingOrders = 4; }), 15, 2},
        {"positions 1-3", filter([](auto& f) { f.battingPosition = 99; }), 5, 15},
        {"positions 4-7", filter([](auto& f) { f.battingPosition = 100; }), 2, 15},
        {"position 9", filter([](auto& f) { f.battingPosition = 9; }), 8, 15},
        {"bowling position 3", filter([](auto& f) { f.bowlingPosition = 3; }), 15, 8},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto all = PlayerMatchStats(db.lr).forPlayers({Batsman, Bowler}, c.filter);
        EXPECT_EQ(all.at(Batsman).runs, c.runs);
        EXPECT_EQ(all.at(Bowler).runsConceded, c.conceded);
    }
}

TEST_F(PlayerMatchStatsFilterTest, CaptainciesCountEachMatchOnce) {
    // Batsman captains matches 1, 2 and 3, match 3 on both sides yet counted once; the home filter
    // leaves 1 and 3, and type 4 leaves 2.
    EXPECT_EQ(figures(Batsman).captaincies, 3); // match 5 is of unknown type
    PlayerStatsFilter home;
    home.games = 1;
    EXPECT_EQ(figures(Batsman, home).captaincies, 2);
    EXPECT_EQ(figures(Batsman, ofType(4)).captaincies, 1);
}

TEST_F(PlayerMatchStatsFilterTest, ByGameTypeAgreesWithEachType) {
    PlayerStatsFilter filter;
    filter.games = 1;
    for (const PlayerStatsFilter& base : {PlayerStatsFilter{}, filter}) {
        for (int player : {Batsman, Bowler}) {
            // byGameType is indexed by game type 0 to 7, and each entry must equal forPlayer with
            // that type put into the base filter, with and without the home filter.
            const auto byType = PlayerMatchStats(db.lr).byGameType(player, base);
            for (int type = 0; type < 8; ++type) {
                SCOPED_TRACE(type);
                PlayerStatsFilter one = base;
                one.gameType = type;
                EXPECT_EQ(byType[std::size_t(type)], figures(player, one));
            }
        }
    }
}

TEST_F(PlayerMatchStatsFilterTest, PlayerClassKeepsFiltersAndFigures) {
    TPlayerClass player(db.lr, Batsman);
    // computeMatchStats returns 0 and keeps its filter in statsFilter and its figures in
    // matchStats; season 13 gives runs 2 + 4, and the later call with game type 3 gives match 1's
    // single run.
    EXPECT_EQ(player.computeMatchStats(0, 13, 0, 0, QString(), 0, 0, 0), 0);
    EXPECT_EQ(player.statsFilter.season, 13);
    EXPECT_EQ(player.matchStats.runs, 6);
    EXPECT_EQ(player.computeMatchStats(3, 0, 0, 0, QString(), 0, 0, 0), 0);
    EXPECT_EQ(player.matchStats.runs, 1);
    EXPECT_EQ(player.statsFilter.gameType, 3);
}

// ---- Through the import pipeline ----

// J. Smith of Lions XI in the hand-made scorecards: 40 (50 balls, caught), 10-1-40-3 and one
// catch in the one-day match; 80 (85) and 60 (65), both bowled, and 20-0-20-1 twice as captain
// in the first-class match.
TEST(PlayerMatchStatsImported, FiguresOfTheScorecards) {
    ImportTestDatabase data;
    StoredMatches::storeBoth(data);
    const PlayerMatchFigures f = PlayerMatchStats(data.db()).forPlayer(123456, {});
    // The average is 180 runs over 3 dismissals, 60; the strike rate is 180 over 50 + 85 + 65
    // balls, 90; the economy is 80 runs over 50 overs, 1.6.
    EXPECT_EQ(f.matches, 2);
    EXPECT_EQ(f.innings, 3);
    EXPECT_EQ(f.notOuts, 0);
    EXPECT_EQ(f.runs, 180);
    EXPECT_EQ(f.highest, 80);
    EXPECT_EQ(f.fifties, 2);
    EXPECT_EQ(f.fours, 7);
    EXPECT_DOUBLE_EQ(f.battingAverage, 60.0);
    EXPECT_DOUBLE_EQ(f.battingStrikeRate, 90.0);
    EXPECT_EQ(f.catches, 1);
    EXPECT_EQ(f.keeperCatches, 0);
    EXPECT_EQ(f.bowlingMatches, 2);
    EXPECT_EQ(f.overs, 50);
    EXPECT_EQ(f.maidens, 1);
    EXPECT_EQ(f.runsConceded, 80);
    EXPECT_EQ(f.wickets, 5);
    EXPECT_EQ(f.wides, 1);
    EXPECT_DOUBLE_EQ(f.economy, 1.6);
    EXPECT_EQ(f.bestInnings, QStringLiteral("3-40"));
    EXPECT_EQ(f.bestMatch, QStringLiteral("3-40"));
    EXPECT_EQ(f.captaincies, 1);

    PlayerStatsFilter firstClass;
    firstClass.gameType = 4;
    const PlayerMatchFigures fc = PlayerMatchStats(data.db()).forPlayer(123456, firstClass);
    EXPECT_EQ(fc.runs, 140);
    EXPECT_EQ(fc.bestInnings, QStringLiteral("1-20"));
    // First class alone makes 1-20 the best innings and 2-40, its two lines summed, the best
    // match.
    EXPECT_EQ(fc.bestMatch, QStringLiteral("2-40"));
    EXPECT_EQ(fc.captaincies, 1);
}

} // namespace
