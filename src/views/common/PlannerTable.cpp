/*
 * Writes a PlannerTable out for the command line, both as text that mirrors the grid and as JSON
 * holding the numbers behind the cells.
 */
#include "views/common/PlannerTable.h"

#include <QJsonValue>

QString PlannerTable::toText() const {
    QStringList lines{caption};
    lines.append(header.join(QStringLiteral(" | ")));
    for (int i = 0; i < rows.size(); ++i) {
        QStringList cells{rows[i].label};
        for (const Cell& cell : rows[i].cells)
            cells.append(cell.text);
        QString line = cells.join(QStringLiteral(" | "));
        // The row at highlighted gets a trailing "  <"; -1 matches no index.
        if (i == highlighted)
            line += QStringLiteral("  <");
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QJsonObject PlannerTable::toJson() const {
    QJsonObject table;
    for (const Row& row : rows) {
        QJsonObject cells;
        for (int c = 0; c < row.cells.size(); ++c) {
            // Cell c belongs under header[c + 1], since header[0] captions the label column. Past
            // the header, the 1-based number is the key: the third cell under a two-entry header
            // becomes "3".
            const QString column = c + 1 < header.size() ? header[c + 1] : QString::number(c + 1);
            cells.insert(column, row.cells[c].value);
        }
        table.insert(row.label, cells);
    }
    return table;
}
