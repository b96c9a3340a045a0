#include "support/ModelDatabase.h"

#include "model/PlayerModelSettings.h"
#include "model/TPlayerClass.h"
#include "model/TrainingPrediction.h"
#include "model/TrainingPredictionInputs.h"
#include "model/TrainingWeeksTable.h"
#include "storage/SeedData.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
using Fallback = TrainingPrediction::NetFallback;

// The weeks table as CreateDatabase seeds it; batting in one net takes 14.9 weeks a level at 20,
// 16.2 at 21, 17.5 at 22, 18.8 at 23 and 20.1 at 24; three nets nothing from 24.
TrainingWeeksTable seededWeeks() {
    TrainingWeeksTable table;
    for (int age = SeedData::FirstTrainingAge; age <= SeedData::LastTrainingAge; ++age) {
        for (int kind = 0; kind < SeedData::TrainingKindCount; ++kind)
            table.set(kind, age, SeedData::TrainingWeeks[age - SeedData::FirstTrainingAge][kind]);
    }
    return table;
}

PerNetArea<int> nets(int stamina, int batting, int bowling, int fielding, int wicket) {
    PerNetArea<int> n{};
    n[NetArea::Stamina] = stamina;
    n[NetArea::Batting] = batting;
    n[NetArea::Bowling] = bowling;
    n[NetArea::Fielding] = fielding;
    n[NetArea::Wicket] = wicket;
    return n;
}

PredictionStart startAt(int age, int weeksLeft, double batting) {
    PredictionStart s;
    s.age = age;
    s.weeksLeft = weeksLeft;
    s.values.fill(1.0);
    s.values[Skill::Batting] = batting;
    return s;
}

class TrainingPredictionTest : public ::testing::Test {
protected:
    TrainingWeeksTable weeks = seededWeeks();
    SkillWages original{SkillWages::Formula::Original, 20};
    TrainingPrediction predictor{weeks, original, Fallback::SmallerCount};
    TrainingPrediction noFallback{weeks, original, Fallback::None};
};
} // namespace

TEST_F(TrainingPredictionTest, BattingAfterAFewWeeksInEachNetCount) {
    // A 20-year-old at batting 10.0, 12 weeks left, 8 weeks planned: 8 / W of a level.
    struct Case {
        int battingNets;
        double expected;
        const char* shown;
    };
    const Case cases[] = {
        {0, 10.0, "10.00 superb"},
        {1, 10.0 + 8 / 14.9, "10.53 superb"}, // kind 0
        {2, 10.0 + 8 / 11.2, "10.71 superb"}, // kind 1
        {3, 10.0 + 8 / 9.2, "10.86 superb"},  // kind 2
    };
    for (const Case& c : cases) {
        const PerSkill<double> v =
            predictor.afterWeeks(startAt(20, 12, 10.0), {8, nets(0, c.battingNets, 0, 0, 0)});
        EXPECT_NEAR(v[Skill::Batting], c.expected, 1e-12) << c.battingNets;
        EXPECT_EQ(TrainingPrediction::estimatedText(v[Skill::Batting]), QLatin1String(c.shown));
        // Batting nets alone train concentration as kind 9 (13.4 weeks at 20).
        EXPECT_NEAR(v[Skill::Concentration], c.battingNets ? 1.0 + 8 / 13.4 : 1.0, 1e-12);
        EXPECT_EQ(v[Skill::Bowling], 1.0);
    }
}

