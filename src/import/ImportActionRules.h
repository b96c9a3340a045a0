#pragma once

#include "import/TImportKind.h"

#include <array>

// Which Import actions (and the two save actions that need a team) the main window enables,
// from what is known: the team number, the season number and the players in the squad list.
// The command line honours the same rules.
struct ImportActionRules {
    static ImportActionRules For(int teamNumber, int seasonNumber, int squadPlayerCount);

    // False for the kinds without an action (ikNone, ikFixtures).
    bool Enabled(TImportKind kind) const { return kinds[ImportKinds::FromNumber(kind)]; }

    std::array<bool, ImportKinds::Count> kinds{};
    bool saveMembers = false;  // ActionSaveMembers
    bool saveFinances = false; // ActionSaveFinances
};
