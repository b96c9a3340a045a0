#pragma once

#include "views/charts/ui/TeamChartFrame.h"

// The "Morale/Sponsors/Members" tab of the "Team" page: the club's morale and the sponsors'
// and members' confidence per snapshot of the season chosen, on an axis of the morale words.
class TFrameTeamMoraleChart : public TeamChartFrame {
    Q_OBJECT
public:
    static constexpr int LoadStep = 17;

    explicit TFrameTeamMoraleChart(TLRDB& db, QWidget* parent = nullptr);

protected:
    ChartSeriesList compute(TLRDB& db, int chosen) override;
    SeriesChartView::Look look() const override;
};
