#include "model/PlayerRatings.h"
#include "model/PlayerModelSettings.h"

#include <gtest/gtest.h>

namespace {
using Kind = PlayerRatings::Kind;

PlayerModelSettings algorithm(int skillType) {
    PlayerModelSettings s;
    s.skillType = skillType;
    s.setDefaultWeights(skillType);
    return s;
}

// One player for every algorithm: stamina 9 (capped), batting 10, bowling 6, concentration 8,
// consistency 6, fielding 11, wicket keeping 12, experience 5, forms 8 and 6, fitness 6.
PlayerRatings::Inputs squadPlayer() {
    PlayerRatings::Inputs in;
    in.stamina = 9;
    in.batting = 10;
    in.bowling = 6;
    in.concentration = 8;
    in.consistency = 6;
    in.fielding = 11;
    in.wicket = 12;
    in.experience = 5;
    in.battingForm = 8;
    in.bowlingForm = 6;
    in.fitness = 6;
    return in;
}
} // namespace

TEST(PlayerRatingsTest, EveryRatingUnderEveryAlgorithm) {
    struct Case {
        int skillType;
        Kind kind;
        double expected;
    };
    // Worked by hand. Simple, default weights P 1, S .6, T .7, E .2, FD = LD = 8 * .5 = 4:
    //   batting (10 + 4.8 + 6.3 + 1) / 2.5 + 8/4 + 6/4 = 12.34
    //   bowling (6 + 3.6 + 6.3 + 1) / 2.5 + 6/4 + 6/4 = 9.76
    //   fielding (11 + 4.8 + 3.6) / 2.2 + 7/4 + 6/4 = 12.0681818...
    //   wicket (12 + 3.6 + 6.3 + 1) / 2.5 + 7/4 + 6/4 = 12.41
    // Tarks: St .5 Sec Prim P + Exp E + Fit L + Form + (St T + Sec S + Prim + Exp E) / 2.5
    //   batting 360 + 1 + 3 + 8 + 22.1/2.5 = 380.84; bowling 162 + 1 + 3 + 6 + 16.9/2.5 = 178.76
    //   fielding 396 + 1 + 3 + 8 + 23.1/2.5 = 417.24; wicket 324 + 1 + 3 + 6 + 22.9/2.5 = 343.16
    // Reporters Summary, x - x (10 - Form) 5% - x (10 - Fit) 5%:
    //   batting x = 9.5: 9.5 - .95 - 1.9 = 6.65; bowling x = 6: 6 - 1.2 - 1.2 = 3.6
    //   fielding 11 - 2.2 = 8.8 (no form term); wicket x = 10.5 (bowling form): 6.3
    const Case cases[] = {
        {1, Kind::Batting, 12.34},
        {1, Kind::Bowling, 9.76},
        {1, Kind::Fielding, 12.0 + 0.75 / 11.0},
        {1, Kind::Wicket, 12.41},
        {2, Kind::Batting, 380.84},
        {2, Kind::Bowling, 178.76},
        {2, Kind::Fielding, 417.24},
        {2, Kind::Wicket, 343.16},
        {4, Kind::Batting, 6.65},
        {4, Kind::Bowling, 3.6},
        {4, Kind::Fielding, 8.8},
        {4, Kind::Wicket, 6.3},
    };
    for (const Case& c : cases) {
        const std::optional<double> value =
            PlayerRatings::rating(c.kind, squadPlayer(), algorithm(c.skillType));
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, c.expected, 1e-9) << "type " << c.skillType << " kind " << int(c.kind);
    }
    // "skill_type" 3 is no algorithm: nothing is computed.
    EXPECT_FALSE(PlayerRatings::rating(Kind::Batting, squadPlayer(), algorithm(3)).has_value());
}

TEST(PlayerRatingsTest, ReportersSummaryCutsAndShifts) {
    PlayerRatings::Inputs in;
    in.batting = 12;
    in.concentration = 8;
    in.battingForm = 10;
    in.fitness = 10;
    // x = 12 * 3/4 + 8 * 1/4 = 11 with no cut at form and fitness 10.
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Batting, in), 11.0, 1e-12);
    // Shifted levels: (13 * 3 + 9) / 4 = 12 and (11 * 3 + 7) / 4 = 10.
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Batting, in, +1), 12.0, 1e-12);
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Batting, in, -1), 10.0, 1e-12);
    // Both cuts of the same x: 11 - 11 * 2 * 5% - 11 * 4 * 5% = 7.7.
    in.battingForm = 8;
    in.fitness = 6;
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Batting, in), 7.7, 1e-12);

    // Sub-levels add to the levels: bowling (10.5 * 3 + 6.2) / 4 = 9.425, form 9 cuts 5%.
    PlayerRatings::Inputs bowler;
    bowler.bowling = 10;
    bowler.subBowling = 0.5;
    bowler.consistency = 6;
    bowler.subConsistency = 0.2;
    bowler.bowlingForm = 9;
    bowler.fitness = 10;
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Bowling, bowler), 9.425 * 0.95, 1e-12);
    // Wicket keeping is never shifted: (14.5 * 3 + 10) / 4 = 13.375 whatever the shift.
    PlayerRatings::Inputs keeper;
    keeper.wicket = 14;
    keeper.subWicket = 0.5;
    keeper.consistency = 10;
    keeper.bowlingForm = 10;
    keeper.fitness = 10;
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Wicket, keeper, +1), 13.375, 1e-12);
    // Fielding ignores form altogether: 9.4 - 9.4 * 2 * 5%.
    PlayerRatings::Inputs fielder;
    fielder.fielding = 9;
    fielder.subFielding = 0.4;
    fielder.fitness = 8;
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Fielding, fielder), 8.46, 1e-12);
    EXPECT_NEAR(PlayerRatings::reportersSummary(Kind::Fielding, fielder, +1), 10.4 * 0.9, 1e-12);
}

TEST(PlayerRatingsTest, SimpleAlgoWithZeroWeights) {
    PlayerModelSettings s = algorithm(1);
    // Form and fitness weights of 0 divide by 1 instead of 0.
    s.formPercent = 0;
    s.fitnessPercent = 0;
    // (10 + 4.8 + 6.3 + 1) / 2.5 + 8 + 6
    EXPECT_NEAR(PlayerRatings::simple(Kind::Batting, squadPlayer(), s), 8.84 + 8 + 6, 1e-9);
    // With no weight on any level the weighted part is 0 rather than a division by zero.
    s.primaryPercent = s.secondaryPercent = s.staminaPercent = s.experiencePercent = 0;
    EXPECT_NEAR(PlayerRatings::simple(Kind::Batting, squadPlayer(), s), 14.0, 1e-12);
    EXPECT_NEAR(PlayerRatings::simple(Kind::Fielding, squadPlayer(), s), 7.0 + 6.0, 1e-12);
}

TEST(PlayerRatingsTest, DefaultWeightsByAlgorithm) {
    struct Case {
        int skillType;
        int weights[6]; // primary, secondary, stamina, experience, form, fitness
    };
    const Case cases[] = {{1, {100, 60, 70, 20, 50, 50}},
                          {2, {100, 60, 70, 20, 50, 50}},
                          {4, {100, 100, 100, 100, 100, 100}}};
    for (const Case& c : cases) {
        const PlayerModelSettings s = algorithm(c.skillType);
        const int actual[6] = {s.primaryPercent,    s.secondaryPercent, s.staminaPercent,
                               s.experiencePercent, s.formPercent,      s.fitnessPercent};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(actual[i], c.weights[i]) << "type " << c.skillType << " weight " << i;
    }
}
