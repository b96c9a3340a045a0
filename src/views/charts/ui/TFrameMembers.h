#pragma once

#include "views/charts/ui/TeamChartFrame.h"

// The "Members" tab of the "Team" page: the club's members per snapshot of the season chosen.
class TFrameMembers : public TeamChartFrame {
    Q_OBJECT
public:
    static constexpr int LoadStep = 23;

    explicit TFrameMembers(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int chosen) override;
};
