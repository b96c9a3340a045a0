/*
 * Configures the "Members" chart with a season chooser and a 3D flag kept under GraphMembers. It
 * draws at load step 23 and again after club imports, and compute passes the chosen season to
 * TeamChartData::members.
 */
#include "views/charts/ui/TFrameMembers.h"

#include "views/charts/TeamChartData.h"

namespace {

TeamChartFrame::Setup setup() {
    TeamChartFrame::Setup s;
    s.objectName = "TFrameMembers";
    s.threeDSetting = SettingsKeys::GraphMembers;
    s.chooser = TeamChartFrame::Chooser::Season;
    s.loadStep = TFrameMembers::LoadStep;
    s.afterClubImports = true;
    return s;
}

} // namespace

TFrameMembers::TFrameMembers(TLRDB& db, QWidget* parent) : TeamChartFrame(db, setup(), parent) {}

ChartSeriesList TFrameMembers::compute(TLRDB& db, int chosen) {
    return TeamChartData::members(db, chosen);
}
