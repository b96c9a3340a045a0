/*
 * Keeps imported page texts, compressed, in an archive table inside a chosen schema and reads them
 * back. store makes the table on first use. It returns the id of an existing row when the same
 * hash, kind, match type, bot mark and nets week were stored before; otherwise it takes the id
 * after the largest and inserts. insert and text use raw SQLite calls to bind and read the blob.
 * The listing queries read every column except the page through readPage. Every reader checks
 * exists() first, so a file without the table gives empty results instead of an error.
 */
#include "storage/PageArchive.h"

#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"

#include <sqlite3.h>

#include <QCryptographicHash>

namespace {

// The column names and types, passed to SchemaTables to make the table and returned by table() so
// that restored files can be compared with them.
constexpr SchemaColumn Columns[] = {
    {"ARC_ID", "Integer"},        {"ARC_Kind", "Integer"},      {"ARC_Moment", "VARCHAR"},
    {"ARC_Moment1", "Integer"},   {"ARC_TeamID", "Integer"},    {"ARC_SeasonNo", "Integer"},
    {"ARC_MatchType", "Integer"}, {"ARC_BotTeam", "Integer"},   {"ARC_NetsWeek", "Integer"},
    {"ARC_Overwrite", "Integer"}, {"ARC_Size", "Integer"},      {"ARC_Hash", "VARCHAR"},
    {"ARC_Page", "BLOB"},
};
constexpr SchemaTable Table{PageArchive::TableName, Columns};

// The hash column is indexed because store looks up every new page by its fingerprint.
constexpr const char* IndexColumns[] = {"ARC_Hash"};
constexpr SchemaIndex Index{PageArchive::IndexName, PageArchive::TableName, IndexColumns};

// The moment is kept to the millisecond, so that a page read again runs at the very moment it
// first ran; the integer form orders and shows it like every other stored date.
const QString MomentFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// Every column but the page itself, in the order ArchivedPage is read.
const QString Fields = QStringLiteral(
    "ARC_ID, ARC_Kind, ARC_Moment, ARC_TeamID, ARC_SeasonNo, ARC_MatchType, ARC_BotTeam, "
    "ARC_NetsWeek, ARC_Overwrite, ARC_Size, length(ARC_Page)");

// Columns are read by position in the order of Fields, not by name, so a change to Fields must
// change these indexes too. storedSize is length(ARC_Page), the size of the compressed blob.
ArchivedPage readPage(const DbStatement& row) {
    ArchivedPage page;
    page.id = row.integer(0);
    page.kind = int(row.integer(1));
    page.moment = QDateTime::fromString(row.text(2), MomentFormat);
    page.teamId = int(row.integer(3));
    page.seasonNumber = int(row.integer(4));
    page.matchType = int(row.integer(5));
    page.botOpponent = row.integer(6) != 0;
    // A week of 0 is how netsWeekSeconds stores an invalid date, so it leaves netsWeek invalid
    // rather than converting 0.
    if (const qint64 week = row.integer(7); week != 0)
        page.netsWeek = DatePair::fromSeconds(week).date();
    page.overwrite = row.integer(8) != 0;
    page.size = row.integer(9);
    page.storedSize = row.integer(10);
    return page;
}

qint64 netsWeekSeconds(const QDate& week) {
    // 0 stands for "no nets week", both when a page is stored and when store looks for an earlier
    // copy.
    return week.isValid() ? DatePair::toSeconds(week) : 0;
}

} // namespace

const SchemaTable& PageArchive::table() {
    return Table;
}

const SchemaIndex& PageArchive::index() {
    return Index;
}

// The schema name is the program's own ("main", "old"), never text from outside.
QString PageArchive::table(const char* name) const {
    // Example: schema "old" and the archive table give "old.LRPageArchive".
    return m_schema + QLatin1Char('.') + QLatin1String(name);
}

bool PageArchive::exists() {
    // Looks in that schema's own sqlite_master, so an attached database is checked rather than
    // main; nocase also matches the name if it is stored with other letter case.
    DbStatement query(m_connection, QStringLiteral("select count(*) from %1 where type = 'table' "
                                                   "and name = ? collate nocase")
                                        .arg(table("sqlite_master")));
    query.bind(1, QString::fromLatin1(TableName));
    return query.step() && query.integer(0) > 0;
}

