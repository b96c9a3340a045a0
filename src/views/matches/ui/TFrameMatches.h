#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/matches/MatchChanges.h"
#include "views/matches/MatchDisplay.h"
#include "views/matches/MatchList.h"

#include <QTimer>

#include <array>

class Clock;
class InningsScorecardFrame;
class MatchDetailsPanel;
class MatchListModel;
class MatchSummaryPanel;
class Prompts;
class QAction;
class QComboBox;
class QTabWidget;
class QTreeView;
class TFormMatchBotUpdate;
class TFormMatchInformation;
class TFormMatchTypeUpdate;
class TLRDB;

// The "Matches" page: the stored matches narrowed by six filters, sortable and with several
// rows selectable; the first selected match in the detail panel, its summary and a scorecard
// per innings. From the list the manager deletes a match, changes the type or the bot mark of
// the selected ones, or edits the details of the shown match. The shown match follows the
// selection one second after its last change.
class TFrameMatches : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int SelectionDelayMs = 1000;
    // The step of loading all data that loads this page.
    static constexpr int MatchesLoadStep = 22;
    static constexpr int InningsTabs = MatchDisplay::Innings;

    TFrameMatches(TLRDB& db, Prompts& prompts, const Clock& clock, QWidget* parent = nullptr);
    ~TFrameMatches() override;

    // Refills the filters, each back on its first entry, then ShowMatchList.
    void ReloadMatches();
    // The list with the current filters, newest first, and no match shown.
    void ShowMatchList();
    // The detail panel, summary and scorecards of the match; 0 clears them.
    void ShowMatch(int match);
    // What the selection timer does when it fires: shows the first selected match (or none)
    // and enables what needs a selected row.
    void TimerMatchesTimer();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterTeamChange() override;

    int shownMatch() const { return m_display.match(); }
    int sortColumn() const { return m_sortColumn; }
    bool sortDescending() const { return m_descending; }
    QTimer& selectionTimer() { return m_selectionTimer; }
    MatchListModel* model() const { return m_model; }
    // The matches of the selected rows in list order.
    QList<int> selectedMatches() const;

private:
    QWidget* buildFilters();
    QWidget* buildList();
    QWidget* buildTabs();
    QComboBox* addFilter(const QString& name);
    void fillChoosers();
    // The filters as chosen; false when a chooser has no entry selected.
    bool chosenFilter(MatchList::Filter& filter) const;
    // Fills the list with the current filters in the current order and clears the selection.
    void fillList();
    void applySort();
    void headerClicked(int column);
    void selectionChanged();
    void enableSelectionActions(bool enabled);
    QList<int> selectedRows() const;
    void deleteMatch();
    void changeMatchType();
    void changeBotTeam();
    void editMatchDetails();
    // After a change of type or bot mark: the list again, in the same order.
    void refillList();
    int ownTeam() const;
    int currentSeason() const;

    TLRDB& m_db;
    Prompts& m_prompts;
    const Clock& m_clock;
    MatchList m_list;
    MatchDisplay m_display;
    MatchChanges m_changes;
    int m_sortColumn = MatchList::ColumnDate;
    bool m_descending = true;
    QTimer m_selectionTimer;
    // While a sort lays the rows out anew, the selection it restores is no change of it.
    bool m_resorting = false;

    QComboBox* m_games = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_pitch = nullptr;
    QComboBox* m_weather = nullptr;
    QComboBox* m_orders = nullptr;
    QComboBox* m_season = nullptr;
    QTreeView* m_view = nullptr;
    MatchListModel* m_model = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_typeAction = nullptr;
    QAction* m_botAction = nullptr;
    MatchDetailsPanel* m_details = nullptr;
    QTabWidget* m_tabs = nullptr;
    MatchSummaryPanel* m_summary = nullptr;
    std::array<InningsScorecardFrame*, InningsTabs> m_innings{};
    TFormMatchTypeUpdate* m_typeDialog = nullptr;
    TFormMatchBotUpdate* m_botDialog = nullptr;
    TFormMatchInformation* m_matchInformation = nullptr;
};
