/*
 * Tests PitchPlanner against the seeded LRPitches table, which holds one plan per ordered pair of
 * pitch kinds with four day columns naming the kind on each day. changeDays and changeText read
 * the plan for a pair. kinds and plans list the stored values. storedPitch and savePitch keep the
 * chosen kind's index in the "Pitch" setting of LRRegistry. favours and notes are fixed texts.
 * Several tests edit the seeded tables with db.exec to reach missing or altered plans.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/pitches/PitchPlanner.h"

#include <gtest/gtest.h>

namespace {

const QString Cracked = QStringLiteral("Cracked");

class PitchPlannerTest : public ::testing::Test {
protected:
    ModelDatabase db; // seeded with the game's change plans
    // This is declared after db so that the database's connection exists when the planner is
    // constructed.
    PitchPlanner planner{db.connection()};
};

} // namespace

// A pair with no plan row gives nullopt rather than 0. The seed stores no row from a kind to
// itself, so Cracked to Cracked is nullopt.
TEST_F(PitchPlannerTest, ChangeDaysFollowTheSeededPlans) {
    struct Case {
        const char* from;
        const char* to;
        std::optional<int> days;
    } cases[] = {
        {"Cracked", "Slow", 4},
        {"Cracked", "Hard and Fast", 1},
        {"Cracked", "Green", 3},
        {"Dusty", "Uneven", 4},
        {"Cracked", "Cracked", std::nullopt}, // no plan stays where it is
        {"Cracked", "Sticky", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EXPECT_EQ(planner.changeDays(QLatin1String(c.from), QLatin1String(c.to)), c.days);
    }
}

// changeText treats the same kind on both sides as 0 days, even though changeDays gives nullopt
// for that pair. An unchosen side gives an empty text, and a missing plan row names both kinds.
TEST_F(PitchPlannerTest, ChangeTextSaysWhatIsKnown) {
    const QString slow = QStringLiteral("Slow");
    EXPECT_EQ(planner.changeText(Cracked, slow),
              QStringLiteral("It Will Take 4 Days to change the Current Pitch to your Desired "
                             "Pitch"));
    EXPECT_EQ(planner.changeText(Cracked, Cracked),
              QStringLiteral("It Will Take 0 Days to change the Current Pitch to your Desired "
                             "Pitch"));
    // Nothing chosen is not a change of 0 days.
    EXPECT_EQ(planner.changeText(std::nullopt, std::nullopt), QString());
    EXPECT_EQ(planner.changeText(Cracked, std::nullopt), QString());
    db.exec(QStringLiteral("delete from LRPitches where LRP_From = 'Cracked' and LRP_To = 'Slow'"));
    EXPECT_EQ(planner.changeText(Cracked, slow),
              QStringLiteral("No pitch change plan is stored for changing Cracked to Slow"));
}

// The count is the last day column that holds the desired kind. With Slow on days 1 and 4 it is 4.
// Once day 4 becomes Flat, only day 1 holds Slow and the count is 1. With no day holding Slow it
// is 0, which differs from the nullopt of a missing row.
TEST_F(PitchPlannerTest, DesiredKindOnAnEarlierDayCountsTheLastDayItStands) {
    db.exec(QStringLiteral("update LRPitches set LRP_Day1 = 'Slow', LRP_Day3 = 'Flat' "
                           "where LRP_From = 'Cracked' and LRP_To = 'Slow'"));
    EXPECT_EQ(planner.changeDays(Cracked, QStringLiteral("Slow")), 4);
    db.exec(QStringLiteral("update LRPitches set LRP_Day4 = 'Flat' "
                           "where LRP_From = 'Cracked' and LRP_To = 'Slow'"));
    EXPECT_EQ(planner.changeDays(Cracked, QStringLiteral("Slow")), 1);
    db.exec(QStringLiteral("update LRPitches set LRP_Day1 = 'Flat' "
                           "where LRP_From = 'Cracked' and LRP_To = 'Slow'"));
    EXPECT_EQ(planner.changeDays(Cracked, QStringLiteral("Slow")), 0);
}

TEST_F(PitchPlannerTest, KindsAndPlans) {
    const QStringList kinds = planner.kinds();
    EXPECT_EQ(kinds.size(), 7);
    EXPECT_TRUE(kinds.contains(QStringLiteral("Hard and Fast")));
    // 42 is 7 kinds times 6 other kinds, one plan for each ordered pair of different kinds.
    // Filtering by the current kind leaves those 6, each with its four day values in day order.
    EXPECT_EQ(planner.plans().size(), 42);
    const auto fromCracked = planner.plans(Cracked);
    ASSERT_EQ(fromCracked.size(), 6);
    for (const auto& row : fromCracked) {
        EXPECT_EQ(row.current, Cracked);
        EXPECT_EQ(row.days.size(), 4);
    }
    EXPECT_EQ(fromCracked[2].days,
              (QStringList{QStringLiteral("Flat"), QStringLiteral("Dusty"), QStringLiteral("Dusty"),
                           QStringLiteral("Slow")}));
    // A value with a quote is a value, not SQL.
    EXPECT_TRUE(planner.plans(QStringLiteral("x' or '1'='1")).isEmpty());
    // Emptying the plans table also empties kinds, so the kind list is read from the stored plans.
    db.exec(QStringLiteral("delete from LRPitches"));
    EXPECT_TRUE(planner.plans().isEmpty());
    EXPECT_TRUE(planner.kinds().isEmpty());
}

// storedPitch is given the number of kinds, 7, and accepts only indexes 0 to 6: "7" and "-1" give
// nullopt. Text that is not a number reads as 0.
TEST_F(PitchPlannerTest, StoredPitchIndex) {
    struct Case {
        const char* stored; // nullptr: absent
        std::optional<int> index;
    } cases[] = {{nullptr, std::nullopt}, {"3", 3},  {"abc", 0},
                 {"7", std::nullopt},     {"-1", std::nullopt}, {"6", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // Each case first removes the setting, so a value stored by an earlier case cannot be read
        // by a later one.
        db.exec(QStringLiteral("delete from LRRegistry where REG_Name = 'Pitch'"));
        if (c.stored)
            db.setSetting("Pitch", QLatin1String(c.stored));
        EXPECT_EQ(planner.storedPitch(7), c.index);
    }
    // savePitch writes the index that storedPitch then reads back.
    EXPECT_EQ(planner.savePitch(5), ResultCode::Ok);
    EXPECT_EQ(planner.storedPitch(7), 5);
}

// favours is a fixed table of seven entries that pairs each pitch kind with the players it
// favours. The notes text uses CRLF line breaks.
TEST(PitchFavoursTest, EveryKindHasItsPlayers) {
    const auto& favours = PitchPlanner::favours();
    ASSERT_EQ(favours.size(), 7);
    EXPECT_EQ(QLatin1String(favours[2].pitch), QStringLiteral("Hard and Fast"));
    EXPECT_EQ(QLatin1String(favours[5].favouredBy), QStringLiteral("Spin Bowlers"));
    EXPECT_TRUE(PitchPlanner::notes().contains(QStringLiteral("shown.\r\nIn order")));
}
