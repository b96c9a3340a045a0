#pragma once

#include "core/AppPaths.h"
#include "model/AppSettings.h"
#include "import/TImportKind.h"
#include "storage/SettingsStore.h"
#include "model/TTeamClass.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class Clock;
class Prompts;
class QAction;
class QTabWidget;
class TFormSplashScreen;
class TFormAbout;
class TFormReadMe;
class TFormImport;
class TFormSettings;
class TeamSummaryPanel;
class TFramePlayers;
class TFrameTrainingPrediction;
class TFrameWages;

// The main window: page tabs for every view, the actions that start imports and dialogs, and
// the state the views share (connection, data access, current team, settings). Each view
// builds itself; the window only hosts it. Views of the heavier tabs are created the first
// time their tab is opened.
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

    TFormMain(const AppPaths& paths, Prompts& prompts, Clock& clock, QWidget* parent = nullptr);
    ~TFormMain() override;

    // False when creation found a reason to end the program before showing the window.
    bool startOk() const { return m_startOk; }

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
    // Shows the import window for a kind, then refreshes what the import changed.
    void runImport(int kind);
    TFormImport* importWindow();
    void ApplySkin(int skinId);

    const AppSettings& appSettings() const { return m_values; }
    int seasonNumber() const { return m_seasonNumber; }
    int teamNumber() const { return m_teamNumber; }
    bool diagnosticMode() const { return m_db.DiagnosticMode; }
    QAction* action(const QString& objectName) const;
    QTabWidget* pages() const { return m_pages; }
    TeamSummaryPanel* teamSummary() const { return m_teamSummary; }
    // How many times the views of a page were created (each lazy page at most once).
    int viewCreations(Page page) const { return m_viewCreations[page]; }
    QString markerName(int marker) const;
    QColor markerColor(int marker) const;
    int sortColumn() const { return m_values.Sort_Col; }
    bool sortAscending() const { return m_values.Sort_Dir; }
    TFramePlayers* playersPage() const { return m_players; }
    TFrameWages* wagesPage() const { return m_wages; }
    TFormSettings* settingsDialog();
    void setSort(int column, bool ascending);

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
    void createActions();
    void createMenus();
    void createPages();
    QWidget* createPlayersPage();
    QWidget* createTeamPage();
    void ensurePageViews(int index);
    void onPageChanged(int index);
    void readGeometrySettings();
    void placeWindow();
    void loadCurrentTeam();
    void updateCaption();
    void warnMissingSeason();
    void applyMarkerCaptions();
    void storeOnClose();
    void openSettings();
    void connectPlayersPage();
    void LoadPlayerList();
    void copyToWages(int playerId);
    void togglePsychologists();
    int squadSize();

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
    TFramePlayers* m_players = nullptr;
    TFrameTrainingPrediction* m_prediction = nullptr;
    TFrameWages* m_wages = nullptr;
    QTabWidget* m_teamTabs = nullptr;
    TeamSummaryPanel* m_teamSummary = nullptr;
    TFormAbout* m_about = nullptr;
    TFormReadMe* m_readMe = nullptr;
    TFormSettings* m_settingsDialog = nullptr;
    TFormImport* m_importWindow = nullptr;
    std::array<int, PageCount> m_viewCreations{};
};
