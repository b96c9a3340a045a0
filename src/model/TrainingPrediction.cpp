/*
 * Projects skill values forward from a start point and the manager's nets. trainingKind maps the
 * nets to a training-kind code per skill. gain turns a block of weeks into levels through the
 * weeks table, at the player's age during that block. afterWeeks and seasonGrid add such blocks
 * season by season and cap each skill after every block. predict gathers both projections with
 * their wages, and the static helpers give the weeks left in the season and the texts the views
 * show.
 */
#include "model/TrainingPrediction.h"

#include "model/TrainingWeeksTable.h"
#include "model/Vocabulary.h"
#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 SecondsPerDay = 86400;
constexpr int DaysPerWeek = 7;
// Sub-level values are sums of binary fractions (7 + 29 / 100 is a hair below 7.29); the cut to
// two decimals must not lose a hundredth to that.
constexpr double CutTolerance = 1e-9;

// The single-area skills: their nets area, the most nets the area offers and the kind of one,
// two and three nets.
struct AreaKinds {
    NetArea area;
    int maxNets;
    std::array<int, 3> kinds;
};

// For the areas limited to two nets the third kind only repeats the second, since chosenNets never
// goes past two.
std::optional<AreaKinds> areaKinds(Skill skill) {
    switch (skill) {
    case Skill::Stamina:
        return AreaKinds{NetArea::Stamina, 2, {7, 8, 8}};
    case Skill::Batting:
        return AreaKinds{NetArea::Batting, 3, {0, 1, 2}};
    case Skill::Bowling:
        return AreaKinds{NetArea::Bowling, 3, {0, 1, 2}};
    case Skill::Fielding:
        return AreaKinds{NetArea::Fielding, 2, {5, 6, 6}};
    case Skill::Wicket:
        return AreaKinds{NetArea::Wicket, 2, {3, 4, 4}};
    default:
        return std::nullopt;
    }
}

// Concentration trains with batting, consistency with bowling; fielding and wicket nets train
// both. Unlike the replay of past weeks, fielding and wicket nets together count as the
// combined kind of the skill's own area and fielding.
struct MentalKinds {
    int all, withField, withWicket, fieldAndWicket, fieldOrWicket, mainAlone;
};
constexpr MentalKinds ConcentrationKinds{15, 12, 14, 12, 11, 9};
constexpr MentalKinds ConsistencyKinds{16, 13, 14, 13, 11, 10};

// The tests run from the widest combination down, so the main area with both fielding and wicket
// takes the all kind before any pair is tried.
std::optional<int> mentalKind(bool main, bool field, bool wicket, const MentalKinds& k) {
    if (main && field && wicket)
        return k.all;
    if (main && field)
        return k.withField;
    if (main && wicket)
        return k.withWicket;
    if (field && wicket)
        return k.fieldAndWicket;
    if (field || wicket)
        return k.fieldOrWicket;
    if (main)
        return k.mainAlone;
    return std::nullopt;
}

// Counts outside 0..maxNets are clamped: five stamina nets count as two, and a negative count
// counts as none.
int chosenNets(const PerNetArea<int>& nets, const AreaKinds& a) {
    return std::clamp(nets[a.area], 0, a.maxNets);
}

// Two decimals with the current locale's separator, then the skill word of the given level.
QString withWord(double shown, int level) {
    return QLocale().toString(shown, 'f', 2) + QLatin1Char(' ') +
           Vocabulary::word(Vocabulary::SkillWords, level);
}
} // namespace

std::optional<int> TrainingPrediction::trainingKind(Skill skill, const PerNetArea<int>& nets) {
    if (const std::optional<AreaKinds> a = areaKinds(skill)) {
        const int count = chosenNets(nets, *a);
        if (count == 0)
            return std::nullopt;
        // Example: two batting nets pick kinds[1], which is 1.
        return a->kinds[std::size_t(count - 1)];
    }
    // The mental skills depend only on whether each area has any nets, not on how many.
    const bool field = nets[NetArea::Fielding] > 0;
    const bool wicket = nets[NetArea::Wicket] > 0;
    if (skill == Skill::Concentration)
        return mentalKind(nets[NetArea::Batting] > 0, field, wicket, ConcentrationKinds);
    return mentalKind(nets[NetArea::Bowling] > 0, field, wicket, ConsistencyKinds);
}

double TrainingPrediction::weeksPerLevel(int kind, int age) const {
    return m_weeks.weeks(kind, age).value_or(MissingWeeks);
}

double TrainingPrediction::gain(Skill skill, const PerNetArea<int>& nets, int age, int weeks,
                                int seasonsOlder) const {
    // No player (age 0) or no weeks means no gain.
    if (age <= 0 || weeks <= 0)
        return 0.0;
    const int ageThen = age + seasonsOlder;
    const std::optional<AreaKinds> a = areaKinds(skill);
    if (!a) {
        const std::optional<int> kind = trainingKind(skill, nets);
        // A kind with no table row for that age still trains, at MissingWeeks weeks per level.
        const double w = kind ? weeksPerLevel(*kind, ageThen) : 0.0;
        // A level that takes no weeks is not trainable at that age: no gain, not a division
        // by zero.
        return w > 0 ? weeks / w : 0.0;
    }
    // With SmallerCount, three batting nets whose weeks read 0 try two nets, then one; with None
    // only the chosen count is tried.
    for (int count = chosenNets(nets, *a); count >= 1; --count) {
        const double w = weeksPerLevel(a->kinds[std::size_t(count - 1)], ageThen);
        // Example: 10 weeks at 4 weeks per level give 2.5 levels.
        if (w > 0)
            return weeks / w;
        if (m_fallback == NetFallback::None)
            break;
    }
    return 0.0;
}

