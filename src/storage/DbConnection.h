#pragma once

#include <QString>

#include <unordered_set>

struct sqlite3;
class DbError;
class DbStatement;

// One SQLite connection. Opening sets the busy timeout and the empty-result pragma that every
// connection of the program uses.
//
// The connection knows the statements prepared on it, so that closing it can finish them; each
// statement keeps the ownership of its SQLite handle and is only told that it was finished.
class DbConnection {
public:
    // How long a statement waits for a lock that another connection (the message service
    // thread, or another program) holds, before it fails as "in use". A few seconds lets
    // ordinary writers take turns; a longer wait means something holds the file for good.
    static constexpr int DefaultBusyTimeoutMs = 5000;

    enum class OpenMode {
        CreateIfMissing, // the program's own database: the first start makes the file
        ExistingOnly,    // a file named by the user: a missing file is an error, nothing is made
    };

    DbConnection() = default;
    explicit DbConnection(const QString& path) : m_path(path) {}
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    void setPath(const QString& path) { m_path = path; }
    QString path() const { return m_path; }

    // Opens the file. Returns false and keeps the reason in lastError() when it cannot be
    // opened or is not a database (lastErrorCode() then tells a lock from other failures).
    bool open(OpenMode mode = OpenMode::CreateIfMissing);
    // Finishes every statement still open on the connection, then closes it.
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Takes effect at once on an open connection and at every later open.
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const { return m_busyTimeoutMs; }

    // Runs one or more statements; throws DbError on failure.
    void exec(const QString& sql);
    // Runs statements and reports failure as false instead of throwing.
    bool tryExec(const QString& sql);

    int changes() const;
    // Why the last open, exec or statement on this connection failed, in SQLite's words.
    // Callers that turn a failure into a result code can still say why it failed.
    QString lastError() const { return m_lastError; }
    void setLastError(const QString& message) { m_lastError = message; }
    int lastErrorCode() const { return m_lastErrorCode; }
    sqlite3* handle() const { return m_db; }

    // The error for a failed SQLite call on this connection. A lock held past the busy timeout
    // is told as the database being in use by another program; anything else carries SQLite's
    // own message.
    // The message is also kept as lastError() for callers that report a failure as a code.
    DbError error(int rc);
    // The text of that "in use" error.
    QString inUseMessage() const;

private:
    friend class DbStatement;
    void attach(DbStatement* statement) { m_statements.insert(statement); }
    void detach(DbStatement* statement) { m_statements.erase(statement); }
    void fail(int rc, const QString& message);

    QString m_path;
    sqlite3* m_db = nullptr;
    QString m_lastError;
    int m_lastErrorCode = 0;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    std::unordered_set<DbStatement*> m_statements;
};
