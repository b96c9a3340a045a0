#pragma once

#include <QString>
#include <QTableWidget>

#include <vector>

// A table of figures with one row per competition: captions on the header row and in the first
// column, each with its hint, shown when the pointer rests on it (cells of figures have none).
// The columns are as wide as their figures and captions, and the table as tall as its rows
// (TableFit).
class StatsGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Header {
        QString caption;
        QString hint; // empty: none
    };

    StatsGrid(const std::vector<Header>& columns, const std::vector<Header>& rows,
              QWidget* parent = nullptr);

    // Writes the captions again and every cell as the column's empty text.
    void reset(const std::vector<QString>& emptyTexts);
    void setText(int row, int column, const QString& text);
    QString text(int row, int column) const;
    // Sizes the columns to their texts at once (they are sized again by themselves after each
    // change, on the next turn of the event loop).
    void fitColumns();

private:
    std::vector<Header> m_columns;
    std::vector<Header> m_rows;
};
