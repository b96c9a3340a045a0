#include "model/SkillWages.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using Formula = SkillWages::Formula;

struct WageCase {
    Formula formula;
    int secondaryPercent;
    double x;
    int primary;
    int secondary;
};

// Worked by hand from the formulas. Original: a = trunc((x-1)(x-3)^3), primary = trunc(x) plus a
// unless a < 0; c = trunc((x-3)^3 (x-1) p / 100), secondary = trunc(x/2) plus c unless c < 0.
// Tavo: trunc(0.05 (x-1)^5) and trunc(0.05 (0.67x - 0.33)^5).
const WageCase Cases[] = {
    // a = 1 * (-1)^3 = -1 is negative: primary 2. c = trunc(-0.2) = 0: secondary 0 + 1.
    {Formula::Original, 20, 2.0, 2, 1},
    // a = 9 * 343 = 3087; c = trunc(343 * 9 * 0.2) = 617.
    {Formula::Original, 20, 10.0, 3097, 622},
    // The bottom of the scale: a = 0 * -8, c = -8 * 0 = 0.
    {Formula::Original, 20, 1.0, 1, 0},
    // a = trunc(1.5 * -0.125) = 0, not negative, so 0 + 2.
    {Formula::Original, 20, 2.5, 2, 1},
    // a = trunc(6.45 * 4.45^3) = trunc(568.38); c = trunc(88.121125 * 6.45 * 0.2) = 113.
    {Formula::Original, 20, 7.45, 575, 116},
    // With p = 100: c = trunc(-3.375 * 0.5) = -1 is negative, secondary trunc(0.75) = 0.
    {Formula::Original, 100, 1.5, 1, 0},
    // a = trunc(11.5 * 857.375) = 9859, plus 12; p = 35: c = trunc(857.375 * 11.5 * 0.35) = 3450,
    // plus trunc(6.25).
    {Formula::Original, 35, 12.5, 9871, 3456},
    // 0.05 * 10^5 = 5000; 0.05 * 7.04^5 = 0.05 * 17293.9 = 864.7.
    {Formula::Tavo, 20, 11.0, 5000, 864},
    // 0.05 * 5^5 = 156.25; 0.05 * 3.69^5 = 34.2.
    {Formula::Tavo, 20, 6.0, 156, 34},
    // 0.05 * 9^5 = 2952.45; 0.05 * 6.37^5 = 524.4.
    {Formula::Tavo, 20, 10.0, 2952, 524},
    // At 1 the primary term is 0; the secondary base 0.34 gives almost nothing.
    {Formula::Tavo, 20, 1.0, 0, 0},
    // A negative base stays negative (-0.05 * 0.33^5 rounds toward zero to 0).
    {Formula::Tavo, 20, 0.0, 0, 0},
};
} // namespace

TEST(SkillWagesTest, FormulasWorkedByHand) {
    for (const WageCase& c : Cases) {
        const SkillWages wages(c.formula, c.secondaryPercent);
        SCOPED_TRACE(testing::Message() << "formula " << int(c.formula) << " x " << c.x);
        EXPECT_EQ(wages.PrimarySkillWage(c.x), c.primary);
        EXPECT_EQ(wages.SecondarySkillWage(c.x), c.secondary);
    }
}

TEST(SkillWagesTest, FarBeyondTheScaleHoldsToTheIntRange) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    // No real level comes near these; a damaged row or a typed value can. The formula's term is
    // held to the int range before the level is added, and the sum is held again.
    const WageCase cases[] = {
        {Formula::Original, 20, 1e6, top, top},
        {Formula::Original, 100, 1e12, top, top},
        // a = (x - 1)(x - 3)^3 is positive for a large negative x: the term holds at the top and
        // the level itself is added to it.
        {Formula::Original, 20, -1e6, top - 1000000, top - 500000},
        {Formula::Tavo, 20, 1e6, top, top},
        {Formula::Tavo, 20, -1e6, bottom, bottom},
        {Formula::Original, 20, std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const WageCase& c : cases) {
        const SkillWages wages(c.formula, c.secondaryPercent);
        SCOPED_TRACE(testing::Message() << "formula " << int(c.formula) << " x " << c.x);
        EXPECT_EQ(wages.PrimarySkillWage(c.x), c.primary);
        EXPECT_EQ(wages.SecondarySkillWage(c.x), c.secondary);
    }
}

TEST(SkillWagesTest, TotalOfTheSevenSkills) {
    const SkillWages wages;
    PerSkill<double> values{};
    values.fill(1.0);
    // At 1.0 every secondary wage is 0 and every primary one 1: 3 + 250.
    EXPECT_EQ(wages.totalWage(values, 0), 253);
    // Higher current wages stand.
    EXPECT_EQ(wages.totalWage(values, 5000), 5000);
    values[Skill::Batting] = 10.0;
    EXPECT_EQ(wages.skillWage(Skill::Batting, 10.0), 3097);
    EXPECT_EQ(wages.skillWage(Skill::Stamina, 10.0), 622);
    EXPECT_EQ(wages.totalWage(values, 0), 3097 + 2 + 250);
    // Three primary wages of 1.5 billion each: the total holds to the top of the int range.
    values[Skill::Batting] = values[Skill::Bowling] = values[Skill::Wicket] = 200.0;
    EXPECT_EQ(wages.totalWage(values, 0), std::numeric_limits<int>::max());
}

TEST(SkillWagesTest, WagesCalculatorTotal) {
    // Batting, bowling and wicket keeping at 10, the other four at 1: 3 * 3097 + 0 + 250.
    const SkillWages wages;
    const int total =
        3 * wages.PrimarySkillWage(10.0) + 4 * wages.SecondarySkillWage(1.0) + SkillWages::BaseWage;
    EXPECT_EQ(total, 9541);
}

TEST(SkillWagesTest, SelectedFormulaIsOriginalUntilChosen) {
    EXPECT_EQ(SkillWages::selectedFormula(), Formula::Original);
    SkillWages::setSelectedFormula(Formula::Tavo);
    EXPECT_EQ(SkillWages::selectedFormula(), Formula::Tavo);
    SkillWages::setSelectedFormula(Formula::Original);
}
