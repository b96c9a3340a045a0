#include "shell/ui/TFormMain.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "import/ImportActionRules.h"
#include "import/ImportMessages.h"
#include "import/PageFile.h"
#include "import/DevToolsPages.h"
#include "import/ui/TFormImport.h"
#include "service/ui/DatabaseBackupActions.h"
#include "service/ui/MessageTimers.h"
#include "shell/ui/ImportHistoryActions.h"
#include "shell/WindowPlacement.h"
#include "shell/ui/ComboWheelGuard.h"
#include "shell/ui/PlayersPageViews.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TFormAbout.h"
#include "shell/ui/TFormReadMe.h"
#include "shell/ui/TFormSettings.h"
#include "shell/ui/TFormSplashScreen.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "views/charts/ui/TFrameGroundStats.h"
#include "views/charts/ui/TFrameLast5ODHomeGraph.h"
#include "views/charts/ui/TFrameMembers.h"
#include "views/charts/ui/TFrameRanking.h"
#include "views/charts/ui/TFrameTeamMoraleChart.h"
#include "views/common/ui/MainWindowPage.h"
#include "views/common/ui/TableActions.h"
#include "views/finances/ui/TFrameFAPR.h"
#include "views/ground/ui/TFrameStadium.h"
#include "views/matches/ui/TFrameMatches.h"
#include "views/orders/ui/OrdersPage.h"
#include "views/pitches/ui/TFrameCountry.h"
#include "views/pitches/ui/TFramePitch.h"
#include "views/players/ui/TFramePlayerDetails.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/prediction/ui/TFrameTrainingPrediction.h"
#include "views/records/ui/TFrameRecords.h"
#include "views/team/ui/TFrameTeamMatchInfo.h"
#include "views/team/ui/TFrameTeamPlayerStats.h"
#include "views/team/ui/TFrameTeamStats.h"
#include "views/team/ui/TeamPage.h"
#include "views/training/ui/TFormNetListing.h"
#include "views/training/ui/TFormPlayerStart.h"
#include "views/training/ui/TFormTrainingInfo.h"
#include "views/training/ui/TFrameTrainingInfo.h"
#include "views/wages/ui/TFrameWages.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QScrollArea>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QStatusBar>
#include <QClipboard>
#include <QFileInfo>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The tabs of the main window in their order. A tab made on first opening names the step of
// loading all data that creates its page when "LoadAll" is set; 0 marks a tab made with the
// window.
struct TabInfo {
    const char* caption;
    const char* sheetName;
    int loadAllCreateStep;
};
const TabInfo Tabs[TFormMain::PageCount] = {
    {"Players", "TabSheetPlayers", 0},
    {"Team", "TabSheetTeam", 0},
    {"Matches", "TabSheetMatches", 2},
    {"Ground", "TabSheetGround", 0},
    {"FAs && PRs", "TabSheetFAsPRs", 0},
    {"Pitches", "TabSheetPitches", 0},
    {"Wages", "TabSheetWages", 1},
    {"Training Info", "TabSheetTrainingInfo", 0},
    {"Countries", "TabSheetCountries", 0},
    {"Team Player Stats", "TabSheetTeamPlayerStats", 1},
    {"Records", "TabSheetRecords", 2},
    {"Orders", "TabSheetOrders", 1},
};

const char* const OrdersKinds[TFormMain::OrdersPlannerCount] = {"OD", "FC", "Friendly",
                                                                "RV20", "Cup", "FC Friendly"};


// Colours are stored as 0x00BBGGRR.
QColor fromStoredColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool isLazyPage(int index) {
    return Tabs[index].loadAllCreateStep > 0;
}

QWidget* emptyPage(const QString& name, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    return page;
}

} // namespace

TFormMain::TFormMain(const AppPaths& paths, Prompts& prompts, Clock& clock, QWidget* parent)
    : QMainWindow(parent), m_paths(paths), m_prompts(prompts), m_clock(clock),
      m_connection(paths.databaseFile()), m_db(m_connection, prompts), m_settings(m_connection),
      m_team(m_connection) {
    m_db.setClock(m_clock);
    m_messageTimers = new MessageTimers(m_db, m_settings, m_prompts, this);
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Longroom - No Team Data"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_workArea = screen->availableGeometry();
    // Over the whole program, the wheel changes only the combo box that has the focus.
    QCoreApplication::instance()->installEventFilter(new ComboWheelGuard(this));

    createActions();
    createMenus();
    createPages();
    applyMarkerCaptions();
    action(QStringLiteral("ActionTest1"))->setVisible(false);

    if (!m_paths.ensureDbFolder()) {
        m_prompts.error(QStringLiteral("The Applicaiton is unable to create the directory \"db\".\r\n"
                                       "Please make sure there is enough disk space for this."));
        m_startOk = false;
        return;
    }
    m_connection.setPath(m_paths.databaseFile());
    // On the first start the database has no tables yet: the defaults stay in place.
    LoadSettings();
}

TFormMain::~TFormMain() {
    // The tables' shared export settings outlive this window; they must not call back into it.
    TableActions::environment().folderChosen = nullptr;
}

bool TFormMain::isDiagnosticTeam(int teamNumber) {
    return teamNumber == 999999998 || teamNumber == 999999999;
}

QAction* TFormMain::action(const QString& objectName) const {
    return m_actions.value(objectName);
}

QString TFormMain::markerName(int marker) const {
    return marker >= 1 && marker <= MarkerList::Count ? m_values.markers.at(marker - 1).name
                                                       : QString();
}

