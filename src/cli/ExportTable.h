#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// A table of stored data for `longroom-cli export`: named columns and rows of typed cells, so
// numbers go out as numbers, texts as texts and a missing value as nothing (JSON null, an empty
// CSV field).
struct ExportTable {
    using Cell = std::variant<std::monostate, qint64, double, QString>;

    QStringList columns;
    std::vector<std::vector<Cell>> rows;

    // RFC 4180 with a header row of the column names; a text that begins like a formula is
    // written behind an apostrophe.
    QByteArray csv(bool byteOrderMark) const;
    // One array of objects keyed by the column names, one object per line.
    QByteArray json() const;
};
