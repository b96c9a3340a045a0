#pragma once

#include <QtGlobal>

class DbConnection;

// The question the import asks of the database besides the data access operations: how many
// players the user's squad holds. Values are bound as parameters. A failing statement throws
// DbError.
class ImportQueries {
public:
    explicit ImportQueries(DbConnection& connection) : m_connection(connection) {}

    // The number of players whose team is the given team.
    int SquadPlayerCount(int teamId);

private:
    DbConnection& m_connection;
};
