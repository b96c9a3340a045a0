#include "storage/DbConnection.h"

#include "storage/DbError.h"
#include "storage/DbStatement.h"

#include <sqlite3.h>

#include <utility>

DbConnection::~DbConnection() {
    close();
}

bool DbConnection::open(OpenMode mode) {
    close();
    sqlite3* db = nullptr;
    const QByteArray file = m_path.toUtf8();
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    // Names of the form "file:...?mode=ro" let another file be attached read-only; a path that
    // itself begins with "file:" is still taken as a plain name.
    if (!m_path.startsWith(QLatin1String("file:")))
        flags |= SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(file.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, m_busyTimeoutMs);
    // Opening is lazy in SQLite: reading the schema is what tells a database from another file.
    rc = sqlite3_exec(db, "PRAGMA empty_result_callbacks = ON; SELECT count(*) FROM sqlite_master;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc, DbError::isBusyCode(rc) ? inUseMessage() : QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_lastError.clear();
    m_lastErrorCode = SQLITE_OK;
    return true;
}

void DbConnection::close() {
    if (!m_db)
        return;
    // Each statement owns its handle: the connection asks it to finish rather than finishing
    // the handle behind its back, so nothing is finalized twice.
    for (DbStatement* statement : std::exchange(m_statements, {}))
        statement->finishOnClose();
    // close_v2 never fails for statements it does not know of; it defers the close instead.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void DbConnection::setBusyTimeout(int milliseconds) {
    m_busyTimeoutMs = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
}

void DbConnection::exec(const QString& sql) {
    if (!m_db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    char* message = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        QString reason = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        if (DbError::isBusyCode(rc))
            reason = inUseMessage();
        throw DbError(rc, reason);
    }
}

bool DbConnection::tryExec(const QString& sql) {
    try {
        exec(sql);
        return true;
    } catch (const DbError& e) {
        fail(e.code(), e.message());
        return false;
    }
}

int DbConnection::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

DbError DbConnection::error(int rc) {
    if (DbError::isBusyCode(rc))
        fail(rc, inUseMessage());
    else
        fail(rc, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc)));
    return DbError(rc, m_lastError);
}

QString DbConnection::inUseMessage() const {
    return QStringLiteral("The database is in use by another program: it stayed locked for more "
                          "than %1 seconds. Close the other program or wait for it to finish, "
                          "then try again.")
        .arg(QString::number(m_busyTimeoutMs / 1000.0, 'g', 3));
}

void DbConnection::fail(int rc, const QString& message) {
    m_lastErrorCode = rc;
    m_lastError = message;
}
