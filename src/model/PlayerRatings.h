#pragma once

#include <optional>

struct PlayerModelSettings;

// The four player ratings under the three algorithms of "skill_type": 1 "Simple Algo",
// 2 "Tarks Algo", 4 "Reporters Summary". Pure arithmetic on a player's values.
class PlayerRatings {
public:
    enum class Kind { Batting, Bowling, Fielding, Wicket };

    // A player's values as the ratings read them; stamina already capped at 10.
    struct Inputs {
        double stamina = 0;
        double batting = 0;
        double bowling = 0;
        double concentration = 0;
        double consistency = 0;
        double fielding = 0;
        double wicket = 0;
        double experience = 0;
        double battingForm = 0;
        double bowlingForm = 0;
        double fitness = 0;
        // Sub-levels (fractions of a level) used by "Reporters Summary".
        double subBatting = 0;
        double subBowling = 0;
        double subConcentration = 0;
        double subConsistency = 0;
        double subFielding = 0;
        double subWicket = 0;
    };

    // The rating under the algorithm of the settings; nothing for an unknown algorithm.
    static std::optional<double> rating(Kind kind, const Inputs& in,
                                        const PlayerModelSettings& settings);

    static double simple(Kind kind, const Inputs& in, const PlayerModelSettings& settings);
    static double tarks(Kind kind, const Inputs& in, const PlayerModelSettings& settings);
    // Levels shifted by shift (-1, 0, +1) before the form and fitness cut; the wicket keeping
    // value is never shifted.
    static double reportersSummary(Kind kind, const Inputs& in, int shift = 0);
};
