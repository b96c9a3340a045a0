/*
 * Builds the last-five chart from the newest one-day home matches, up to Matches of them. The
 * query runs newest first and gives each row x from Matches downward. Each row gives attendance
 * and clamped free places for each kind. The points are then reversed so they run oldest first.
 * Capacity is read lazily on the first row, so with no match the database lookup is skipped.
 */
#include "views/charts/LastFiveChartData.h"

#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/charts/ChartDate.h"
#include "views/charts/CurrentCapacity.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* Titles[LastFiveChartData::Count] = {
    "Standing",      "Uncovered",      "Covered",      "Members",
    "Standing Free", "Uncovered Free", "Covered Free", "Members Free"};

// The match type queried, the same value as GroundChartData::DefaultType.
constexpr int OneDay = 3;

} // namespace

QString LastFiveChartData::title(int series) {
    return QLatin1String(Titles[series]);
}

ChartSeriesList LastFiveChartData::compute(TLRDB& db) {
    ChartSeriesList series(Count);
    for (int i = 0; i < Count; ++i) {
        series[std::size_t(i)].name = title(i);
        series[std::size_t(i)].style = ChartSeries::Style::Bar;
    }
    const int team = SettingsStore(db.connection()).integer(SettingsKeys::TeamNumber);
    DbStatement query(db.connection(),
                      QStringLiteral("select LRM_Standing, LRM_Uncovered, LRM_Covered, "
                                     "LRM_Members, LRM_Date1 from LRMatches where "
                                     "LRM_MatchType = ? and LRM_Home = ? "
                                     "order by LRM_Date1 desc limit ?"));
    query.bind(1, OneDay).bind(2, team).bind(3, Matches);
    std::array<int, 4> capacity{};
    bool capacityRead = false;
    // Newest at x = Matches. With fewer matches the x values stop early; for example, three
    // matches sit at 3, 4 and 5 after the reverse.
    int x = Matches;
    while (query.step()) {
        // Read at most once, and only when a match exists.
        if (!capacityRead) {
            const GroundCapacity c = CurrentCapacity::read(db, team);
            capacity = {c.standing, c.uncovered, c.covered, c.members};
            capacityRead = true;
        }
        const QString label = ChartDate::label(query.integer(4));
        for (std::size_t k = 0; k < capacity.size(); ++k) {
            // Column k, capacity[k] and series Standing + k and StandingFree + k all follow the
            // same order of kinds.
            const int attendance = int(query.integer(int(k)));
            // For example, a capacity of 1000 against an attendance of 1200 gives 0 free places.
            const int free = std::max(0, capacity[k] - attendance);
            series[Standing + k].points.push_back(
                {double(x), double(attendance), label, std::nullopt});
            series[StandingFree + k].points.push_back(
                {double(x), double(free), label, std::nullopt});
        }
        --x;
    }
    // Oldest first, as every other chart lists its points.
    for (ChartSeries& s : series)
        std::reverse(s.points.begin(), s.points.end());
    return series;
}
