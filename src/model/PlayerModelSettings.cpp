/*
 * Builds the player model's settings either from the settings store or from values the main window
 * has already read. read takes each integer from the store with a default per key. It sets the
 * rating algorithm first, so that algorithm's default weights stand in for any weight the store
 * lacks. The wage formula pairs the globally selected formula with the stored secondary percent.
 * from copies the same fields and applies no defaults.
 */
#include "model/PlayerModelSettings.h"

#include "model/AppSettings.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"

namespace {
// Uses the store's value when it has one and the given fallback otherwise.
int readInteger(SettingsStore& store, SettingsKeys::Key key, int fallback) {
    return store.number(key).value_or(fallback);
}
// Falls back to the default that the key table gives for this key.
int readInteger(SettingsStore& store, SettingsKeys::Key key) {
    return readInteger(store, key, SettingsKeys::defaultInteger(key));
}
} // namespace

// An algorithm with no entry in the key table leaves all six weights unchanged.
void PlayerModelSettings::setDefaultWeights(int algorithm) {
    const std::optional<SettingsKeys::RatingWeights> w =
        SettingsKeys::ratingWeightDefaults(algorithm);
    if (!w)
        return;
    // The key table's order: primary, secondary, stamina, form, experience, fitness.
    primaryPercent = (*w)[0];
    secondaryPercent = (*w)[1];
    staminaPercent = (*w)[2];
    formPercent = (*w)[3];
    experiencePercent = (*w)[4];
    fitnessPercent = (*w)[5];
}

PlayerModelSettings PlayerModelSettings::read(SettingsStore& store) {
    using K = SettingsKeys;
    PlayerModelSettings s;
    s.trainingOverflow = readInteger(store, K::TrainingOverflow);
    s.trainingOverflowMax = readInteger(store, K::TrainingOverflowMax);
    s.seasonNumber = readInteger(store, K::SeasonNumber);
    s.skillType = readInteger(store, K::skill_type);
    // This must come before the weight reads, because their fallbacks are the algorithm's
    // defaults. A stored "skill_type" 2 with no stored weights therefore gets that algorithm's
    // table values, not the initial 100s.
    s.setDefaultWeights(s.skillType);
    s.primaryPercent = readInteger(store, K::skill_prim_perc, s.primaryPercent);
    s.secondaryPercent = readInteger(store, K::skill_sec_perc, s.secondaryPercent);
    s.staminaPercent = readInteger(store, K::skill_stam_perc, s.staminaPercent);
    s.formPercent = readInteger(store, K::skill_form_perc, s.formPercent);
    s.experiencePercent = readInteger(store, K::skill_exp_perc, s.experiencePercent);
    s.fitnessPercent = readInteger(store, K::skill_pfl_perc, s.fitnessPercent);
    // The wage settings are rebuilt from the formula chosen at this moment, so a later change of
    // the selected formula does not reach this copy.
    s.wages = SkillWages(SkillWages::selectedFormula(), readInteger(store, K::Secondary_perc));
    return s;
}

// Unlike read, this applies no per-algorithm defaults: the weights are taken exactly as
// AppSettings holds them.
PlayerModelSettings PlayerModelSettings::from(const AppSettings& a) {
    PlayerModelSettings s;
    s.trainingOverflow = a.TrainingOverflow;
    s.trainingOverflowMax = a.TrainingOverflowMax;
    s.seasonNumber = a.SeasonNumber;
    s.skillType = a.skill_type;
    s.primaryPercent = a.skill_prim_perc;
    s.secondaryPercent = a.skill_sec_perc;
    s.staminaPercent = a.skill_stam_perc;
    s.formPercent = a.skill_form_perc;
    s.experiencePercent = a.skill_exp_perc;
    s.fitnessPercent = a.skill_pfl_perc;
    s.wages = SkillWages(SkillWages::selectedFormula(), a.Secondary_perc);
    return s;
}
