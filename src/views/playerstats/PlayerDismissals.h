#pragma once

#include "model/PlayerStatsFilter.h"

#include <array>

class TLRDB;

// How a player got out, and how the batsmen he bowled at got out, per competition: the data of
// the "Player Dismissals" tab. Two grouped queries over the batting lines give every count.
class PlayerDismissals {
public:
    // One row of a dismissal table. Run outs and not outs are counted for the batting table
    // only.
    struct Counts {
        int dismissals = 0; // lines out in any way (not "not out", not "did not bat")
        int bowled = 0;
        int caughtFielder = 0; // caught by a player who kept wicket for neither side
        int caughtKeeper = 0;  // caught by the home or the away wicket keeper
        int caughtBowled = 0;
        int stumped = 0;
        int lbw = 0;
        int hitWicket = 0;
        int runOut = 0;
        int other = 0; // handled the ball, obstructing the field, hit the ball twice
        int notOut = 0;
        int ducks = 0; // dismissals without a run
        bool operator==(const Counts&) const = default;
    };
    // Index: match type 1 to 7 (index 0 is unused).
    using ByGameType = std::array<Counts, 8>;

    struct Tables {
        ByGameType batting;
        ByGameType bowling;
    };

    explicit PlayerDismissals(TLRDB& db) : m_db(db) {}

    // The batting table takes the player's own lines under the batting line filters; the
    // bowling table the lines of batsmen whose bowler he was, in the matches where he has a
    // bowling line under the bowling line filters. The filter's game type is not used: every
    // competition has its row. The database must be open; throws DbError.
    Tables compute(int playerId, const PlayerStatsFilter& filter);

private:
    TLRDB& m_db;
};
