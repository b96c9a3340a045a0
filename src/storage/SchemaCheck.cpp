#include "storage/SchemaCheck.h"

#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/PageArchive.h"
#include "storage/SchemaTables.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool sameName(const QString& a, const char* b) {
    // SQLite compares the names of tables, columns and indexes without regard to case.
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool isProgramsTable(const QString& name) {
    if (sameName(name, PageArchive::TableName))
        return true;
    for (const SchemaTable& table : SchemaTables::all()) {
        if (sameName(name, table.name))
            return true;
    }
    return false;
}

const SchemaIndex* programsIndex(const QString& name) {
    if (sameName(name, PageArchive::IndexName))
        return &PageArchive::index();
    for (const SchemaIndex& index : SchemaTables::indexes()) {
        if (sameName(name, index.name))
            return &index;
    }
    return nullptr;
}

// A table or index name as written in a statement, without its quotes.
QString unquoted(QString name) {
    if (name.size() >= 2 && ((name.front() == u'"' && name.back() == u'"') ||
                             (name.front() == u'[' && name.back() == u']') ||
                             (name.front() == u'`' && name.back() == u'`')))
        return name.mid(1, name.size() - 2);
    return name;
}

// The parts of a table's body between the commas outside parentheses: one per column, and one
// per table constraint.
QStringList bodyParts(const QString& body) {
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            parts << body.mid(start, i - start).simplified();
            start = i + 1;
        }
    }
    parts << body.mid(start).simplified();
    return parts;
}

} // namespace

bool SchemaCheck::holdsOnlyOtherTables() {
    DbStatement query(m_connection,
                      QStringLiteral("select name from sqlite_master where type = 'table' and "
                                     "name not like 'sqlite\\_%' escape '\\'"));
    bool anyTable = false;
    while (query.step()) {
        anyTable = true;
        if (isProgramsTable(query.text(0)))
            return false;
    }
    return anyTable;
}

QStringList SchemaCheck::foreignObjects() {
    QStringList found;
    DbStatement query(m_connection,
                      QStringLiteral("select type, name, tbl_name from sqlite_master order by "
                                     "rowid"));
    while (query.step()) {
        const QString type = query.text(0);
        const QString name = query.text(1);
        if (type == QLatin1String("table") && isProgramsTable(name))
            continue;
        if (type == QLatin1String("index") && isProgramsIndex(name, query.text(2)))
            continue;
        found << QStringLiteral("the %1 %2").arg(type, name);
    }
    return found;
}

bool SchemaCheck::isProgramsIndex(const QString& name, const QString& table) {
    const SchemaIndex* index = programsIndex(name);
    if (!index || !sameName(table, index->table))
        return false;
    // Found by name in the index list of its table, which also tells whether it is unique or
    // partial; the names are bound, so that an odd name cannot change the statement.
    bool plain = false;
    {
        DbStatement list(m_connection, QStringLiteral("select \"unique\", partial from "
                                                      "pragma_index_list(?) where name = ?"));
        list.bind(1, table).bind(2, name);
        plain = list.step() && list.integer(0) == 0 && list.integer(1) == 0;
    }
    if (!plain)
        return false;
    DbStatement keys(m_connection, QStringLiteral("select cid, name, \"desc\", coll from "
                                                  "pragma_index_xinfo(?) where key = 1 "
                                                  "order by seqno"));
    keys.bind(1, name);
    std::size_t n = 0;
    while (keys.step()) {
        // An expression has no column (cid -2); a column in descending order or with a
        // collation of its own is another index than the program's.
        if (n >= index->columns.size() || keys.integer(0) < 0 ||
            !sameName(keys.text(1), index->columns[n]) || keys.integer(2) != 0 ||
            keys.text(3).compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
            return false;
        ++n;
    }
    return n == index->columns.size();
}

QStringList SchemaCheck::tableProblems() {
    QStringList problems;
    for (const SchemaTable& table : SchemaTables::all())
        problems << problemsOfTable(table.name, DatabaseSchema::columnsOf(table.name));
    // The page archive is made by the first import, so a file may lack it; when it is there it
    // must be the program's own.
    const SchemaTable& archive = PageArchive::table();
    if (PageArchive(m_connection).exists())
        problems << problemsOfTable(archive.name, {archive.columns.begin(), archive.columns.end()});
    return problems;
}

QStringList SchemaCheck::problemsOfTable(const char* table,
                                         const std::vector<SchemaColumn>& expected) {
    QString sql;
    {
        DbStatement query(m_connection, QStringLiteral("select sql from sqlite_master where "
                                                       "type = 'table' and name = ? collate "
                                                       "nocase"));
        query.bind(1, QString::fromLatin1(table));
        if (!query.step())
            return {QStringLiteral("the table %1 is missing").arg(QLatin1String(table))};
        sql = query.text(0);
    }
    QStringList problems = declarationProblems(table, sql);

    QStringList present;
    DbStatement columns(m_connection,
                        QStringLiteral("select name, hidden from pragma_table_xinfo(?)"));
    columns.bind(1, QString::fromLatin1(table));
    while (columns.step()) {
        const QString name = columns.text(0);
        present << name;
        const bool known = std::ranges::any_of(
            expected, [&name](const SchemaColumn& column) { return sameName(name, column.name); });
        if (columns.integer(1) != 0)
            problems << QStringLiteral("the generated column %1.%2").arg(QLatin1String(table), name);
        else if (!known)
            problems << QStringLiteral("the column %1.%2").arg(QLatin1String(table), name);
    }
    for (const SchemaColumn& column : expected) {
        const bool found = std::ranges::any_of(
            present, [&column](const QString& name) { return sameName(name, column.name); });
        if (!found)
            problems << QStringLiteral("the table %1 is missing its column %2")
                            .arg(QLatin1String(table), QLatin1String(column.name));
    }
    return problems;
}

// The program declares each column by its name and type alone, and nothing after the columns.
// Anything more (NOT NULL, UNIQUE, CHECK, DEFAULT, COLLATE, a key, a foreign key, WITHOUT
// ROWID, STRICT, a virtual table) changes what the program's writes do, and is refused.
QStringList SchemaCheck::declarationProblems(const char* table, const QString& sql) {
    static const QRegularExpression statement(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\S+?)\\s*\\((.*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = statement.match(sql);
    if (!match.hasMatch() || !sameName(unquoted(match.captured(1)), table))
        return {QStringLiteral("the table %1 as \"%2\"").arg(QLatin1String(table), sql.simplified())};

    QStringList declared;
    DbStatement columns(m_connection,
                        QStringLiteral("select name, type from pragma_table_xinfo(?)"));
    columns.bind(1, QString::fromLatin1(table));
    while (columns.step()) {
        const QString type = columns.text(1);
        QString declaration = columns.text(0);
        if (!type.isEmpty())
            declaration += u' ' + type;
        declared << declaration.simplified();
    }
    QStringList problems;
    const QStringList parts = bodyParts(match.captured(2));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool plain =
            i < declared.size() && parts[i].compare(declared[i], Qt::CaseInsensitive) == 0;
        if (!plain)
            problems << QStringLiteral("the table %1 with \"%2\"").arg(QLatin1String(table), parts[i]);
    }
    return problems;
}
