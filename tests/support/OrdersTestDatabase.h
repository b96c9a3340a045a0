#pragma once

#include "support/MatchRows.h"
#include "support/ModelDatabase.h"

// The manager's team (MatchRows::Team) with eleven players whose reporter's summary ratings are
// whole numbers worked out by hand: form and fitness at 10 and each secondary skill equal to its
// primary, so a player's batting rating is his batting level plus the team orders shift, his
// bowling rating his bowling level plus the shift and his fielding rating his fielding level
// plus the shift.
class OrdersTestDatabase : public ModelDatabase {
public:
    struct Squad {
        int id;
        const char* name;
        int batting;
        int bowling;
        int fielding;
        int bowlingType; // 3 to 8 seam, 1, 2 and 9 to 12 spin
    };
    // In this order the players are listed (ids 101 to 111).
    static const Squad Players[11];
    static constexpr int FirstId = 101;

    OrdersTestDatabase();

    // One more player of the team, with the ratings given.
    void addSquadPlayer(const Squad& player);
    // The match row with the user's team at home, and its two first innings: the user's team
    // bats in innings battingInnings (1 or 2) and bowls in the other.
    void addMatch(const MatchRows::Match& match, int battingInnings);

    MatchRows rows{lr};
};
