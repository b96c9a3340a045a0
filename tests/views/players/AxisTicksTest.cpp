/*
 * Tests AxisTicks::forMaximum, which picks a whole step and a top value for a chart axis. The top
 * is a multiple of the step, strictly above the maximum, and at most 12 steps from 0. values lists
 * every tick from 0 to the top.
 */
#include "views/players/AxisTicks.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisTicksTest, WholeStepsOfOneTwoOrFiveAboveTheHighestValue) {
    const struct {
        double maximum;
        int step;
        int top;
    } cases[] = {
        {0, 1, 1},           // nothing drawn: 0 and 1
        {0.5, 1, 1},
        {1, 1, 2},
        {10, 1, 11},          // a skill of 10: every level its own line
        {11, 1, 12},
        {12, 2, 14},
        {20, 2, 22},          // the highest skill level
        {23, 2, 24},
        {14284, 2000, 16000}, // the rating
        {100000, 10000, 110000},
    };
    // For example, 14284 gets step 2000 and top 16000, the first multiple of 2000 above 14284,
    // which makes 8 intervals.
    for (const auto& c : cases) {
        const AxisTicks ticks = AxisTicks::forMaximum(c.maximum);
        EXPECT_EQ(ticks.step(), c.step) << c.maximum;
        EXPECT_EQ(ticks.top(), c.top) << c.maximum;
        EXPECT_GT(ticks.top(), c.maximum);
        EXPECT_LE(ticks.count() - 1, 12);
        EXPECT_EQ(ticks.top() % ticks.step(), 0);
    }
}

TEST(AxisTicksTest, ValuesRunFromZeroToTheTop) {
    EXPECT_EQ(AxisTicks::forMaximum(9).values(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The second argument fixes the step at 5, and the top still has to pass the maximum: 20 gives
    // 25.
    EXPECT_EQ(AxisTicks::forMaximum(20, 5).values(), (QList<int>{0, 5, 10, 15, 20, 25}));
}

} // namespace
