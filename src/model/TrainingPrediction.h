#pragma once

#include "model/Skill.h"
#include "model/SkillWages.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

class TLRDB;
class TrainingWeeksTable;

// The rows of both prediction views, top to bottom.
inline constexpr std::array<Skill, SkillCount> PredictionRows = {
    Skill::Stamina,     Skill::Batting,  Skill::Concentration, Skill::Bowling,
    Skill::Consistency, Skill::Fielding, Skill::Wicket};

// What a projection starts from: the player's age (0: no player, nothing is predicted), the
// whole weeks left in this season, each skill as level plus progress within the level, and the
// wages he is paid now (no estimate falls below them).
struct PredictionStart {
    int age = 0;
    int weeksLeft = 0;
    PerSkill<double> values{};
    int wages = 0;
};

// The manager's plan: how many weeks to look ahead and how many nets of each area.
struct PredictionChoices {
    int trainingWeeks = 0;
    PerNetArea<int> nets{};
};

// The projection: the skills now, after the chosen weeks and at the end of this season and the
// four after it, each with the wage those skills command.
struct PredictionResult {
    static constexpr int Seasons = 5;
    PerSkill<double> current{};
    int currentWage = 0;
    PerSkill<double> estimated{};
    int estimatedWage = 0;
    std::array<PerSkill<double>, Seasons> seasons{};
    std::array<int, Seasons> seasonWages{};
};

// Projects a player's trainable skills forward. A block of w weeks in an area's nets adds
// w / W levels, where W is the weeks one level takes for that training kind at the player's
// age in that block; each season ahead makes him a year older. Skills stop at 10.99 (stamina)
// and 20.99 (the others), the tops of their scales.
class TrainingPrediction {
public:
    // What happens when the weeks table gives 0 weeks for the chosen nets (three nets of batting
    // from age 24): the training prediction tries the next smaller count of nets, the wages
    // calculator predicts no gain.
    enum class NetFallback { SmallerCount, None };

    static constexpr double StaminaTop = 10.99;
    static constexpr double SkillTop = 20.99;
    // The weeks GetTrainingWeeks answers when the table has no row for a kind and age.
    static constexpr double MissingWeeks = 11.1;

    TrainingPrediction(const TrainingWeeksTable& weeks, const SkillWages& wages,
                       NetFallback fallback)
        : m_weeks(weeks), m_wages(wages), m_fallback(fallback) {}

    // Levels that `weeks` weeks of the chosen nets add to one skill when the player is
    // `seasonsOlder` seasons older than `age`.
    double gain(Skill skill, const PerNetArea<int>& nets, int age, int weeks,
                int seasonsOlder) const;
    // The values after the chosen weeks: the rest of this season at today's age, then blocks of
    // one season, a year older each.
    PerSkill<double> afterWeeks(const PredictionStart& start,
                                const PredictionChoices& choices) const;
    // The values at the end of this season and of the four seasons after it.
    std::array<PerSkill<double>, PredictionResult::Seasons>
    seasonGrid(const PredictionStart& start, const PerNetArea<int>& nets) const;
    PredictionResult predict(const PredictionStart& start, const PredictionChoices& choices) const;

    // Primary wage for batting, bowling and wicket keeping, secondary for the others.
    int skillWage(Skill skill, double value) const;
    // The seven skill wages plus the base wage, or the current wages when they are higher.
    int wageFor(const PerSkill<double>& values, int currentWages) const;

    static double capped(Skill skill, double value);
    // The TrainingKinds code the chosen nets give a skill; none when the skill is not trained.
    static std::optional<int> trainingKind(Skill skill, const PerNetArea<int>& nets);
    // Whole weeks from now to the start of the season after `season`: 0 when that start has
    // passed; when it is not stored, the current season's start plus one season, or 0 when
    // neither is known.
    static int weeksLeftInSeason(TLRDB& db, int season, const QDateTime& now);

    // "12.99 remarkable": the value cut to two decimals and the word of its whole part.
    static QString estimatedText(double value);
    // "13.00 remarkable": the value rounded to two decimals and the word of the value cut.
    static QString currentText(double value);
    // "£ 1,234".
    static QString wageText(int wage);
    // Skill captions of the prediction rows ("Stamina" ... "Wicket Keeping").
    static QString rowCaption(Skill skill);

private:
    // Weeks per level for the kind and age, as GetTrainingWeeks answers.
    double weeksPerLevel(int kind, int age) const;

    const TrainingWeeksTable& m_weeks;
    SkillWages m_wages;
    NetFallback m_fallback;
};
