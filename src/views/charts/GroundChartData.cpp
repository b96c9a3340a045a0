/*
 * Builds the ground chart from one query over the team's home matches of one type, oldest first.
 * Each match gives a total-attendance point and one point for each of the four kinds of place, at
 * x = 0, 1, 2 and so on. Only when at least one match exists are the current capacities read. Each
 * capacity is drawn as a flat two-point line spanning the matches. The team number comes from the
 * settings.
 */
#include "views/charts/GroundChartData.h"

#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/charts/ChartDate.h"
#include "views/charts/CurrentCapacity.h"

#include <array>

namespace {

// Kept in SeriesIndex order; title indexes this array unchecked, so `series` must lie in 0 to
// Count - 1.
constexpr const char* Titles[GroundChartData::Count] = {
    "Total Attendance", "Standing",       "Uncovered",        "Covered",
    "Members",          "Total Size",     "Current Standing", "Current Uncovered",
    "Current Covered",  "Current Members"};

} // namespace

QString GroundChartData::title(int series) {
    return QLatin1String(Titles[series]);
}

ChartSeriesList GroundChartData::compute(TLRDB& db, int matchType) {
    ChartSeriesList series(Count);
    for (int i = 0; i < Count; ++i)
        series[std::size_t(i)].name = title(i);
    const int team = SettingsStore(db.connection()).integer(SettingsKeys::TeamNumber);
    DbStatement query(db.connection(),
                      QStringLiteral("select LRM_Standing, LRM_Uncovered, LRM_Covered, "
                                     "LRM_Members, LRM_Date1 from LRMatches where "
                                     "LRM_MatchType = ? and LRM_Home = ? order by LRM_Date1 asc"));
    // LRM_Home is compared with the team number, so a row counts only when the team was at home.
    query.bind(1, matchType).bind(2, team);
    int x = 0;
    QString firstLabel;
    QString lastLabel;
    while (query.step()) {
        // The order matches Standing to Members in SeriesIndex, so series[Standing + k] lands on
        // the right kind.
        const std::array<int, 4> kinds{int(query.integer(0)), int(query.integer(1)),
                                       int(query.integer(2)), int(query.integer(3))};
        lastLabel = ChartDate::label(query.integer(4));
        if (x == 0)
            firstLabel = lastLabel;
        // After the loop x equals the number of matches.
        const double at = x++;
        series[TotalAttendance].points.push_back(
            {at, double(kinds[0] + kinds[1] + kinds[2] + kinds[3]), lastLabel, std::nullopt});
        for (std::size_t k = 0; k < kinds.size(); ++k)
            series[Standing + k].points.push_back({at, double(kinds[k]), lastLabel, std::nullopt});
    }
    // Without a match the capacities are never read and every series stays empty but named.
    if (x == 0)
        return series;
    const GroundCapacity c = CurrentCapacity::read(db, team);
    const std::array<std::pair<int, int>, 5> levels{
        {{TotalSize, c.standing + c.uncovered + c.covered + c.members},
         {CurrentStanding, c.standing},
         {CurrentUncovered, c.uncovered},
         {CurrentCovered, c.covered},
         {CurrentMembers, c.members}}};
    for (const auto& [index, level] : levels) {
        // The line ends at x, one past the last point. For example, matches at 0, 1 and 2 give
        // lines from 0 to 3, labelled with the first and last match dates.
        series[std::size_t(index)].points = {{0, double(level), firstLabel, std::nullopt},
                                             {double(x), double(level), lastLabel, std::nullopt}};
    }
    return series;
}
