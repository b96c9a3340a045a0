#pragma once

#include "views/charts/ChartSeries.h"

class TLRDB;

// The "Last 5 OD" chart: for each of the five newest home one-day matches, the attendance of
// each kind of place and the places of that kind left free at the ground's current capacities,
// drawn as stacked bars. The newest match stands at x = 5, the one before at 4, and so on.
class LastFiveChartData {
public:
    enum SeriesIndex {
        Standing,
        Uncovered,
        Covered,
        Members,
        StandingFree,
        UncoveredFree,
        CoveredFree,
        MembersFree,
        Count
    };
    static constexpr int Matches = 5;

    static QString title(int series);
    // A kind more full than its current capacity (the ground was larger then) leaves 0 free
    // places rather than a bar below the axis. Throws DbError.
    static ChartSeriesList compute(TLRDB& db);
};
