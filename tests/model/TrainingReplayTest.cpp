#include "support/ModelDatabase.h"

#include "model/PlayerModelSettings.h"
#include "model/TPlayerClass.h"
#include "model/TrainingReplay.h"
#include "model/TrainingWeeksTable.h"

#include <gtest/gtest.h>

namespace {
using Week = ModelDatabase::Week;

QDate saturday(int n) {
    return QDate(2024, 1, 6).addDays(7 * n);
}

class TrainingReplayTest : public ::testing::Test {
protected:
    void SetUp() override { db.addPlayer({.id = 1, .age = 20}); }

    void setStart(PlayerStart start) { ASSERT_EQ(db.lr.SavePlayerStart(1, start), 0); }
    // One level of batting/bowling in one net (kind 0) at 20 takes two weeks: 500 a week.
    void halfLevelPerNet() { ASSERT_EQ(db.lr.UpdateTrainingWeeks(0, 20, 2.0), 0); }

    TrainingReplayResult view(int age = 20) {
        return TrainingReplay::forPlayer(db.lr, 1, age, PlayerModelSettings::read(db.settings));
    }
    PerSkill<double> modelSubLevels() {
        TPlayerClass player(db.lr, 1);
        EXPECT_EQ(player.Load(), 0);
        return player.subLevels;
    }

    ModelDatabase db;
};
} // namespace

TEST_F(TrainingReplayTest, TrainingKindsFromNets) {
    struct Case {
        int nets[5]; // stamina, batting, bowling, fielding, wicket
        // batting, concentration, bowling, consistency, fielding, stamina, wicket; -1 untrained
        int kinds[7];
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, 7, -1}},
        {{3, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, 8, -1}},
        {{0, 1, 0, 0, 0}, {0, 9, -1, -1, -1, -1, -1}},
        {{0, 2, 0, 0, 0}, {1, 9, -1, -1, -1, -1, -1}},
        {{0, 4, 0, 0, 0}, {2, 9, -1, -1, -1, -1, -1}},
        {{0, 0, 1, 0, 0}, {-1, -1, 0, 10, -1, -1, -1}},
        {{0, 0, 3, 0, 0}, {-1, -1, 2, 10, -1, -1, -1}},
        {{0, 0, 0, 1, 0}, {-1, 11, -1, 11, 5, -1, -1}},
        {{0, 0, 0, 2, 0}, {-1, 11, -1, 11, 6, -1, -1}},
        {{0, 0, 0, 0, 1}, {-1, 11, -1, 11, -1, -1, 3}},
        {{0, 0, 0, 0, 2}, {-1, 11, -1, 11, -1, -1, 4}},
        {{0, 1, 1, 1, 1}, {0, 15, 0, 16, 5, -1, 3}},
        {{0, 1, 0, 1, 0}, {0, 12, -1, 11, 5, -1, -1}},
        {{0, 0, 1, 1, 0}, {-1, 11, 0, 13, 5, -1, -1}},
        {{0, 1, 0, 0, 1}, {0, 14, -1, 11, -1, -1, 3}},
        {{0, 0, 1, 0, 1}, {-1, 11, 0, 14, -1, -1, 3}},
        {{0, -1, 0, 0, 0}, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        PerNetArea<int> nets{};
        for (int i = 0; i < NetAreaCount; ++i)
            nets[NetArea(i)] = c.nets[i];
        const PerSkill<std::optional<int>> kinds = TrainingReplay::trainingKinds(nets);
        for (Skill s : AllSkills)
            EXPECT_EQ(kinds[s].value_or(-1), c.kinds[int(s)])
                << "nets " << c.nets[0] << c.nets[1] << c.nets[2] << c.nets[3] << c.nets[4]
                << " skill " << int(s);
    }
}

