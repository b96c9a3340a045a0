#include "views/orders/OrdersPlanner.h"

#include "model/Vocabulary.h"
#include "storage/ResultCode.h"
#include "support/OrdersTestDatabase.h"

#include <gtest/gtest.h>

namespace {

constexpr int Seam = 3;
constexpr int Spin = 1;

class OrdersPlannerTest : public ::testing::Test {
protected:
    // A planner of the type, refreshed, with the players in id order in rows 1 to 11.
    OrdersPlanner& planner(int matchType) {
        m_planner = std::make_unique<OrdersPlanner>(data.lr, matchType);
        EXPECT_EQ(m_planner->Refresh(), ResultCode::Ok);
        return *m_planner;
    }
    OrdersPlanner& filled(int matchType) {
        OrdersPlanner& p = planner(matchType);
        for (int n = 0; n < OrdersPlanner::Rows; ++n)
            p.setPlayer(n, n);
        return p;
    }
    // The row of each spell b1 to b5, -1 for a spell no row bowls.
    static std::array<int, 5> spellRows(const OrdersPlanner& p) {
        std::array<int, 5> rows;
        rows.fill(-1);
        for (int spell = 0; spell < 5; ++spell) {
            for (int n = 0; n < OrdersPlanner::Rows; ++n) {
                if (p.row(n).spells[std::size_t(spell)] && rows[std::size_t(spell)] < 0)
                    rows[std::size_t(spell)] = n;
            }
        }
        return rows;
    }
    static void tickSpells(OrdersPlanner& p, std::array<int, 5> rows) {
        for (int spell = 0; spell < 5; ++spell)
            p.setSpell(rows[std::size_t(spell)], spell, true);
    }

    OrdersTestDatabase data;
    std::unique_ptr<OrdersPlanner> m_planner;
};

// ---- Estimate ---------------------------------------------------------------------------------

// Rows in id order; spells b1 to b5 bowled by Kauri (seam 15), Ivy (seam 14), Juniper (spin 13),
// Larch (spin 11) and Gum (seam 8). By hand, at "Play as Normal": top (16+14+12)/3 = 14,
// middle (11+10+9+8)/4 = 9.5, lower (6+5+4+3)/4 = 4.5, fielding 75/11, seam 37/3, spin 24/2.
// Each team orders shift moves every value by the shift; none chosen counts as normal.
TEST_F(OrdersPlannerTest, OneDayEstimateWorkedByHandForEachTeamOrders) {
    const struct {
        int teamOrders;
        int shift;
    } cases[] = {{-1, 0}, {0, -1}, {1, 0}, {2, 1}};
    for (const auto& c : cases) {
        OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
        tickSpells(p, {9, 7, 8, 10, 5});
        p.setTeamOrders(c.teamOrders);
        const LineUpEstimate e = p.estimate();
        const double s = c.shift;
        EXPECT_DOUBLE_EQ(e.top, 14 + s) << c.teamOrders;
        EXPECT_DOUBLE_EQ(e.middle, 9.5 + s) << c.teamOrders;
        EXPECT_DOUBLE_EQ(e.lower, 4.5 + s) << c.teamOrders;
        EXPECT_DOUBLE_EQ(e.fielding, 75.0 / 11 + s) << c.teamOrders;
        EXPECT_DOUBLE_EQ(e.seam, 37.0 / 3 + s) << c.teamOrders;
        EXPECT_DOUBLE_EQ(e.spin, 12 + s) << c.teamOrders;
    }
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    tickSpells(p, {9, 7, 8, 10, 5});
    const LineUpEstimate e = p.estimate();
    EXPECT_EQ(LineUpEstimate::text(e.top), QStringLiteral("exceptional (14.00)"));
    EXPECT_EQ(LineUpEstimate::text(e.middle), QStringLiteral("strong (9.50)"));
    EXPECT_EQ(LineUpEstimate::text(e.fielding), QStringLiteral("competent (6.82)"));
    EXPECT_EQ(LineUpEstimate::text(e.seam), QStringLiteral("remarkable (12.33)"));
}

// Priorities 1 to 6 on Kauri, Ivy, Juniper, Larch, Gum and Hazel: seam (15+14+8+12)/4,
// spin (13+11)/2; first-class cricket is always played as normal.
TEST_F(OrdersPlannerTest, FirstClassEstimateWorkedByHand) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeFirstClass);
    const int byPriority[] = {9, 7, 8, 10, 5, 6};
    for (int k = 0; k < 6; ++k)
        p.setPriority(byPriority[k], k + 1);
    p.setTeamOrders(2);
    const LineUpEstimate e = p.estimate();
    EXPECT_DOUBLE_EQ(e.top, 14);
    EXPECT_DOUBLE_EQ(e.lower, 4.5);
    EXPECT_DOUBLE_EQ(e.seam, 49.0 / 4);
    EXPECT_DOUBLE_EQ(e.spin, 12);
    EXPECT_EQ(LineUpEstimate::text(e.seam), QStringLiteral("remarkable (12.25)"));
}

