#include "shell/ui/TFormMain.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "model/TeamLogo.h"
#include "shell/WindowPlacement.h"
#include "shell/ui/TFormAbout.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TFormReadMe.h"
#include "shell/ui/TFormSettings.h"
#include "shell/ui/TFormSplashScreen.h"
#include "views/ui/TeamSummaryPanel.h"
#include "import/ImportActionRules.h"
#include "import/ImportMessages.h"
#include "import/ui/TFormImport.h"
#include "model/TeamSummary.h"
#include "storage/DbError.h"
#include "views/ui/TFramePlayerDetails.h"
#include "views/ui/TFramePlayers.h"
#include "views/ui/TFrameTrainingPrediction.h"
#include "views/ui/TFrameWages.h"
#include "storage/ResultCode.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char* const PageCaptions[TFormMain::PageCount] = {
    "Players", "Team", "Matches", "Ground", "FAs && PRs", "Pitches", "Wages", "Training Info",
    "Countries", "Team Player Stats", "Records", "Orders"};

const char* const OrdersKinds[TFormMain::OrdersPlannerCount] = {"OD", "FC", "Friendly",
                                                                "RV20", "Cup", "FC Friendly"};


// Colours are stored as 0x00BBGGRR.
QColor fromStoredColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool isLazyPage(int index) {
    return index == TFormMain::PageMatches || index == TFormMain::PageWages ||
           index == TFormMain::PageTeamPlayerStats || index == TFormMain::PageRecords ||
           index == TFormMain::PageOrders;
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
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Longroom - No Team Data"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_workArea = screen->availableGeometry();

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
    m_teamSummary->workingDir = m_paths.workingDir();
    m_teamSummary->showLogo(TeamLogo::find(m_paths.workingDir()));
    // On the first start the database has no tables yet: the defaults stay in place.
    LoadSettings();
}

