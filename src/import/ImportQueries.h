#pragma once

#include <QtGlobal>

class DbConnection;

// The questions the import asks of the database besides the data access operations: whether a
// match is stored (and its type) and how many players the user's squad holds. Values are bound as
// parameters. A failing statement throws DbError.
class ImportQueries {
public:
    explicit ImportQueries(DbConnection& connection) : m_connection(connection) {}

    // The stored type of a match: 0, or 7 when the match is not stored (type 0 then).
    int GetMatchType(qint64 matchId, int& type);
    // The number of players whose team is the given team.
    int SquadPlayerCount(int teamId);

private:
    DbConnection& m_connection;
};
