/*
 * Builds read-only grids with no selection and fills them from a PlannerTable. Each fill()
 * rebuilds the header, the row count and every item, with the row label in column 0 and the cells
 * after it. The first fill installs TableFit with column 0 as the name column.
 */
#include "views/common/ui/PlannerGrid.h"

#include "views/common/ui/TableFit.h"

#include <QHeaderView>
#include <QTableWidget>

namespace PlannerGrid {

QTableWidget* create(const QString& objectName) {
    auto* grid = new QTableWidget;
    grid->setObjectName(objectName);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    return grid;
}

void fill(QTableWidget* grid, const PlannerTable& table, Qt::Alignment cells) {
    // A grid with no TableFit yet is on its first fill; this is checked before anything changes.
    const bool first = TableFit::of(grid) == nullptr;
    grid->setColumnCount(int(table.header.size()));
    grid->setHorizontalHeaderLabels(table.header);
    grid->setRowCount(int(table.rows.size()));
    const QPalette palette = grid->palette();
    for (int r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        QList<QTableWidgetItem*> items{new QTableWidgetItem(row.label)};
        for (const PlannerTable::Cell& cell : row.cells) {
            auto* item = new QTableWidgetItem(cell.text);
            item->setTextAlignment(cells);
            items.append(item);
        }
        for (int c = 0; c < items.size(); ++c) {
            // Every item of the highlighted row, its label included, takes the palette's highlight
            // colours; a highlighted index outside the rows marks none.
            if (r == table.highlighted) {
                items[c]->setBackground(palette.color(QPalette::Highlight));
                items[c]->setForeground(palette.color(QPalette::HighlightedText));
            }
            grid->setItem(r, c, items[c]);
        }
    }
    grid->clearSelection();
    if (first)
        TableFit::install(grid, 0);
}

} // namespace PlannerGrid
