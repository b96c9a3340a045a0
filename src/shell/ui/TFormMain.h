#pragma once

#include "core/AppPaths.h"
#include "import/TImportKind.h"
#include "model/AppSettings.h"
#include "model/TTeamClass.h"
#include "storage/DbConnection.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Clock;
class Prompts;
class QAction;
class QLabel;
class QTabWidget;
class TFormSplashScreen;
class TFormAbout;
class TFormReadMe;
class BrowserPages;
class TFormImport;
class TFormSettings;
class MainWindowPage;
class TeamPage;
class TeamSummaryPanel;
class TFramePlayers;
class TFormPlayerStart;
class TFormNetListing;
class TFormTrainingInfo;
class TFrameWages;
class DatabaseBackupActions;
class MessageTimers;
class ImportHistoryActions;

// The main window: page tabs for every view, the actions that start imports and dialogs, and
// the state the views share (connection, data access, current team, settings). Each page
// builds itself and plugs in through MainWindowPage; the window only hosts the pages and walks
// them when loading, after imports, after the settings dialog and after a change to the team.
// Pages of the heavier tabs are created the first time their tab is opened.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    enum Page {
        PagePlayers = 0,
        PageTeam,
        PageMatches,
        PageGround,
        PageFAsPRs,
        PagePitches,
        PageWages,
        PageTrainingInfo,
        PageCountries,
        PageTeamPlayerStats,
        PageRecords,
        PageOrders,
        PageCount
    };
    static constexpr int OrdersPlannerCount = 6;

    // Makes the page of a tab inside the tab's sheet (its parent).
    using PageFactory = std::function<MainWindowPage*(QWidget* parent)>;

    TFormMain(const AppPaths& paths, Prompts& prompts, Clock& clock, QWidget* parent = nullptr);
    ~TFormMain() override;

    // False when creation found a reason to end the program before showing the window.
    bool startOk() const { return m_startOk; }

    // Where a page goes: a tab of the window, or one of the tabs of the page on that tab (by
    // caption, such as "Trivia" on the "Team" page).
    struct PagePlace {
        PagePlace(Page tab) : tab(tab) {} // a tab is a place
        PagePlace(Page tab, const char* subTab) : tab(tab), subTab(QLatin1String(subTab)) {}
        Page tab;
        QString subTab;
    };

    // Plugs a page into its tab, in place of the tab's placeholder (one page per tab, registered
    // before the tab is first opened), or into a tab of the tab's page (registered after that
    // page). The pages of a tab made with the window are created now; those of a tab made on
    // first opening are created then, or during loading when "LoadAll" is set.
    void registerPage(PagePlace place, PageFactory create);
    // The page of a tab, null while it is not created (or the tab has only its placeholder).
    MainWindowPage* page(Page tab) const { return m_slots[tab].page; }
    // The page on a tab of the tab's page; null while it is not created.
    MainWindowPage* page(Page tab, const QString& subTab) const;

    DbConnection& connection() { return m_connection; }
    TLRDB& db() { return m_db; }
    SettingsStore& settings() { return m_settings; }
    TTeamClass& team() { return m_team; }
    Prompts& prompts() { return m_prompts; }
    Clock& clock() { return m_clock; }
    const AppPaths& paths() const { return m_paths; }

    int LoadSettings();
    void PrepareMainWindow(TFormSplashScreen* splash);
    int LoadAllData(TFormSplashScreen* splash);
    // One step of LoadAllData; a step beyond the last reports "Statement Overflow in LoadAllData".
    int LoadAllDataStep(int step);
    void ShowTeamSummary();
    void UpdateImportActions();
    // Reloads what depends on the page kinds just imported (one flag per import kind).
    void RefreshAfterImport(const std::array<bool, ImportKinds::Count>& importedKinds);
    // Shows the import window for a kind (with a page already loaded when one is given), then
    // refreshes what the import changed.
    void runImport(int kind, const QString& page = QString());
    // Imports the page on the clipboard as the kind it is recognised as.
    void importFromClipboard();
    // Opens the import window on a saved page (as handed over by the desktop), as the kind it
    // is recognised as; says why when the file cannot be read or imported.
    void importPageFile(const QString& path);
    // Every page reads its data again.
    void reloadAll();
    TFormImport* importWindow();
    void ApplySkin(int skinId);

    const AppSettings& appSettings() const { return m_values; }
    int seasonNumber() const { return m_seasonNumber; }
    int teamNumber() const { return m_teamNumber; }
    bool diagnosticMode() const { return m_db.DiagnosticMode; }
    QAction* action(const QString& objectName) const;
    QTabWidget* pages() const { return m_pages; }
    TeamPage* teamPage() const;
    TeamSummaryPanel* teamSummary() const;
    // How many times the views of a page were created (each lazy page at most once).
    int viewCreations(Page tab) const { return m_slots[tab].creations; }
    QString markerName(int marker) const;
    QColor markerColor(int marker) const;
    int sortColumn() const { return m_values.Sort_Col; }
    bool sortAscending() const { return m_values.Sort_Dir; }
    TFramePlayers* playersPage() const { return m_players; }
    TFrameWages* wagesPage() const;
    TFormSettings* settingsDialog();
    void setSort(int column, bool ascending);
    // The Data menu's backup and restore (tests give it their own file choices).
    DatabaseBackupActions& backupActions() { return *m_backupActions; }
    ImportHistoryActions& historyActions() { return *m_historyActions; }
    // Loads everything again, as at start, after the database was restored from a backup.
    void reloadAfterRestore();
    // The message service's thread and timers.
    MessageTimers& messageTimers() { return *m_messageTimers; }

    // The two team numbers that switch on diagnostic mode.
    static bool isDiagnosticTeam(int teamNumber);