TEST_F(TrainingPredictionTest, WeeksBeyondTheSeasonAgeThePlayerBlockByBlock) {
    // Weeks left 10: the first 10 weeks at 20, then blocks of 16 weeks at 21, 22, ...
    struct Case {
        int trainingWeeks;
        double gain;
    };
    const Case cases[] = {
        {0, 0.0},
        {10, 10 / 14.9},
        {12, 10 / 14.9 + 2 / 16.2},
        {26, 10 / 14.9 + 16 / 16.2},
        {42, 10 / 14.9 + 16 / 16.2 + 16 / 17.5},
        {43, 10 / 14.9 + 16 / 16.2 + 16 / 17.5 + 1 / 18.8},
    };
    for (const Case& c : cases) {
        const PerSkill<double> v =
            predictor.afterWeeks(startAt(20, 10, 10.0), {c.trainingWeeks, nets(0, 1, 0, 0, 0)});
        EXPECT_NEAR(v[Skill::Batting], 10.0 + c.gain, 1e-12) << c.trainingWeeks;
    }
    EXPECT_EQ(TrainingPrediction::estimatedText(10.0 + 10 / 14.9 + 16 / 16.2 + 16 / 17.5),
              QStringLiteral("12.57 remarkable"));
}

TEST_F(TrainingPredictionTest, SeasonGridCarriesEachSeasonIntoTheNext) {
    const auto grid = predictor.seasonGrid(startAt(20, 10, 10.0), nets(0, 1, 0, 0, 0));
    const double expected[] = {10.0 + 10 / 14.9, 16 / 16.2, 16 / 17.5, 16 / 18.8, 16 / 20.1};
    double v = 0;
    for (int s = 0; s < 5; ++s) {
        v += expected[s];
        EXPECT_NEAR(grid[std::size_t(s)][Skill::Batting], v, 1e-12) << s;
    }
    EXPECT_EQ(TrainingPrediction::estimatedText(grid[4][Skill::Batting]),
              QStringLiteral("14.22 exceptional"));
}

TEST_F(TrainingPredictionTest, AgeIsHeldToTheTable) {
    // Past 35 every season reads the 35-year-old row; below 17 the 17-year-old row.
    EXPECT_DOUBLE_EQ(predictor.gain(Skill::Batting, nets(0, 1, 0, 0, 0), 34, 16, 1), 16 / 34.4);
    EXPECT_DOUBLE_EQ(predictor.gain(Skill::Batting, nets(0, 1, 0, 0, 0), 34, 16, 4), 16 / 34.4);
    EXPECT_DOUBLE_EQ(predictor.gain(Skill::Batting, nets(0, 1, 0, 0, 0), 15, 16, 0), 16 / 11.1);
    // Age 0 is no player: nothing is predicted.
    EXPECT_EQ(predictor.gain(Skill::Batting, nets(0, 1, 0, 0, 0), 0, 16, 0), 0.0);
    PredictionStart none = startAt(0, 10, 10.0);
    EXPECT_EQ(predictor.afterWeeks(none, {40, nets(2, 3, 3, 2, 2)}), none.values);
}

TEST_F(TrainingPredictionTest, ThreeNetsFromTwentyFourFallBackOnlyInThePrediction) {
    // Kind 2 has no weeks from 24: the prediction takes two nets (kind 1, 17.7 at 25), the wages
    // page predicts nothing.
    const PerNetArea<int> three = nets(0, 3, 0, 0, 0);
    EXPECT_DOUBLE_EQ(predictor.gain(Skill::Batting, three, 25, 16, 0), 16 / 17.7);
    EXPECT_EQ(noFallback.gain(Skill::Batting, three, 25, 16, 0), 0.0);
    // A 23-year-old crosses the line in his second season.
    const auto grid = predictor.seasonGrid(startAt(23, 10, 10.0), three);
    EXPECT_NEAR(grid[0][Skill::Batting], 10.0 + 10 / 12.6, 1e-12);
    EXPECT_NEAR(grid[1][Skill::Batting], 10.0 + 10 / 12.6 + 16 / 16.4, 1e-12);
    // Concentration keeps its own kind whatever the batting nets.
    EXPECT_DOUBLE_EQ(noFallback.gain(Skill::Concentration, three, 25, 16, 0), 16 / 10.4);
}

