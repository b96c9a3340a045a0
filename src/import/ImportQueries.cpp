/*
 * Counts the players on one team with a single query, binding the team id as a parameter.
 */
#include "import/ImportQueries.h"

#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

int ImportQueries::SquadPlayerCount(int teamId) {
    DbStatement query(m_connection,
                      QStringLiteral("Select count(*) from LRPlayers Where PLY_TeamID = ?"));
    query.bind(1, teamId);
    return query.step() ? int(query.integer(0)) : 0;
}
