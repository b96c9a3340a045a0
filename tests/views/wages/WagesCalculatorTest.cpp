#include "model/TrainingWeeksTable.h"
#include "storage/SeedData.h"
#include "support/QStringPrinter.h"
#include "views/wages/WagesCalculator.h"

#include <gtest/gtest.h>

namespace {
using Basis = WagesCalculator::Basis;
using Formula = SkillWages::Formula;

TrainingWeeksTable seededWeeks() {
    TrainingWeeksTable table;
    for (int age = SeedData::FirstTrainingAge; age <= SeedData::LastTrainingAge; ++age) {
        for (int kind = 0; kind < SeedData::TrainingKindCount; ++kind)
            table.set(kind, age, SeedData::TrainingWeeks[age - SeedData::FirstTrainingAge][kind]);
    }
    return table;
}

PerSkill<double> allAt(double value) {
    PerSkill<double> v{};
    v.fill(value);
    return v;
}

WagesCalculator::Inputs levelsAt(int level) {
    WagesCalculator::Inputs in;
    in.levels.fill(level);
    return in;
}

class WagesCalculatorTest : public ::testing::Test {
protected:
    WagesCalculator calculator(Formula formula) const {
        return WagesCalculator(weeks, SkillWages(formula, 20));
    }
    TrainingWeeksTable weeks = seededWeeks();
};
} // namespace

TEST_F(WagesCalculatorTest, SkillsToWage) {
    struct Case {
        Formula formula;
        double primary; // batting, bowling, wicket keeping; the others stay at 1
        int primaryWage;
        int total;
    };
    const Case cases[] = {
        // At the bottom of every scale no skill earns anything: the base wage alone.
        {Formula::Original, 1.0, 0, 250},
        {Formula::Tavo, 1.0, 0, 250},
        // (10 - 1) x 7^3 + 10 = 3097 three times; secondary skills at 1.0 earn 0.
        {Formula::Original, 10.0, 3097, 9541},
        // 0.05 x 9^5 = 2952.45.
        {Formula::Tavo, 10.0, 2952, 9106},
    };
    for (const Case& c : cases) {
        PerSkill<double> v = allAt(1.0);
        v[Skill::Batting] = v[Skill::Bowling] = v[Skill::Wicket] = c.primary;
        const WagesCalculator calc = calculator(c.formula);
        const PerSkill<int> wages = calc.skillWages(v);
        EXPECT_EQ(wages[Skill::Batting], c.primaryWage) << c.primary;
        EXPECT_EQ(wages[Skill::Wicket], c.primaryWage) << c.primary;
        EXPECT_EQ(wages[Skill::Stamina], 0);
        EXPECT_EQ(wages[Skill::Consistency], 0);
        EXPECT_EQ(calc.total(v), c.total) << c.primary;
    }
    EXPECT_EQ(WagesCalculator::totalText(9541),
              QStringLiteral("Estimated total wage : ") + QChar(0x00A3) + QStringLiteral("9,541"));
}

TEST_F(WagesCalculatorTest, SubLevelsCountOnlyWhenSwitchedOn) {
    WagesCalculator::Inputs in = levelsAt(7);
    in.subLevels[Skill::Batting] = 45;
    in.subLevels[Skill::Stamina] = 150; // held to 99
    EXPECT_EQ(WagesCalculator::values(in)[Skill::Batting], 7.0);
    in.subLevelsOn = true;
    EXPECT_DOUBLE_EQ(WagesCalculator::values(in)[Skill::Batting], 7.45);
    EXPECT_DOUBLE_EQ(WagesCalculator::values(in)[Skill::Stamina], 7.99);
    EXPECT_EQ(WagesCalculator::values(in)[Skill::Bowling], 7.0);
}

