#pragma once

#include <array>

// A line-up the manager keeps as the default of one match type: per batting position the
// player (by id, so that a player who has left the squad is recognised), his orders and roles,
// and the bowling plan of the type (spells for one-day types, priority and limits for
// first-class types); the team orders and the bowling plan preset belong to the whole line-up.
struct SavedLineUp {
    static constexpr int Rows = 11;
    static constexpr int Spells = 5;

    struct Row {
        int player = 0;        // PLY_ID; 0 no player
        int battingOrders = 0; // an OrderWords code; 0 none chosen
        int bowlingOrders = 0;
        bool captain = false;
        bool wicket = false;
        std::array<bool, Spells> spells{};
        int priority = -1; // entry of the priority list: 0 "-", 1 to 10; -1 none chosen
        int maxOvers = 1;
        int minOvers = 1;
        int maxRunRate = 1;

        bool operator==(const Row&) const = default;
    };

    std::array<Row, Rows> rows{};
    int teamOrders = 0; // a TeamOrderWords code; 0 none chosen
    int preset = 0;     // index of the bowling plan preset

    bool operator==(const SavedLineUp&) const = default;
};
