#pragma once

#include <QString>

struct sqlite3;

// One SQLite connection. Opening sets the busy timeout (10 ms) and the empty-result pragma that
// every connection of the program uses.
class DbConnection {
public:
    DbConnection() = default;
    explicit DbConnection(const QString& path) : m_path(path) {}
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    void setPath(const QString& path) { m_path = path; }
    QString path() const { return m_path; }

    // Opens the file (SQLite creates it when missing). Returns false and keeps the reason in
    // lastError() when it cannot be opened or is not a database.
    bool open();
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Runs one or more statements; throws DbError on failure.
    void exec(const QString& sql);
    // Runs statements and reports failure as false instead of throwing.
    bool tryExec(const QString& sql);

    int changes() const;
    // Why the last open, exec or statement on this connection failed, in SQLite's words.
    // Callers that turn a failure into a result code can still say why it failed.
    QString lastError() const { return m_lastError; }
    void setLastError(const QString& message) { m_lastError = message; }
    sqlite3* handle() const { return m_db; }

private:
    QString m_path;
    sqlite3* m_db = nullptr;
    QString m_lastError;
};