TFormMain::~TFormMain() = default;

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
        {"ActionImportPavilion", "Pavilion", 1},
        {"ActionImportSquad", "Squad", 2},
        {"ActionImportNets", "Nets", 3},
        {"ActionImportMatches", "Matches", 4},
        {"ActionImportMatchSummary", "Match Summary", 6},
        {"ActionImportGround", "Ground", 7},
        {"ActionImportClubInfo", "Club Information", 8},
        {"ActionImportPLayer", "Player Information", 9},
        {"ActionImportPlayer2", "Import Player", 9},
        {"ActionSettings", "Settings", 0},
        {"ActionBackupDB", "Backup DB", 0},
        {"ActionEditNets", "Edit Nets", 0},
        {"ActionHelpAbout", "About", 0},
        {"ActionReadMe", "View ReadMe File", 0},
        {"ActionRemovePlayer", "Remove Player", 0},
        {"ActionCopyToWages", "Copy to Wages", 0},
        {"ActionSaveWages", "Save Wages", 0},
        {"ActionSaveShirtNumber", "Save Shirt Number", 0},
        {"ActionSaveCOuntry", "Save Nationality", 0},
        {"ActionSavePsychs", "Edit Psychologists", 0},
        {"ActionSaveMembers", "Save Members", 0},
        {"ActionSaveFinances", "Save Finances", 0},
        {"ActionSaveStadium", "Save Ground", 0},
        {"ActionSavePitch", "Save Pitch", 0},
        {"ActionSaveTrainingInfo", "Save Info", 0},
        {"ActionTest1", "Test1", 0},
        {"ActionExit", "E&xit", 0},
    };
    for (const ActionInfo& info : infos) {
        auto* action = new QAction(QString::fromLatin1(info.caption), this);
        action->setObjectName(QString::fromLatin1(info.name));
        m_actions.insert(action->objectName(), action);
        if (info.importKind != 0) {
            const int kind = info.importKind;
            connect(action, &QAction::triggered, this, [this, kind] { runImport(kind); });
        }
    }
    action(QStringLiteral("ActionSettings"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    action(QStringLiteral("ActionImportSquad"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    action(QStringLiteral("ActionExit"))->setShortcut(QKeySequence::Quit);
    action(QStringLiteral("ActionHelpAbout"))->setMenuRole(QAction::AboutRole);

    connect(action(QStringLiteral("ActionSettings")), &QAction::triggered, this,
            &TFormMain::openSettings);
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
    add(file, "ActionBackupDB");
    add(file, "ActionSettings");
    file->addSeparator();
    add(file, "ActionExit");

    QMenu* import = menuBar()->addMenu(QStringLiteral("&Import"));
    for (const char* name : {"ActionImportPavilion", "ActionImportSquad", "ActionImportNets",
                             "ActionImportMatches", "ActionImportMatchSummary",
                             "ActionImportGround", "ActionImportClubInfo", "ActionImportPLayer"})
        add(import, name);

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
    add(help, "ActionHelpAbout");
    add(help, "ActionTest1");
}

void TFormMain::createPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    m_pages->setDocumentMode(true);
    for (int i = 0; i < PageCount; ++i) {
        QWidget* page = nullptr;
        if (i == PagePlayers)
            page = createPlayersPage();
        else if (i == PageTeam)
            page = createTeamPage();
        else
            page = emptyPage(QStringLiteral("TabSheet%1").arg(i), m_pages);
        m_pages->addTab(page, QString::fromLatin1(PageCaptions[i]));
        if (!isLazyPage(i))
            ++m_viewCreations[i];
    }
    // Any change of tab, by mouse or by keyboard, creates the views of a lazy tab first.
    connect(m_pages, &QTabWidget::currentChanged, this, &TFormMain::onPageChanged);
    setCentralWidget(m_pages);
}

QWidget* TFormMain::createPlayersPage() {
    QWidget* page = emptyPage(QStringLiteral("TabSheetPlayers"), m_pages);
    m_players = new TFramePlayers(m_db, m_prompts, page);
    m_prediction = new TFrameTrainingPrediction(m_db, m_settings, m_clock);
    m_players->details()->setTabView(TFramePlayerDetails::TrainingPrediction, m_prediction);
    page->layout()->addWidget(m_players);
    connectPlayersPage();
    return page;
}

void TFormMain::connectPlayersPage() {
    connect(m_players->details(), &TFramePlayerDetails::playerShown, m_prediction,
            &TFrameTrainingPrediction::setPlayerId);
    connect(m_players, &TFramePlayers::sortChanged, this, &TFormMain::setSort);
    connect(m_players, &TFramePlayers::copyToWagesRequested, this, &TFormMain::copyToWages);
    connect(m_players, &TFramePlayers::removePlayerEnabledChanged,
            action(QStringLiteral("ActionRemovePlayer")), &QAction::setEnabled);
    connect(m_players, &TFramePlayers::playerListLoaded, this, [this] { UpdateImportActions(); });
    auto forward = [this](const char* name, void (TFramePlayers::*slot)()) {
        connect(action(QLatin1String(name)), &QAction::triggered, m_players, slot);
    };
    forward("ActionRemovePlayer", &TFramePlayers::removeSelectedPlayer);
    forward("ActionCopyToWages", &TFramePlayers::copyToWages);
    forward("ActionSaveWages", &TFramePlayers::toggleWagesEdit);
    forward("ActionSaveShirtNumber", &TFramePlayers::toggleShirtNumberEdit);
    forward("ActionSaveCOuntry", &TFramePlayers::toggleNationalityEdit);
    action(QStringLiteral("ActionRemovePlayer"))->setEnabled(false);
}

void TFormMain::LoadPlayerList() {
    try {
        m_players->LoadPlayerList();
    } catch (const DbError&) {
        // The list shows what could be loaded.
    }
}

void TFormMain::copyToWages(int playerId) {
    ensurePageViews(PageWages);
    const TPlayerClass* player = m_players->player(playerId);
    if (!m_wages || !player)
        return;
    m_wages->CopyFromPlayer(*player);
    m_pages->setCurrentIndex(PageWages);
}

QWidget* TFormMain::createTeamPage() {
    QWidget* page = emptyPage(QStringLiteral("TabSheetTeam"), m_pages);
    m_teamSummary = new TeamSummaryPanel(page);
    connect(m_teamSummary, &TeamSummaryPanel::psychologistsToggled,
            action(QStringLiteral("ActionSavePsychs")), &QAction::trigger);
    connect(action(QStringLiteral("ActionSavePsychs")), &QAction::triggered, this,
            &TFormMain::togglePsychologists);
    m_teamTabs = new QTabWidget(page);
    m_teamTabs->setObjectName(QStringLiteral("PageControlTeam"));
    for (const char* caption : {"Trivia", "Match Stats", "Ground Info", "Last 5 OD",
                                "Morale/Sponsors/Members", "Members", "Ranking"})
        m_teamTabs->addTab(emptyPage(QString(), m_teamTabs), QString::fromLatin1(caption));
    page->layout()->addWidget(m_teamSummary);
    page->layout()->addWidget(m_teamTabs);
    return page;
}

void TFormMain::onPageChanged(int index) {
    ensurePageViews(index);
    if (index == PageTeam)
        m_teamSummary->update();
}

void TFormMain::ensurePageViews(int index) {
    if (!isLazyPage(index) || m_viewCreations[index] > 0)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* page = m_pages->widget(index);
    try {
        if (index == PageWages) {
            m_wages = new TFrameWages(m_db, m_settings, m_prompts, m_clock, page);
            page->layout()->addWidget(m_wages);
            m_wages->setUp();
            m_wages->reloadWeeksLeft();
        } else if (index == PageOrders) {
            auto* planners = new QTabWidget(page);
            planners->setObjectName(QStringLiteral("PageControlOrders"));
            for (const char* kind : OrdersKinds)
                planners->addTab(emptyPage(QStringLiteral("FrameOrders_") + QLatin1String(kind), planners),
                                 QString::fromLatin1(kind));
            page->layout()->addWidget(planners);
        }
        ++m_viewCreations[index];
    } catch (const DbError&) {
        // A view that fails to load shows what it has; the program goes on.
        ++m_viewCreations[index];
    }
    QGuiApplication::restoreOverrideCursor();
}

void TFormMain::applyMarkerCaptions() {
    for (int i = 0; i < MarkerList::Count; ++i) {
        m_markerActions[i]->setText(markerName(i + 1));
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
    m_players->setSettings(m_values);
    ApplySkin(m_values.SkinID);
    m_seasonNumber = m_values.SeasonNumber;
    if (m_values.seasonMissing())
        warnMissingSeason();
    UpdateImportActions();
    applyMarkerCaptions();
    return rc;
}

// The warning is shown once per start-up (settings are read several times while starting)
// and again whenever the settings are read later on.
void TFormMain::warnMissingSeason() {
    if (m_starting && m_seasonWarned)
        return;
    m_seasonWarned = true;
    m_prompts.error(ImportMessages::NoSeasonNumber());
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
    resize(m_values.App_Width, m_values.App_Height);
    m_players->setSort(m_values.Sort_Col, m_values.Sort_Dir);
}

void TFormMain::PrepareMainWindow(TFormSplashScreen* splash) {
    auto progress = [splash](int position) {
        if (splash)
            splash->SetProgress(position);
    };
    readGeometrySettings();
    m_pages->setCurrentIndex(PagePlayers);
    m_players->details()->setCurrentIndex(0);
    progress(18 + 91);
    LoadSettings();
    progress(18 + 92);
    loadCurrentTeam();
    progress(18 + 93);
    LoadPlayerList();
    progress(18 + 94);
    m_teamTabs->setCurrentIndex(0);
}

void TFormMain::loadCurrentTeam() {
    setWindowTitle(QStringLiteral("Longroom - No Team Data"));
    m_seasonNumber = m_settings.integer(SettingsKeys::SeasonNumber);
    if (m_seasonNumber == 0)
        warnMissingSeason();
    m_teamNumber = m_settings.integer(SettingsKeys::TeamNumber);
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
    for (int step = 1; step <= 30; ++step) {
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
    switch (step) {
    case 1:
        if (m_values.LoadAll) {
            ensurePageViews(PageTeamPlayerStats);
            ensurePageViews(PageOrders);
            ensurePageViews(PageWages);
        }
        break;
    case 2:
        if (m_values.LoadAll) {
            ensurePageViews(PageMatches);
            ensurePageViews(PageRecords);
        }
        break;
    case 3:
        ShowTeamSummary();
        break;
    case 5:
        UpdateImportActions();
        break;
    case 6:
        m_players->ClearPlayerDetails();
        break;
    case 10:
        m_prediction->load();
        break;
    case 21:
        if (m_wages)
            m_wages->reloadWeeksLeft();
        break;
    default:
        // The views of the other steps load themselves here as they are added.
        if (step < 1 || step > 30) {
            m_prompts.error(QStringLiteral("Statement Overflow in LoadAllData"));
            return ResultCode::StepOverflow;
        }
        break;
    }
    return ResultCode::Ok;
}

// The summary is cheap to fill, so it is filled in one go: letting the event loop run between
// its parts would only open a door to re-entry.
void TFormMain::ShowTeamSummary() {
    m_teamSummary->clearGauges();
    m_teamSummary->setRankings(QString(), QString());
    try {
        m_teamSummary->showTeam(m_team);
        TeamSummary summary;
        summary.Load(m_db, m_team.id);
        m_teamSummary->showSummary(summary);
    } catch (const DbError&) {
        // A database without its tables or with a damaged row: the summary shows what it has.
    }
    updateCaption();
}

// The psychologists edit of the team summary: the first use opens the edit field with the
// stored count, the second stores a count above 0 and shows the team again as stored.
void TFormMain::togglePsychologists() {
    if (!m_teamSummary->psychologistsEditing()) {
        if (m_team.id > 0)
            m_teamSummary->beginPsychologistsEdit(m_team.psychologists);
        return;
    }
    const int psychologists = m_teamSummary->psychologistsValue();
    if (psychologists > 0) {
        m_db.UpdateTeamPsychs(m_team.id, psychologists);
        // The financial advisors and public relations page and the stadium planner reload
        // here as they are added.
        loadCurrentTeam();
    }
    ShowTeamSummary();
}

int TFormMain::squadSize() {
    return m_teamNumber == 0 ? 0 : m_players->playerCount();
}

void TFormMain::UpdateImportActions() {
    const ImportActionRules rules = ImportActionRules::For(m_teamNumber, m_seasonNumber, squadSize());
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
}

TFormImport* TFormMain::importWindow() {
    if (!m_importWindow)
        m_importWindow = new TFormImport(m_db, m_settings, m_prompts, m_clock, nullptr, this);
    return m_importWindow;
}

void TFormMain::runImport(int kind) {
    Q_EMIT importRequested(kind);
    TFormImport* window = importWindow();
    window->SetChosenKind(ImportKinds::FromNumber(kind));
    window->exec();
    if (!window->Cancelled())
        RefreshAfterImport(window->ImportedKinds());
    UpdateImportActions();
}

// What each imported kind changes, in the order the flags are looked at. The views of later
// pages (statistics, planners, charts) reload here as they are added.
void TFormMain::RefreshAfterImport(const std::array<bool, ImportKinds::Count>& imported) {
    auto reloadTeam = [this] {
        loadCurrentTeam();
        ShowTeamSummary();
    };
    if (imported[ikPavilion])
        reloadTeam();
    if (imported[ikSquad])
        LoadPlayerList();
    if (imported[ikNets]) {
        reloadTeam();
        LoadPlayerList();
    }
    if (imported[ikGround])
        ShowTeamSummary();
    if (imported[ikClubInfo])
        reloadTeam();
    if (imported[ikPlayer])
        LoadPlayerList();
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
    loadCurrentTeam();
    m_teamTabs->setCurrentIndex(0);
    m_starting = false;
}

void TFormMain::placeWindow() {
    const QScreen* screen = this->screen();
    const QSize desktop = screen ? screen->geometry().size() : m_workArea.size();
    const QPoint position =
        WindowPlacement::place(m_values.AppPosition, size(), m_workArea, desktop,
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
            m_settings.setInteger(SettingsKeys::App_Width, width());
            m_settings.setInteger(SettingsKeys::App_Height, height());
        }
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
        m_settingsDialog = new TFormSettings(m_settings, m_connection, m_prompts, this);
        connect(m_settingsDialog, &TFormSettings::applied, this, [this] { LoadSettings(); });
    }
    return m_settingsDialog;
}

void TFormMain::openSettings() {
    TFormSettings* dialog = settingsDialog();
    dialog->loadControls();
    if (dialog->exec() == QDialog::Accepted) {
        LoadSettings();
        LoadPlayerList();
        // The team statistics, training information and records views reload
        // here as they are added.
        return;
    }
    if (dialog->themeTried()) {
        m_values.CustomSkin = m_settings.text(SettingsKeys::CustomSkin);
        ApplySkin(m_settings.integer(SettingsKeys::SkinID));
    }
}
