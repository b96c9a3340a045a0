/*
 * Turns a training replay into the rows of the training list. build walks the replayed weeks from
 * the last back and keeps those whose season PlayerHistory::showsSeason passes. It fills each row
 * with the week's short date and one cell per skill from cellText, and the row also keeps the date
 * and level-change flags. caption and skill map a column to its heading and its skill.
 * Row::changed goes through skill, so the week column never reports a change.
 */
#include "views/players/TrainingWeekList.h"

#include "model/TrainingReplay.h"
#include "storage/DatePair.h"
#include "views/players/PlayerHistory.h"

#include <QLocale>

namespace {
// Indexed by Column, so the order must follow the enum.
const std::array<const char*, TrainingWeekList::Count> Captions = {
    "Week",        "Batting", "Concentration",  "Bowling",
    "Consistency", "Stamina", "Wicket Keeping", "Fielding"};

// The nets area of the skills trained in nets of their own.
std::optional<NetArea> ownNets(Skill skill) {
    // Concentration and Consistency have no nets area, so their cells never show a nets count.
    switch (skill) {
    case Skill::Batting:
        return NetArea::Batting;
    case Skill::Bowling:
        return NetArea::Bowling;
    case Skill::Stamina:
        return NetArea::Stamina;
    case Skill::Wicket:
        return NetArea::Wicket;
    case Skill::Fielding:
        return NetArea::Fielding;
    default:
        return std::nullopt;
    }
}

QString percentText(double percent) {
    // One decimal in the user's locale: 45.5 gives " (45.5%)", with a leading space.
    return QLatin1String(" (") + QLocale().toString(percent, 'f', 1) + QLatin1String("%)");
}
} // namespace

QString TrainingWeekList::caption(int column) {
    return column >= 0 && column < Count ? QString::fromLatin1(Captions[std::size_t(column)])
                                         : QString();
}

std::optional<Skill> TrainingWeekList::skill(int column) {
    switch (column) {
    case Batting:
        return Skill::Batting;
    case Concentration:
        return Skill::Concentration;
    case Bowling:
        return Skill::Bowling;
    case Consistency:
        return Skill::Consistency;
    case Stamina:
        return Skill::Stamina;
    case WicketKeeping:
        return Skill::Wicket;
    case Fielding:
        return Skill::Fielding;
    default:
        return std::nullopt;
    }
}

bool TrainingWeekList::Row::changed(int column) const {
    const std::optional<Skill> s = skill(column);
    return s && pop.levelChanged[*s];
}

QString TrainingWeekList::cellText(const TrainingReplayWeek& week, Skill skill,
                                   bool showRemaining) {
    const double progress = week.progressPercent[skill];
    // With remaining shown, progress 30 becomes 70; a week with no progress then gives 100, which
    // is above 0, so the cell is still filled.
    const double p = showRemaining ? 100.0 - progress : progress;
    if (const std::optional<NetArea> area = ownNets(skill)) {
        const int nets = week.nets[*area];
        // A nets count of 0 falls through to the text without a count.
        if (nets >= 1)
            return QString::number(nets) + percentText(p);
    }
    const bool mental = skill == Skill::Concentration || skill == Skill::Consistency;
    // A mental skill that changed level still gets a cell when its percentage is 0, so the change
    // is never shown as an empty cell.
    if (p > 0 || (mental && week.levelChanged[skill]))
        return QLatin1Char(' ') + percentText(p);
    return {};
}

std::vector<TrainingWeekList::Row> TrainingWeekList::build(const TrainingReplayResult& replay,
                                                           int chosenSeason, int currentSeason,
                                                           bool showRemaining) {
    std::vector<Row> rows;
    const QLocale locale;
    // Reverse iteration makes the rows run from the last entry of replay.weeks to the first.
    for (auto week = replay.weeks.rbegin(); week != replay.weeks.rend(); ++week) {
        if (!PlayerHistory::showsSeason(week->season, chosenSeason, currentSeason))
            continue;
        Row row;
        row.pop = {week->date, week->levelChanged};
        row.cells[Week] =
            locale.toString(DatePair::fromSeconds(week->date).date(), QLocale::ShortFormat);
        for (int column = Batting; column < Count; ++column)
            row.cells[std::size_t(column)] = cellText(*week, *skill(column), showRemaining);
        rows.push_back(std::move(row));
    }
    return rows;
}
