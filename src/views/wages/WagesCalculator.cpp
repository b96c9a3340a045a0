/*
 * Turns the wages page's inputs into skill values, the wage those values earn, sub-level estimates
 * for a salary, and a training projection. calculate runs values, skillWages, total and estimate
 * in that order. It then picks the projection's start from the chosen basis, rounds it to two
 * decimals, and passes it with the clamped age to TrainingPrediction::predict. total gives the
 * shown figure and also decides every step of the sub-level search.
 */
#include "views/wages/WagesCalculator.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The search steps through thousandths of a level.
constexpr int StepsPerLevel = 1000;
// For the middle estimate the other skills are raised half-way into their level; for the worst
// estimate, to just below the next level.
constexpr double MiddleOffset = 0.5;
constexpr double WorstOffset = 0.999;

// An exact compare to 1.0, so this holds only when every skill is at level 1 with no sub-level.
bool allAtBottom(const PerSkill<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return v == 1.0; });
}

PerSkill<double> raisedBy(const PerSkill<double>& values, double offset) {
    PerSkill<double> raised = values;
    for (double& v : raised)
        v += offset;
    return raised;
}
} // namespace

PerSkill<double> WagesCalculator::values(const Inputs& inputs) {
    PerSkill<double> v{};
    for (Skill s : AllSkills) {
        // With sub-levels on, 42 percent on level 7 gives 7.42; a percent outside 0..99 is clamped
        // first.
        v[s] = inputs.levels[s];
        if (inputs.subLevelsOn)
            v[s] += std::clamp(inputs.subLevels[s], 0, MaxSubLevel) / 100.0;
    }
    return v;
}

PerSkill<int> WagesCalculator::skillWages(const PerSkill<double>& values) const {
    PerSkill<int> wages{};
    // At the bottom of every scale a player commands no skill wage at all (the primary
    // formula alone would give each of his three primary skills a pound).
    if (allAtBottom(values))
        return wages;
    for (Skill s : AllSkills)
        wages[s] = m_prediction.skillWage(s, values[s]);
    return wages;
}

int WagesCalculator::total(const PerSkill<double>& values) const {
    // Summed in 64 bits and clamped, so many large skill wages cannot overflow the int result.
    qint64 sum = SkillWages::BaseWage;
    for (int w : skillWages(values))
        sum += w;
    return int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
}

double WagesCalculator::subLevelFor(Skill k, PerSkill<double> others, double x, int salary) const {
    others[k] = x;
    // If x already earns the salary, x itself is the answer.
    if (total(others) >= salary)
        return x;
    // Any answer beyond 0.99 of a level is cut to 0.99, so the search stops there: a salary out
    // of reach gives the cap instead of a search without end.
    const int lastStep = int(std::lround(TopSubLevel * StepsPerLevel));
    double e = TopSubLevel;
    // A linear search for the first step whose total reaches the salary: with x = 7.42, reaching
    // it at step 250 gives e = 0.25 and a result of 7.67.
    for (int step = 1; step <= lastStep; ++step) {
        others[k] = x + step / double(StepsPerLevel);
        if (total(others) >= salary) {
            e = step / double(StepsPerLevel);
            break;
        }
    }
    // The result is capped at 0.99 into x's own level. With x = 7.42 and no step reaching the
    // salary, 7.42 + 0.99 = 8.41 is cut to 7.99.
    return std::min(x + e, std::trunc(x) + TopSubLevel);
}

WagesCalculator::Estimates WagesCalculator::estimate(const PerSkill<double>& values,
                                                     int salary) const {
    Estimates e;
    e.best = e.middle = e.worst = values;
    // A zero salary, or one the plain values already earn, needs no search; searched stays false
    // and every estimate is the plain values.
    if (salary <= 0 || total(values) >= salary)
        return e;
    e.searched = true;
    const PerSkill<double> middle = raisedBy(values, MiddleOffset);
    const PerSkill<double> worst = raisedBy(values, WorstOffset);
    // Each skill is searched on its own, with the others held at plain, middle or worst.
    // subLevelFor overwrites skill k with values[k], so k's raised value is never used.
    for (Skill k : AllSkills) {
        e.best[k] = subLevelFor(k, values, values[k], salary);
        e.middle[k] = subLevelFor(k, middle, values[k], salary);
        e.worst[k] = subLevelFor(k, worst, values[k], salary);
    }
    return e;
}

WagesCalculator::Result WagesCalculator::calculate(const Inputs& inputs) const {
    Result r;
    r.values = values(inputs);
    r.wages = skillWages(r.values);
    r.total = total(r.values);
    r.estimates = estimate(r.values, inputs.salary);

    const PerSkill<double>* start = &r.values;
    switch (inputs.basis) {
    case Basis::BestEstimate:
        start = &r.estimates.best;
        break;
    case Basis::MiddleEstimate:
        start = &r.estimates.middle;
        break;
    case Basis::WorstEstimate:
        start = &r.estimates.worst;
        break;
    case Basis::WageContribution:
        break;
    }
    // The WageContribution basis keeps the unrounded values. Estimate bases are rounded to two
    // decimals, so the projection starts from what the estimate labels show.
    for (Skill s : AllSkills)
        r.basis[s] = inputs.basis == Basis::WageContribution ? r.values[s] : shown((*start)[s]);

    PredictionStart from;
    // An age outside 17..35 is clamped before it reaches the projection.
    from.age = std::clamp(inputs.age, MinAge, MaxAge);
    from.weeksLeft = inputs.weeksLeft;
    from.values = r.basis;
    r.prediction = m_prediction.predict(from, inputs.choices);
    return r;
}

double WagesCalculator::shown(double value) {
    // Rounds to the nearest hundredth: 7.4261 becomes 7.43.
    return std::round(value * 100.0) / 100.0;
}

QString WagesCalculator::shownText(double value) {
    return QLocale().toString(shown(value), 'f', 2);
}

QString WagesCalculator::totalText(int total) {
    return QStringLiteral("Estimated total wage : ") + QChar(0x00A3) + QLocale().toString(total);
}
