#pragma once

#include "model/Skill.h"
#include "model/TrainingRow.h"

#include <optional>
#include <vector>

class TLRDB;
class TrainingWeeksTable;
struct PlayerModelSettings;

// One replayed week as the "Training" tab shows it.
struct TrainingReplayWeek {
    qint64 date = 0;
    int season = 0;
    PerNetArea<int> nets{};
    // The levels the week was replayed with (a level the page left at 0 reads as the one before).
    PerSkill<int> levels{};
    // Progress towards the next level after the week, in percent.
    PerSkill<double> progressPercent{};
    PerSkill<bool> levelChanged{};
};

struct TrainingReplayResult {
    // False when the weeks table had no row for a training kind and age met on the way; the
    // replay stopped before that week.
    bool complete = true;
    // Every replayed week, oldest first (view form only).
    std::vector<TrainingReplayWeek> weeks;
    // After the last replayed week: thousandths of a level, and the same in percent.
    PerSkill<double> progress{};
    PerSkill<double> progressPercent{};
    PerSkill<int> levels{};

    // Progress as the fraction of a level the player keeps as his sub-levels.
    PerSkill<double> subLevels() const;
};

// Estimates how far each of the seven trainable skills has come within its level by replaying
// the player's weekly rows: every week in the nets adds a share of a level that depends on the
// training kind and the player's age, and a week that shows a new level takes a whole level off.
// Progress is kept in thousandths of a level; start values are whole percent.
class TrainingReplay {
public:
    // The model form sets a loaded player's sub-levels; the view form also yields every week and
    // treats a level the page left at 0 as unchanged.
    enum class Form { Model, View };

    TrainingReplay(Form form, const TrainingWeeksTable& weeks, const PlayerModelSettings& settings)
        : m_form(form), m_weeks(weeks), m_settings(settings) {}

    // rows oldest first; currentAge is the player's age now (PLY_age).
    TrainingReplayResult run(int currentAge, const PerSkill<int>& startValues,
                             const std::vector<TrainingRow>& rows) const;

    // The view form over the player's stored start values and weekly rows.
    static TrainingReplayResult forPlayer(TLRDB& db, int playerId, int currentAge,
                                          const PlayerModelSettings& settings);
    // The start values of GetPlayerStart in skill order; 0 when the player has none.
    static PerSkill<int> startValues(TLRDB& db, int playerId);

    // The training kind (TrainingKinds code) each skill had in a week of these nets.
    static PerSkill<std::optional<int>> trainingKinds(const PerNetArea<int>& nets);

private:
    struct State;
    bool isTrained(Skill skill, const PerNetArea<int>& nets, const PerSkill<int>& levels) const;
    void applyOverflow(State& state, Skill skill) const;
    // Gains and level changes of one week with nets; false when the weeks table has no row for
    // a kind and age the week needs.
    bool trainWeek(State& state, const TrainingRow& row, const PerSkill<int>& levels,
                   int currentAge, PerSkill<bool>& changed) const;

    Form m_form;
    const TrainingWeeksTable& m_weeks;
    const PlayerModelSettings& m_settings;
};
