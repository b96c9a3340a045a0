/*
 * Lists the tables from sqlite_master by name, reads every row of each, writes it as "table:" and
 * its pipe-joined values, and sorts the lines within each table.
 */
#include "DatabaseDump.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

namespace {

QStringList tableNames(DbConnection& connection) {
    QStringList names;
    DbStatement tables(connection, QStringLiteral("select name from sqlite_master where type = "
                                                  "'table' order by name"));
    while (tables.step())
        names << tables.text(0);
    return names;
}

QString rowText(const DbStatement& row) {
    QStringList values;
    for (int column = 0; column < row.columnCount(); ++column)
        values << (row.isNull(column) ? QStringLiteral("NULL") : row.text(column));
    return values.join(QLatin1Char('|'));
}

} // namespace

namespace DatabaseDump {

QStringList Dump(DbConnection& connection) {
    QStringList dump;
    for (const QString& table : tableNames(connection)) {
        // Table names come from the schema itself, not from outside.
        DbStatement rows(connection,
                         QStringLiteral("select * from \"") + table + QStringLiteral("\""));
        QStringList lines;
        while (rows.step())
            lines << table + QLatin1Char(':') + rowText(rows);
        // Sorting within each table makes the dump independent of the order rows are read.
        lines.sort();
        dump << lines;
    }
    return dump;
}

} // namespace DatabaseDump
