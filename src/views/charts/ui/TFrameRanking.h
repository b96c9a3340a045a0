#pragma once

#include "views/charts/ui/TeamChartFrame.h"

// The "Ranking" tab of the "Team" page: the club's national and global ranks per snapshot of the
// season chosen, rank 1 at the top.
class TFrameRanking : public TeamChartFrame {
    Q_OBJECT
public:
    static constexpr int LoadStep = 24;

    explicit TFrameRanking(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int chosen) override;
    SeriesChartView::Look look() const override;
};