double TrainingPrediction::capped(Skill skill, double value) {
    return std::min(value, skill == Skill::Stamina ? StaminaTop : SkillTop);
}

PerSkill<double> TrainingPrediction::afterWeeks(const PredictionStart& start,
                                                const PredictionChoices& choices) const {
    PerSkill<double> values = start.values;
    // Example: 20 chosen weeks with 6 left in the season give 6 weeks at today's age, then 14 in
    // blocks of at most WeeksInSeason, each block a year older.
    const int thisSeason = std::min(choices.trainingWeeks, start.weeksLeft);
    for (Skill s : AllSkills)
        values[s] = capped(s, values[s] + gain(s, choices.nets, start.age, thisSeason, 0));
    int remaining = choices.trainingWeeks - thisSeason;
    for (int older = 1; remaining > 0; ++older) {
        const int block = std::min(remaining, Vocabulary::WeeksInSeason);
        for (Skill s : AllSkills)
            values[s] = capped(s, values[s] + gain(s, choices.nets, start.age, block, older));
        remaining -= block;
    }
    return values;
}

std::array<PerSkill<double>, PredictionResult::Seasons>
TrainingPrediction::seasonGrid(const PredictionStart& start, const PerNetArea<int>& nets) const {
    std::array<PerSkill<double>, PredictionResult::Seasons> grid{};
    PerSkill<double> values = start.values;
    for (int season = 0; season < PredictionResult::Seasons; ++season) {
        // Season 0 adds only the weeks left; each later column adds a full season at one more
        // year, on top of the previous column.
        const int weeks = season == 0 ? start.weeksLeft : Vocabulary::WeeksInSeason;
        for (Skill s : AllSkills)
            values[s] = capped(s, values[s] + gain(s, nets, start.age, weeks, season));
        grid[std::size_t(season)] = values;
    }
    return grid;
}

int TrainingPrediction::skillWage(Skill skill, double value) const {
    return m_wages.skillWage(skill, value);
}

int TrainingPrediction::wageFor(const PerSkill<double>& values, int currentWages) const {
    return m_wages.totalWage(values, currentWages);
}

PredictionResult TrainingPrediction::predict(const PredictionStart& start,
                                             const PredictionChoices& choices) const {
    PredictionResult r;
    r.current = start.values;
    r.currentWage = wageFor(r.current, start.wages);
    r.estimated = afterWeeks(start, choices);
    r.estimatedWage = wageFor(r.estimated, start.wages);
    r.seasons = seasonGrid(start, choices.nets);
    for (int s = 0; s < PredictionResult::Seasons; ++s)
        r.seasonWages[std::size_t(s)] = wageFor(r.seasons[std::size_t(s)], start.wages);
    return r;
}

int TrainingPrediction::weeksLeftInSeason(TLRDB& db, int season, const QDateTime& now) {
    QDateTime next;
    if (db.GetSeasonStart(season + 1, next) != ResultCode::Ok) {
        // Seasons follow each other every WeeksInSeason weeks; without the next start the
        // current one tells where it will be.
        QDateTime current;
        if (db.GetSeasonStart(season, current) != ResultCode::Ok)
            return 0;
        next = current.addDays(qint64(Vocabulary::WeeksInSeason) * DaysPerWeek);
    }
    // Wall-clock seconds on both sides, so a change of summer time does not shift a day.
    const qint64 seconds = DatePair::toSeconds(next) - DatePair::toSeconds(now);
    if (seconds <= 0)
        return 0;
    // Seconds are cut to whole days and then to whole weeks: 20 days and 5 hours give 2 weeks.
    return int(seconds / SecondsPerDay / DaysPerWeek);
}

QString TrainingPrediction::estimatedText(double value) {
    // Example: 12.999 gives 1299.9, which is cut to 12.99 and shown with the word of 12. For 7.29
    // the tolerance makes the cut reach 729 and not 728.
    const double hundredths = std::trunc(value * 100.0 + CutTolerance);
    const double shown = hundredths / 100.0;
    return withWord(shown, int(std::trunc(shown)));
}

QString TrainingPrediction::currentText(double value) {
    // Example: 12.999 rounds to 13.00 but takes the word of 12, the level it has actually reached.
    return withWord(std::round(value * 100.0) / 100.0, int(std::trunc(value)));
}

QString TrainingPrediction::wageText(int wage) {
    return QChar(0x00A3) + QLatin1Char(' ') + QLocale().toString(wage);
}

QString TrainingPrediction::rowCaption(Skill skill) {
    switch (skill) {
    case Skill::Stamina:
        return QStringLiteral("Stamina");
    case Skill::Batting:
        return QStringLiteral("Batting");
    case Skill::Concentration:
        return QStringLiteral("Concentration");
    case Skill::Bowling:
        return QStringLiteral("Bowling");
    case Skill::Consistency:
        return QStringLiteral("Consistency");
    case Skill::Fielding:
        return QStringLiteral("Fielding");
    case Skill::Wicket:
        return QStringLiteral("Wicket Keeping");
    }
    // Reached only for a value outside the enumeration; the caption is then empty.
    return {};
}
