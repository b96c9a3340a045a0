/*
 * Replays a player's weekly training rows to find how far each skill has progressed toward its
 * next level. run walks the rows in order. For each trained skill, trainWeek adds that skill's
 * share of a level, taken from the weeks table at the player's age in the row's season. A level
 * change takes one level off the progress, and applyOverflow decides how much of the rest
 * survives. State carries the progress, start guesses and last levels from week to week.
 */
#include "model/TrainingReplay.h"

#include "model/PlayerModelSettings.h"
#include "model/TrainingWeeksTable.h"
#include "storage/TLRDB.h"

#include <algorithm>

namespace {
// Progress is kept in thousandths of a level: 1000 is one level, so a start percent is multiplied
// by 10 and progress is divided by 10 to give a percent.
constexpr double OneLevel = 1000.0;

bool trained(int nets) {
    return nets >= 1;
}

// Kinds of the single-area skills: one net, two nets, more.
int kindByCount(int nets, int one, int two, int more) {
    if (nets == 1)
        return one;
    if (nets == 2)
        return two;
    return more;
}

// Concentration trains with batting, consistency with bowling; fielding and wicket nets train
// both. The TrainingKinds codes of each combination.
struct MentalKinds {
    int all, withField, withWicket, withoutMain, mainAlone;
};
constexpr MentalKinds ConcentrationKinds{15, 12, 14, 11, 9};
constexpr MentalKinds ConsistencyKinds{16, 13, 14, 11, 10};

std::optional<int> mentalKind(bool main, bool field, bool wicket, const MentalKinds& k) {
    if (main && field && wicket)
        return k.all;
    if (main && field)
        return k.withField;
    if (main && wicket)
        return k.withWicket;
    // Fielding and wicket together fall here as well, with the same kind as either alone.
    if (field || wicket)
        return k.withoutMain;
    if (main)
        return k.mainAlone;
    return std::nullopt;
}

// The nets area that trains a single-area skill.
std::optional<NetArea> ownArea(Skill skill) {
    switch (skill) {
    case Skill::Batting:
        return NetArea::Batting;
    case Skill::Bowling:
        return NetArea::Bowling;
    case Skill::Fielding:
        return NetArea::Fielding;
    case Skill::Stamina:
        return NetArea::Stamina;
    case Skill::Wicket:
        return NetArea::Wicket;
    default:
        return std::nullopt;
    }
}
} // namespace

// progress holds the thousandths toward the next level; start holds the start guesses still in
// force, 0 once dropped; previousLevel holds the last level seen, 0 until a row gives one.
struct TrainingReplay::State {
    PerSkill<double> progress{};
    PerSkill<int> start{};
    PerSkill<int> previousLevel{};
};

// Example: 450 thousandths give 0.45.
PerSkill<double> TrainingReplayResult::subLevels() const {
    PerSkill<double> result{};
    for (Skill s : AllSkills)
        result[s] = progress[s] / OneLevel;
    return result;
}

PerSkill<std::optional<int>> TrainingReplay::trainingKinds(const PerNetArea<int>& nets) {
    PerSkill<std::optional<int>> kinds{};
    const bool bat = trained(nets[NetArea::Batting]);
    const bool bowl = trained(nets[NetArea::Bowling]);
    const bool field = trained(nets[NetArea::Fielding]);
    const bool wicket = trained(nets[NetArea::Wicket]);
    // Stamina, fielding and wicket have one kind for a single net and another for two or more.
    if (trained(nets[NetArea::Stamina]))
        kinds[Skill::Stamina] = nets[NetArea::Stamina] == 1 ? 7 : 8;
    if (bat)
        kinds[Skill::Batting] = kindByCount(nets[NetArea::Batting], 0, 1, 2);
    if (bowl)
        kinds[Skill::Bowling] = kindByCount(nets[NetArea::Bowling], 0, 1, 2);
    if (field)
        kinds[Skill::Fielding] = nets[NetArea::Fielding] == 1 ? 5 : 6;
    if (wicket)
        kinds[Skill::Wicket] = nets[NetArea::Wicket] == 1 ? 3 : 4;
    kinds[Skill::Concentration] = mentalKind(bat, field, wicket, ConcentrationKinds);
    kinds[Skill::Consistency] = mentalKind(bowl, field, wicket, ConsistencyKinds);
    return kinds;
}

bool TrainingReplay::isTrained(Skill skill, const PerNetArea<int>& nets,
                               const PerSkill<int>& levels) const {
    // In the View form a trained skill also needs its level, or bowling's for consistency, to be
    // above 0; the other form counts the nets alone, except for concentration.
    const bool view = m_form == Form::View;
    const bool fieldOrWicket = nets[NetArea::Fielding] > 0 || nets[NetArea::Wicket] > 0;
    switch (skill) {
    case Skill::Concentration:
        // Both forms look at the batting level here, not at concentration's own.
        return (nets[NetArea::Batting] > 0 || fieldOrWicket) && levels[Skill::Batting] > 0;
    case Skill::Consistency:
        return (nets[NetArea::Bowling] > 0 || fieldOrWicket) &&
               (!view || levels[Skill::Bowling] > 0);
    default:
        return nets[*ownArea(skill)] > 0 && (!view || levels[skill] > 0);
    }
}

