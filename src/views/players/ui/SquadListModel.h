#pragma once

#include "model/MarkerList.h"
#include "views/players/SquadList.h"

#include <QAbstractTableModel>
#include <QColor>

class TLRDB;
struct AppSettings;

// The squad list as a table model: the rows of SquadList with the change and marker colours of
// the display settings, the hint of every cell as its tool tip, and the list's own sort orders.
class SquadListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The colours a cell draws with; an invalid colour means the list's (or, on the selected
    // row, the selection's) colour of that channel.
    struct CellColours {
        QColor background;
        QColor text;
    };

    explicit SquadListModel(TLRDB& db, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Orders the rows by the column's key; rows keep their selection.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Refills the rows from the database and sorts them by column and direction: the result of
    // SquadList::Load. A DbError is passed on after the model has been reset.
    int LoadPlayerList(int sortColumn, bool ascending);
    // The display settings: level text form, colours, markers, surname sorting.
    void setSettings(const AppSettings& settings);

    CellColours cellColours(const QModelIndex& index, bool selected) const;
    TPlayerClass* player(int row) const { return m_list.player(row); }
    // The players of the last fill who could not be loaded.
    const SquadList& list() const { return m_list; }
    int rowOf(int playerId) const { return m_list.rowOf(playerId); }
    const MarkerList& markers() const { return m_markers; }

    // Sets or removes a marker of the player of a row; the row is redrawn when it was stored.
    int SetMarker(int row, int column, int marker);
    // Redraws the row of a player after a value was stored in him.
    void refreshPlayer(int playerId);

private:
    QColor colourOf(int source, const QModelIndex& index) const;

    SquadList m_list;
    MarkerList m_markers;
    int m_highlight = 0;
    bool m_bySurname = false;
    QColor m_increase;
    QColor m_decrease;
};
