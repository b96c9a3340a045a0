#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One table of a planner page as the page shows it: a caption, the column captions (column 0
// included), and rows of a label and cells that carry both the shown text and the number behind
// it. The widgets fill their grids from it and the command line prints it as text or JSON, so
// both show the same figures.
struct PlannerTable {
    struct Cell {
        QString text;
        double value = 0;
    };
    struct Row {
        QString label;
        QList<Cell> cells;
    };

    QString caption;
    QStringList header; // column 0 first
    QList<Row> rows;
    int highlighted = -1; // the row index in rows, -1 for none

    // The caption on a line, then the rows as the grid shows them, columns separated by " | ".
    QString toText() const;
    // Row label -> column caption -> number.
    QJsonObject toJson() const;
};
