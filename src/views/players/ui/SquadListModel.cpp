/*
 * Adapts SquadList to a Qt table model. Texts and tool tips come from the list, the tips built
 * with the marker list. Cell colours come from SquadCellPaint, which turns the highlight setting
 * and the cell's change and marker into colour sources that colourOf maps to the cached increase,
 * decrease or marker colour. sort and LoadPlayerList wrap the list's own sort and load in Qt's
 * layout and reset signals, so views and selections stay consistent.
 */
#include "views/players/ui/SquadListModel.h"

#include "model/AppSettings.h"
#include "storage/ResultCode.h"
#include "views/common/ui/ColorButton.h"
#include "views/players/SquadCellPaint.h"
#include "views/players/SquadColumns.h"

using C = SquadColumns;
using Source = SquadCellPaint::Source;

SquadListModel::SquadListModel(TLRDB& db, QObject* parent)
    : QAbstractTableModel(parent), m_list(db) {
    // Starts from a default-constructed AppSettings, so colours and flags are set before any
    // settings are handed in.
    setSettings(AppSettings());
}

int SquadListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : m_list.size();
}

int SquadListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : C::Count;
}

QVariant SquadListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_list.text(index.row(), index.column());
    case Qt::ToolTipRole: {
        // The hint is written with Windows line breaks; a tool tip breaks at "\n".
        QString hint = m_list.hint(index.row(), index.column(), m_markers);
        // An empty hint gives no tool tip value at all.
        return hint.isEmpty() ? QVariant()
                              : QVariant(hint.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
    case Qt::BackgroundRole: {
        // Item roles report the unselected colours; the selected ones come only through
        // cellColours.
        const QColor c = cellColours(index, false).background;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor c = cellColours(index, false).text;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant SquadListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return C::caption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QColor SquadListModel::colourOf(int source, const QModelIndex& index) const {
    switch (Source(source)) {
    case Source::Increase:
        return m_increase;
    case Source::Decrease:
        return m_decrease;
    case Source::Marker: {
        const int marker = m_list.marker(index.row(), index.column());
        // Markers are numbered from 1 in the list: marker 3 reads entry 2 of the marker list.
        return ColorButton::toQColor(m_markers.at(marker - 1).color);
    }
    default:
        return {};
    }
}

SquadListModel::CellColours SquadListModel::cellColours(const QModelIndex& index,
                                                        bool selected) const {
    // The name column always draws in the list's (or the selection's) colours.
    if (!index.isValid() || index.column() == C::Name)
        return {};
    const SquadCellPaint paint =
        SquadCellPaint::resolve(m_highlight, m_list.change(index.row(), index.column()),
                                m_list.marker(index.row(), index.column()), selected);
    return {colourOf(int(paint.background), index), colourOf(int(paint.text), index)};
}

void SquadListModel::sort(int column, Qt::SortOrder order) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (the selection) follow their players to the new rows.
    const QModelIndexList before = persistentIndexList();
    QList<int> players;
    players.reserve(before.size());
    for (const QModelIndex& index : before)
        players.append(m_list.player(index.row()) ? m_list.player(index.row())->id : 0);
    m_list.sort(column, order == Qt::AscendingOrder, m_bySurname);
    QModelIndexList after;
    after.reserve(before.size());
    // Each index moves to the new row of the same player, same column; a negative row from rowOf
    // makes index() return an invalid index.
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(m_list.rowOf(players[i]), before[i].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int SquadListModel::LoadPlayerList(int sortColumn, bool ascending) {
    // A database that cannot be opened leaves the rows, and the selection, as they are.
    if (!m_list.ensureOpen())
        return ResultCode::CannotOpen;
    // The reset starts before loading, and a throw still ends it before passing on, so views never
    // stay mid-reset.
    beginResetModel();
    int rc = 0;
    try {
        rc = m_list.Load();
        // Sorting inside the reset means views only ever see the loaded rows in their final order.
        m_list.sort(sortColumn, ascending, m_bySurname);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
    return rc;
}

void SquadListModel::setSettings(const AppSettings& settings) {
    m_markers = settings.markers;
    m_highlight = settings.Highlight;
    // Sort_Player 1 selects surname order; it takes effect at the next sort or load, not here.
    m_bySurname = settings.Sort_Player == 1;
    m_increase = ColorButton::toQColor(settings.IncreaseColor);
    m_decrease = ColorButton::toQColor(settings.DecreaseColor);
    // A new display mode changes every text, so the whole model resets; otherwise all cells are
    // only repainted, which is skipped on an empty list where rowCount() - 1 would be -1.
    if (settings.Data_Display != m_list.displayMode()) {
        beginResetModel();
        m_list.setDisplayMode(settings.Data_Display);
        endResetModel();
    } else if (!m_list.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, C::Count - 1));
    }
}

int SquadListModel::SetMarker(int row, int column, int marker) {
    const int rc = m_list.SetMarker(row, column, marker);
    if (rc == 0)
        Q_EMIT dataChanged(index(row, 0), index(row, C::Count - 1));
    return rc;
}

void SquadListModel::refreshPlayer(int playerId) {
    const int row = m_list.rowOf(playerId);
    // A player not in the list is ignored.
    if (row < 0)
        return;
    m_list.refreshRow(row);
    Q_EMIT dataChanged(index(row, 0), index(row, C::Count - 1));
}
