#pragma once

#include "storage/TLRDB.h"

#include <QString>

// The start sub-values of a player: how far into their levels his seven skills were when his
// weekly rows begin, in percent of a level.
class PlayerStartValues {
public:
    // Held to 0 to 99.
    static int clamp(int value);
    // The stored values; all 0 when the player has none.
    static PlayerStart load(TLRDB& db, int player);
    // Saves every value into its own column, in one transaction. Returns an empty text, or why
    // nothing was saved.
    static QString save(TLRDB& db, int player, const PlayerStart& start);
};