void PageArchive::create() {
    // The index is made after the table it refers to. Both go through exec, so a failure throws.
    m_connection.exec(SchemaTables::createStatement(Table));
    m_connection.exec(SchemaTables::createStatement(Index));
}

qint64 PageArchive::store(const ArchivedPage& page, const QString& text) {
    if (!exists())
        create();
    // The hash is taken of the text exactly as given, so texts that differ only in case or spacing
    // are kept as separate pages.
    const QString hash = fingerprint(text);
    {
        DbStatement same(m_connection,
                         QStringLiteral("select ARC_ID from %1 where ARC_Hash = ? and "
                                        "ARC_Kind = ? and ARC_MatchType = ? and ARC_BotTeam = ? "
                                        "and ARC_NetsWeek = ? order by ARC_ID limit 1")
                             .arg(table(TableName)));
        same.bind(1, hash).bind(2, page.kind).bind(3, page.matchType)
            .bind(4, page.botOpponent ? 1 : 0).bind(5, netsWeekSeconds(page.netsWeek));
        // The lowest matching id is returned and nothing is written. Moment, team, season and
        // overwrite are not compared, so a later import that differs only in those reuses the
        // earlier row.
        if (same.step())
            return same.integer(0);
    }
    // Ids continue from the largest one kept. On an empty table max() is NULL, which integer()
    // reads as 0, so the first id is 1. With ids 1 to 5 and 3 removed, the next id is 6.
    qint64 id = 1;
    {
        DbStatement last(m_connection,
                         QStringLiteral("select max(ARC_ID) from %1").arg(table(TableName)));
        if (last.step())
            id = last.integer(0) + 1;
    }
    insert(page, id, text.toUtf8(), hash);
    return id;
}