QColor TFormMain::markerColor(int marker) const {
    return marker >= 1 && marker <= MarkerList::Count
               ? fromStoredColor(m_values.markers.at(marker - 1).color)
               : QColor();
}

void TFormMain::setSort(int column, bool ascending) {
    m_values.Sort_Col = column;
    m_values.Sort_Dir = ascending;
}

void TFormMain::createActions() {
    struct ActionInfo {
        const char* name;
        const char* caption;
        int importKind; // 0: not an import
    };
    const ActionInfo infos[] = {
        {"ActionImportPavilion", "&Pavilion", 1},
        {"ActionImportSquad", "&Squad", 2},
        {"ActionImportNets", "&Nets", 3},
        {"ActionImportMatches", "&Matches", 4},
        {"ActionImportMatchSummary", "Match S&ummary", 6},
        {"ActionImportGround", "&Ground", 7},
        {"ActionImportClubInfo", "&Club Information", 8},
        {"ActionImportPLayer", "Player &Information", 9},
        {"ActionImportPlayer2", "Import &Player", 9},
        {"ActionSettings", "&Settings", 0},
        {"ActionBackupDB", "&Backup DB", 0},
        {"ActionRestoreDB", "Res&tore from backup", 0},
        {"ActionEditNets", "&Edit Nets", 0},
        {"ActionHelpAbout", "&About", 0},
        {"ActionReadMe", "View &ReadMe File", 0},
        {"ActionRemovePlayer", "&Remove Player", 0},
        {"ActionCopyToWages", "&Copy to Wages", 0},
        {"ActionSaveWages", "Save Wages", 0},
        {"ActionSaveShirtNumber", "Save Shirt Number", 0},
        {"ActionSaveCOuntry", "Save Nationality", 0},
        {"ActionSavePsychs", "Edit Psychologists", 0},
        {"ActionSaveMembers", "Save Members", 0},
        {"ActionSaveFinances", "Save Finances", 0},
        {"ActionSaveStadium", "Save Ground", 0},
        {"ActionSavePitch", "Save Pitch", 0},
        {"ActionSaveTrainingInfo", "&Save Info", 0},
        {"ActionTest1", "&Test1", 0},
        {"ActionExit", "E&xit", 0},
        {"ActionImportClipboard", "From Clip&board", 0},
        {"ActionReload", "Re&load", 0},
        {"ActionOpenDataFolder", "Open &Data Folder", 0},
        {"ActionImportHistory", "Import &History", 0},
        {"ActionRebuildFromHistory", "&Rebuild from Import History", 0},
    };
    for (const ActionInfo& info : infos) {
        auto* action = new QAction(QString::fromLatin1(info.caption), this);
        action->setObjectName(QString::fromLatin1(info.name));
        m_actions.insert(action->objectName(), action);
        if (info.importKind != 0) {
            const int kind = info.importKind;
            action->setProperty("importKind", kind);
            connect(action, &QAction::triggered, this, [this, kind] { runImport(kind); });
        }
    }
    action(QStringLiteral("ActionSettings"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    action(QStringLiteral("ActionImportSquad"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    action(QStringLiteral("ActionExit"))->setShortcut(QKeySequence::Quit);
    action(QStringLiteral("ActionImportClipboard"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    action(QStringLiteral("ActionReload"))->setShortcut(QKeySequence::Refresh);
    connect(action(QStringLiteral("ActionImportClipboard")), &QAction::triggered, this,
            &TFormMain::importFromClipboard);
    connect(action(QStringLiteral("ActionReload")), &QAction::triggered, this,
            &TFormMain::reloadAll);
    connect(action(QStringLiteral("ActionEditNets")), &QAction::triggered, this,
            &TFormMain::editNets);
    connect(action(QStringLiteral("ActionOpenDataFolder")), &QAction::triggered, this, [this] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_paths.dataDir())))
            m_prompts.information(QStringLiteral("Longroom's data folder is\r\n") +
                                  QDir::toNativeSeparators(m_paths.dataDir()));
    });
    action(QStringLiteral("ActionHelpAbout"))->setMenuRole(QAction::AboutRole);

    connect(action(QStringLiteral("ActionSettings")), &QAction::triggered, this,
            &TFormMain::openSettings);
    action(QStringLiteral("ActionRestoreDB"))->setText(QStringLiteral("Res&tore from backup\u2026"));
    m_backupActions = new DatabaseBackupActions(m_connection, m_settings, m_prompts, m_clock,
                                                m_paths.programDir(), this);
    connect(action(QStringLiteral("ActionBackupDB")), &QAction::triggered, this,
            [this] { m_backupActions->backup(this); });
    connect(action(QStringLiteral("ActionRestoreDB")), &QAction::triggered, this, [this] {
        if (m_backupActions->restore(this))
            reloadAfterRestore();
    });
    action(QStringLiteral("ActionImportHistory"))->setText(QStringLiteral("Import &History\u2026"));
    action(QStringLiteral("ActionRebuildFromHistory"))
        ->setText(QStringLiteral("&Rebuild from Import History\u2026"));
    m_historyActions = new ImportHistoryActions(m_db, m_settings, m_prompts, m_clock, this);
    connect(action(QStringLiteral("ActionImportHistory")), &QAction::triggered, this, [this] {
        const auto imported = m_historyActions->showHistory(this);
        if (std::find(imported.begin(), imported.end(), true) != imported.end())
            RefreshAfterImport(imported);
    });
    connect(action(QStringLiteral("ActionRebuildFromHistory")), &QAction::triggered, this, [this] {
        if (m_historyActions->rebuild(this))
            reloadAfterRestore();
    });
    connect(action(QStringLiteral("ActionExit")), &QAction::triggered, this, &QWidget::close);
    connect(action(QStringLiteral("ActionHelpAbout")), &QAction::triggered, this, [this] {
        if (!m_about)
            m_about = new TFormAbout(this);
        m_about->exec();
    });
    connect(action(QStringLiteral("ActionReadMe")), &QAction::triggered, this, [this] {
        if (!m_readMe)
            m_readMe = new TFormReadMe(m_paths.workingDir(), m_prompts, this);
        m_readMe->exec();
    });
    connect(action(QStringLiteral("ActionTest1")), &QAction::triggered, this, [this] {
        m_prompts.information(QStringLiteral("Data folder: ") + m_paths.dataDir() +
                              QStringLiteral("\r\nDatabase: ") + m_paths.databaseFile());
    });
    for (int i = 0; i < 5; ++i) {
        m_markerActions[i] = new QAction(this);
        m_markerActions[i]->setObjectName(QStringLiteral("MenuMarker%1").arg(i + 1));
    }
}

void TFormMain::createMenus() {
    auto add = [this](QMenu* menu, const char* name) { menu->addAction(action(QLatin1String(name))); };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "ActionSettings");
    add(file, "ActionReload");
    file->addSeparator();
    add(file, "ActionExit");

    QMenu* data = menuBar()->addMenu(QStringLiteral("&Data"));
    add(data, "ActionBackupDB");
    add(data, "ActionRestoreDB");
    data->addSeparator();
    add(data, "ActionImportHistory");
    add(data, "ActionRebuildFromHistory");

    QMenu* import = menuBar()->addMenu(QStringLiteral("&Import"));
    for (const char* name : {"ActionImportPavilion", "ActionImportSquad", "ActionImportNets",
                             "ActionImportMatches", "ActionImportMatchSummary",
                             "ActionImportGround", "ActionImportClubInfo", "ActionImportPLayer"})
        add(import, name);
    import->addSeparator();
    add(import, "ActionImportClipboard");

    QMenu* players = menuBar()->addMenu(QStringLiteral("&Players"));
    add(players, "ActionImportPlayer2");
    add(players, "ActionEditNets");
    add(players, "ActionCopyToWages");
    add(players, "ActionRemovePlayer");
    QMenu* markers = players->addMenu(QStringLiteral("&Markers"));
    for (QAction* marker : m_markerActions)
        markers->addAction(marker);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, "ActionReadMe");
    add(help, "ActionOpenDataFolder");
    add(help, "ActionHelpAbout");
    add(help, "ActionTest1");
}