// A group is judged only when it is complete: an empty batting row, a spell without a bowler
// and a missing priority among 1 to 5 each give 0.
TEST_F(OrdersPlannerTest, IncompleteGroupsShowZero) {
    {
        OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
        tickSpells(p, {9, 7, 8, 10, 5});
        p.setPlayer(4, -1);
        p.setSpell(8, 2, false);
        const LineUpEstimate e = p.estimate();
        EXPECT_DOUBLE_EQ(e.top, 14);
        EXPECT_DOUBLE_EQ(e.middle, 0);
        EXPECT_DOUBLE_EQ(e.fielding, 0);
        EXPECT_DOUBLE_EQ(e.seam, 0);
        EXPECT_DOUBLE_EQ(e.spin, 0);
    }
    {
        OrdersPlanner& p = filled(Vocabulary::MatchTypeFirstClass);
        for (int k = 1; k <= 4; ++k)
            p.setPriority(5 + k, k);
        p.setPriority(0, 6); // a sixth priority does not stand in for the fifth
        const LineUpEstimate e = p.estimate();
        EXPECT_DOUBLE_EQ(e.seam, 0);
        EXPECT_DOUBLE_EQ(e.spin, 0);
        p.setPriority(1, 5);
        EXPECT_GT(p.estimate().seam, 0);
    }
}

// A player change can leave a row ticked for a spell with nobody in it: that spell has no
// bowler, and the estimate reads no player's rating for it.
TEST_F(OrdersPlannerTest, SpellOnARowWithoutPlayerHasNoBowler) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    tickSpells(p, {9, 7, 8, 10, 5});
    p.setPlayer(9, 7); // Ivy moves from row 8 to row 10; row 8 keeps b2 but has no player
    EXPECT_EQ(p.row(7).player, -1);
    EXPECT_TRUE(p.row(7).spells[1]);
    const LineUpEstimate e = p.estimate();
    EXPECT_DOUBLE_EQ(e.seam, 0);
    EXPECT_DOUBLE_EQ(e.spin, 0);
}

// "Go For It!" lifts a spinner of 20 in bowling and consistency to 21: the word stays the top
// of the scale and the number shows 21.
TEST_F(OrdersPlannerTest, ValueAboveTheScaleKeepsItsNumber) {
    data.addSquadPlayer({112, "Lone Spinner", 5, 20, 5, 2});
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    p.setPlayer(8, 11); // the spinner in row 9 in place of Juniper
    tickSpells(p, {9, 7, 8, 6, 5});
    p.setTeamOrders(2);
    const LineUpEstimate e = p.estimate();
    EXPECT_DOUBLE_EQ(e.spin, 21);
    EXPECT_EQ(LineUpEstimate::text(e.spin), QStringLiteral("elite (21.00)"));
}

// ---- Rules of the rows --------------------------------------------------------------------

TEST_F(OrdersPlannerTest, PlayerStandsInOneRow) {
    OrdersPlanner& p = planner(Vocabulary::MatchTypeOneDay);
    p.setPlayer(1, 3);
    p.setPlayer(2, 5);
    EXPECT_EQ(p.setPlayer(4, 3), 1); // row 5 takes row 2's player: row 2 is emptied
    EXPECT_EQ(p.row(1).player, -1);
    EXPECT_EQ(p.row(4).player, 3);
    EXPECT_EQ(p.row(2).player, 5);
    EXPECT_EQ(p.setPlayer(6, -1), -1); // emptying a row empties no other
    EXPECT_EQ(p.row(1).player, -1);
}

