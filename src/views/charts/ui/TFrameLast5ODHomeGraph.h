#pragma once

#include "views/charts/ui/TeamChartFrame.h"

// The "Last 5 OD" tab of the "Team" page: the attendance and the free places of the five
// newest home one-day matches, stacked per match; "3D" is an item of its context menu.
class TFrameLast5ODHomeGraph : public TeamChartFrame {
    Q_OBJECT
public:
    static constexpr int LoadStep = 28;

    explicit TFrameLast5ODHomeGraph(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int chosen) override;
    SeriesChartView::Look look() const override;
};
