#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;
class DbConnection;

// A prepared statement with bound parameters. Values from outside (pages, the user, settings)
// are always bound, never pasted into the statement text.
//
// The statement owns its SQLite handle. When its connection is closed first, the connection
// has it finish the handle; stepping it after that is an error.
class DbStatement {
public:
    DbStatement(DbConnection& connection, const QString& sql);
    ~DbStatement();
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    DbStatement& bind(int index, const QString& value);
    DbStatement& bind(int index, qint64 value);
    DbStatement& bind(int index, int value) { return bind(index, qint64(value)); }
    DbStatement& bind(int index, double value);
    DbStatement& bindNull(int index);

    // Steps once; true while a row is available. Throws DbError on failure.
    bool step();
    // Runs a statement that returns no rows; returns the number of changed rows.
    int execute();
    void reset();

    int columnCount() const;
    int columnIndex(const QString& name) const;
    bool isNull(int column) const;
    // Whether the value is stored as an integer (no text conversion needed).
    bool isInteger(int column) const;
    QString text(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;

    // Columns by name, as the data access operations read them. A column whose text is not a
    // number reads as 0.
    QString text(const QString& column) const { return text(columnIndex(column)); }
    qint64 integer(const QString& column) const;
    double real(const QString& column) const;

private:
    friend class DbConnection;
    // Called by the connection as it closes: the handle is finished here, once.
    void finishOnClose();
    void ensureUsable() const;

    DbConnection* m_connection; // null once the connection was closed
    sqlite3_stmt* m_stmt = nullptr;
    mutable QHash<QString, int> m_columns;
};