// Each case ticks spells one after another and checks where every spell is.
TEST_F(OrdersPlannerTest, SpellTicksMoveTheRowsOtherSpells) {
    struct Tick {
        int row;
        int spell;
    };
    const struct Case {
        const char* name;
        std::vector<Tick> ticks;
        std::array<int, 5> rows;
    } cases[] = {
        {"one row per spell", {{3, 0}, {5, 0}}, {5, -1, -1, -1, -1}},
        // b1 on the row that bowls b3: b3 goes to the first row without a spell (row 1)
        {"b1 on the b3 row", {{4, 2}, {4, 0}}, {4, -1, 0, -1, -1}},
        // each spell the row had goes to the first row free at that moment: row 4, row 5,
        // then row 1 that b1 has just left
        {"two spells move in order", {{0, 0}, {1, 3}, {2, 1}, {2, 4}, {2, 2}, {2, 0}},
         {2, 3, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
        for (const Tick& tick : c.ticks)
            p.setSpell(tick.row, tick.spell, true);
        EXPECT_EQ(spellRows(p), c.rows) << c.name;
    }
}

TEST_F(OrdersPlannerTest, KeeperBowlsNoSpell) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    p.setSpell(0, 0, true);
    p.setSpell(3, 1, true);
    p.setWicket(3, true); // the row bowling b2 keeps wicket: b2 moves to row 2
    EXPECT_FALSE(p.spellsEnabled(3));
    EXPECT_EQ(spellRows(p), (std::array<int, 5>{0, 1, -1, -1, -1}));
    p.setSpell(3, 2, true); // a disabled tick cannot be ticked
    EXPECT_FALSE(p.row(3).spells[2]);
    p.setWicket(6, true); // one keeper: row 4 is free again
    EXPECT_FALSE(p.row(3).wicket);
    EXPECT_TRUE(p.spellsEnabled(3));
    EXPECT_FALSE(p.spellsEnabled(6));
    p.setWicket(6, false);
    EXPECT_TRUE(p.spellsEnabled(6));
}

TEST_F(OrdersPlannerTest, FirstClassKeeperLosesHisPriority) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeFirstClass);
    p.setPriority(4, 2);
    p.setWicket(4, true);
    EXPECT_EQ(p.row(4).priority, -1);
    EXPECT_TRUE(p.spellsEnabled(4));
}

TEST_F(OrdersPlannerTest, OneCaptain) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    p.setCaptain(2, true);
    p.setCaptain(8, true);
    EXPECT_FALSE(p.row(2).captain);
    EXPECT_TRUE(p.row(8).captain);
}

// Every row's priority list clears the same priority elsewhere; "-" (no priority) may stand in
// any number of rows.
TEST_F(OrdersPlannerTest, PriorityStandsInOneRowFromAnyRow) {
    const struct {
        int first;
        int second;
        int entry;
        int cleared;
    } cases[] = {{3, 0, 4, 3}, {0, 5, 1, 0}, {6, 2, 10, 6}, {4, 7, 0, -1}};
    for (const auto& c : cases) {
        OrdersPlanner& p = filled(Vocabulary::MatchTypeFirstClass);
        p.setPriority(c.first, c.entry);
        EXPECT_EQ(p.setPriority(c.second, c.entry), c.cleared) << c.first << "," << c.second;
        EXPECT_EQ(p.row(c.second).priority, c.entry);
        EXPECT_EQ(p.row(c.first).priority, c.cleared < 0 ? c.entry : -1);
    }
}

TEST_F(OrdersPlannerTest, LimitsBelowOneAreOne) {
    OrdersPlanner& p = planner(Vocabulary::MatchTypeFirstClass);
    EXPECT_EQ(p.row(3).maxOvers, 8);
    EXPECT_EQ(p.row(3).minOvers, 4);
    EXPECT_EQ(p.row(3).maxRunRate, 5);
    const int values[][2] = {{0, 1}, {-3, 1}, {1, 1}, {12, 12}};
    for (const auto& v : values) {
        p.setMaxOvers(3, v[0]);
        p.setMinOvers(3, v[0]);
        p.setMaxRunRate(3, v[0]);
        EXPECT_EQ(p.row(3).maxOvers, v[1]) << v[0];
        EXPECT_EQ(p.row(3).minOvers, v[1]) << v[0];
        EXPECT_EQ(p.row(3).maxRunRate, v[1]) << v[0];
    }
}