void TFormMain::createPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    m_pages->setDocumentMode(true);
    for (int i = 0; i < PageCount; ++i) {
        m_pages->addTab(emptyPage(QLatin1String(Tabs[i].sheetName), m_pages),
                        QString::fromLatin1(Tabs[i].caption));
        // A tab made with the window counts as created even while it shows its placeholder.
        if (!isLazyPage(i))
            m_slots[i].creations = 1;
    }
    registerPages();
    // Any change of tab, by mouse or by keyboard, creates the page of a lazy tab first.
    connect(m_pages, &QTabWidget::currentChanged, this, &TFormMain::onPageChanged);
    setCentralWidget(m_pages);
    createPageShortcuts();
    m_firstStepsHint = new QLabel(this);
    m_firstStepsHint->setObjectName(QStringLiteral("LabelFirstSteps"));
    statusBar()->addWidget(m_firstStepsHint, 1);
}

// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous
// one, wherever the focus is (the pages' own tabs and lists would otherwise keep the keys).
void TFormMain::createPageShortcuts() {
    const struct {
        const char* name;
        QList<QKeySequence> keys;
        int direction;
    } shortcuts[] = {
        {"ShortcutNextPage",
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         1},
        {"ShortcutPreviousPage",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1},
    };
    for (const auto& info : shortcuts) {
        auto* shortcut = new QShortcut(this);
        shortcut->setObjectName(QLatin1String(info.name));
        shortcut->setKeys(info.keys);
        shortcut->setContext(Qt::WindowShortcut);
        const int direction = info.direction;
        connect(shortcut, &QShortcut::activated, this, [this, direction] {
            const int count = m_pages->count();
            m_pages->setCurrentIndex((m_pages->currentIndex() + direction + count) % count);
        });
    }
}

