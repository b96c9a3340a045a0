/*
 * Configures the morale chart with a season chooser and tick boxes for the morale, sponsors and
 * members series. The value axis is labelled with the morale words. It draws at load step 17 and
 * after club imports.
 */
#include "views/charts/ui/TFrameTeamMoraleChart.h"

#include "model/Vocabulary.h"
#include "views/charts/TeamChartData.h"

namespace {

// The morale words from "desolate" (0) to "over the moon" (8); 9 and 10 are no level.
constexpr int LevelWords = 9;

TeamChartFrame::Setup setup() {
    TeamChartFrame::Setup s;
    s.objectName = "TFrameTeamMoraleChart";
    s.threeDSetting = SettingsKeys::GraphMoral;
    s.chooser = TeamChartFrame::Chooser::Season;
    // The series constants pick which entry of the list from morale() each box hides or shows.
    s.tickBoxes = {{QStringLiteral("Morale"), TeamChartData::TeamMorale},
                   {QStringLiteral("Sponsors"), TeamChartData::Sponsors},
                   {QStringLiteral("Members"), TeamChartData::MembersConfidence}};
    s.loadStep = TFrameTeamMoraleChart::LoadStep;
    s.afterClubImports = true;
    return s;
}

} // namespace

TFrameTeamMoraleChart::TFrameTeamMoraleChart(TLRDB& db, QWidget* parent)
    : TeamChartFrame(db, setup(), parent) {}

ChartSeriesList TFrameTeamMoraleChart::compute(TLRDB& db, int chosen) {
    return TeamChartData::morale(db, chosen);
}

SeriesChartView::Look TFrameTeamMoraleChart::look() const {
    SeriesChartView::Look l;
    // Entry i of valueWords is the word for code i, so codes 0 to 8 fill the list in order.
    for (int code = 0; code < LevelWords; ++code)
        l.valueWords << Vocabulary::word(Vocabulary::MoraleWords, code);
    return l;
}