TEST_F(OrdersPlannerTest, OversLabelsFollowPresetAndType) {
    {
        OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
        tickSpells(p, {0, 1, 2, 3, 4});
        EXPECT_EQ(p.oversLabels()[0], QStringLiteral("Overs : 1 3 5 7 9 11 13 46 48 50"));
        p.setPreset(5);
        EXPECT_EQ(p.oversLabels()[4], QStringLiteral("Overs : 21 23 25 27 29 42 44 46 48 50 "));
        EXPECT_TRUE(p.oversLabels()[5].isEmpty());
    }
    for (int type : {Vocabulary::MatchTypeTwenty20, Vocabulary::MatchTypeTwenty20Friendly}) {
        OrdersPlanner& p = filled(type);
        tickSpells(p, {6, 1, 2, 3, 4});
        p.setPreset(5); // "sets of 5" keeps the Twenty20 lists
        EXPECT_EQ(p.oversLabels()[6], QStringLiteral("Overs : 1 3 17 19")) << type;
        EXPECT_EQ(p.oversLabels()[1], QStringLiteral("Overs : 2 4 6 20 ")) << type;
    }
    OrdersPlanner& p = filled(Vocabulary::MatchTypeFCFriendly);
    p.setSpell(0, 0, true);
    EXPECT_TRUE(p.oversLabels()[0].isEmpty());
}

// ---- Refresh and the last game ------------------------------------------------------------

TEST_F(OrdersPlannerTest, RefreshWithoutMatchStartsEmpty) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    tickSpells(p, {0, 1, 2, 3, 4});
    p.setWicket(5, true);
    p.setCaptain(6, true);
    p.setTeamOrders(2);
    p.setPreset(3);
    ASSERT_EQ(p.Refresh(), ResultCode::Ok);
    EXPECT_EQ(p.playerNames().size(), 11);
    EXPECT_EQ(p.playerNames().first(), QStringLiteral("Adam Ash"));
    EXPECT_EQ(p.teamOrders(), -1);
    EXPECT_EQ(p.preset(), 0);
    for (int n = 0; n < OrdersPlanner::Rows; ++n) {
        const OrdersPlanner::Row& row = p.row(n);
        EXPECT_EQ(row.player, -1) << n;
        EXPECT_EQ(row.battingOrders, OrdersPlanner::NormalOrders) << n;
        EXPECT_EQ(row.bowlingOrders, OrdersPlanner::NormalOrders) << n;
        EXPECT_FALSE(row.captain || row.wicket) << n;
        EXPECT_EQ(row.spells, (std::array<bool, 5>{})) << n;
        EXPECT_TRUE(p.spellsEnabled(n)) << n;
        EXPECT_EQ(row.priority, -1) << n;
    }
}

class LastGameTest : public OrdersPlannerTest {
protected:
    // Two one-day matches of the team (the newer one, match 2, batting second), a newer one of
    // two other clubs and a newer first-class match.
    void SetUp() override {
        data.addMatch({.id = 1, .type = Vocabulary::MatchTypeOneDay, .date = {2009, 3, 1}, .orders = 1}, 1);
        data.rows.bat({.match = 1, .player = 103, .position = 1, .innings = 1, .order = 5});
        MatchRows::Match newer{.id = 2, .type = Vocabulary::MatchTypeOneDay, .date = {2009, 3, 8}};
        newer.orders = 3;
        newer.homeCaptain = 105;
        newer.homeKeeper = 107;
        newer.awayCaptain = 905;
        data.addMatch(newer, 2);
        // Batting order: 111 first, down to 102; an unknown batsman at 11.
        for (int position = 1; position <= 10; ++position)
            data.rows.bat({.match = 2, .player = 112 - position, .position = position,
                           .innings = 2, .order = 1 + position % 5});
        data.rows.bat({.match = 2, .player = 999, .position = 11, .innings = 2, .order = 4});
        // Their batsmen in innings 1 must not be read.
        data.rows.bat({.match = 2, .player = 101, .position = 1, .innings = 1, .order = 5});
        data.rows.bowl({.match = 2, .player = 110, .innings = 1, .position = 1, .orders = 5});
        data.rows.bowl({.match = 2, .player = 108, .innings = 1, .position = 2, .orders = 1});
        data.rows.bowl({.match = 2, .player = 106, .innings = 2, .position = 3, .orders = 4});
        data.rows.match({.id = 3, .type = Vocabulary::MatchTypeOneDay, .date = {2009, 3, 15}, .home = 800,
                         .away = 900, .orders = 2});
        data.rows.bat({.match = 3, .player = 101, .position = 1, .innings = 1, .order = 5});
        data.addMatch({.id = 4, .type = Vocabulary::MatchTypeFirstClass, .date = {2009, 3, 20}}, 1);
    }
};

