#pragma once

#include "views/charts/ui/TeamChartFrame.h"

// The "Ground Info" tab of the "Team" page: the attendance of the home matches of the
// competition chosen under "Game Type :" against the ground's current capacities.
class TFrameGroundStats : public TeamChartFrame {
    Q_OBJECT
public:
    static constexpr int LoadStep = 16;

    explicit TFrameGroundStats(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int chosen) override;
};
