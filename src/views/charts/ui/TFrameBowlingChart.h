#pragma once

#include "views/charts/ui/PlayerChartFrame.h"

// The "Bowling Chart" tab of the Players page: the runs the player conceded per line as bars,
// a marker per wicket above each bar, and his running bowling average.
class TFrameBowlingChart : public PlayerChartFrame {
    Q_OBJECT
public:
    explicit TFrameBowlingChart(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int playerId, const PlayerStatsFilter& filter) override;
    // Its "Weather" lists the weather of the matches he bowled in.
    void adjustChoices(TLRDB& db, int playerId, PlayerFilterPanel& panel) override;
};
