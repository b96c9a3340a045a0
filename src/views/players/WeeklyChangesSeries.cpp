/*
 * Builds the chart lines of a player's training history from its rows. rowValues reads a row into
 * one value per series. build carries forward the nine skill and form values that a row holds as
 * 0, numbers every row from 1, and adds points and a date label only for rows in the chosen
 * season. title and colour give a series its name and line colour by the same enum index, and they
 * return an empty string or 0 outside the range.
 */
#include "views/players/WeeklyChangesSeries.h"

#include "model/TrainingRow.h"
#include "storage/DatePair.h"
#include "views/players/PlayerHistory.h"

#include <QLocale>

namespace {
// Indexed by Series, so the order must follow the enum, as must the order of Colours.
const std::array<const char*, WeeklyChangesSeries::Count> Titles = {
    "RVR",     "Experience", "Batting Form",  "Bowling Form", "Stamina", "Wicket Keeping",
    "Batting", "Bowling",    "Concentration", "Consistency",  "Fielding"};

// One colour per line, in series order; the rating, hidden at first, is the black one.
constexpr std::array<std::uint32_t, WeeklyChangesSeries::Count> Colours = {
    0x000000, 0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
    0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};

// The nine values that repeat the row before when a row holds 0, in series order.
constexpr std::array<WeeklyChangesSeries::Series, 9> Carried = {
    WeeklyChangesSeries::BattingForm,   WeeklyChangesSeries::BowlingForm,
    WeeklyChangesSeries::Stamina,       WeeklyChangesSeries::WicketKeeping,
    WeeklyChangesSeries::Batting,       WeeklyChangesSeries::Bowling,
    WeeklyChangesSeries::Concentration, WeeklyChangesSeries::Consistency,
    WeeklyChangesSeries::Fielding};

// One value per series, read as stored; carrying 0s forward is left to build.
std::array<int, WeeklyChangesSeries::Count> rowValues(const TrainingRow& row) {
    using S = WeeklyChangesSeries;
    std::array<int, S::Count> v{};
    v[S::RVR] = row.rating;
    v[S::Experience] = row.experience;
    v[S::BattingForm] = row.battingForm;
    v[S::BowlingForm] = row.bowlingForm;
    v[S::Stamina] = row.levels[Skill::Stamina];
    v[S::WicketKeeping] = row.levels[Skill::Wicket];
    v[S::Batting] = row.levels[Skill::Batting];
    v[S::Bowling] = row.levels[Skill::Bowling];
    v[S::Concentration] = row.levels[Skill::Concentration];
    v[S::Consistency] = row.levels[Skill::Consistency];
    v[S::Fielding] = row.levels[Skill::Fielding];
    return v;
}
} // namespace

QString WeeklyChangesSeries::title(int series) {
    return series >= 0 && series < Count ? QString::fromLatin1(Titles[std::size_t(series)])
                                         : QString();
}

std::uint32_t WeeklyChangesSeries::colour(int series) {
    return series >= 0 && series < Count ? Colours[std::size_t(series)] : 0;
}

WeeklyChangesSeries WeeklyChangesSeries::build(const std::vector<TrainingRow>& rows,
                                               int chosenSeason, int currentSeason) {
    WeeklyChangesSeries chart;
    std::array<int, Count> before{};
    const QLocale locale;
    int number = 0;
    for (const TrainingRow& row : rows) {
        // The number also advances for rows that are not shown, so a shown row keeps its place
        // among all rows and the x axis has gaps where seasons are left out.
        ++number;
        std::array<int, Count> values = rowValues(row);
        for (Series s : Carried) {
            // Only a positive earlier value is carried: batting 5, then 0, then 0 plots 5 three
            // times, since before holds the carried 5; a 0 in the first row stays 0.
            if (values[s] == 0 && before[s] > 0)
                values[s] = before[s];
        }
        // before is set ahead of the season test, so values carry across rows that are not shown.
        before = values;
        if (!PlayerHistory::showsSeason(row.season, chosenSeason, currentSeason))
            continue;
        for (int s = 0; s < Count; ++s)
            chart.points[std::size_t(s)].append(QPointF(number, values[std::size_t(s)]));
        // The label's x equals the points' x, so each date sits under its row's points.
        chart.labels.push_back(
            {double(number),
             locale.toString(DatePair::fromSeconds(row.date).date(), QLocale::ShortFormat)});
    }
    return chart;
}