TEST_F(TrainingPredictionTest, ALevelThatTakesNoWeeksGivesNoGain) {
    // An edited weeks table with 0 for every batting kind: no level, and no division by zero.
    TrainingWeeksTable edited = seededWeeks();
    for (int kind : {0, 1, 2, 9})
        edited.set(kind, 20, 0.0);
    const TrainingPrediction p(edited, original, Fallback::SmallerCount);
    EXPECT_EQ(p.gain(Skill::Batting, nets(0, 3, 0, 0, 0), 20, 16, 0), 0.0);
    EXPECT_EQ(p.gain(Skill::Concentration, nets(0, 3, 0, 0, 0), 20, 16, 0), 0.0);
}

TEST_F(TrainingPredictionTest, SkillsStopAtTheTopOfTheirScale) {
    PredictionStart s = startAt(17, 16, 20.5);
    s.values[Skill::Stamina] = 10.5;
    const PerSkill<double> v = predictor.afterWeeks(s, {200, nets(2, 3, 0, 0, 0)});
    EXPECT_EQ(v[Skill::Stamina], 10.99);
    EXPECT_EQ(v[Skill::Batting], 20.99);
    for (const PerSkill<double>& season : predictor.seasonGrid(s, nets(2, 3, 0, 0, 0))) {
        EXPECT_EQ(season[Skill::Stamina], 10.99);
        EXPECT_EQ(season[Skill::Batting], 20.99);
    }
}

TEST_F(TrainingPredictionTest, MentalSkillKindsFromTheChosenNets) {
    struct Case {
        PerNetArea<int> nets;
        int concentration; // -1: not trained
        int consistency;
    };
    const Case cases[] = {
        {nets(0, 1, 0, 1, 1), 15, 13},
        {nets(0, 0, 1, 1, 1), 12, 16},
        {nets(0, 1, 0, 1, 0), 12, 11},
        {nets(0, 1, 0, 0, 1), 14, 11},
        {nets(0, 0, 1, 0, 1), 11, 14},
        {nets(0, 0, 1, 1, 0), 11, 13},
        // Fielding and wicket without the skill's own area: 12 and 13 (the replay says 11).
        {nets(0, 0, 0, 1, 1), 12, 13},
        {nets(0, 0, 0, 1, 0), 11, 11},
        {nets(0, 0, 0, 0, 2), 11, 11},
        {nets(0, 2, 0, 0, 0), 9, -1},
        {nets(0, 0, 3, 0, 0), -1, 10},
        {nets(2, 0, 0, 0, 0), -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrainingPrediction::trainingKind(Skill::Concentration, c.nets).value_or(-1),
                  c.concentration);
        EXPECT_EQ(TrainingPrediction::trainingKind(Skill::Consistency, c.nets).value_or(-1),
                  c.consistency);
    }
    EXPECT_EQ(TrainingPrediction::trainingKind(Skill::Stamina, nets(2, 0, 0, 0, 0)), 8);
    EXPECT_EQ(TrainingPrediction::trainingKind(Skill::Wicket, nets(0, 0, 0, 0, 1)), 3);
    EXPECT_EQ(TrainingPrediction::trainingKind(Skill::Fielding, nets(0, 0, 0, 2, 0)), 6);
}

TEST_F(TrainingPredictionTest, WagesOfTheProjectionNeverFallBelowCurrentWages) {
    // Original formula: batting, bowling and keeping at 10 give 3097 each; the others at 1
    // give 0; with the base 250 the total is 9541.
    PredictionStart s = startAt(20, 0, 10.0);
    s.values[Skill::Bowling] = 10.0;
    s.values[Skill::Wicket] = 10.0;
    EXPECT_EQ(predictor.wageFor(s.values, 0), 9541);
    EXPECT_EQ(predictor.wageFor(s.values, 12000), 12000);
    s.wages = 12000;
    const PredictionResult r = predictor.predict(s, {0, {}});
    EXPECT_EQ(r.currentWage, 12000);
    EXPECT_EQ(r.estimatedWage, 12000);
    EXPECT_EQ(r.seasonWages[4], 12000);
    // Tavo's formula: batting at 11 alone is worth 5000.
    const SkillWages tavo(SkillWages::Formula::Tavo, 20);
    const TrainingPrediction t(weeks, tavo, Fallback::SmallerCount);
    EXPECT_EQ(t.skillWage(Skill::Batting, 11.0), 5000);
    EXPECT_EQ(t.skillWage(Skill::Stamina, 11.0), tavo.SecondarySkillWage(11.0));
}

