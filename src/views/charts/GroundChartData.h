#pragma once

#include "views/charts/ChartSeries.h"

class TLRDB;

// The "Ground Info" chart: the attendance of each home match of one competition, oldest first,
// beside the ground's current capacities drawn as level lines across the chart.
class GroundChartData {
public:
    enum SeriesIndex {
        TotalAttendance,
        Standing,
        Uncovered,
        Covered,
        Members,
        TotalSize,
        CurrentStanding,
        CurrentUncovered,
        CurrentCovered,
        CurrentMembers,
        Count
    };

    // The competition the chart starts on: one-day matches.
    static constexpr int DefaultType = 3;

    static QString title(int series);
    // Without a home match of the type every series is empty: the capacity lines run from the
    // first match to the last. Throws DbError.
    static ChartSeriesList compute(TLRDB& db, int matchType);
};
