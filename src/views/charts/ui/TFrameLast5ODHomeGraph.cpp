/*
 * Sets up the "Last 5 OD" tab without a 3D box, with its own 3D setting, load step and the
 * after-imports flag. look stacks the bars, so each match shows one bar.
 */
#include "views/charts/ui/TFrameLast5ODHomeGraph.h"

#include "views/charts/LastFiveChartData.h"

namespace {

TeamChartFrame::Setup setup() {
    TeamChartFrame::Setup s;
    s.objectName = "TFrameLast5ODHomeGraph";
    s.threeDSetting = SettingsKeys::GraphLast5OD;
    s.threeDBox = false;
    s.loadStep = TFrameLast5ODHomeGraph::LoadStep;
    // The attendance is that of the matches imported, the free places follow the ground.
    s.afterMatchImports = true;
    return s;
}

} // namespace

TFrameLast5ODHomeGraph::TFrameLast5ODHomeGraph(TLRDB& db, QWidget* parent)
    : TeamChartFrame(db, setup(), parent) {}

// The chosen value is not used; LastFiveChartData takes only the database.
ChartSeriesList TFrameLast5ODHomeGraph::compute(TLRDB& db, int) {
    return LastFiveChartData::compute(db);
}

SeriesChartView::Look TFrameLast5ODHomeGraph::look() const {
    SeriesChartView::Look l;
    l.stackedBars = true;
    return l;
}