TEST_F(TrainingReplayTest, OneWeekTrainsEverySkillByItsOwnKind) {
    db.addWeek(1, {.date = saturday(0),
                   .netsStamina = 1,
                   .netsBat = 2,
                   .netsBowl = 1,
                   .netsField = 1,
                   .netsWicket = 1});
    // Seeded weeks at 20: stamina kind 7 6.0, batting kind 1 11.2, bowling kind 0 14.9,
    // fielding kind 5 9.4, wicket kind 3 11.2, concentration kind 15 4.5, consistency 16 4.5.
    const PerSkill<double> sub = modelSubLevels();
    EXPECT_DOUBLE_EQ(sub[Skill::Stamina], 1000 / 6.0 / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Batting], 1000 / 11.2 / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Bowling], 1000 / 14.9 / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Fielding], 1000 / 9.4 / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Wicket], 1000 / 11.2 / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Concentration], 1000 / 4.5 / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Consistency], 1000 / 4.5 / 1000);
}

TEST_F(TrainingReplayTest, LevelChangeInAWeekWithoutNetsIsSeenAtTheNextTrainedWeek) {
    setStart({.batting = 95});
    db.addWeek(1, {.date = saturday(0), .batting = 10});
    db.addWeek(1, {.date = saturday(1), .batting = 11});               // no nets: unseen
    db.addWeek(1, {.date = saturday(2), .batting = 11, .netsBat = 1}); // seen, after the gain

    const TrainingReplayResult r = view();
    ASSERT_TRUE(r.complete);
    ASSERT_EQ(r.weeks.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(r.weeks[i].progressPercent[Skill::Batting], 95.0) << i;
        EXPECT_FALSE(r.weeks[i].levelChanged[Skill::Batting]) << i;
    }
    // 950 + 1000 / 14.9 (one net at 20) - 1000; 17 is below the 200 the start value allows.
    const double batting = 950 + 1000 / 14.9 - 1000;
    EXPECT_TRUE(r.weeks[2].levelChanged[Skill::Batting]);
    EXPECT_DOUBLE_EQ(r.weeks[2].progressPercent[Skill::Batting], batting / 1000 * 100);
    // Concentration trains with batting alone (kind 9, 13.4 weeks) and keeps its level.
    EXPECT_FALSE(r.weeks[2].levelChanged[Skill::Concentration]);
    EXPECT_DOUBLE_EQ(r.progressPercent[Skill::Concentration], 1000 / 13.4 / 1000 * 100);
    EXPECT_EQ(r.weeks[2].date, DatePair::toSeconds(saturday(2)));
    EXPECT_EQ(r.weeks[2].nets[NetArea::Batting], 1);

    const PerSkill<double> sub = modelSubLevels();
    EXPECT_DOUBLE_EQ(sub[Skill::Batting], batting / 1000);
    EXPECT_DOUBLE_EQ(sub[Skill::Concentration], 1000 / 13.4 / 1000);
}

TEST_F(TrainingReplayTest, ThreeNetsFromAgeTwentyFourGainNothingButSeeTheChange) {
    // Aged 26 now; the rows are of season 38, two seasons back, when he was 24.
    db.exec(QStringLiteral("update LRPlayers set PLY_age = 26"));
    setStart({.batting = 50});
    db.addWeek(1, {.date = saturday(0), .season = 38, .batting = 12, .netsBat = 3});
    db.addWeek(1, {.date = saturday(1), .season = 38, .batting = 13, .netsBat = 3});

    const TrainingReplayResult r = view(26);
    ASSERT_EQ(r.weeks.size(), 2u);
    // Kind 2 has 0 weeks at 24: no gain.
    EXPECT_DOUBLE_EQ(r.weeks[0].progressPercent[Skill::Batting], 50.0);
    EXPECT_TRUE(r.weeks[1].levelChanged[Skill::Batting]);
    EXPECT_DOUBLE_EQ(r.weeks[1].progressPercent[Skill::Batting], 0.0);
    // Concentration (kind 9) at 24 takes 11.0 weeks; at 26 it would be 9.8.
    EXPECT_DOUBLE_EQ(r.progressPercent[Skill::Concentration], 2 * (1000 / 11.0) / 10);

    const PerSkill<double> sub = modelSubLevels();
    EXPECT_DOUBLE_EQ(sub[Skill::Batting], 0.0);
    EXPECT_DOUBLE_EQ(sub[Skill::Concentration], 2 * (1000 / 11.0) / 1000);
}

