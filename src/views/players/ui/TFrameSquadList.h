#pragma once

#include <QWidget>

#include <array>

class Prompts;
class QAction;
class QMenu;
class QTableView;
class SquadListModel;
class TFormEnterPlayerNote;
class TLRDB;
class TPlayerClass;
struct AppSettings;

// The upper half of the "Players" page: one row per player of the manager's team, sorted by a
// column the user clicks, with change and marker colours, a hint per cell and a context menu for
// notes, markers, removing a player, start sub-values and "Copy to Wages".
class TFrameSquadList : public QWidget {
    Q_OBJECT
public:
    TFrameSquadList(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // Refills the list from the database with drawing suspended, then sorts it; the selected
    // player stays selected when he is still listed. 0, 4 when the database cannot be opened (the list unchanged), or the SQLite code
    // of an error while reading. Players who cannot be loaded are left out, the others listed
    // and sorted, and one error message names them; the result is then the code of the first.
    int LoadPlayerList();
    // Display settings read last by the main window; the list is redrawn with them.
    void setSettings(const AppSettings& settings);

    // The sort column (0 to 26) and direction, restored at start-up and saved on close.
    void setSort(int column, bool ascending);
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_ascending; }

    int playerCount() const;
    // The player of the selected row; null when no row is selected.
    TPlayerClass* selectedPlayer() const;
    // Selects the row of a player (as a click would); false when he is not in the list.
    bool selectPlayer(int playerId);
    // Redraws the row of a player after a value was stored in him.
    void refreshPlayer(int playerId);
    // Works out every listed player's estimated wage again (after the wage formula changed).
    void recomputeEstimatedWages();

    QTableView* table() const { return m_table; }
    SquadListModel* model() const { return m_model; }
    QMenu* contextMenu() const { return m_menu; }
    QAction* addNoteAction() const { return m_addNote; }
    QAction* editNoteAction() const { return m_editNote; }
    QAction* deleteNoteAction() const { return m_deleteNote; }
    QAction* removePlayerAction() const { return m_removePlayer; }
    TFormEnterPlayerNote* noteDialog() const { return m_noteDialog; }

    // Enabling of the note items for the player shown in the detail tabs (none: all off).
    void setNoteActions(const TPlayerClass* player);

public Q_SLOTS:
    // "Add Note" / "Edit Note": the note dialog in add mode when the selected player has no
    // note, otherwise in edit mode.
    void addOrEditNote();
    void deleteNote();
    void removeSelectedPlayer();
    void copyToWages();
    void setSubValues();

Q_SIGNALS:
    // The selection changed, or was lost because the list was refilled.
    void selectionChanged();
    void removePlayerEnabledChanged(bool enabled);
    void sortChanged(int column, bool ascending);
    // "Copy to Wages" for the selected player (see TFramePlayers::player).
    void copyToWagesRequested(int playerId);
    // The start sub-values dialog is due for this player; unless it is cancelled the list
    // must be loaded again.
    void setSubValuesRequested(int playerId);
    void playerListLoaded(int playerCount);

private:
    void createTable();
    void createMenu();
    void onHeaderClicked(int section);
    void applySort();
    void onSelectionChanged();
    void showContextMenu(const QPoint& pos);
    void applyMarker(int marker);
    void openNoteDialog(int mode);
    int selectedRow() const;

    TLRDB& m_db;
    Prompts& m_prompts;
    SquadListModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_addNote = nullptr;
    QAction* m_editNote = nullptr;
    QAction* m_deleteNote = nullptr;
    std::array<QAction*, 5> m_markers{};
    QAction* m_removeMarker = nullptr;
    QAction* m_removePlayer = nullptr;
    QAction* m_setSubValues = nullptr;
    QAction* m_copyToWages = nullptr;
    TFormEnterPlayerNote* m_noteDialog = nullptr;
    int m_sortColumn = 0;
    bool m_ascending = true;
    // The column under the pointer when the menu opened: the skill of the marker commands.
    int m_menuColumn = -1;
};