Q_SIGNALS:
    // An Import action was chosen (emitted before the import window opens).
    void importRequested(int kind);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void applyExportSettings();
    struct SubPage {
        QString caption;
        PageFactory create;
        MainWindowPage* page = nullptr;
    };
    struct PageSlot {
        PageFactory create; // empty: the tab shows its placeholder
        MainWindowPage* page = nullptr;
        std::vector<SubPage> subPages; // on the tabs of the page, in the order registered
        int creations = 0;
    };

    void createActions();
    void createMenus();
    void createPages();
    void createPageShortcuts();
    void updateFirstStepsHint();
    void registerPages();
    MainWindowPage* createPlayersPage(QWidget* parent);
    MainWindowPage* createTriviaPage(QWidget* parent);
    MainWindowPage* createPage(int tab);
    void createSubPage(PageSlot& slot, SubPage& sub);
    // Hands a page made for a sheet its place, the window's actions and settings.
    void adoptPage(MainWindowPage* page, QWidget* sheet);
    void createPlaceholder(int tab);
    void ensurePageViews(int tab, bool load = true);
    void onPageChanged(int index);
    // Calls every page that exists, in the order of the tabs.
    void forEachPage(const std::function<void(MainWindowPage&)>& call);
    void reloadTeamEverywhere();
    void readGeometrySettings();
    void placeWindow();
    void loadCurrentTeam();
    void updateCaption();
    void warnMissingSeason();
    void applyMarkerCaptions();
    void storeOnClose();
    void startMessageService();
    void openSettings();
    void connectPlayersPage();
    void LoadPlayerList();
    // The import of a page's text; source names where it came from in the messages.
    void importPage(const QString& text, const QString& source);
    void copyToWages(int playerId);
    // The start sub-values of the player; the squad list is refilled unless the dialog was
    // cancelled.
    void editPlayerStart(int playerId);
    // The nets editor; the squad list replays its players from the nets after every save.
    void editNets();
    // The training weeks of a kind; the squad list replays its players after every save.
    void editTrainingWeeks(int kind);
    int squadSize();
    void resizeFrame(const QSize& frame);
    bool sizeStored();

    AppPaths m_paths;
    Prompts& m_prompts;
    Clock& m_clock;
    DbConnection m_connection;
    TLRDB m_db;
    SettingsStore m_settings;
    TTeamClass m_team;

    bool m_startOk = true;
    bool m_shownOnce = false;
    bool m_starting = true;
    bool m_seasonWarned = false;
    bool m_snapping = false;
    int m_seasonNumber = 0;
    int m_teamNumber = 0;
    AppSettings m_values;
    QRect m_workArea;

    QHash<QString, QAction*> m_actions;
    std::array<QAction*, 5> m_markerActions{};
    QTabWidget* m_pages = nullptr;
    std::array<PageSlot, PageCount> m_slots{};
    TFramePlayers* m_players = nullptr;
    TFormPlayerStart* m_playerStart = nullptr;
    TFormNetListing* m_netListing = nullptr;
    TFormTrainingInfo* m_trainingInfo = nullptr;
    TFormAbout* m_about = nullptr;
    TFormReadMe* m_readMe = nullptr;
    TFormSettings* m_settingsDialog = nullptr;
    TFormImport* m_importWindow = nullptr;
    std::unique_ptr<BrowserPages> m_browserPages; // the pages "Copy From Browser" reads
    DatabaseBackupActions* m_backupActions = nullptr;
    MessageTimers* m_messageTimers = nullptr;
    ImportHistoryActions* m_historyActions = nullptr;
    QLabel* m_firstStepsHint = nullptr;
};
