#pragma once

#include "model/PlayerStatsFilter.h"
#include "views/common/ui/MainWindowPage.h"
#include "views/team/TeamPlayerStats.h"
#include "views/team/TeamStatsColumns.h"

#include <QTimer>

#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QTreeWidget;
class ReadProblemLine;
class TFormColumnselect;
class TLRDB;

// The "Team Player Stats" page: one row per player of the squad (or, with "All Players :", per
// player who ever batted for the club) with his batting, fielding and bowling figures under
// eight filters. A click on a column header sorts by it (the same column again turns the
// order round); the list's context menu chooses the columns shown. A change of a filter
// restarts a one-second timer, and the list is filled once when it fires. A fill that cannot
// read the database keeps the rows shown before and says why above them. The columns chosen
// are kept in the settings across runs.
class TFrameTeamPlayerStats : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int RefillDelayMs = 1000;
    static constexpr int LoadStep = 13;

    explicit TFrameTeamPlayerStats(TLRDB& db, QWidget* parent = nullptr);

    // Refills the choosers (each on its first entry), sorts ascending from now on and fills
    // the list again.
    void ShowTeamPlayerStats();
    // The timer's work: stops it and fills the list under the choosers as they stand.
    void TimerTeamStatsTimer();
    // A click on a column's header.
    void sortBy(int column);
    // "Column Select" of the context menu; the choice made with "Ok" is stored.
    void chooseColumns();

    PlayerStatsFilter filter() const;
    bool allPlayers() const;
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_ascending; }
    const std::vector<TeamPlayerStats::Row>& rows() const { return m_rows; }
    const TeamStatsColumns& columns() const { return m_columns; }

    void load(int step) override;
    void applySettings(const AppSettings& values) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterSettings(const SettingsChanges& changes) override;

    QTimer& timer() { return m_timer; }
    QTreeWidget* list() const { return m_list; }
    QAction* columnSelectAction() const { return m_columnSelect; }
    ReadProblemLine* problemLine() const { return m_problem; }
    // Made on first use; lives with the page.
    TFormColumnselect* columnSelectDialog();

private:
    QComboBox* newChooser(const QString& name, const QString& label, QBoxLayout* layout);
    void fillList();
    void showRows();
    void applyColumns();
    // The columns as last stored, and storing them after a choice.
    void readColumns();
    void storeColumns();

    TLRDB& m_db;
    QTimer m_timer;
    bool m_filling = false;
    bool m_bySurname = false;
    int m_sortColumn = 0;
    bool m_ascending = true;
    TeamStatsColumns m_columns;
    std::vector<TeamPlayerStats::Row> m_rows;
    QComboBox* m_gameType = nullptr;
    QComboBox* m_games = nullptr;
    QComboBox* m_pitch = nullptr;
    QComboBox* m_weather = nullptr;
    QComboBox* m_teamOrders = nullptr;
    QComboBox* m_battingOrders = nullptr;
    QComboBox* m_bowlingOrders = nullptr;
    QComboBox* m_season = nullptr;
    QCheckBox* m_allPlayers = nullptr;
    QTreeWidget* m_list = nullptr;
    QAction* m_columnSelect = nullptr;
    TFormColumnselect* m_columnDialog = nullptr;
    ReadProblemLine* m_problem = nullptr;
};