// One line per page. Tabs without a line show their placeholder.
void TFormMain::registerPages() {
    registerPage(PagePlayers, [this](QWidget* parent) { return createPlayersPage(parent); });
    registerPage(PageTeam, [this](QWidget* parent) {
        return new TeamPage(m_db, m_team, m_paths.workingDir(), parent);
    });
    registerPage({PageTeam, "Trivia"},
                 [this](QWidget* parent) { return createTriviaPage(parent); });
    registerPage({PageTeam, "Match Stats"},
                 [this](QWidget* parent) { return new TFrameTeamMatchInfo(m_db, parent); });
    registerPage({PageTeam, "Ground Info"},
                 [this](QWidget* parent) { return new TFrameGroundStats(m_db, parent); });
    registerPage({PageTeam, "Last 5 OD"},
                 [this](QWidget* parent) { return new TFrameLast5ODHomeGraph(m_db, parent); });
    registerPage({PageTeam, "Morale/Sponsors/Members"},
                 [this](QWidget* parent) { return new TFrameTeamMoraleChart(m_db, parent); });
    registerPage({PageTeam, "Members"},
                 [this](QWidget* parent) { return new TFrameMembers(m_db, parent); });
    registerPage({PageTeam, "Ranking"},
                 [this](QWidget* parent) { return new TFrameRanking(m_db, parent); });
    registerPage(PageWages, [this](QWidget* parent) {
        auto* wages = new TFrameWages(m_db, m_settings, m_prompts, m_clock, parent);
        connect(wages, &TFrameWages::wageFormulaChanged, m_players,
                &TFramePlayers::wageFormulaChanged);
        return wages;
    });
    registerPage(PageTeamPlayerStats,
                 [this](QWidget* parent) { return new TFrameTeamPlayerStats(m_db, parent); });
    registerPage(PageMatches, [this](QWidget* parent) {
        return new TFrameMatches(m_db, m_prompts, m_clock, parent);
    });
    registerPage(PageRecords, [this](QWidget* parent) { return new TFrameRecords(m_db, parent); });
    registerPage(PageTrainingInfo, [this](QWidget* parent) {
        auto* info = new TFrameTrainingInfo(m_db, parent);
        connect(info, &TFrameTrainingInfo::editRequested, this, &TFormMain::editTrainingWeeks);
        return info;
    });
    registerPage(PageOrders, [this](QWidget* parent) { return new OrdersPage(m_db, parent); });
    registerPage(PageGround,
                 [this](QWidget* parent) { return new TFrameStadium(m_db, m_prompts, parent); });
    registerPage(PageFAsPRs, [this](QWidget* parent) {
        auto* finances = new TFrameFAPR(m_db, m_prompts, parent);
        auto* ground = qobject_cast<TFrameStadium*>(page(PageGround));
        connect(finances, &TFrameFAPR::membersChanged, ground, &TFrameStadium::setMembers);
        connect(ground, &TFrameStadium::membersChanged, finances, &TFrameFAPR::setMembers);
        return finances;
    });
    registerPage(PagePitches,
                 [this](QWidget* parent) { return new TFramePitch(m_db, m_prompts, parent); });
    registerPage(PageCountries,
                 [this](QWidget* parent) { return new TFrameCountry(m_db, parent); });
}

void TFormMain::registerPage(PagePlace place, PageFactory create) {
    PageSlot& slot = m_slots[place.tab];
    if (!place.subTab.isEmpty()) {
        slot.subPages.push_back({place.subTab, std::move(create), nullptr});
        if (slot.page)
            createSubPage(slot, slot.subPages.back());
        return;
    }
    // Registering a tab again puts the new page in place of the one made before (its scroll
    // area holds it).
    if (slot.page) {
        delete m_pages->widget(place.tab)->findChild<QScrollArea*>(QString(),
                                                                   Qt::FindDirectChildrenOnly);
        slot.page = nullptr;
    }
    slot.create = std::move(create);
    if (!isLazyPage(place.tab))
        createPage(place.tab);
}

MainWindowPage* TFormMain::page(Page tab, const QString& subTab) const {
    for (const SubPage& sub : m_slots[tab].subPages) {
        if (sub.caption == subTab)
            return sub.page;
    }
    return nullptr;
}

MainWindowPage* TFormMain::createPage(int tab) {
    PageSlot& slot = m_slots[tab];
    QWidget* sheet = m_pages->widget(tab);
    MainWindowPage* page = slot.create(sheet);
    slot.page = page;
    adoptPage(page, sheet);
    for (SubPage& sub : slot.subPages)
        createSubPage(slot, sub);
    return page;
}

void TFormMain::createSubPage(PageSlot& slot, SubPage& sub) {
    QWidget* sheet = slot.page->subTabSheet(sub.caption);
    Q_ASSERT(sheet);
    if (!sheet || sub.page)
        return;
    sub.page = sub.create(sheet);
    adoptPage(sub.page, sheet);
}

