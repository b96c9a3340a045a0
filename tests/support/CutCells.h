#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTreeView>

// The cells of a table or tree whose text does not fit its column, as "row,column: text": a
// cell is cut when the view's delegate asks for more width than the cell has on screen. Hidden
// columns and empty cells are left out.
inline QStringList cutCells(const QAbstractItemView* view) {
    QStringList cut;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return cut;
    const auto* table = qobject_cast<const QTableView*>(view);
    const QHeaderView* header =
        table ? table->horizontalHeader() : static_cast<const QTreeView*>(view)->header();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            if (view->sizeHintForIndex(index).width() > header->sectionSize(column))
                cut << QStringLiteral("%1,%2: %3").arg(row).arg(column).arg(text);
        }
    }
    return cut;
}