TEST_F(LastGameTest, TakesTheTeamsNewestMatchOfTheType) {
    OrdersPlanner& p = planner(Vocabulary::MatchTypeOneDay);
    EXPECT_EQ(p.teamOrders(), 2); // "Go For It!"
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(p.row(n).player, 10 - n) << n; // id 111 - n at index 10 - n
        EXPECT_EQ(p.row(n).battingOrders, (n + 1) % 5) << n;
    }
    EXPECT_EQ(p.row(10).player, -1); // the unknown batsman leaves row 11 as it was
    EXPECT_EQ(p.row(10).battingOrders, OrdersPlanner::NormalOrders);
    // Bowlers of innings 1 (the other team's innings) get their orders; position 3 is missing.
    EXPECT_EQ(p.row(1).bowlingOrders, 4); // 110
    EXPECT_EQ(p.row(3).bowlingOrders, 0); // 108
    EXPECT_EQ(p.row(5).bowlingOrders, OrdersPlanner::NormalOrders); // 106
    // Captain 105 is in row 7, keeper 107 in row 5: one each, and the keeper bowls no spell.
    for (int n = 0; n < OrdersPlanner::Rows; ++n) {
        EXPECT_EQ(p.row(n).captain, n == 6) << n;
        EXPECT_EQ(p.row(n).wicket, n == 4) << n;
        EXPECT_EQ(p.spellsEnabled(n), n != 4) << n;
    }
}

TEST_F(LastGameTest, FriendlyPlaysAsNormalAndOtherTypesFindTheirOwn) {
    data.addMatch({.id = 5, .type = Vocabulary::MatchTypeFriendly, .date = {2009, 1, 5}, .orders = 3}, 1);
    data.rows.bat({.match = 5, .player = 104, .position = 2, .innings = 1, .order = 1});
    OrdersPlanner& friendly = planner(Vocabulary::MatchTypeFriendly);
    EXPECT_EQ(friendly.teamOrders(), OrdersPlanner::PlayAsNormal);
    EXPECT_EQ(friendly.row(1).player, 3);
    EXPECT_EQ(friendly.row(1).battingOrders, 0);
    OrdersPlanner& cup = planner(Vocabulary::MatchTypeCup);
    EXPECT_EQ(cup.row(1).player, -1);
    EXPECT_EQ(cup.LoadLastGame(), ResultCode::NoRow);
}

// Loading the last game again over a planner the user has changed keeps one player per row and
// the keeper's spells off.
TEST_F(LastGameTest, LoadingAgainKeepsTheRules) {
    OrdersPlanner& p = planner(Vocabulary::MatchTypeOneDay);
    p.setWicket(4, false);
    p.setSpell(4, 0, true);
    p.setPlayer(10, 10); // Larch also in row 11: row 1 emptied
    ASSERT_EQ(p.LoadLastGame(), ResultCode::Ok);
    EXPECT_EQ(p.row(0).player, 10);
    EXPECT_EQ(p.row(10).player, -1);
    EXPECT_TRUE(p.row(4).wicket);
    EXPECT_FALSE(p.row(4).spells[0]);
    EXPECT_TRUE(p.row(0).spells[0]); // moved to the first row without a spell
}

// ---- Saved defaults -----------------------------------------------------------------------

