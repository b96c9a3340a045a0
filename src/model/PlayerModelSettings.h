#pragma once

#include "model/SkillWages.h"

struct AppSettings;
class SettingsStore;

// The settings the player model reads: how the training replay treats progress beyond a level,
// the current season (for a player's age in past weeks), the rating algorithm with its weights
// and the wage formula. A list that loads many players reads them once and hands them on.
struct PlayerModelSettings {
    // "TrainingOverflow": 0 "Do Nothing", 1 "Reset to 0%", 2 "Set Maximum 10%",
    // 3 "Set Maximum 20%", 4 "Select Maximum" (the maximum from "TrainingOverflowMax", percent).
    int trainingOverflow = 0;
    int trainingOverflowMax = 0;
    int seasonNumber = 0;

    // "skill_type": 4 "Reporters Summary", 2 "Tarks Algo", 1 "Simple Algo".
    int skillType = 4;
    // Rating weights in percent: primary, secondary, stamina, experience, form, fitness.
    int primaryPercent = 100;
    int secondaryPercent = 100;
    int staminaPercent = 100;
    int experiencePercent = 100;
    int formPercent = 100;
    int fitnessPercent = 100;

    SkillWages wages;

    // Every value from the settings store, with the documented defaults for absent or
    // unreadable values; the wage formula is the one chosen on the wages calculator page.
    static PlayerModelSettings read(SettingsStore& settings);
    // The same from the values the main window has already read.
    static PlayerModelSettings from(const AppSettings& settings);
    // The weights a rating algorithm uses when none are stored (an unknown algorithm keeps
    // the weights it has).
    void setDefaultWeights(int algorithm);
};
