#include "views/common/PlayerFilterChoices.h"
#include "views/playerstats/PlayerDismissals.h"

#include "core/FixedClock.h"
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// The data of the "Player Dismissals" tab and of the player filter panel, without a window.
void PrintTo(const PlayerFilterChoices::Entry& entry, std::ostream* os) {
    *os << '{' << entry.text.toStdString() << ", " << entry.value << '}';
}

namespace {

using Counts = PlayerDismissals::Counts;
using Entry = PlayerFilterChoices::Entry;
using Entries = PlayerFilterChoices::Entries;

constexpr int Batsman = 10;
constexpr int Bowler = 20;
constexpr int HomeKeeper = 30;
constexpr int AwayKeeper = 31;
constexpr int Fielder = 32;

class PlayerDismissalsTest : public ::testing::Test {
protected:
    PlayerDismissalsTest() { db.setSetting("TeamNumber", MatchRows::Team); }

    // A one-day match (1), a first-class match (2) and a twenty-over match (3), each with
    // both keepers known; the batsman and the bowler meet in every one.
    void addMatches() {
        for (int id : {1, 2, 3}) {
            const int type = id == 1 ? 3 : id == 2 ? 4 : 5;
            rows.match({.id = id, .type = type, .homeKeeper = HomeKeeper,
                        .awayKeeper = AwayKeeper});
        }
    }
    void out(int match, int howOut, int runs = 10, int fielder = 0, int innings = 1,
             int position = 1) {
        rows.bat({.match = match, .player = Batsman, .runs = runs, .balls = 12,
                  .position = position, .howOut = howOut, .innings = innings,
                  .bowler = Bowler, .fielder = fielder});
    }