TEST_F(OrdersPlannerTest, DefaultOfOneTypeLeavesTheOthers) {
    OrdersPlanner& od = filled(Vocabulary::MatchTypeOneDay);
    tickSpells(od, {9, 7, 8, 10, 5});
    od.setWicket(6, true);
    od.setCaptain(0, true);
    od.setBattingOrders(2, 4);
    od.setBowlingOrders(9, 0);
    od.setTeamOrders(0);
    od.setPreset(4);
    const SavedLineUp saved = od.lineUp();
    od.SaveAsDefault();

    OrdersPlanner fc(data.lr, Vocabulary::MatchTypeFirstClass);
    ASSERT_EQ(fc.Refresh(), ResultCode::Ok);
    fc.setPlayer(0, 4);
    fc.setPriority(0, 3);
    fc.setMaxOvers(0, 12);
    fc.SaveAsDefault();

    OrdersPlanner again(data.lr, Vocabulary::MatchTypeOneDay);
    ASSERT_EQ(again.Refresh(), ResultCode::Ok);
    const OrdersPlanner::DefaultLoad loaded = again.LoadSavedDefault();
    EXPECT_TRUE(loaded.found);
    EXPECT_TRUE(loaded.missing.isEmpty());
    EXPECT_EQ(again.lineUp(), saved);
    EXPECT_EQ(again.oversLabels(), od.oversLabels());
    EXPECT_DOUBLE_EQ(again.estimate().seam, od.estimate().seam);
    EXPECT_FALSE(again.spellsEnabled(6));

    OrdersPlanner fcAgain(data.lr, Vocabulary::MatchTypeFirstClass);
    ASSERT_EQ(fcAgain.Refresh(), ResultCode::Ok);
    EXPECT_TRUE(fcAgain.LoadSavedDefault().found);
    EXPECT_EQ(fcAgain.row(0).player, 4);
    EXPECT_EQ(fcAgain.row(0).priority, 3);
    EXPECT_EQ(fcAgain.row(0).maxOvers, 12);
    EXPECT_EQ(fcAgain.row(1).player, -1);

    OrdersPlanner cup(data.lr, Vocabulary::MatchTypeCup);
    ASSERT_EQ(cup.Refresh(), ResultCode::Ok);
    EXPECT_FALSE(cup.LoadSavedDefault().found);
}

TEST_F(OrdersPlannerTest, DefaultNamingADepartedPlayerLoadsTheOthers) {
    OrdersPlanner& od = filled(Vocabulary::MatchTypeOneDay);
    tickSpells(od, {9, 7, 8, 10, 5});
    od.SaveAsDefault();
    data.exec(QStringLiteral("update LRPlayers set PLY_TeamID = 0 where PLY_ID = 108"));
    data.exec(QStringLiteral("delete from LRPlayers where PLY_ID = 103"));

    OrdersPlanner p(data.lr, Vocabulary::MatchTypeOneDay);
    ASSERT_EQ(p.Refresh(), ResultCode::Ok);
    const OrdersPlanner::DefaultLoad loaded = p.LoadSavedDefault();
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.missing, QStringList({QStringLiteral("player 103"),
                                           QStringLiteral("Hal Ivy")}));
    EXPECT_EQ(p.row(2).player, -1);
    EXPECT_EQ(p.row(7).player, -1);
    EXPECT_EQ(p.playerNames().at(p.row(0).player), QStringLiteral("Adam Ash"));
    EXPECT_TRUE(p.row(7).spells[1]); // the spell stays, without a bowler
    EXPECT_DOUBLE_EQ(p.estimate().seam, 0);
}

// A line-up changed in the file keeps the planner's rules when loaded.
TEST_F(OrdersPlannerTest, LoadedDefaultKeepsTheRules) {
    OrdersPlanner& p = filled(Vocabulary::MatchTypeOneDay);
    SavedLineUp saved = p.lineUp();
    saved.rows[1].captain = saved.rows[4].captain = true;
    saved.rows[2].wicket = true;
    saved.rows[2].spells[0] = true;
    saved.rows[3].spells[1] = saved.rows[5].spells[1] = true;
    saved.rows[6].priority = 3;
    saved.preset = 9;
    p.applyLineUp(saved);
    EXPECT_TRUE(p.row(1).captain);
    EXPECT_FALSE(p.row(4).captain);
    EXPECT_FALSE(p.row(2).spells[0]);
    EXPECT_EQ(spellRows(p), (std::array<int, 5>{-1, 3, -1, -1, -1}));
    EXPECT_EQ(p.preset(), 0);
}

} // namespace
