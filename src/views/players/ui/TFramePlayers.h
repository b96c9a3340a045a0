#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/players/ui/TFramePlayerDetails.h"

#include <functional>
#include <vector>

class Prompts;
class QSplitter;
class QTimer;
class TFrameSquadList;
class TLRDB;
class TPlayerClass;
struct AppSettings;

// The "Players" page: the squad list above and the tabs about the selected player below. A
// change of the selection (or its loss) restarts a one-second timer; when it fires the tabs are
// refreshed once, so that moving through the list with the keyboard does not run their queries
// and replays for every row passed.
class TFramePlayers : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int SelectionDelayMs = 1000;
    // The steps of loading all data that are this page's: the detail tabs shown again for the
    // selected player (or cleared), and the training prediction.
    static constexpr int ClearDetailsLoadStep = 6;
    static constexpr int PredictionLoadStep = 10;

    TFramePlayers(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // The display settings the main window read last (at start-up and after the settings
    // dialog); they apply from the next drawing and fill on.
    void setSettings(const AppSettings& settings);
    // The sort order restored from "Sort_Col" and "Sort_Dir"; read back on close.
    void setSort(int column, bool ascending);
    int sortColumn() const;
    bool sortAscending() const;
    int playerCount() const;
    // The loaded player of the list (for "Copy to Wages"); null when he is not in the list.
    // Valid until the list is loaded again.
    TPlayerClass* player(int playerId) const;

    // The estimated wage of each player of the list, in the list's order.
    std::vector<int> estimatedWages() const;

    // Puts the view of another page family on one of the detail tabs (the training prediction,
    // the match statistics, the dismissals) and takes ownership of it: showPlayer hands it the
    // player shown in the tabs (0 for none). The main window puts the views in place.
    void setTabView(TFramePlayerDetails::Tab tab, QWidget* view,
                    std::function<void(int playerId)> showPlayer);
    // What the page does at its PredictionLoadStep of loading all data (the prediction's load).
    void setPredictionLoad(std::function<void()> load);

    // The main window's calls (MainWindowPage): the list is rebuilt after the squad, nets and
    // player imports and after the settings dialog; a list that fails to load shows what it has.
    void load(int step) override;
    void applySettings(const AppSettings& values) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterSettings(const SettingsChanges& changes) override;
    void attachActions(const ActionLookup& action) override;

    // The squad list's share of the page's height in thousandths. The detail tabs start with
    // the larger part: their Details tab shows a dozen lines and the charts need the height.
    static constexpr int DefaultListShare = 400;
    void setListShare(int perMille);
    int listShare() const;
    QSplitter* splitter() const { return m_splitter; }

    TFrameSquadList* squadList() const { return m_list; }
    TFramePlayerDetails* details() const { return m_details; }
    QTimer* selectionTimer() const { return m_timer; }

public Q_SLOTS:
    // Rebuilds the squad list from the database; the selected player stays selected when he is
    // still in the squad (his tabs are refreshed at once), else the tabs are cleared when the
    // timer fires. The result of TFrameSquadList::LoadPlayerList.
    int LoadPlayerList();
    // Empties the detail tabs and hands "no player" to the other tabs.
    void ClearPlayerDetails();
    // Fills or clears the detail tabs from the selected row, now.
    void RefreshSelectedPlayer();
    // The timer's work: stops the timer and refreshes the tabs. Call it to refresh at once.
    void TimerPlayerListviewTimer();

    // The wages calculator now follows another formula: every player's estimated wage is
    // worked out again and the selected player's tabs show it.
    void wageFormulaChanged();

    // The actions of the main window's menus.
    void removeSelectedPlayer();
    void copyToWages();
    void toggleWagesEdit();
    void toggleShirtNumberEdit();
    void toggleNationalityEdit();

Q_SIGNALS:
    // The tabs were refreshed for this player (0: none); the training prediction, match
    // statistics, dismissals and chart views load him from here.
    void playerSelected(int playerId);
    // "Copy to Wages" for the selected player: the wages calculator takes him over (player()).
    void copyToWagesRequested(int playerId);
    // Open the start sub-values dialog for the player; unless it is cancelled, call
    // LoadPlayerList afterwards.
    void setSubValuesRequested(int playerId);
    // Nationality or wages of a player changed: the squad statistics are due again.
    void teamStatisticsChanged();
    void removePlayerEnabledChanged(bool enabled);
    void sortChanged(int column, bool ascending);
    void playerListLoaded(int playerCount);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyListShare();
    void restartTimer();
    void playerEdited(int playerId);
    void reloadList();

    QSplitter* m_splitter = nullptr;
    int m_listShare = DefaultListShare;
    bool m_shareApplied = false;
    TFrameSquadList* m_list = nullptr;
    TFramePlayerDetails* m_details = nullptr;
    QTimer* m_timer = nullptr;
    std::function<void()> m_predictionLoad;
};
