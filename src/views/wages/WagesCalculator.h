#pragma once

#include "model/TrainingPrediction.h"

class TrainingWeeksTable;

// The wages page's arithmetic in both directions: from skill levels to the wage they command,
// and from the wage a player is paid to how far into each level his skills must be to earn it.
// From either side it projects the skills forward as the training prediction does.
class WagesCalculator {
public:
    // "Base Current Level on :": where the projection starts.
    enum class Basis {
        WageContribution = 0,
        BestEstimate = 1,
        MiddleEstimate = 2,
        WorstEstimate = 3
    };

    static constexpr int MinAge = 17;
    static constexpr int MaxAge = 35;
    static constexpr int MaxSubLevel = 99;
    // The highest part of a level a sub-level estimate reaches.
    static constexpr double TopSubLevel = 0.99;

    struct Inputs {
        int salary = 0;
        int age = MinAge;
        // The chosen level of each skill; 0 when no level is chosen.
        PerSkill<int> levels{};
        bool subLevelsOn = false;
        // Percent of a level, 0 to 99.
        PerSkill<int> subLevels{};
        int weeksLeft = 0;
        PredictionChoices choices;
        Basis basis = Basis::WageContribution;
    };

    // Each skill's value as the best, middle and worst estimate of how far into its level it
    // must be for the skills to earn the salary (the others assumed at their level, half-way and
    // at the top of it). Without a search every estimate is the plain value.
    struct Estimates {
        bool searched = false;
        PerSkill<double> best{};
        PerSkill<double> middle{};
        PerSkill<double> worst{};
    };

    struct Result {
        PerSkill<double> values{};
        PerSkill<int> wages{};
        int total = 0;
        Estimates estimates;
        // Where the projection started, as shown (two decimals).
        PerSkill<double> basis{};
        PredictionResult prediction;
    };

    WagesCalculator(const TrainingWeeksTable& weeks, const SkillWages& wages)
        : m_prediction(weeks, wages, TrainingPrediction::NetFallback::None) {}

    // Level, plus sub-level / 100 when the sub-levels are on.
    static PerSkill<double> values(const Inputs& inputs);
    // What each skill adds to the wage; nothing at all for a player at the bottom of every scale.
    PerSkill<int> skillWages(const PerSkill<double>& values) const;
    // The skill wages plus the base wage.
    int total(const PerSkill<double>& values) const;

    // The least value of skill k, from x upwards in thousandths of a level, at which the total
    // reaches the salary with the other skills at `others`; never more than 0.99 into x's level.
    double subLevelFor(Skill k, PerSkill<double> others, double x, int salary) const;
    // Searches only when the salary is above 0 and above the total of the plain values.
    Estimates estimate(const PerSkill<double>& values, int salary) const;

    Result calculate(const Inputs& inputs) const;

    // A value as the estimate labels show it: two decimals.
    static double shown(double value);
    static QString shownText(double value);
    // "Estimated total wage : £1,234".
    static QString totalText(int total);

private:
    TrainingPrediction m_prediction;
};