void TrainingReplay::applyOverflow(State& state, Skill skill) const {
    double& progress = state.progress[skill];
    // Mode 1 keeps none of the progress past a level change, 2 up to 100 thousandths, 3 up to 200,
    // 4 up to the configured maximum; any other mode keeps all of it.
    switch (m_settings.trainingOverflow) {
    case 0:
        // Start values are a guess; once a level change shows more than 20% beyond it, the
        // guess is dropped so that later level changes keep their full overflow.
        if (state.start[skill] > 0 && progress > 200) {
            progress = 200;
            state.start[skill] = 0;
        }
        break;
    case 1:
        if (progress > 0)
            progress = 0;
        break;
    case 2:
        if (progress > 100)
            progress = 100;
        break;
    case 3:
        if (progress > 200)
            progress = 200;
        break;
    case 4: {
        // trainingOverflowMax is a percent of a level: 15 allows 150 thousandths.
        const double cap = 10.0 * m_settings.trainingOverflowMax;
        if (progress > cap)
            progress = cap;
        break;
    }
    default:
        break;
    }
}

TrainingReplayResult TrainingReplay::run(int currentAge, const PerSkill<int>& startValues,
                                         const std::vector<TrainingRow>& rows) const {
    TrainingReplayResult result;
    State state;
    state.start = startValues;
    for (Skill s : AllSkills) {
        // Example: a start value of 45 gives 450 thousandths, shown as 45 percent.
        state.progress[s] = 10.0 * startValues[s];
        result.progress[s] = state.progress[s];
        result.progressPercent[s] = state.progress[s] / OneLevel * 100.0;
    }
    if (m_form == Form::View)
        result.weeks.reserve(rows.size());

    for (const TrainingRow& row : rows) {
        PerSkill<int> levels = row.levels;
        for (Skill s : AllSkills) {
            // In the View form a 0 after a known level reads as the known level, so it is neither
            // a change nor shown as 0.
            if (m_form == Form::View && state.previousLevel[s] > 0 && levels[s] == 0)
                levels[s] = state.previousLevel[s];
            // The first level seen becomes the baseline, so it never counts as a change.
            if (state.previousLevel[s] == 0)
                state.previousLevel[s] = levels[s];
        }
        PerSkill<bool> changed{};
        // Weeks without nets change no progress but are still recorded. A week with a kind missing
        // from the table ends the replay with complete false and the values of the week before.
        if (row.anyNets() && !trainWeek(state, row, levels, currentAge, changed)) {
            result.complete = false;
            return result;
        }
        result.progress = state.progress;
        for (Skill s : AllSkills)
            result.progressPercent[s] = state.progress[s] / OneLevel * 100.0;
        result.levels = levels;
        if (m_form == Form::View)
            result.weeks.push_back(
                {row.date, row.season, row.nets, levels, result.progressPercent, changed});
    }
    return result;
}

bool TrainingReplay::trainWeek(State& state, const TrainingRow& row, const PerSkill<int>& levels,
                               int currentAge, PerSkill<bool>& changed) const {
    // The player's age in the row's season: age 24 in season 30 gives 22 for a row from season 28.
    const int age = currentAge - (m_settings.seasonNumber - row.season);
    const PerSkill<std::optional<int>> kinds = trainingKinds(row.nets);
    PerSkill<double> weeks{};
    // All lookups come first, so a missing one returns before any progress has moved.
    for (Skill s : AllSkills) {
        if (!kinds[s])
            continue;
        const std::optional<double> w = m_weeks.weeks(*kinds[s], age);
        if (!w)
            return false;
        weeks[s] = *w;
    }
    for (Skill s : AllSkills) {
        if (!isTrained(s, row.nets, levels))
            continue;
        // A week adds 1000 / W thousandths: W = 8 gives 125, an eighth of a level. A 0 from the
        // table adds nothing.
        if (weeks[s] > 0)
            state.progress[s] += OneLevel / weeks[s];
        // Only a trained week can see a new level; the gain is counted first.
        if (levels[s] != state.previousLevel[s]) {
            // Example: 1050 at a level change leaves 50 before the overflow rule applies.
            state.progress[s] = std::max(0.0, state.progress[s] - OneLevel);
            applyOverflow(state, s);
            state.previousLevel[s] = levels[s];
            changed[s] = true;
        }
    }
    return true;
}

PerSkill<int> TrainingReplay::startValues(TLRDB& db, int playerId) {
    PlayerStart start;
    PerSkill<int> values{};
    // A failed lookup gives all zeros, so no start guess is in force for any skill.
    if (db.GetPlayerStart(playerId, start) != 0)
        return values;
    values[Skill::Batting] = start.batting;
    values[Skill::Concentration] = start.conc;
    values[Skill::Bowling] = start.bowling;
    values[Skill::Consistency] = start.cons;
    values[Skill::Fielding] = start.fielding;
    values[Skill::Stamina] = start.stamina;
    values[Skill::Wicket] = start.wicket;
    return values;
}

// Loads everything a View-form replay needs for one player and runs it.
TrainingReplayResult TrainingReplay::forPlayer(TLRDB& db, int playerId, int currentAge,
                                               const PlayerModelSettings& settings) {
    const PerSkill<int> start = startValues(db, playerId);
    const TrainingWeeksTable weeks(db.connection());
    const std::vector<TrainingRow> rows = TrainingRow::loadForPlayer(db.connection(), playerId);
    return TrainingReplay(Form::View, weeks, settings).run(currentAge, start, rows);
}
