/*
 * Wraps a prepared SQLite statement. The constructor prepares the text on an open connection and
 * registers the statement with it; the bind calls fill parameters, step and execute run it, and
 * the column readers convert the current row. The connection and the statement share one link: the
 * statement attaches itself after a successful prepare and detaches in its destructor. A closing
 * connection calls finishOnClose, which finalizes the handle and clears the link, so a later step
 * throws instead of touching a closed database. Reads by column name go through a lower-cased
 * name-to-index map that is built on the first lookup.
 */
#include "storage/DbStatement.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"

#include <sqlite3.h>

// Preparing on a closed connection would hand SQLite the null handle, so it is refused first with
// a misuse error.
DbStatement::DbStatement(DbConnection& connection, const QString& sql) : m_connection(&connection) {
    if (!connection.isOpen())
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(connection.handle(), text.constData(), int(text.size()),
                                      &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor never runs when a constructor throws, so any handle the failed prepare
        // left must be released here; finalizing a null handle does nothing.
        sqlite3_finalize(m_stmt);
        throw connection.error(rc);
    }
    // Attached only after a successful prepare, so the connection never holds a statement whose
    // constructor failed.
    connection.attach(this);
}

DbStatement::~DbStatement() {
    if (m_connection)
        m_connection->detach(this);
    sqlite3_finalize(m_stmt);
}

// Clearing m_stmt turns the destructor's finalize into a no-op, so the handle is finished only
// once. Clearing m_connection makes ensureUsable throw and skips the destructor's detach.
void DbStatement::finishOnClose() {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_connection = nullptr;
}

void DbStatement::ensureUsable() const {
    if (!m_connection)
        throw DbError(SQLITE_MISUSE,
                      QStringLiteral("The database was closed while a statement on it was in use"));
}

DbStatement& DbStatement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is a local that
    // is gone when this returns.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

DbStatement& DbStatement::bind(int index, qint64 value) {
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

DbStatement& DbStatement::bind(int index, double value) {
    sqlite3_bind_double(m_stmt, index, value);
    return *this;
}

DbStatement& DbStatement::bindNull(int index) {
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool DbStatement::step() {
    ensureUsable();
    if (!m_stmt)
        return false; // text without a statement (blank or a comment)
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other code, such as busy or constraint, becomes a DbError through the connection, which
    // also keeps it as lastError().
    throw m_connection->error(rc);
}

int DbStatement::execute() {
    while (step()) {
    }
    // The count comes from the connection's changes(), so it is the row count of the last change
    // made on that connection.
    return m_connection->changes();
}

void DbStatement::reset() {
    sqlite3_reset(m_stmt);
    // Clearing the bindings as well means that a parameter not bound again before the next run is
    // NULL, not its old value.
    sqlite3_clear_bindings(m_stmt);
}

int DbStatement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

int DbStatement::columnIndex(const QString& name) const {
    if (m_columns.isEmpty()) {
        const int count = columnCount();
        for (int i = 0; i < count; ++i)
            m_columns.insert(QString::fromUtf8(sqlite3_column_name(m_stmt, i)).toLower(), i);
    }
    // SQLite compares column names without regard to case; so does the lookup.
    return m_columns.value(name.toLower(), -1);
}

bool DbStatement::isNull(int column) const {
    // A failed name lookup gives -1, which counts as NULL here, so an unknown column reads like an
    // empty value.
    return column < 0 || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool DbStatement::isInteger(int column) const {
    return column >= 0 && sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER;
}

QString DbStatement::text(int column) const {
    if (column < 0)
        return {};
    // The text is fetched before its byte count, so the count measures the UTF-8 form that the
    // text call produced. A NULL value gives a null QString.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? QString::fromUtf8(data, size) : QString();
}

qint64 DbStatement::integer(int column) const {
    if (column < 0)
        return 0;
    return sqlite3_column_int64(m_stmt, column);
}

double DbStatement::real(int column) const {
    if (column < 0)
        return 0.0;
    return sqlite3_column_double(m_stmt, column);
}

qint64 DbStatement::integer(const QString& column) const {
    const int index = columnIndex(column);
    if (isNull(index))
        return 0;
    if (sqlite3_column_type(m_stmt, index) == SQLITE_INTEGER)
        return integer(index);
    // Text that is not a whole number reads as 0, as the stored text form is converted.
    bool ok = false;
    // Example: " 42 " trims to 42, while "4.5" or "abc" fails toLongLong and gives 0.
    const qint64 value = text(index).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

double DbStatement::real(const QString& column) const {
    const int index = columnIndex(column);
    if (isNull(index))
        return 0.0;
    const int type = sqlite3_column_type(m_stmt, index);
    // SQLite converts integers and reals itself. Only other stored types go through the trimmed
    // text parse, so "2.5 " gives 2.5 and "n/a" gives 0.0.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return real(index);
    bool ok = false;
    const double value = text(index).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}