TEST(TrainingPredictionTextTest, ValuesAndWagesAsShown) {
    struct Case {
        double value;
        const char* estimated;
        const char* current;
    };
    const Case cases[] = {
        {12.996, "12.99 remarkable", "13.00 remarkable"},
        // 7 + 29 / 100 is a hair below 7.29 in binary; it still shows 7.29.
        {7.0 + 29 / 100.0, "7.29 respectable", "7.29 respectable"},
        {0.0, "0.00 useless", "0.00 useless"},
        {20.99, "20.99 elite", "20.99 elite"},
        {10.999, "10.99 superb", "11.00 superb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrainingPrediction::estimatedText(c.value), QLatin1String(c.estimated));
        EXPECT_EQ(TrainingPrediction::currentText(c.value), QLatin1String(c.current));
    }
    EXPECT_EQ(TrainingPrediction::wageText(9541),
              QString(QChar(0x00A3)) + QStringLiteral(" 9,541"));
    EXPECT_EQ(TrainingPrediction::wageText(250), QString(QChar(0x00A3)) + QStringLiteral(" 250"));
}

TEST(TrainingPredictionSeasonTest, WeeksLeftInTheSeason) {
    ModelDatabase db;
    db.exec(QStringLiteral("delete from LRSeasonData"));
    const QDateTime now(QDate(2013, 3, 9), QTime(12, 0));
    // No start stored for this season or the next: nothing is known, no weeks.
    EXPECT_EQ(TrainingPrediction::weeksLeftInSeason(db.lr, 40, now), 0);
    // This season's start plus 16 weeks: 2013-02-02 + 112 days = 2013-05-25, 76.5 days ahead.
    ASSERT_EQ(db.lr.SaveSeasonStart(40, true, QDateTime(QDate(2013, 2, 2), QTime(0, 0))), 0);
    EXPECT_EQ(TrainingPrediction::weeksLeftInSeason(db.lr, 40, now), 10);
    // The stored next start wins; whole days, then whole weeks, fractions cut off.
    struct Case {
        QDate next;
        int weeks;
    };
    const Case cases[] = {
        {QDate(2013, 5, 25), 10}, // 76.5 days
        {QDate(2013, 3, 24), 2},  // 14.5 days
        {QDate(2013, 3, 23), 1},  // 13.5 days
        {QDate(2013, 3, 10), 0},  // half a day
        {QDate(2013, 1, 1), 0},   // already begun: no weeks, not the weeks since
    };
    for (const Case& c : cases) {
        ASSERT_EQ(db.lr.SaveSeasonStart(41, true, QDateTime(c.next, QTime(0, 0))), 0);
        EXPECT_EQ(TrainingPrediction::weeksLeftInSeason(db.lr, 40, now), c.weeks)
            << c.next.toString().toStdString();
    }
}

TEST(TrainingPredictionInputsTest, SelectedPlayerHandedOver) {
    ModelDatabase db;
    db.addPlayer({.id = 7, .age = 20, .wages = 1500});
    ASSERT_EQ(db.lr.SaveSeasonStart(41, true, QDateTime(QDate(2013, 5, 25), QTime(0, 0))), 0);
    ModelDatabase::Week week{.date = QDate(2013, 2, 23), .stamina = 11, .netsBat = 1};
    db.addWeek(7, week);
    week.date = QDate(2013, 3, 2);
    week.netsBat = 2;
    week.netsField = 1;
    db.addWeek(7, week);
    const PlayerModelSettings settings = PlayerModelSettings::read(db.settings);
    const TrainingPredictionInputs in = TrainingPredictionInputs::forPlayer(
        db.lr, settings, QDateTime(QDate(2013, 3, 9), QTime(12, 0)), 7);

    EXPECT_EQ(in.start.age, 20);
    EXPECT_EQ(in.start.wages, 1500);
    EXPECT_EQ(in.start.weeksLeft, 10);
    // Batting: one net (14.9 weeks a level) then two (11.2); concentration kind 9 (13.4), then
    // kind 12 with fielding (6.7).
    EXPECT_NEAR(in.start.values[Skill::Batting], 10.0 + (1 / 14.9 + 1 / 11.2), 1e-12);
    EXPECT_NEAR(in.start.values[Skill::Concentration], 8.0 + (1 / 13.4 + 1 / 6.7), 1e-12);
    EXPECT_NEAR(in.start.values[Skill::Fielding], 7.0 + 1 / 9.4, 1e-12);
    // Stamina 11 is held to 10; no stamina nets, no progress.
    EXPECT_EQ(in.start.values[Skill::Stamina], 10.0);
    EXPECT_EQ(in.nets[NetArea::Batting], 2);
    EXPECT_EQ(in.nets[NetArea::Fielding], 1);
    EXPECT_EQ(in.nets[NetArea::Stamina], 0);

    // No player selected, or one who is not stored: age 0.
    for (int id : {0, 99})
        EXPECT_EQ(TrainingPredictionInputs::forPlayer(db.lr, settings, QDateTime(), id).start.age,
                  0);
}

TEST(TrainingPredictionInputsTest, PlayerWithoutWeeksStartsFromHisStartValues) {
    ModelDatabase db;
    db.addPlayer({.id = 3, .age = 22});
    ASSERT_EQ(db.lr.SavePlayerStart(3, {.stamina = 40, .batting = 30}), 0);
    const TrainingPredictionInputs in =
        TrainingPredictionInputs::forPlayer(db.lr, PlayerModelSettings::read(db.settings),
                                            QDateTime(QDate(2013, 3, 9), QTime(0, 0)), 3);
    EXPECT_EQ(in.start.age, 22);
    EXPECT_DOUBLE_EQ(in.start.values[Skill::Batting], 0.3);
    EXPECT_DOUBLE_EQ(in.start.values[Skill::Stamina], 0.4);
    EXPECT_EQ(in.nets, PerNetArea<int>{});
}

// Two rows of one date (written by an older build or another program) are one week: the
// prediction starts from the nets of the row whose levels the player model shows for that week.
TEST(TrainingPredictionInputsTest, TheNewestWeekIsTheRowThePlayerModelShows) {
    ModelDatabase db;
    db.addPlayer({.id = 7, .age = 20});
    ModelDatabase::Week week{.date = QDate(2013, 2, 23), .batting = 10, .netsBat = 2};
    db.addWeek(7, week);
    week = {.date = QDate(2013, 3, 2), .batting = 11, .netsBat = 1, .netsField = 2};
    db.addWeek(7, week);
    week = {.date = QDate(2013, 3, 2), .batting = 12, .netsBat = 3, .netsWicket = 1};
    db.addWeek(7, week);

    TPlayerClass player(db.lr, 7);
    ASSERT_EQ(player.Load(), 0);
    EXPECT_EQ(player.week.batting, 11);
    EXPECT_EQ(player.previous.batting, 10);
    const TrainingPredictionInputs in =
        TrainingPredictionInputs::forPlayer(db.lr, PlayerModelSettings::read(db.settings),
                                            QDateTime(QDate(2013, 3, 9), QTime(12, 0)), 7);
    EXPECT_EQ(in.nets, nets(0, 1, 0, 2, 0));
}
