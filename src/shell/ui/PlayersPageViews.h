#pragma once

class TFramePlayers;
class TFrameTrainingPrediction;
class TLRDB;

// The Players page's detail tabs hold views of other page families: the player's match
// statistics, his dismissals, his batting and bowling charts and his training prediction. They follow the player shown in the
// tabs; the page itself knows them only as widgets.
class PlayersPageViews {
public:
    // The "Match Stats" and "Player Dismissals" tabs.
    static void attachStatistics(TFramePlayers& page, TLRDB& db);
    // The "Batting Chart" and "Bowling Chart" tabs.
    static void attachCharts(TFramePlayers& page, TLRDB& db);
    // The "Training Prediction" tab (the page takes ownership), loaded at the page's prediction
    // step of loading all data.
    static void attachPrediction(TFramePlayers& page, TFrameTrainingPrediction* prediction);
};