TEST_F(WagesCalculatorTest, WageToSubLevelEstimates) {
    // Tavo's formula, batting 3.0 (0.05 x 2^5 = 1.6: one pound) and the rest at 1.0 (nothing):
    // total 251. For a salary of 252 batting must earn 2: (x - 1)^5 >= 40 first at x = 3.092
    // (2.091^5 = 39.97, 2.092^5 = 40.07). No other skill earns a pound within its level, so its
    // best estimate is the top, 1.99. Half-way through the other levels batting earns
    // 0.05 x 2.5^5 = 4.88, so every other skill is already there (1.00); so at the top of them.
    PerSkill<double> v = allAt(1.0);
    v[Skill::Batting] = 3.0;
    const WagesCalculator calc = calculator(Formula::Tavo);
    ASSERT_EQ(calc.total(v), 251);
    const WagesCalculator::Estimates e = calc.estimate(v, 252);
    ASSERT_TRUE(e.searched);
    EXPECT_DOUBLE_EQ(e.best[Skill::Batting], 3.092);
    EXPECT_DOUBLE_EQ(e.middle[Skill::Batting], 3.092);
    EXPECT_DOUBLE_EQ(e.worst[Skill::Batting], 3.092);
    for (Skill s : {Skill::Stamina, Skill::Bowling, Skill::Wicket, Skill::Consistency}) {
        EXPECT_DOUBLE_EQ(e.best[s], 1.99);
        EXPECT_EQ(e.middle[s], 1.0);
        EXPECT_EQ(e.worst[s], 1.0);
    }
    EXPECT_EQ(WagesCalculator::shownText(e.best[Skill::Batting]), QStringLiteral("3.09"));
}

TEST_F(WagesCalculatorTest, EstimatesStayPlainOrStopAtTheTopOfTheLevel) {
    PerSkill<double> v = allAt(1.0);
    v[Skill::Batting] = 3.5;
    const WagesCalculator calc = calculator(Formula::Tavo);
    const int total = calc.total(v); // 4 + 250
    ASSERT_EQ(total, 254);
    // No salary, or one the skills already earn: the plain values.
    for (int salary : {0, 200, 254}) {
        const WagesCalculator::Estimates e = calc.estimate(v, salary);
        EXPECT_FALSE(e.searched) << salary;
        EXPECT_EQ(e.best, v);
        EXPECT_EQ(e.worst, v);
    }
    // A salary out of reach: 0.99 into each level, never into the next one (3.5 stops at 3.99,
    // not 4.49).
    const WagesCalculator::Estimates e = calc.estimate(v, 1000000);
    EXPECT_DOUBLE_EQ(e.best[Skill::Batting], 3.99);
    EXPECT_DOUBLE_EQ(e.worst[Skill::Batting], 3.99);
    EXPECT_DOUBLE_EQ(e.middle[Skill::Stamina], 1.99);
}

TEST_F(WagesCalculatorTest, ProjectionStartsFromTheChosenBasis) {
    WagesCalculator::Inputs in = levelsAt(1);
    in.levels[Skill::Batting] = 3;
    in.salary = 252;
    in.age = 20;
    in.weeksLeft = 10;
    in.choices.trainingWeeks = 10;
    in.choices.nets[NetArea::Batting] = 1;
    const WagesCalculator calc = calculator(Formula::Tavo);
    struct Case {
        Basis basis;
        double batting; // where batting starts: the shown estimate, two decimals
    };
    for (const Case& c : {Case{Basis::WageContribution, 3.0}, Case{Basis::BestEstimate, 3.09},
                          Case{Basis::WorstEstimate, 3.09}}) {
        in.basis = c.basis;
        const WagesCalculator::Result r = calc.calculate(in);
        EXPECT_DOUBLE_EQ(r.basis[Skill::Batting], c.batting);
        EXPECT_DOUBLE_EQ(r.prediction.current[Skill::Batting], c.batting);
        // Ten weeks in one net at 20: 10 / 14.9 of a level.
        EXPECT_NEAR(r.prediction.estimated[Skill::Batting], c.batting + 10 / 14.9, 1e-12);
    }
    in.basis = Basis::BestEstimate;
    EXPECT_DOUBLE_EQ(calc.calculate(in).basis[Skill::Bowling], 1.99);
}

TEST_F(WagesCalculatorTest, ThreeNetsAtTwentyFiveGainNothingHere) {
    // Unlike the training prediction, the wages page does not fall back to two nets.
    WagesCalculator::Inputs in = levelsAt(10);
    in.age = 25;
    in.weeksLeft = 10;
    in.choices.trainingWeeks = 10;
    in.choices.nets[NetArea::Batting] = 3;
    const WagesCalculator::Result r = calculator(Formula::Original).calculate(in);
    EXPECT_EQ(r.prediction.estimated[Skill::Batting], 10.0);
    EXPECT_EQ(r.prediction.seasons[4][Skill::Batting], 10.0);
    // Concentration still trains (kind 9, 10.4 weeks a level at 25).
    EXPECT_NEAR(r.prediction.estimated[Skill::Concentration], 10.0 + 10 / 10.4, 1e-12);
}
