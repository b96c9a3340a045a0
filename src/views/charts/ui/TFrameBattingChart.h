#pragma once

#include "views/charts/ui/PlayerChartFrame.h"

// The "Batting Chart" tab of the Players page: the player's runs per innings as bars (coloured
// as "Batting_Graph" says) and his running average.
class TFrameBattingChart : public PlayerChartFrame {
    Q_OBJECT
public:
    // The bars' own colour when "Batting_Graph" leaves them to the chart.
    static constexpr ChartSeries::Colour RunsColour = 0x008000;

    explicit TFrameBattingChart(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int playerId, const PlayerStatsFilter& filter) override;
    SeriesChartView::Look look() const override;
};
