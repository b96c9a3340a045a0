/*
 * The bowling tab: a bowling-side frame whose compute delegates to BowlingChartData, and whose
 * adjustChoices replaces the panel's Weather entries with the player's before the choosers are
 * shown.
 */
#include "views/charts/ui/TFrameBowlingChart.h"

#include "views/charts/BowlingChartData.h"

TFrameBowlingChart::TFrameBowlingChart(TLRDB& db, QWidget* parent)
    : PlayerChartFrame(db, Side::Bowling, SettingsKeys::GraphBowlingCHart, parent) {
    setObjectName(QStringLiteral("TFrameBowlingChart"));
}

ChartSeriesList TFrameBowlingChart::compute(TLRDB& db, int playerId,
                                            const PlayerStatsFilter& filter) {
    return BowlingChartData::compute(db, playerId, filter);
}

void TFrameBowlingChart::adjustChoices(TLRDB& db, int playerId, PlayerFilterPanel& panel) {
    panel.setEntries(PlayerFilterPanel::Weather, BowlingChartData::weatherChoices(db, playerId));
}
