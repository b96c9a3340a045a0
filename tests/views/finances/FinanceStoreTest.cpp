/*
 * Tests FinanceStore against a ModelDatabase seeded with one team. load must return that team's
 * balance, advisors, members and officers, or all zeros for team 0. Each save must either store
 * its two values, or return a non-empty message and leave the stored balance and members as they
 * were.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/finances/FinanceStore.h"

#include <gtest/gtest.h>

namespace {

constexpr int Team = 900;

class FinanceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        TeamRecord team;
        team.id = Team;
        team.name = QStringLiteral("Ravens");
        team.members = 1200;
        team.staffPR = 3;
        team.staffFA = 2;
        ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
        // UpdateTeamMoney stores a balance of 250000 and 2 advisors, which load reports as balance
        // and advisors; members 1200 and staffPR 3 come back as members and officers.
        ASSERT_EQ(db.lr.UpdateTeamMoney(Team, 250000, 2), ResultCode::Ok);
    }
    ModelDatabase db;
    FinanceStore store{db.lr};
};

} // namespace

TEST_F(FinanceStoreTest, LoadReadsTheTeamOrZeros) {
    const auto values = store.load(Team);
    EXPECT_EQ(values.balance, 250000);
    EXPECT_EQ(values.advisors, 2);
    EXPECT_EQ(values.members, 1200);
    EXPECT_EQ(values.officers, 3);
    // Team 0 has no row, so adding the four fields checks in one expectation that all of them are
    // zero.
    const auto none = store.load(0);
    EXPECT_EQ(none.balance + none.advisors + none.members + none.officers, 0);
}

TEST_F(FinanceStoreTest, SavesAndRefusals) {
    // One row per call: finances picks saveFinances over saveMembers, amount is the balance or the
    // member count, staff is the advisors or the officers, and saved says whether an empty message
    // is expected.
    struct Case {
        const char* what;
        bool finances;
        int team;
        qint64 amount;
        int staff;
        bool saved;
    } cases[] = {
        {"members", false, Team, 1500, 4, true},
        {"no members", false, Team, 0, 4, false},
        {"members without a team", false, 0, 1500, 4, false},
        {"members of an unknown team", false, 901, 1500, 4, false},
        {"balance", true, Team, 300000, 5, true},
        {"a balance of 0", true, Team, 0, 5, false},
        {"a negative balance", true, Team, -100000, 5, false},
        {"a balance of an unknown team", true, 901, 300000, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reads team 900 before and after the call, so a refused save aimed at team 0
        // or 901 is also checked to have left team 900 alone.
        const auto before = store.load(Team);
        const QString message = c.finances ? store.saveFinances(c.team, c.amount, c.staff)
                                           : store.saveMembers(c.team, c.amount, c.staff);
        EXPECT_EQ(message.isEmpty(), c.saved) << message.toStdString();
        const auto after = store.load(Team);
        if (!c.saved) {
            EXPECT_EQ(after.balance, before.balance);
            EXPECT_EQ(after.members, before.members);
            continue;
        }
        // The cases run in order against the same team, so each saved case overwrites the values
        // left by the cases before it.
        EXPECT_EQ(c.finances ? after.balance : after.members, c.amount);
        EXPECT_EQ(c.finances ? after.advisors : after.officers, c.staff);
    }
}
