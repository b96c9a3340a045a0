/*
 * Counts a team's players in LRPlayers, opening a closed connection first.
 */
#include "model/TeamSquad.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

namespace TeamSquad {
int size(DbConnection& connection, int teamId) {
    // Team 0, a connection that fails to open, or no result row all give 0.
    if (teamId == 0 || (!connection.isOpen() && !connection.open()))
        return 0;
    DbStatement query(connection,
                      QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = ?"));
    query.bind(1, teamId);
    return query.step() ? int(query.integer(0)) : 0;
}
} // namespace TeamSquad
