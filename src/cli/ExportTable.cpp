/*
 * Turns an ExportTable into bytes in two forms: csv() passes the header and each row to CsvWriter,
 * converting every cell with CsvField, while json() builds its text directly, converting each cell
 * with JsonValue. Both visitors handle all four cell kinds. A monostate becomes an empty CSV field
 * or a JSON null, and only texts are flagged true for the writer.
 */
#include "cli/ExportTable.h"

#include "cli/StatsOutput.h"
#include "model/CsvWriter.h"

#include <QLocale>

#include <cmath>

namespace {

struct CsvField {
    CsvWriter::Field operator()(std::monostate) const { return {QString(), false}; }
    CsvWriter::Field operator()(qint64 value) const { return {QString::number(value), false}; }
    // FloatingPointShortest gives the shortest digits that read back as the same double, so 0.1 is
    // written as 0.1 and not as 0.10000000000000001.
    CsvWriter::Field operator()(double value) const {
        return {QString::number(value, 'g', QLocale::FloatingPointShortest), false};
    }
    CsvWriter::Field operator()(const QString& value) const { return {value, true}; }
};

struct JsonValue {
    QString operator()(std::monostate) const { return QStringLiteral("null"); }
    QString operator()(qint64 value) const { return QString::number(value); }
    // JSON has no infinity or NaN.
    QString operator()(double value) const {
        return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest)
                                     : QStringLiteral("null");
    }
    QString operator()(const QString& value) const { return StatsOutput::jsonString(value); }
};

} // namespace

QByteArray ExportTable::csv(bool byteOrderMark) const {
    CsvWriter writer;
    writer.addTextRow(columns);
    QList<CsvWriter::Field> fields;
    for (const std::vector<Cell>& row : rows) {
        fields.clear();
        for (const Cell& cell : row)
            fields.append(std::visit(CsvField{}, cell));
        writer.addRow(fields);
    }
    return writer.utf8(byteOrderMark);
}

// Each key is quoted and followed by a colon once per column, then reused for every row. A row
// with more cells than columns loses its extra cells, and a shorter row just has fewer keys. With
// columns id and name, a row of 1 and "a" gives the line {"id": 1, "name": "a"} between the
// brackets, and no rows give [] on one line.
QByteArray ExportTable::json() const {
    QStringList keys;
    for (const QString& column : columns)
        keys << StatsOutput::jsonString(column) + QStringLiteral(": ");
    QString text = QStringLiteral("[");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        text += r == 0 ? QStringLiteral("\n  {") : QStringLiteral(",\n  {");
        const std::vector<Cell>& row = rows[r];
        for (std::size_t c = 0; c < row.size() && c < std::size_t(keys.size()); ++c) {
            if (c > 0)
                text += QStringLiteral(", ");
            text += keys.at(qsizetype(c)) + std::visit(JsonValue{}, row[c]);
        }
        text += QLatin1Char('}');
    }
    text += rows.empty() ? QStringLiteral("]\n") : QStringLiteral("\n]\n");
    return text.toUtf8();
}
