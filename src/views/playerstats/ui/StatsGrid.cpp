/*
 * A read-only table with no selection. reset rebuilds the header items from the stored captions.
 * setText creates each figure cell on its first write and reuses it afterwards.
 */
#include "views/playerstats/ui/StatsGrid.h"

#include "views/common/ui/TableFit.h"

#include <QHeaderView>

namespace {
QTableWidgetItem* headerItem(const StatsGrid::Header& header) {
    auto* item = new QTableWidgetItem(header.caption);
    if (!header.hint.isEmpty())
        item->setToolTip(header.hint);
    return item;
}
} // namespace

StatsGrid::StatsGrid(const std::vector<Header>& columns, const std::vector<Header>& rows,
                     QWidget* parent)
    : QTableWidget(int(rows.size()), int(columns.size()), parent), m_columns(columns),
      m_rows(rows) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setMinimumSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TableFit::install(this);
    // Every cell shows "0" until the owner writes figures.
    reset(std::vector<QString>(columns.size(), QStringLiteral("0")));
}

void StatsGrid::reset(const std::vector<QString>& emptyTexts) {
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, headerItem(m_columns[std::size_t(c)]));
    for (int r = 0; r < rowCount(); ++r) {
        setVerticalHeaderItem(r, headerItem(m_rows[std::size_t(r)]));
        for (int c = 0; c < columnCount(); ++c)
            setText(r, c, c < int(emptyTexts.size()) ? emptyTexts[std::size_t(c)] : QString());
    }
    fitColumns();
}

void StatsGrid::setText(int row, int column, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    // A missing cell is created right-aligned. Later writes change only its text, so the alignment
    // is kept.
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
    cell->setText(text);
}

void StatsGrid::fitColumns() {
    // Calls the TableFit installed by the constructor, so the fit happens now rather than on the
    // next turn of the event loop.
    TableFit::of(this)->refit();
}

QString StatsGrid::text(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}
