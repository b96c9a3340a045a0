#pragma once

#include <QString>

class DbConnection;
class Prompts;

// The data access object of the user-interface thread: one named operation per question the
// program asks of the database and one per kind of row it writes. Every operation returns one
// of the codes of ResultCode; a failing prepare or step throws DbError to the caller.
class TLRDB {
public:
    TLRDB(DbConnection& connection, Prompts& prompts);

    DbConnection& connection() { return m_connection; }
    Prompts& prompts() { return m_prompts; }

    // Closes the connection if open, then opens the database file: 0, or 4.
    int OpenDatabase();
    void CloseDatabase();

    bool DiagnosticMode = false;

protected:
    // Every operation first makes sure the connection is open.
    bool ensureOpen();

private:
    DbConnection& m_connection;
    Prompts& m_prompts;
};