// The page goes in as a blob through SQLite itself, as statements here bind text and numbers.
void PageArchive::insert(const ArchivedPage& page, qint64 id, const QByteArray& utf8,
                         const QString& hash) {
    const QByteArray sql =
        QStringLiteral("insert into %1 (ARC_ID, ARC_Kind, ARC_Moment, ARC_Moment1, ARC_TeamID, "
                       "ARC_SeasonNo, ARC_MatchType, ARC_BotTeam, ARC_NetsWeek, ARC_Overwrite, "
                       "ARC_Size, ARC_Hash, ARC_Page) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?)")
            .arg(table(TableName))
            .toUtf8();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_connection.handle(), sql.constData(), int(sql.size()),
                                &statement, nullptr);
    if (rc != SQLITE_OK)
        throw m_connection.error(rc);
    const QByteArray moment = page.moment.toString(MomentFormat).toUtf8();
    const QByteArray hashText = hash.toUtf8();
    // The blob holds the qCompress output, which unpack reverses. ARC_Size keeps the uncompressed
    // UTF-8 length, while length(ARC_Page) later gives the packed size.
    const QByteArray packed = qCompress(utf8);
    sqlite3_bind_int64(statement, 1, id);
    sqlite3_bind_int64(statement, 2, page.kind);
    // SQLITE_TRANSIENT copies the bytes, because moment, hashText and packed are locals.
    sqlite3_bind_text(statement, 3, moment.constData(), int(moment.size()), SQLITE_TRANSIENT);
    // ARC_Moment1 stores the same moment as seconds, and list orders by that value.
    sqlite3_bind_int64(statement, 4, DatePair::toSeconds(page.moment));
    sqlite3_bind_int64(statement, 5, page.teamId);
    sqlite3_bind_int64(statement, 6, page.seasonNumber);
    sqlite3_bind_int64(statement, 7, page.matchType);
    sqlite3_bind_int64(statement, 8, page.botOpponent ? 1 : 0);
    sqlite3_bind_int64(statement, 9, netsWeekSeconds(page.netsWeek));
    sqlite3_bind_int64(statement, 10, page.overwrite ? 1 : 0);
    sqlite3_bind_int64(statement, 11, utf8.size());
    sqlite3_bind_text(statement, 12, hashText.constData(), int(hashText.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob64(statement, 13, packed.constData(), sqlite3_uint64(packed.size()),
                        SQLITE_TRANSIENT);
    rc = sqlite3_step(statement);
    // The statement is finalized before the result is checked, so it is released whether the step
    // succeeds or throws.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw m_connection.error(rc);
}

QList<ArchivedPage> PageArchive::select(const QString& where, const QString& order, int kind) {
    QList<ArchivedPage> pages;
    if (!exists())
        return pages;
    // Both callers pass fixed text for where and order. The only parameter is the kind, bound as
    // parameter 1 when the where clause asks for it.
    DbStatement query(m_connection, QStringLiteral("select %1 from %2 %3 order by %4")
                                        .arg(Fields, table(TableName), where, order));
    if (kind != 0)
        query.bind(1, kind);
    while (query.step())
        pages << readPage(query);
    return pages;
}

QList<ArchivedPage> PageArchive::list(int kind) {
    // Ties in the moment's seconds are broken by id, so of two imports in the same second the one
    // stored later comes first.
    return select(kind != 0 ? QStringLiteral("where ARC_Kind = ?") : QString(),
                  QStringLiteral("ARC_Moment1 desc, ARC_ID desc"), kind);
}

QList<ArchivedPage> PageArchive::inImportOrder() {
    // Id order is storage order, because store always takes the next id above the largest.
    return select({}, QStringLiteral("ARC_ID"), 0);
}

bool PageArchive::find(qint64 id, ArchivedPage& page) {
    if (!exists())
        return false;
    DbStatement query(m_connection, QStringLiteral("select %1 from %2 where ARC_ID = ?")
                                        .arg(Fields, table(TableName)));
    query.bind(1, id);
    // page is written only when a row is found.
    if (!query.step())
        return false;
    page = readPage(query);
    return true;
}

QString PageArchive::text(qint64 id) {
    if (!exists())
        return {};
    const QByteArray sql =
        QStringLiteral("select ARC_Page from %1 where ARC_ID = ?").arg(table(TableName)).toUtf8();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_connection.handle(), sql.constData(), int(sql.size()),
                                &statement, nullptr);
    if (rc != SQLITE_OK)
        throw m_connection.error(rc);
    sqlite3_bind_int64(statement, 1, id);
    rc = sqlite3_step(statement);
    QByteArray packed;
    // The blob is copied before finalize, because the pointer SQLite returns is valid only until
    // then.
    if (rc == SQLITE_ROW) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        packed = QByteArray(data, sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    // Any code other than ROW or DONE throws, after the handle has been released. DONE means there
    // is no such id and gives a null string.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw m_connection.error(rc);
    return rc == SQLITE_ROW ? unpack(packed) : QString();
}

bool PageArchive::remove(qint64 id) {
    if (!exists())
        return false;
    DbStatement query(m_connection,
                      QStringLiteral("delete from %1 where ARC_ID = ?").arg(table(TableName)));
    query.bind(1, id);
    // Removing the page with the highest id lets store hand that id out again.
    return query.execute() > 0;
}

qint64 PageArchive::count() {
    if (!exists())
        return 0;
    DbStatement query(m_connection,
                      QStringLiteral("select count(*) from %1").arg(table(TableName)));
    return query.step() ? query.integer(0) : 0;
}

qint64 PageArchive::storedBytes() {
    if (!exists())
        return 0;
    DbStatement query(m_connection,
                      QStringLiteral("select coalesce(sum(length(ARC_Page)), 0) from %1")
                          .arg(table(TableName)));
    return query.step() ? query.integer(0) : 0;
}

QByteArray PageArchive::pack(const QString& text) {
    return qCompress(text.toUtf8());
}

QString PageArchive::unpack(const QByteArray& data) {
    // qUncompress gives nothing for damaged data; only the packed empty text (a zero length and
    // nothing after it) unpacks to nothing rightly.
    const QByteArray utf8 = qUncompress(data);
    // Callers tell the two outcomes apart with isNull: an empty but non-null string for packed
    // empty text, a null QString for damaged data.
    if (utf8.isEmpty())
        return data == QByteArray(4, '\0') ? QStringLiteral("") : QString();
    return QString::fromUtf8(utf8);
}

QString PageArchive::fingerprint(const QString& text) {
    // The fingerprint is taken over the UTF-8 bytes and is always 64 hex characters long.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}
