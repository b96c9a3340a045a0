/*
 * Builds the views for the Players page's detail tabs and registers each with the page together
 * with a lambda that passes a player id to that view's own display method. The statistics and
 * chart views are made here from the database; the prediction view is made by the caller.
 */
#include "shell/ui/PlayersPageViews.h"

#include "views/charts/ui/TFrameBattingChart.h"
#include "views/charts/ui/TFrameBowlingChart.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/playerstats/ui/TFramePlayerDismissal.h"
#include "views/playerstats/ui/TFramePlayerStats.h"
#include "views/prediction/ui/TFrameTrainingPrediction.h"

void PlayersPageViews::attachStatistics(TFramePlayers& page, TLRDB& db) {
    // Each lambda captures the raw view pointer, so it stays usable only while that view exists.
    auto* stats = new TFramePlayerStats(db);
    page.setTabView(TFramePlayerDetails::MatchStats, stats,
                    [stats](int playerId) { stats->ShowPlayerStats(playerId); });
    auto* dismissals = new TFramePlayerDismissal(db);
    page.setTabView(TFramePlayerDetails::PlayerDismissals, dismissals,
                    [dismissals](int playerId) { dismissals->ShowPlayerDismissals(playerId); });
}

void PlayersPageViews::attachCharts(TFramePlayers& page, TLRDB& db) {
    auto* batting = new TFrameBattingChart(db);
    page.setTabView(TFramePlayerDetails::BattingChart, batting,
                    [batting](int playerId) { batting->ShowPlayerCharts(playerId); });
    auto* bowling = new TFrameBowlingChart(db);
    page.setTabView(TFramePlayerDetails::BowlingChart, bowling,
                    [bowling](int playerId) { bowling->ShowPlayerCharts(playerId); });
}

// Unlike the other tabs, the prediction view also gets a load callback, separate from the
// per-player call, which only stores the id.
void PlayersPageViews::attachPrediction(TFramePlayers& page, TFrameTrainingPrediction* prediction) {
    page.setTabView(TFramePlayerDetails::TrainingPrediction, prediction,
                    [prediction](int playerId) { prediction->setPlayerId(playerId); });
    page.setPredictionLoad([prediction] { prediction->load(); });
}
