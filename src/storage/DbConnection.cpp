#include "storage/DbConnection.h"

#include "storage/DbError.h"
#include "storage/DbStatement.h"

#include <sqlite3.h>

DbConnection::~DbConnection() {
    close();
}

bool DbConnection::open() {
    close();
    sqlite3* db = nullptr;
    const QByteArray file = m_path.toUtf8();
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        m_lastError = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 10);
    // Opening is lazy in SQLite: reading the schema is what tells a database from another file.
    rc = sqlite3_exec(db, "PRAGMA empty_result_callbacks = ON; SELECT count(*) FROM sqlite_master;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_lastError.clear();
    return true;
}

void DbConnection::close() {
    if (m_db) {
        // Finishing statements still open on the connection lets the close succeed.
        sqlite3_stmt* stmt = nullptr;
        while ((stmt = sqlite3_next_stmt(m_db, nullptr)) != nullptr)
            sqlite3_finalize(stmt);
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

void DbConnection::exec(const QString& sql) {
    if (!m_db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    char* error = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DbError(rc, message);
    }
}

bool DbConnection::tryExec(const QString& sql) {
    try {
        exec(sql);
        return true;
    } catch (const DbError& e) {
        m_lastError = e.message();
        return false;
    }
}

int DbConnection::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}
