#pragma once

#include "model/PlayerStatsFilter.h"
#include "views/charts/ChartSeries.h"

class TLRDB;

// The "Batting Chart" of one player: a "Runs" bar per innings and his running "Average", over
// his batting lines under the chart's filters, oldest first.
class BattingChartData {
public:
    enum SeriesIndex { Runs, Average };

    // "Batting_Graph": how the bars are coloured.
    enum BarColours { Normal = 0, Dismissal = 1, FiftiesAndHundreds = 2 };

    // Player 0 gives both series empty. With no line of the player both are hidden. The filter's
    // bowling fields are not used. Throws DbError.
    static ChartSeriesList compute(TLRDB& db, int playerId, const PlayerStatsFilter& filter,
                                   int barColours);

    // The colour of a bar by how-out code; `keeperCatch` for a catch by either wicket keeper;
    // `before` is the bar before (code 0 keeps it).
    static ChartSeries::Colour dismissalColour(int howOut, bool keeperCatch, ChartSeries::Colour before);
    static ChartSeries::Colour scoreColour(int runs);
};
