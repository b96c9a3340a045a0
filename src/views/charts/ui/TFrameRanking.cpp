/*
 * Configures the ranking chart like the other season charts, with tick boxes for the national and
 * global series. It overrides look so that values run downwards, which puts rank 1 at the top.
 */
#include "views/charts/ui/TFrameRanking.h"

#include "views/charts/TeamChartData.h"

namespace {

TeamChartFrame::Setup setup() {
    TeamChartFrame::Setup s;
    s.objectName = "TFrameRanking";
    s.threeDSetting = SettingsKeys::GraphRanking;
    s.chooser = TeamChartFrame::Chooser::Season;
    // Each box's series number is the index, in the list that ranking returns, of the series the
    // box hides or shows.
    s.tickBoxes = {{QStringLiteral("National Ranking"), TeamChartData::National},
                   {QStringLiteral("Global Ranking"), TeamChartData::Global}};
    s.loadStep = TFrameRanking::LoadStep;
    s.afterClubImports = true;
    return s;
}

} // namespace

TFrameRanking::TFrameRanking(TLRDB& db, QWidget* parent) : TeamChartFrame(db, setup(), parent) {}

ChartSeriesList TFrameRanking::compute(TLRDB& db, int chosen) {
    return TeamChartData::ranking(db, chosen);
}

SeriesChartView::Look TFrameRanking::look() const {
    SeriesChartView::Look l;
    l.valuesDownwards = true;
    return l;
}
