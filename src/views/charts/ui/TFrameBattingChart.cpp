/*
 * The batting tab: a batting-side frame with its own 3D setting. compute reads "Batting_Graph" at
 * each draw and passes it to BattingChartData, and look gives the first series RunsColour.
 */
#include "views/charts/ui/TFrameBattingChart.h"

#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/charts/BattingChartData.h"

TFrameBattingChart::TFrameBattingChart(TLRDB& db, QWidget* parent)
    : PlayerChartFrame(db, Side::Batting, SettingsKeys::GraphBattingChart, parent) {
    setObjectName(QStringLiteral("TFrameBattingChart"));
}

ChartSeriesList TFrameBattingChart::compute(TLRDB& db, int playerId,
                                            const PlayerStatsFilter& filter) {
    // A DbError thrown here reaches draw, which then shows an empty chart.
    const int colours = SettingsStore(db.connection()).integer(SettingsKeys::Batting_Graph);
    return BattingChartData::compute(db, playerId, filter, colours);
}

SeriesChartView::Look TFrameBattingChart::look() const {
    SeriesChartView::Look l;
    l.colours = {QColor(QRgb(RunsColour))};
    return l;
}
