#pragma once

class DbConnection;

// Questions about the players of one team that the shell asks before the squad list exists.
namespace TeamSquad {
// The number of players currently in the team (PLY_TeamID).
int size(DbConnection& connection, int teamId);
} // namespace TeamSquad
