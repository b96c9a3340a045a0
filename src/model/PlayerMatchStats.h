#pragma once

#include "model/PlayerMatchFigures.h"
#include "model/PlayerStatsFilter.h"

#include <array>
#include <unordered_map>
#include <vector>

class TLRDB;

// Players' career figures from the stored scorecards (LRMatchBat, LRMatchBowl, LRMatches,
// LRMatchReporter) under a set of match filters. A handful of grouped queries serve any number
// of players at once: one for the batting lines, one for catches and stumpings, one reading the
// bowling lines in match order, one each for captaincies and man-of-the-match awards. The
// figures are those of the per-player counting the views documented: the same rules for
// averages, best figures and ten-wicket matches, the same filters and the same zeros.
//
// The database must be open; a failing query throws DbError.
class PlayerMatchStats {
public:
    // Index 0: every match type but unknown (0); 1 to 7: that match type.
    using ByGameType = std::array<PlayerMatchFigures, 8>;

    explicit PlayerMatchStats(TLRDB& db) : m_db(db) {}

    // Each player's figures under the filter; players without a line get zeros.
    std::unordered_map<int, PlayerMatchFigures> forPlayers(const std::vector<int>& players,
                                                           const PlayerStatsFilter& filter);
    PlayerMatchFigures forPlayer(int player, const PlayerStatsFilter& filter);
    // One player's figures for every match type at once; the filter's game type is not used.
    ByGameType byGameType(int player, const PlayerStatsFilter& filter);

private:
    TLRDB& m_db;
};
