#pragma once

#include "storage/SettingsStore.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/TempDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A database file in a temporary folder with the data access object, the settings and the
// schema on one connection. create() runs CreateDatabase as the program does at start.
class StorageTest : public ::testing::Test {
protected:
    int create() { return schema.CreateDatabase(); }

    void exec(const QString& sql) { file.connection().exec(sql); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }

    // The first column of the first row, as text ("" when there is no row).
    QString text(const QString& sql) {
        DbStatement query(file.connection(), sql);
        return query.step() ? query.text(0) : QString();
    }
    QString text(const char* sql) { return text(QString::fromUtf8(sql)); }
    qint64 integer(const char* sql) {
        DbStatement query(file.connection(), QString::fromUtf8(sql));
        return query.step() ? query.integer(0) : -1;
    }

    // "name type" of every column of a table, in order, exactly as the file's schema text
    // declares them (upgrades append their columns to that text).
    QStringList columns(const QString& table) {
        const QString sql = text(QStringLiteral("select sql from sqlite_master where type = "
                                                "'table' and name = '") + table + QLatin1Char('\''));
        const qsizetype open = sql.indexOf(QLatin1Char('('));
        const QString body = sql.mid(open + 1, sql.lastIndexOf(QLatin1Char(')')) - open - 1);
        QStringList result;
        QString current;
        int depth = 0;
        for (const QChar c : body) {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            if (c == QLatin1Char(',') && depth == 0) {
                result << current.simplified();
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.trimmed().isEmpty())
            result << current.simplified();
        return result;
    }
    QStringList columnNames(const QString& table) {
        QStringList names;
        for (const QString& column : columns(table))
            names << column.section(QLatin1Char(' '), 0, 0);
        return names;
    }

    QStringList tableNames() {
        DbStatement query(file.connection(),
                          QStringLiteral("select name from sqlite_master where type = 'table' "
                                         "order by name"));
        QStringList names;
        while (query.step())
            names << query.text(0);
        return names;
    }

    // Every table's schema text and every row (value types included), in file order.
    QStringList dump() {
        QStringList lines;
        for (const QString& table : tableNames()) {
            lines << text(QStringLiteral("select sql from sqlite_master where name = '") + table +
                          QLatin1Char('\''));
            QStringList selected;
            for (const QString& column : columnNames(table))
                selected << QStringLiteral("typeof(") + column + QStringLiteral("), ") + column;
            DbStatement rows(file.connection(), QStringLiteral("select ") +
                                                    selected.join(QStringLiteral(", ")) +
                                                    QStringLiteral(" from ") + table +
                                                    QStringLiteral(" order by rowid"));
            while (rows.step()) {
                QString line = table + QLatin1Char(':');
                for (int c = 0; c + 1 < rows.columnCount(); c += 2)
                    line += QLatin1Char(' ') + rows.text(c) + QLatin1Char('=') + rows.text(c + 1);
                lines << line;
            }
        }
        return lines;
    }

    TempDatabase file;
    FakePrompts prompts;
    TLRDB db{file.connection(), prompts};
    SettingsStore settings{file.connection()};
    DatabaseSchema schema{db, settings, prompts};
};