TEST_F(TrainingReplayTest, OverflowChoices) {
    halfLevelPerNet();
    db.addWeek(1, {.date = saturday(0), .batting = 10});
    db.addWeek(1, {.date = saturday(1), .batting = 11, .netsBat = 1});
    db.addWeek(1, {.date = saturday(2), .batting = 11, .netsBat = 1});
    db.addWeek(1, {.date = saturday(3), .batting = 11, .netsBat = 1});
    db.addWeek(1, {.date = saturday(4), .batting = 12, .netsBat = 1});

    struct Case {
        const char* name;
        int overflow;
        int maximum;
        int start;
        double afterFirstChange; // percent, week 2
        double final;            // sub-level
    };
    // Progress at the first change is 10 * start + 500 - 1000, then 1000 is added before the
    // second change takes 1000 off again.
    const Case cases[] = {
        // 1150 - 1000 = 150 stays (not above 200) and the start value stays set, so the second
        // change (650) is cut to 200 as well.
        {"do nothing, small overflow", 0, 0, 65, 15.0, 0.2},
        // 1350 - 1000 = 350 is cut to 200 and the start value cleared: the second change keeps
        // its full 700.
        {"do nothing, large overflow", 0, 0, 85, 20.0, 0.7},
        {"do nothing, no start value", 0, 0, 0, 0.0, 0.5},
        {"reset to 0%", 1, 0, 85, 0.0, 0.0},
        {"maximum 10%", 2, 0, 85, 10.0, 0.1},
        {"maximum 20%", 3, 0, 85, 20.0, 0.2},
        {"chosen maximum 15%", 4, 15, 85, 15.0, 0.15},
        {"chosen maximum 0%", 4, 0, 85, 0.0, 0.0},
        {"unknown choice", 7, 0, 85, 35.0, 0.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.setSetting("TrainingOverflow", c.overflow);
        db.setSetting("TrainingOverflowMax", c.maximum);
        setStart({.batting = c.start});
        const TrainingReplayResult r = view();
        ASSERT_EQ(r.weeks.size(), 5u);
        EXPECT_TRUE(r.weeks[1].levelChanged[Skill::Batting]);
        EXPECT_FALSE(r.weeks[2].levelChanged[Skill::Batting]);
        EXPECT_TRUE(r.weeks[4].levelChanged[Skill::Batting]);
        EXPECT_NEAR(r.weeks[1].progressPercent[Skill::Batting], c.afterFirstChange, 1e-9);
        EXPECT_NEAR(modelSubLevels()[Skill::Batting], c.final, 1e-12);
    }
}

TEST_F(TrainingReplayTest, LevelMissingFromThePage) {
    halfLevelPerNet();
    db.addWeek(1, {.date = saturday(0), .batting = 12, .netsBat = 1});
    db.addWeek(1, {.date = saturday(1), .batting = 0});
    db.addWeek(1, {.date = saturday(2), .batting = 0, .netsBat = 1});
    db.addWeek(1, {.date = saturday(3), .batting = 12, .netsBat = 1});

    // The view reads the missing level as the one before: no change, four gains of 500.
    const TrainingReplayResult r = view();
    ASSERT_EQ(r.weeks.size(), 4u);
    EXPECT_EQ(r.weeks[1].levels[Skill::Batting], 12);
    EXPECT_EQ(r.weeks[2].levels[Skill::Batting], 12);
    for (const TrainingReplayWeek& w : r.weeks)
        EXPECT_FALSE(w.levelChanged[Skill::Batting]);
    EXPECT_DOUBLE_EQ(r.progressPercent[Skill::Batting], 150.0);
    EXPECT_EQ(r.levels[Skill::Batting], 12);

    // The model compares 0 with 12 in the next trained week and takes a level off (1000 - 1000),
    // then meets 12 as a fresh level: 500.
    EXPECT_DOUBLE_EQ(modelSubLevels()[Skill::Batting], 0.5);
}

TEST_F(TrainingReplayTest, MissingWeeksRowStopsTheReplay) {
    setStart({.batting = 40});
    db.exec(QStringLiteral("delete from LRTraining where LRT_Type = 0 and LRT_Age = 20"));
    db.addWeek(1, {.date = saturday(0), .season = 39, .batting = 10, .netsBat = 1}); // age 19
    db.addWeek(1, {.date = saturday(1), .season = 40, .batting = 10, .netsBat = 1}); // age 20
    db.addWeek(1, {.date = saturday(2), .season = 40, .batting = 10});

    const TrainingReplayResult r = view();
    EXPECT_FALSE(r.complete);
    ASSERT_EQ(r.weeks.size(), 1u);
    EXPECT_DOUBLE_EQ(r.weeks[0].progressPercent[Skill::Batting], (400 + 1000 / 13.6) / 10);

    // The model keeps no sub-level at all, not even the start value, and Load carries on.
    TPlayerClass player(db.lr, 1);
    ASSERT_EQ(player.Load(), 0);
    for (Skill s : AllSkills)
        EXPECT_EQ(player.subLevels[s], 0.0) << int(s);
    EXPECT_EQ(player.week.batting, 10);
    EXPECT_EQ(player.estimatedWage, player.EstimateWage());
}

TEST_F(TrainingReplayTest, StartValuesAloneAreTheSubLevels) {
    setStart({.stamina = 11,
              .batting = 22,
              .bowling = 33,
              .conc = 44,
              .cons = 55,
              .fielding = 66,
              .wicket = 77});
    const double expected[] = {0.22, 0.44, 0.33, 0.55, 0.66, 0.11, 0.77}; // in skill order
    const PerSkill<double> sub = modelSubLevels();
    for (Skill s : AllSkills)
        EXPECT_DOUBLE_EQ(sub[s], expected[int(s)]) << int(s);

    const TrainingReplayResult r = view();
    EXPECT_TRUE(r.weeks.empty());
    EXPECT_DOUBLE_EQ(r.progressPercent[Skill::Batting], 22.0);
}

TEST(TrainingWeeksTableTest, AnswersAsTheWeeksOperation) {
    ModelDatabase db;
    const TrainingWeeksTable table(db.connection());
    struct Case {
        int kind, age;
        double weeks;
    };
    // Ages outside 17 to 35 read the nearest end; kind 2 is 0 from 24 on.
    const Case cases[] = {{0, 17, 11.1}, {0, 35, 34.4}, {0, 40, 34.4}, {0, 12, 11.1},
                          {2, 23, 12.6}, {2, 24, 0.0},  {16, 30, 1.5}, {7, 29, 6.0}};
    for (const Case& c : cases) {
        double fromDb = 0;
        ASSERT_EQ(db.lr.GetTrainingWeeks(c.kind, c.age, fromDb), 0);
        ASSERT_TRUE(table.weeks(c.kind, c.age).has_value());
        EXPECT_DOUBLE_EQ(*table.weeks(c.kind, c.age), fromDb) << c.kind << " " << c.age;
        EXPECT_DOUBLE_EQ(fromDb, c.weeks) << c.kind << " " << c.age;
    }
    EXPECT_FALSE(table.weeks(17, 20).has_value());
    EXPECT_FALSE(table.weeks(-1, 20).has_value());
}
