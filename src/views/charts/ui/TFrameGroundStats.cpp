/*
 * Fills a TeamChartFrame::Setup for the "Ground Info" tab: its object name, 3D setting, the
 * game-type chooser, a 1000 ms delay, one tick box per GroundChartData series with index i, its
 * load step and the after-imports flag. compute passes the chosen value to GroundChartData.
 */
#include "views/charts/ui/TFrameGroundStats.h"

#include "views/charts/GroundChartData.h"

namespace {

TeamChartFrame::Setup setup() {
    TeamChartFrame::Setup s;
    s.objectName = "TFrameGroundStats";
    s.threeDSetting = SettingsKeys::GraphGroundInfo;
    s.chooser = TeamChartFrame::Chooser::GameType;
    s.delayMs = 1000;
    for (int i = 0; i < GroundChartData::Count; ++i)
        s.tickBoxes.push_back({GroundChartData::title(i), i});
    s.loadStep = TFrameGroundStats::LoadStep;
    s.afterMatchImports = true;
    return s;
}

} // namespace

TFrameGroundStats::TFrameGroundStats(TLRDB& db, QWidget* parent)
    : TeamChartFrame(db, setup(), parent) {}

ChartSeriesList TFrameGroundStats::compute(TLRDB& db, int chosen) {
    return GroundChartData::compute(db, chosen);
}