void TFormMain::adoptPage(MainWindowPage* page, QWidget* sheet) {
    // A page larger than the window scrolls inside its tab instead of making the whole window
    // (and its least size) larger for good.
    auto* scroll = new QScrollArea(sheet);
    scroll->setObjectName(sheet->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    sheet->layout()->addWidget(scroll);
    page->attachActions([this](const QString& name) { return action(name); });
    page->applySettings(m_values);
    connect(page, &MainWindowPage::teamChanged, this, &TFormMain::reloadTeamEverywhere);
}

// Until the orders planners exist, their tab holds one empty sheet per kind.
void TFormMain::createPlaceholder(int tab) {
    if (tab != PageOrders)
        return;
    QWidget* sheet = m_pages->widget(tab);
    auto* planners = new QTabWidget(sheet);
    planners->setObjectName(QStringLiteral("PageControlOrders"));
    for (const char* kind : OrdersKinds)
        planners->addTab(emptyPage(QStringLiteral("FrameOrders_") + QLatin1String(kind), planners),
                         QString::fromLatin1(kind));
    sheet->layout()->addWidget(planners);
}

MainWindowPage* TFormMain::createPlayersPage(QWidget* parent) {
    m_players = new TFramePlayers(m_db, m_prompts, parent);
    PlayersPageViews::attachStatistics(*m_players, m_db);
    PlayersPageViews::attachCharts(*m_players, m_db);
    PlayersPageViews::attachPrediction(*m_players,
                                       new TFrameTrainingPrediction(m_db, m_settings, m_clock));
    connectPlayersPage();
    return m_players;
}

// The trivia count the estimated wages of the squad list and follow its edits of nationality
// and wages.
MainWindowPage* TFormMain::createTriviaPage(QWidget* parent) {
    QPointer<TFramePlayers> players = m_players;
    auto* trivia = new TFrameTeamStats(
        m_db, [players] { return players ? players->estimatedWages() : std::vector<int>(); },
        parent);
    if (players)
        connect(players, &TFramePlayers::teamStatisticsChanged, trivia,
                &TFrameTeamStats::ShowTeamStats);
    return trivia;
}

void TFormMain::connectPlayersPage() {
    connect(m_players, &TFramePlayers::sortChanged, this, &TFormMain::setSort);
    connect(m_players, &TFramePlayers::copyToWagesRequested, this, &TFormMain::copyToWages);
    connect(m_players, &TFramePlayers::setSubValuesRequested, this, &TFormMain::editPlayerStart);
    connect(m_players, &TFramePlayers::playerListLoaded, this, [this] { UpdateImportActions(); });
}

void TFormMain::LoadPlayerList() {
    try {
        m_players->LoadPlayerList();
    } catch (const DbError&) {
        // The list shows what could be loaded.
    }
}

TFrameWages* TFormMain::wagesPage() const {
    return qobject_cast<TFrameWages*>(m_slots[PageWages].page);
}

TeamPage* TFormMain::teamPage() const {
    return qobject_cast<TeamPage*>(m_slots[PageTeam].page);
}

TeamSummaryPanel* TFormMain::teamSummary() const {
    return teamPage()->summary();
}

void TFormMain::copyToWages(int playerId) {
    ensurePageViews(PageWages);
    const TPlayerClass* player = m_players->player(playerId);
    TFrameWages* wages = wagesPage();
    if (!wages || !player)
        return;
    wages->CopyFromPlayer(*player);
    m_pages->setCurrentIndex(PageWages);
}

void TFormMain::editPlayerStart(int playerId) {
    if (!m_playerStart)
        m_playerStart = new TFormPlayerStart(m_db, m_prompts, this);
    m_playerStart->setDisplayMode(m_values.Data_Display);
    m_playerStart->setPlayer(playerId);
    m_playerStart->exec();
    if (!m_playerStart->cancelled())
        LoadPlayerList();
}

void TFormMain::editNets() {
    if (!m_netListing) {
        m_netListing = new TFormNetListing(m_db, m_prompts, this);
        connect(m_netListing, &TFormNetListing::netsSaved, this, &TFormMain::LoadPlayerList);
    }
    m_netListing->setSortBySurname(m_values.Sort_Player == 1);
    m_netListing->reload();
    m_netListing->exec();
}

void TFormMain::editTrainingWeeks(int kind) {
    if (!m_trainingInfo) {
        m_trainingInfo = new TFormTrainingInfo(m_db, m_prompts, this);
        QAction* saveInfo = action(QStringLiteral("ActionSaveTrainingInfo"));
        saveInfo->setToolTip(QStringLiteral("Save Training Information"));
        saveInfo->setStatusTip(saveInfo->toolTip());
        m_trainingInfo->setSaveAction(saveInfo);
        connect(m_trainingInfo, &TFormTrainingInfo::weeksSaved, this, &TFormMain::LoadPlayerList);
    }
    m_trainingInfo->setKind(kind);
    m_trainingInfo->exec();
    if (auto* info = qobject_cast<TFrameTrainingInfo*>(m_slots[PageTrainingInfo].page))
        info->refill();
}

void TFormMain::onPageChanged(int index) {
    ensurePageViews(index);
}

// The page of a lazy tab is created once. Opened by the user it is loaded at once (every step
// of loading all data, in order); created while loading all data it takes the steps from there.
void TFormMain::ensurePageViews(int tab, bool load) {
    if (!isLazyPage(tab) || m_slots[tab].creations > 0)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Counted before anything can fail: a page that fails to load is not made a second time.
    ++m_slots[tab].creations;
    try {
        if (!m_slots[tab].create) {
            createPlaceholder(tab);
        } else {
            createPage(tab);
            for (int step = 1; load && step <= MainWindowPage::LoadSteps; ++step) {
                m_slots[tab].page->load(step);
                for (const SubPage& sub : m_slots[tab].subPages) {
                    if (sub.page)
                        sub.page->load(step);
                }
            }
        }
    } catch (const DbError&) {
        // A page that fails to load shows what it has; the program goes on.
    }
    QGuiApplication::restoreOverrideCursor();
}

void TFormMain::forEachPage(const std::function<void(MainWindowPage&)>& call) {
    for (const PageSlot& slot : m_slots) {
        if (slot.page)
            call(*slot.page);
        for (const SubPage& sub : slot.subPages) {
            if (sub.page)
                call(*sub.page);
        }
    }
}

void TFormMain::applyMarkerCaptions() {
    for (int i = 0; i < MarkerList::Count; ++i) {
        // The name as the user wrote it, with its first letter as the mnemonic.
        m_markerActions[i]->setText(QLatin1Char('&') +
                                    markerName(i + 1).replace(QLatin1Char('&'),
                                                              QLatin1String("&&")));
        QPixmap swatch(12, 12);
        swatch.fill(markerColor(i + 1));
        m_markerActions[i]->setIcon(QIcon(swatch));
    }
}

int TFormMain::LoadSettings() {
    AppSettings values = m_values;
    int rc = ResultCode::Ok;
    try {
        rc = values.load(m_settings);
    } catch (const DbError&) {
        rc = ResultCode::CannotOpen;
    }
    // Before the tables exist (or when the file cannot be read) the defaults stay in place.
    if (rc == ResultCode::CannotOpen)
        return rc;
    m_values = values;
    forEachPage([this](MainWindowPage& page) { page.applySettings(m_values); });
    ApplySkin(m_values.SkinID);
    const bool seasonNewlySet = m_seasonNumber == 0 && m_values.SeasonNumber != 0;
    m_seasonNumber = m_values.SeasonNumber;
    if (seasonNewlySet && !m_starting && m_teamNumber == 0)
        m_prompts.information(QStringLiteral("The season number is set.\r\nYou can now import "
                                             "your Pavilion page: Import \u203a Pavilion."));
    if (m_values.seasonMissing())
        warnMissingSeason();
    UpdateImportActions();
    applyMarkerCaptions();
    applyExportSettings();
    return rc;
}

// Every table's CSV export follows the stored byte-order choice and opens its save dialog in
// the folder of the last export, kept from one start to the next.
void TFormMain::applyExportSettings() {
    TableActions::Environment& exports = TableActions::environment();
    try {
        exports.byteOrderMark = m_settings.boolean(SettingsKeys::CsvByteOrderMark);
        if (exports.folder.isEmpty())
            exports.folder = m_settings.text(SettingsKeys::ExportFolder);
    } catch (const DbError&) {
        return;
    }
    exports.folderChosen = [this](const QString& folder) {
        try {
            m_settings.setText(SettingsKeys::ExportFolder, folder);
        } catch (const DbError&) {
            // The folder is a convenience: an export that worked is not reported as failed.
        }
    };
}

// The warning is shown once per start-up (settings are read several times while starting)
// and again whenever the settings are read later on.
void TFormMain::warnMissingSeason() {
    if (m_starting && m_seasonWarned)
        return;
    m_seasonWarned = true;
    // Nothing is wrong on a first start: it is a warning of what to do, not an error.
    m_prompts.warning(ImportMessages::NoSeasonNumber());
}

void TFormMain::ApplySkin(int skinId) {
    SkinManager::ApplySkin(skinId, m_values.CustomSkin);
}

void TFormMain::readGeometrySettings() {
    try {
        m_values.loadWindowState(m_settings);
    } catch (const DbError&) {
        // No settings table yet: the default size and sort order stay.
    }
    resizeFrame(WindowPlacement::startSize(
        sizeStored(), QSize(m_values.App_Width, m_values.App_Height), m_workArea));
    m_players->setSort(m_values.Sort_Col, m_values.Sort_Dir);
    try {
        m_players->setListShare(m_settings.integer(SettingsKeys::PlayersSplit));
    } catch (const DbError&) {
        // No settings table yet: the list starts at its default share.
    }
}

// A size is stored on close while "AppSize" is on; before that the window starts as large as
// the work area (WindowPlacement::startSize).
bool TFormMain::sizeStored() {
    QString width;
    try {
        return m_settings.GetSetting(SettingsKeys::name(SettingsKeys::App_Width), width) ==
               ResultCode::Ok;
    } catch (const DbError&) {
        return false;
    }
}

// The stored size is the size of the whole window, frame included. Before the window is first
// shown its frame is not known yet and the size goes to the inside; showing sets it again.
// A size larger than the screen's work area (the default is taller than a 768-pixel screen)
// is cut to it, so the whole window, title bar included, can be seen.
void TFormMain::resizeFrame(const QSize& frame) {
    const QSize margins = frameGeometry().size() - size();
    const QSize fitting = m_workArea.isValid() ? frame.boundedTo(m_workArea.size()) : frame;
    resize(fitting - margins);
}

void TFormMain::PrepareMainWindow(TFormSplashScreen* splash) {
    auto progress = [splash](int position) {
        if (splash)
            splash->SetProgress(position);
    };
    readGeometrySettings();
    m_pages->setCurrentIndex(PagePlayers);
    m_players->details()->setCurrentIndex(0);
    m_players->TimerPlayerListviewTimer();
    progress(18 + 91);
    LoadSettings();
    progress(18 + 92);
    loadCurrentTeam();
    progress(18 + 93);
    LoadPlayerList();
    progress(18 + 94);
    teamPage()->teamTabs()->setCurrentIndex(0);
}

void TFormMain::loadCurrentTeam() {
    setWindowTitle(QStringLiteral("Longroom - No Team Data"));
    int season = 0;
    int team = 0;
    try {
        season = m_settings.integer(SettingsKeys::SeasonNumber);
        team = m_settings.integer(SettingsKeys::TeamNumber);
    } catch (const DbError& e) {
        // A settings table that cannot be read (locked past the timeout, damaged) is not a
        // missing season: say why, and keep showing the team as it was.
        m_prompts.error(QStringLiteral("The team's settings could not be read: ") + e.message());
        updateCaption();
        return;
    }
    m_seasonNumber = season;
    if (m_seasonNumber == 0)
        warnMissingSeason();
    m_teamNumber = team;
    m_values.TeamNumber = m_teamNumber;
    m_db.DiagnosticMode = isDiagnosticTeam(m_teamNumber);
    action(QStringLiteral("ActionTest1"))->setVisible(m_db.DiagnosticMode);
    m_team.Clear();
    m_team.id = m_teamNumber;
    try {
        if (m_team.Load(m_seasonNumber) == ResultCode::Ok)
            updateCaption();
    } catch (const DbError&) {
        // No tables yet, or a damaged row: the window shows no team data.
    }
}

void TFormMain::updateCaption() {
    if (m_teamNumber == 0 || m_team.name.isEmpty()) {
        setWindowTitle(QStringLiteral("Longroom - No Team Data"));
        return;
    }
    setWindowTitle(QStringLiteral("Longroom - ") + m_team.name + QStringLiteral(" (") +
                   QString::number(m_team.id) + QLatin1Char(')'));
}

int TFormMain::LoadAllData(TFormSplashScreen* splash) {
    for (int step = 1; step <= MainWindowPage::LoadSteps; ++step) {
        const int rc = LoadAllDataStep(step);
        if (rc != ResultCode::Ok)
            return rc;
        if (splash)
            splash->SetProgress(18 + 94 + step);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return ResultCode::Ok;
}

int TFormMain::LoadAllDataStep(int step) {
    if (step < 1 || step > MainWindowPage::LoadSteps) {
        m_prompts.error(QStringLiteral("Statement Overflow in LoadAllData"));
        return ResultCode::StepOverflow;
    }
    if (m_values.LoadAll) {
        for (int tab = 0; tab < PageCount; ++tab) {
            if (Tabs[tab].loadAllCreateStep == step)
                ensurePageViews(tab, false);
        }
    }
    if (step == 5)
        UpdateImportActions();
    forEachPage([step](MainWindowPage& page) {
        try {
            page.load(step);
        } catch (const DbError&) {
            // A page that fails to load keeps what it shows; the other pages load on.
        }
    });
    return ResultCode::Ok;
}

// Every page holds what it read from the database it replaced: settings, team and pages are
// all read again, as at start.
void TFormMain::reloadAfterRestore() {
    LoadSettings();
    loadCurrentTeam();
    LoadPlayerList();
    LoadAllData(nullptr);
    updateCaption();
}

void TFormMain::ShowTeamSummary() {
    teamPage()->ShowTeamSummary();
    updateCaption();
}

// A page stored a change to the team (the psychologists): the team is loaded again and every
// page shows it.
void TFormMain::reloadTeamEverywhere() {
    loadCurrentTeam();
    forEachPage([](MainWindowPage& page) { page.reloadAfterTeamChange(); });
    updateCaption();
}

int TFormMain::squadSize() {
    return m_teamNumber == 0 ? 0 : m_players->playerCount();
}

void TFormMain::UpdateImportActions() {
    const int players = squadSize();
    // The command line enables by the same rules, so a page it refuses is refused here too.
    const ImportActionRules rules = ImportActionRules::For(m_teamNumber, m_seasonNumber, players);
    const struct {
        const char* action;
        TImportKind kind;
    } imports[] = {{"ActionImportPavilion", ikPavilion},       {"ActionImportSquad", ikSquad},
                   {"ActionImportNets", ikNets},               {"ActionImportMatches", ikMatch},
                   {"ActionImportMatchSummary", ikMatchSummary}, {"ActionImportGround", ikGround},
                   {"ActionImportClubInfo", ikClubInfo},       {"ActionImportPLayer", ikPlayer},
                   {"ActionImportPlayer2", ikPlayer}};
    for (const auto& entry : imports)
        action(QLatin1String(entry.action))->setEnabled(rules.Enabled(entry.kind));
    action(QStringLiteral("ActionSaveMembers"))->setEnabled(rules.saveMembers);
    action(QStringLiteral("ActionSaveFinances"))->setEnabled(rules.saveFinances);
    updateFirstStepsHint();
}

// Until a team is loaded the window says, in one line, what to do next.
void TFormMain::updateFirstStepsHint() {
    QString hint;
    if (m_seasonNumber == 0)
        hint = QStringLiteral("To begin, set the season number in File \u203a Settings, then "
                              "import your Pavilion page (Import \u203a Pavilion).");
    else if (m_teamNumber == 0)
        hint = QStringLiteral("Next, import your Pavilion page (Import \u203a Pavilion).");
    m_firstStepsHint->setText(hint);
    m_firstStepsHint->setVisible(!hint.isEmpty());
}


// F5: every page reads its data again, as after an import of every kind.
void TFormMain::reloadAll() {
    std::array<bool, ImportKinds::Count> all{};
    all.fill(true);
    RefreshAfterImport(all);
    ShowTeamSummary();
}

// Ctrl+Shift+V: the page on the clipboard is recognised and imported as what it is, through
// the Import action of its kind (so the same rules decide whether it may be imported yet).
void TFormMain::importFromClipboard() {
    importPage(QApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
}

void TFormMain::importPageFile(const QString& path) {
    QString text;
    QString error;
    if (!PageFile::Read(path, text, error)) {
        m_prompts.error(error);
        return;
    }
    importPage(text, QStringLiteral("in ") + QFileInfo(path).fileName());
}

void TFormMain::importPage(const QString& text, const QString& source) {
    const TImportKind kind = importWindow()->Recognise(text);
    QAction* importAction = nullptr;
    for (QAction* candidate : m_actions) {
        if (candidate->property("importKind").toInt() == int(kind) && kind != ikNone) {
            importAction = candidate;
            break;
        }
    }
    if (kind == ikFixtures) {
        m_prompts.information(ImportMessages::FixturesRefused());
        return;
    }
    if (!importAction) {
        m_prompts.information(ImportMessages::NotRecognised());
        return;
    }
    if (!importAction->isEnabled()) {
        m_prompts.information(QStringLiteral("The page ") + source + QStringLiteral(" (") +
                              importAction->text().remove(QLatin1Char('&')) +
                              QStringLiteral(") cannot be imported yet."));
        return;
    }
    runImport(int(kind), text);
}

TFormImport* TFormMain::importWindow() {
    if (!m_importWindow) {
        m_browserPages = std::make_unique<DevToolsPages>([this] {
            try {
                return m_settings.integer(SettingsKeys::BrowserDebugPort);
            } catch (const DbError&) {
                return int(DevToolsPages::DefaultPort);
            }
        });
        m_importWindow =
            new TFormImport(m_db, m_settings, m_prompts, m_clock, m_browserPages.get(), this);
    }
    return m_importWindow;
}

void TFormMain::runImport(int kind, const QString& page) {
    Q_EMIT importRequested(kind);
    TFormImport* window = importWindow();
    window->SetChosenKind(ImportKinds::FromNumber(kind));
    window->SetPageOnShow(page);
    window->exec();
    // Pages imported before the window was closed (OK, then "import another" and Cancel or
    // Escape) are stored: the pages show them however the window closed.
    const auto& imported = window->ImportedKinds();
    if (std::find(imported.begin(), imported.end(), true) != imported.end())
        RefreshAfterImport(imported);
    UpdateImportActions();
}

// The pavilion, nets and club information pages change the team itself: it is loaded again
// before the pages reload for what was imported. After them a pavilion import loads the team
// a second time and hands it to every page (rankings included), so the team's pages show the
// team as the pavilion left it, whatever the other kinds reloaded in between.
void TFormMain::RefreshAfterImport(const std::array<bool, ImportKinds::Count>& imported) {
    if (imported[ikPavilion] || imported[ikNets] || imported[ikClubInfo])
        loadCurrentTeam();
    forEachPage([&imported](MainWindowPage& page) { page.reloadAfterImport(imported); });
    if (imported[ikPavilion]) {
        loadCurrentTeam();
        forEachPage([](MainWindowPage& page) { page.reloadAfterTeamChange(); });
    }
    updateCaption();
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    readGeometrySettings();
    LoadSettings();
    placeWindow();
    m_pages->setCurrentIndex(PagePlayers);
    m_players->details()->setCurrentIndex(0);
    m_players->TimerPlayerListviewTimer();
    loadCurrentTeam();
    teamPage()->teamTabs()->setCurrentIndex(0);
    m_starting = false;
    startMessageService();
}

void TFormMain::startMessageService() {
    const ServiceIdentity identity{m_team.id, m_team.name, m_team.generalManager,
                                   TFormAbout::ProgramVersion()};
    m_messageTimers->startHostThread(m_connection.path(), m_clock, identity, m_values.Updates);
}

void TFormMain::placeWindow() {
    const QScreen* screen = this->screen();
    const QSize desktop = screen ? screen->geometry().size() : m_workArea.size();
    const QPoint position =
        WindowPlacement::place(m_values.AppPosition, frameGeometry().size(), m_workArea, desktop,
                               {m_values.AppPositionLeft, m_values.AppPositionTop}, pos());
    move(position);
}

void TFormMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!m_values.ScreenSnap || m_snapping || !isVisible())
        return;
    const QPoint snapped = WindowPlacement::snap(frameGeometry(), m_workArea);
    if (snapped != frameGeometry().topLeft()) {
        m_snapping = true;
        move(snapped);
        m_snapping = false;
    }
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Ends the message service's request at once: closing never waits for the network.
    m_messageTimers->stopHostThread();
    storeOnClose();
    event->accept();
}

void TFormMain::storeOnClose() {
    try {
        if (m_values.PlayerSort) {
            m_settings.setInteger(SettingsKeys::Sort_Col, m_values.Sort_Col);
            m_settings.setBoolean(SettingsKeys::Sort_Dir, m_values.Sort_Dir);
        }
        if (m_values.AppSize) {
            m_settings.setInteger(SettingsKeys::App_Width, frameGeometry().width());
            m_settings.setInteger(SettingsKeys::App_Height, frameGeometry().height());
        }
        m_settings.setInteger(SettingsKeys::PlayersSplit, m_players->listShare());
        if (m_values.AppPosition == 5) {
            m_settings.setInteger(SettingsKeys::AppPositionLeft, x());
            m_settings.setInteger(SettingsKeys::AppPositionTop, y());
        }
    } catch (const DbError&) {
        // Closing never fails for want of a setting.
    }
}

TFormSettings* TFormMain::settingsDialog() {
    if (!m_settingsDialog) {
        m_settingsDialog = new TFormSettings(m_settings, m_db, m_prompts, this);
        connect(m_settingsDialog, &TFormSettings::applied, this, [this] { LoadSettings(); });
    }
    return m_settingsDialog;
}

void TFormMain::openSettings() {
    TFormSettings* dialog = settingsDialog();
    dialog->loadControls();
    if (dialog->exec() == QDialog::Accepted) {
        LoadSettings();
        MainWindowPage::SettingsChanges changes;
        changes.recordsSizesChanged = dialog->recordsSizesChanged();
        forEachPage([&changes](MainWindowPage& page) { page.reloadAfterSettings(changes); });
        return;
    }
    if (dialog->themeTried()) {
        // Back to the stored theme; when it cannot be read the tried one stays on show.
        try {
            m_values.CustomSkin = m_settings.text(SettingsKeys::CustomSkin);
            ApplySkin(m_settings.integer(SettingsKeys::SkinID));
        } catch (const DbError&) {
        }
    }
}
