#pragma once

#include <QString>

#include <vector>

class TLRDB;

// The entries of the nine choosers of the player filter panel (the "Match Stats", "Player
// Dismissals" and chart tabs) for one player. Every list starts with "All", value 0, meaning no
// restriction; the lists read from the player's lines keep the order the database returns.
struct PlayerFilterChoices {
    struct Entry {
        QString text;
        int value = 0;
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::vector<Entry>;

    enum class Positions {
        WithGroups, // "1-3" and "4-7" before the single positions (statistics tab)
        Single      // the single positions only (dismissals tab)
    };

    Entries games;       // "All", "Home" (1), "Away" (2)
    Entries pitch;       // the text is compared; values are the positions in the list
    Entries weather;     // the weather of the matches he batted in
    Entries battingOrders;
    Entries bowlingOrders;
    Entries battingPositions;
    Entries bowlingPositions;
    Entries teamOrders;
    Entries seasons;     // "All", "Current", then the seasons begun before now, newest first

    // The fixed lists, and only "All" in the lists read from the player's lines. No database.
    static PlayerFilterChoices none(Positions positions);
    // The lists for the player (0: none, as above); the seasons need the database even then.
    // Throws DbError.
    static PlayerFilterChoices forPlayer(TLRDB& db, int playerId, Positions positions);
};
