#include "import/ImportQueries.h"

#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

int ImportQueries::GetMatchType(qint64 matchId, int& type) {
    type = 0;
    DbStatement query(m_connection,
                      QStringLiteral("Select LRM_MatchType from LRMatches Where LRM_MatchID = ?"));
    query.bind(1, matchId);
    if (!query.step())
        return ResultCode::NoRow;
    type = int(query.integer(0));
    return ResultCode::Ok;
}

int ImportQueries::SquadPlayerCount(int teamId) {
    DbStatement query(m_connection,
                      QStringLiteral("Select count(*) from LRPlayers Where PLY_TeamID = ?"));
    query.bind(1, teamId);
    return query.step() ? int(query.integer(0)) : 0;
}
