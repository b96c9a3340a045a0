#pragma once

#include "support/ModelDatabase.h"

// A real database holding the manager's team 9 (the setting "TeamNumber" included), with the
// rows the squad list and the detail tabs read. Players belong to team 9 unless a test says
// otherwise.
class SquadTestDatabase : public ModelDatabase {
public:
    static constexpr int Team = 9;
    static constexpr int Season = 40;

    SquadTestDatabase();
};