    PlayerDismissals::Tables compute(int player, const PlayerStatsFilter& filter = {}) {
        return PlayerDismissals(db.lr).compute(player, filter);
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

TEST_F(PlayerDismissalsTest, EveryWayOutHasItsColumn) {
    addMatches();
    int innings = 1;
    // One-day match: caught by the away keeper, by the home keeper, by a fielder.
    out(1, 1, 4, AwayKeeper, innings++);
    out(1, 1, 0, HomeKeeper, innings++);
    out(1, 1, 33, Fielder, innings++);
    out(1, 6, 0, 0, innings++);
    out(1, 3, 7, HomeKeeper, innings++);
    out(1, 2, 1, 0, innings++);
    out(1, 9, 0, 0, innings++);
    out(1, 5, 0, Fielder, innings++);
    out(1, 8, 12, 0, innings++);
    // Handled the ball, obstructing the field, hit the ball twice: "oth", once each.
    out(1, 10, 3, 0, innings++);
    out(1, 11, 3, 0, innings++);
    out(1, 12, 3, 0, innings++);
    // Not out and did not bat are no dismissals; a not out on 0 is no duck.
    out(1, 4, 0, 0, innings++);
    out(1, 7, 0, 0, innings++);

    const PlayerDismissals::Tables tables = compute(Batsman);
    Counts expected;
    expected.dismissals = 12;
    expected.caughtKeeper = 2;
    expected.caughtFielder = 1;
    expected.caughtBowled = 1;
    expected.stumped = 1;
    expected.lbw = 1;
    expected.hitWicket = 1;
    expected.runOut = 1;
    expected.bowled = 1;
    expected.other = 3;
    expected.notOut = 1;
    expected.ducks = 4; // c wk on 0, c&b, hit wicket, run out
    EXPECT_EQ(tables.batting[3], expected);
    for (int type : {1, 2, 4, 5, 6, 7})
        EXPECT_EQ(tables.batting[std::size_t(type)], Counts{}) << type;

    // The bowler's table counts the same lines, as his wickets, in the match he bowled in.
    rows.bowl({.match = 1, .player = Bowler});
    const PlayerDismissals::Tables bowler = compute(Bowler);
    EXPECT_EQ(bowler.bowling[3], expected);
    EXPECT_EQ(bowler.batting[3], Counts{});
}

TEST_F(PlayerDismissalsTest, RowsFollowTheCompetition) {
    addMatches();
    out(1, 8);
    out(2, 8, 0, 0, 1);
    out(2, 1, 50, AwayKeeper, 3);
    out(3, 2);
    const PlayerDismissals::Tables tables = compute(Batsman);
    EXPECT_EQ(tables.batting[3].dismissals, 1);
    EXPECT_EQ(tables.batting[4].dismissals, 2);
    EXPECT_EQ(tables.batting[4].ducks, 1);
    EXPECT_EQ(tables.batting[4].caughtKeeper, 1);
    EXPECT_EQ(tables.batting[5].lbw, 1);
}

TEST_F(PlayerDismissalsTest, LineFiltersDecideWhichLinesAndMatchesCount) {
    addMatches();
    out(1, 8, 10, 0, 1, 2);
    out(2, 8, 10, 0, 1, 5);
    out(3, 8, 10, 0, 1, 9);
    // The bowler bowled in matches 1 and 2 only, with other orders in each.
    rows.bowl({.match = 1, .player = Bowler, .position = 1, .orders = 3});
    rows.bowl({.match = 2, .player = Bowler, .position = 2, .orders = 5});

    PlayerStatsFilter middle;
    middle.battingPosition = 5;
    const auto batting = compute(Batsman, middle).batting;
    EXPECT_EQ(batting[3].dismissals + batting[4].dismissals + batting[5].dismissals, 1);
    EXPECT_EQ(batting[4].dismissals, 1);

    const auto unfiltered = compute(Bowler).bowling;
    EXPECT_EQ(unfiltered[3].bowled, 1);
    EXPECT_EQ(unfiltered[4].bowled, 1);
    EXPECT_EQ(unfiltered[5].bowled, 0); // no bowling line of his in match 3
    PlayerStatsFilter orders;
    orders.bowlingOrders = 5;
    const auto filtered = compute(Bowler, orders).bowling;
    EXPECT_EQ(filtered[3].bowled, 0);
    EXPECT_EQ(filtered[4].bowled, 1);
    PlayerStatsFilter away;
    away.games = 2;
    EXPECT_EQ(compute(Bowler, away).bowling[3], Counts{});
}

// ---- The filter panel's entries ----

Entries entries(std::initializer_list<std::pair<const char*, int>> items) {
    Entries list;
    for (const auto& [text, value] : items)
        list.push_back({QString::fromUtf8(text), value});
    return list;
}

TEST_F(PlayerDismissalsTest, ChoicesOfNoPlayerHoldOnlyAllAndTheFixedLists) {
    const auto none = PlayerFilterChoices::none(PlayerFilterChoices::Positions::WithGroups);
    EXPECT_EQ(none.games, entries({{"All", 0}, {"Home", 1}, {"Away", 2}}));
    EXPECT_EQ(none.pitch.size(), 8u);
    EXPECT_EQ(none.pitch[3].text, QStringLiteral("Hard and Fast"));
    EXPECT_EQ(none.weather, entries({{"All", 0}}));
    EXPECT_EQ(none.battingPositions, entries({{"All", 0}, {"1-3", 99}, {"4-7", 100}}));
    EXPECT_EQ(none.teamOrders, entries({{"All", 0}, {"Take It Easy", 1}, {"Play as Normal", 2},
                                        {"Go For It!", 3}}));
    EXPECT_EQ(PlayerFilterChoices::none(PlayerFilterChoices::Positions::Single).battingPositions,
              entries({{"All", 0}}));
}

TEST_F(PlayerDismissalsTest, ChoicesComeFromThePlayersLines) {
    FixedClock clock(QDateTime(QDate(2006, 2, 1), QTime(12, 0)));
    db.lr.setClock(clock);
    db.setSetting("SeasonNumber", 3);
    rows.match({.id = 1, .weather = 4});
    rows.match({.id = 2, .weather = 0});
    rows.match({.id = 3, .weather = 1});
    rows.bat({.match = 1, .player = Batsman, .position = 4, .order = 2});
    rows.bat({.match = 2, .player = Batsman, .position = 4, .order = 0});
    rows.bowl({.match = 3, .player = Batsman, .position = 2, .orders = 5});
    const auto c =
        PlayerFilterChoices::forPlayer(db.lr, Batsman, PlayerFilterChoices::Positions::WithGroups);
    // Weather of the matches he batted in; match 3 he only bowled in.
    EXPECT_EQ(c.weather, entries({{"All", 0}, {"sunny", 4}}));
    EXPECT_EQ(c.battingOrders, entries({{"All", 0}, {"Defensive", 2}}));
    EXPECT_EQ(c.bowlingOrders, entries({{"All", 0}, {"Very Attacking", 5}}));
    EXPECT_EQ(c.battingPositions, entries({{"All", 0}, {"1-3", 99}, {"4-7", 100}, {"4", 4}}));
    EXPECT_EQ(c.bowlingPositions, entries({{"All", 0}, {"2", 2}}));
    // Seasons begun before now (seeded starts: season 3 began 2006-01-14), newest first.
    EXPECT_EQ(c.seasons, entries({{"All", 0}, {"Current", 3}, {"3", 3}, {"2", 2}, {"1", 1}}));

    const auto nobody =
        PlayerFilterChoices::forPlayer(db.lr, 0, PlayerFilterChoices::Positions::Single);
    EXPECT_EQ(nobody.weather, entries({{"All", 0}}));
    EXPECT_EQ(nobody.battingPositions, entries({{"All", 0}}));
    EXPECT_EQ(nobody.seasons.size(), 5u);
}

} // namespace
