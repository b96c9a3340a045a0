#pragma once

#include <QString>

// The match filters of a player's statistics. Every value 0 (or an empty pitch) means no
// restriction; the others are the codes the database stores.
struct PlayerStatsFilter {
    // Batting position groups of the statistics view.
    static constexpr int TopOrder = 99;     // positions 1 to 3
    static constexpr int MiddleOrder = 100; // positions 4 to 7

    int gameType = 0;      // a MatchTypeNames code; 0 every type except unknown (0)
    int season = 0;        // a season number; not applied when its start or the next is unknown
    int weather = 0;       // a WeatherWords code (day 1)
    int teamOrders = 0;    // a TeamOrderWords code
    QString pitch;         // compared with LRM_Pitch
    int games = 0;         // 1 the manager's home matches, 2 his away matches
    int bowlingOrders = 0; // an OrderWords code of the bowling lines
    int battingOrders = 0; // an OrderWords code of the batting lines
    // Only the statistics and dismissal views narrow by position.
    int battingPosition = 0; // a position, or TopOrder / MiddleOrder
    int bowlingPosition = 0;

    bool operator==(const PlayerStatsFilter&) const = default;
};
