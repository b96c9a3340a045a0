/*
 * A table model over MatchList rows. setRows swaps the whole list inside a reset. data returns the
 * precomputed cell texts for the display role only. headerData gives the column titles for
 * horizontal headers only.
 */
#include "views/matches/ui/MatchListModel.h"

MatchListModel::MatchListModel(QObject* parent)
    : QAbstractTableModel(parent), m_titles(MatchList::columnTitles()) {}

void MatchListModel::setRows(QList<MatchList::Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int MatchListModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MatchListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : MatchList::ColumnCount;
}

QVariant MatchListModel::data(const QModelIndex& index, int role) const {
    // Roles other than display, and rows past the end, give an empty QVariant.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_rows.size())
        return {};
    return m_rows.at(index.row()).cells[size_t(index.column())];
}

QVariant MatchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_titles.size())
        return {};
    return m_titles.at(section);
}
