#pragma once

#include "model/PlayerStatsFilter.h"
#include "views/charts/ChartSeries.h"
#include "views/common/PlayerFilterChoices.h"

class TLRDB;

// The "Bowling Chart" of one player: a "Runs" bar per bowling line, a "Wickets" marker per
// wicket standing in a column above the bar, and the running "Average" once a wicket has
// fallen, over his bowling lines under the chart's filters, oldest first.
class BowlingChartData {
public:
    enum SeriesIndex { Runs, Wickets, Average };

    // The markers of a line stand this far apart, the first this far above the bar.
    static constexpr int MarkerStep = 8;
    // Overs are stored times ten: a line of more than one over.
    static constexpr int OneOver = 10;

    // Player 0 gives the series empty. When no line is longer than one over, every series is
    // hidden. The filter's batting fields are not used. Throws DbError.
    static ChartSeriesList compute(TLRDB& db, int playerId, const PlayerStatsFilter& filter);

    // The "Weather" entries of the bowling chart: "All", then the weather of the matches he
    // bowled in. Throws DbError.
    static PlayerFilterChoices::Entries weatherChoices(TLRDB& db, int playerId);
};
