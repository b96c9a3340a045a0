#pragma once

#include "storage/SchemaTables.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class DbConnection;

// One stored import: what the page was taken as and with which options, when, and under which
// team and season it was filed. The page text itself is read on its own (PageArchive::text),
// as a list of the archive should not unpack every page.
struct ArchivedPage {
    qint64 id = 0;
    int kind = 0;             // the import kind the page was stored as
    int matchType = 0;        // the competition chosen for a scorecard, else 0
    bool botOpponent = false; // the scorecard's "Bot Opponent" mark
    QDate netsWeek;           // the training week chosen for a nets page, else invalid
    bool overwrite = false;   // the user agreed to replace what was stored (nets, match type)
    QDateTime moment;         // the clock's time of the import
    int teamId = 0;           // "TeamNumber" as the import read it
    int seasonNumber = 0;     // "SeasonNumber" as the import read it
    qint64 size = 0;          // bytes of the page text (UTF-8)
    qint64 storedSize = 0;    // bytes it takes compressed
};

// Every page an import stored, kept in the database so that a later, mended importer can read
// the past again. Pages are compressed; the same page text with the same options is kept once.
// The table is made by the first import that stores a page, so older files and databases that
// never imported anything keep the tables they had.
class PageArchive {
public:
    // schema names an attached database whose archive is read ("main" for the file itself).
    explicit PageArchive(DbConnection& connection, const QString& schema = QStringLiteral("main"))
        : m_connection(connection), m_schema(schema) {}

    static constexpr const char* TableName = "LRPageArchive";
    static constexpr const char* IndexName = "LRIdx_PageArchive";
    // The table and its index as the program makes them, for the check of restored files.
    static const SchemaTable& table();
    static const SchemaIndex& index();

    // Whether the file holds the archive table.
    bool exists();
    // Makes the table and its index; the file must not hold the table yet.
    void create();

    // Keeps the page unless the same text was stored with the same kind and options; returns
    // the id of the stored page either way. Runs inside the caller's transaction (the import's),
    // so the archive and the rows of the page are stored together or not at all.
    qint64 store(const ArchivedPage& page, const QString& text);

    // Every page, newest first; kind 0 lists every kind.
    QList<ArchivedPage> list(int kind = 0);
    // Every page in the order it was first stored.
    QList<ArchivedPage> inImportOrder();
    // The page of that id; false when there is none.
    bool find(qint64 id, ArchivedPage& page);
    // The text of a page; a null string when there is no such page or its data is damaged.
    QString text(qint64 id);
    // Removes a page; false when there was none.
    bool remove(qint64 id);
    // Pages and their compressed bytes.
    qint64 count();
    qint64 storedBytes();

    static QByteArray pack(const QString& text);
    // A null string when the data is not a packed page.
    static QString unpack(const QByteArray& data);
    // What tells two texts apart: the SHA-256 of the UTF-8 text, in hex.
    static QString fingerprint(const QString& text);

private:
    QList<ArchivedPage> select(const QString& where, const QString& order, int kind);
    QString table(const char* name) const;
    void insert(const ArchivedPage& page, qint64 id, const QByteArray& utf8, const QString& hash);

    DbConnection& m_connection;
    QString m_schema;
};
