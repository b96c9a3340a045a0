#pragma once

#include <QString>
#include <QStringList>

class DbConnection;

// What a database made again from its page archive takes over from the database it is made
// from, which is attached to its connection read-only as "old". Pages make most rows; what the
// user typed, chose or set is in no page, and rows stored before the archive began have no page
// to be read from.
class RebuildCarryOver {
public:
    explicit RebuildCarryOver(DbConnection& connection) : m_connection(connection) {}

    // The name the old database is attached under.
    static QString schema() { return QStringLiteral("old"); }
    // Attaches the file read-only; false, with the reason in lastError() of the connection,
    // when it cannot be.
    bool attach(const QString& path);
    void detach();

    // Before the pages are read again: the settings, season starts, training weeks, pitch
    // plans, countries, regions and other reference rows the imports may read, as they are.
    void copyReference();
    // After: the whole tables that only the user or the program itself writes (settings,
    // notes, start values, default line-ups, messages and the reference rows again), the
    // user's edits to rows that pages store (match details, the match type and bot mark changed
    // later, nets edited by hand, a player's details typed in, a released player, bids
    // removed), and the rows of weeks and matches dated before the first page in the archive,
    // which no page can make again, with what later pages of their players and teams leave
    // empty. firstPage is the Unix-seconds form of that page's moment; 0 when the archive is
    // empty, and then every row the pages could not make is taken over.
    void copyAfterPages(qint64 firstPage);

private:
    // The columns the two tables have in common, in the order of the new table.
    QStringList commonColumns(const QString& table);
    bool oldHasTable(const QString& table);
    void replaceTable(const QString& table);
    // The rows of the old table whose key the new one lacks; how many were copied.
    int copyMissingRows(const QString& table, const QString& key, const QString& condition);
    void copyColumns(const QString& table, const QStringList& keys, const QStringList& columns,
                     bool onlyWhereEmpty);

    DbConnection& m_connection;
};
