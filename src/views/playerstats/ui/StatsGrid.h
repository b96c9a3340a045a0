#pragma once

#include <QString>
#include <QTableWidget>

#include <vector>

// A table of figures with one row per competition: captions on the header row and in the first
// column, each with its hint, shown when the pointer rests on it (cells of figures have none).
// The first column is 50 units wide, the others 40 or as wide as their texts need.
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
    // Widens the columns whose texts do not fit in 40 units; none gets narrower than 40.
    void fitColumns();

private:
    std::vector<Header> m_columns;
    std::vector<Header> m_rows;
};
