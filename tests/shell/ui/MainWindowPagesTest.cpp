/*
 * Drives the main window's page registry through RecordingPage, which logs each call the window
 * makes on it, and compares that log with what each action should cause. Pages of ordinary tabs
 * are made at registration; pages of lazy tabs are made on first opening, or during loading when
 * LoadAll is set, and loading runs steps 1 to 30 in order. An import reloads each existing page
 * with the imported kinds, and some kinds reload the team first. Settings OK applies the settings
 * and reloads; Cancel does neither.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "model/TTeamClass.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/TFormSettings.h"
#include "storage/ResultCode.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "views/common/ui/MainWindowPage.h"
#include "views/records/ui/TFrameRecords.h"
#include "views/training/ui/TFrameTrainingInfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A page that writes down every call the main window makes on it, and the name of the team
// object as it stood at each import reload.
class RecordingPage : public MainWindowPage {
public:
    // Keeps references to the fixture's log and to the window's team, so both must outlive the
    // page; reading the team at each import shows whether the window reloaded it before the pages.
    RecordingPage(QStringList& log, const TTeamClass& team, QWidget* parent)
        : MainWindowPage(parent), m_log(log), m_team(team) {}

    void load(int step) override { m_log.append(QStringLiteral("load %1").arg(step)); }
    void applySettings(const AppSettings&) override { m_log.append(QStringLiteral("applied")); }
    void reloadAfterImport(const ImportedKinds& imported) override {
        QStringList kinds;
        // Lists the imported kinds by number in ascending order, so squad alone logs "import 2"
        // and no kind logs "import " with nothing after it.
        for (int kind = 0; kind < ImportKinds::Count; ++kind) {
            if (imported[kind])
                kinds.append(QString::number(kind));
        }
        m_log.append(QStringLiteral("import ") + kinds.join(QLatin1Char(',')));
        // Read after any team reload the window does for this import, so a test can tell whether
        // the team was reloaded before this page.
        teamSeenAtImport = m_team.name;
    }
    void reloadAfterSettings(const SettingsChanges& changes) override {
        // Only recordsSizesChanged is told apart; every other settings change logs the same word.
        m_log.append(changes.recordsSizesChanged ? QStringLiteral("settings records")
                                                 : QStringLiteral("settings"));
    }
    void reloadAfterTeamChange() override { m_log.append(QStringLiteral("team")); }
    void attachActions(const ActionLookup& action) override {
        // Logs whether the lookup finds ActionSettings, showing that the window's actions exist
        // when the page is attached.
        m_log.append(action(QStringLiteral("ActionSettings")) ? QStringLiteral("actions")
                                                              : QStringLiteral("no actions"));
    }

    QString teamSeenAtImport;

private:
    QStringList& m_log;
    const TTeamClass& m_team;
};

// Expected log of load steps from first to last inclusive; for example, loadSteps(2, 4) gives load
// 2, load 3 and load 4.
QStringList loadSteps(int first, int last) {
    QStringList steps;
    for (int step = first; step <= last; ++step)
        steps.append(QStringLiteral("load %1").arg(step));
    return steps;
}

// Flags indexed by import kind, true for each kind listed; a kind listed twice stays true, and an
// empty list gives all false.
std::array<bool, ImportKinds::Count> kinds(std::initializer_list<TImportKind> list) {
    std::array<bool, ImportKinds::Count> flags{};
    for (TImportKind kind : list)
        flags[kind] = true;
    return flags;
}

class MainWindowPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.defaultAnswer = {false, false};
        window = ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
        window->LoadSettings();
        window->show();
    }

    // Registers the recording page through the same call as the program's own pages.
    // Returns the page when its tab makes it at once.
    RecordingPage* registerRecorder(TFormMain::Page tab) {
        // The window calls the factory with the tab's parent widget; the page holds the window's
        // team by reference, so it sees later reloads of that object.
        window->registerPage(tab, [this](QWidget* parent) {
            return new RecordingPage(log, window->team(), parent);
        });
        // Looks the page up afresh on each call, because a lazy tab makes its page only later;
        // this gives null while there is no page.
        recorder = [this, tab] { return static_cast<RecordingPage*>(window->page(tab)); };
        return recorder();
    }

    // Stores the team 4711 under a name and makes it the current team.
    void storeTeam(const QString& name, int psychologists = 1) {
        // Only the database and the TeamNumber setting change; the window's team object shows the
        // new name only after a refresh that reloads the team.
        TTeamClass team(window->connection());
        team.id = 4711;
        team.name = name;
        team.psychologists = psychologists;
        ASSERT_EQ(team.Save(41), ResultCode::Ok);
        window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
    std::unique_ptr<TFormMain> window;
    QStringList log;
    std::function<RecordingPage*()> recorder;
};

} // namespace

TEST_F(MainWindowPagesTest, PageOfAWindowTabIsMadeAtOnceAndLoadedStepByStep) {
    RecordingPage* page = registerRecorder(TFormMain::PageGround);
    ASSERT_TRUE(page);
    EXPECT_EQ(window->page(TFormMain::PageGround), page);
    // Inside its tab's sheet, in a scroll area of its own.
    EXPECT_TRUE(window->pages()->widget(TFormMain::PageGround)->isAncestorOf(page));
    EXPECT_EQ(window->viewCreations(TFormMain::PageGround), 1);
    // Creation attaches the actions first and applies the settings second; nothing is loaded until
    // LoadAllData.
    EXPECT_EQ(log, (QStringList{QStringLiteral("actions"), QStringLiteral("applied")}));

    log.clear();
    // LoadAllData, called with nullptr, runs thirty steps and hands each one to the page's load,
    // in order.
    ASSERT_EQ(window->LoadAllData(nullptr), ResultCode::Ok);
    EXPECT_EQ(log, loadSteps(1, 30));

    log.clear();
    window->LoadSettings();
    EXPECT_EQ(log, QStringList{QStringLiteral("applied")});
}

TEST_F(MainWindowPagesTest, ImportReloadsAndTheSecondPassOfAPavilion) {
    registerRecorder(TFormMain::PageGround);
    struct Case {
        std::array<bool, ImportKinds::Count> imported;
        QStringList expected;
    };
    // Each row lists its kinds in ascending number order, as the page logs them; only a pavilion
    // adds the trailing team reload.
    const Case cases[] = {
        {kinds({}), {QStringLiteral("import ")}},
        {kinds({ikSquad}), {QStringLiteral("import 2")}},
        {kinds({ikMatchSummary, ikClubInfo}), {QStringLiteral("import 6,8")}},
        // A pavilion loads the team once more after every page has reloaded for the import.
        {kinds({ikPavilion}), {QStringLiteral("import 1"), QStringLiteral("team")}},
        {kinds({ikPavilion, ikNets, ikPlayer}), {QStringLiteral("import 1,3,9"), QStringLiteral("team")}},
    };
    for (const Case& c : cases) {
        log.clear();
        window->RefreshAfterImport(c.imported);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MainWindowPagesTest, TeamIsLoadedAgainBeforeThePagesReload) {
    // Stores a first team and refreshes as for a pavilion, so the window's team has a known name
    // before the recorder exists.
    storeTeam(QStringLiteral("Old Name XI"));
    window->RefreshAfterImport(kinds({ikPavilion}));
    ASSERT_EQ(window->team().name, QStringLiteral("Old Name XI"));
    RecordingPage* page = registerRecorder(TFormMain::PageGround);
    ASSERT_TRUE(page);
    struct Case {
        TImportKind kind;
        bool teamLoaded;
    };
    // Pavilion, nets and club pages reload the team before the pages reload; the other kinds leave
    // the old object, so the page sees the previous name.
    const Case cases[] = {{ikPavilion, true}, {ikSquad, false}, {ikNets, true},
                          {ikMatch, false},   {ikGround, false}, {ikClubInfo, true},
                          {ikPlayer, false}};
    int renamed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const QString before = window->team().name;
        // Each case stores a new numbered name, so a reload that did happen always shows a name
        // different from before.
        storeTeam(QStringLiteral("Renamed XI %1").arg(++renamed));
        window->RefreshAfterImport(kinds({c.kind}));
        EXPECT_EQ(page->teamSeenAtImport, c.teamLoaded ? window->team().name : before);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Longroom - ") + window->team().name +
                                             QStringLiteral(" (4711)"));
    }
}

TEST_F(MainWindowPagesTest, SettingsOkReloadsEveryPageAndCancelNone) {
    registerRecorder(TFormMain::PageGround);
    struct Case {
        const char* button;
        QStringList expected;
    };
    // OK applies the settings to the page and then reloads it; Cancel leaves the page untouched.
    const Case cases[] = {
        {"bsSkinButtonOK", {QStringLiteral("applied"), QStringLiteral("settings")}},
        {"bsSkinButtonCancel", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        log.clear();
        // The dialog is modal: press its button once it is up.
        QTimer::singleShot(0, window.get(), [&] {
            TFormSettings* dialog = window->settingsDialog();
            QTRY_VERIFY(dialog->isVisible());
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QLatin1String(c.button)),
                              Qt::LeftButton);
        });
        // trigger runs the modal dialog, so it returns only after the timer's click has closed it.
        window->action(QStringLiteral("ActionSettings"))->trigger();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MainWindowPagesTest, StoredPsychologistsReachEveryPage) {
    storeTeam(QStringLiteral("Psych XI"));
    // The team is loaded before the recorder is registered, so that reload stays out of the log.
    window->RefreshAfterImport(kinds({ikPavilion}));
    registerRecorder(TFormMain::PageGround);
    window->pages()->setCurrentIndex(TFormMain::PageTeam);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("ButtonEditPsychs"));
    auto* edit = window->findChild<QSpinBox*>(QStringLiteral("EditPsychs"));
    ASSERT_TRUE(button && edit);

    log.clear();
    // The same button opens the psychologists edit and then saves it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty()) << "opening the edit changes nothing";
    edit->setValue(4);
    QTest::mouseClick(button, Qt::LeftButton);
    // Saving logs one team reload on the recorder and leaves the window's team holding the new
    // count of 4.
    EXPECT_EQ(log, QStringList{QStringLiteral("team")});
    EXPECT_EQ(window->team().psychologists, 4);
}

TEST_F(MainWindowPagesTest, PageOfALazyTabIsMadeAndLoadedWhenFirstOpened) {
    // Records is a lazy tab: registering makes no page, and a refresh has no page to reload.
    EXPECT_FALSE(registerRecorder(TFormMain::PageRecords));
    EXPECT_FALSE(window->page(TFormMain::PageRecords));
    EXPECT_TRUE(log.isEmpty());
    window->RefreshAfterImport(kinds({ikSquad}));
    EXPECT_TRUE(log.isEmpty()) << "a page that does not exist reloads nothing";

    window->pages()->setCurrentIndex(TFormMain::PageRecords);
    ASSERT_TRUE(recorder());
    // The first opening makes the page, attaches the actions and applies the settings as usual,
    // then runs all thirty load steps at once.
    EXPECT_EQ(log, QStringList({QStringLiteral("actions"), QStringLiteral("applied")}) +
                       loadSteps(1, 30));
    EXPECT_EQ(window->viewCreations(TFormMain::PageRecords), 1);

    log.clear();
    // Switching away and back neither makes nor loads the page again; once the page exists,
    // imports reach it.
    window->pages()->setCurrentIndex(TFormMain::PagePlayers);
    window->pages()->setCurrentIndex(TFormMain::PageRecords);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(window->viewCreations(TFormMain::PageRecords), 1);
    window->RefreshAfterImport(kinds({ikSquad}));
    EXPECT_EQ(log, QStringList{QStringLiteral("import 2")});
}

TEST_F(MainWindowPagesTest, LoadAllMakesLazyPagesDuringLoading) {
    // LoadAll set to -1 makes the lazy tabs build their pages during loading rather than on first
    // opening.
    window->settings().SetSetting(QStringLiteral("LoadAll"), QStringLiteral("-1"));
    window->LoadSettings();
    registerRecorder(TFormMain::PageRecords);
    EXPECT_FALSE(recorder());
    ASSERT_EQ(window->LoadAllData(nullptr), ResultCode::Ok);
    ASSERT_TRUE(recorder());
    // The records page is made in the second step and takes the steps from there on.
    EXPECT_EQ(log, QStringList({QStringLiteral("actions"), QStringLiteral("applied")}) +
                       loadSteps(2, 30));
    // Each of these tabs is made exactly once during loading.
    for (TFormMain::Page tab : {TFormMain::PageMatches, TFormMain::PageWages,
                                TFormMain::PageTeamPlayerStats, TFormMain::PageRecords,
                                TFormMain::PageOrders})
        EXPECT_EQ(window->viewCreations(tab), 1) << int(tab);
    EXPECT_TRUE(window->wagesPage());
    EXPECT_TRUE(window->findChild<QTabWidget*>(QStringLiteral("PageControlOrders")));

    log.clear();
    window->pages()->setCurrentIndex(TFormMain::PageRecords);
    EXPECT_TRUE(log.isEmpty()) << "made once";
}

TEST_F(MainWindowPagesTest, TheRecordsTabMakesTheRecordsPageWhenFirstOpened) {
    EXPECT_FALSE(window->findChild<TFrameRecords*>());
    window->pages()->setCurrentIndex(TFormMain::PageRecords);
    auto* records = window->findChild<TFrameRecords*>();
    ASSERT_TRUE(records);
    EXPECT_EQ(window->page(TFormMain::PageRecords), records);
    EXPECT_EQ(records->tabs()->count(), 5);
    // The settings dialog reports a change of the records settings: the page refreshes soon.
    EXPECT_FALSE(records->timer().isActive());
    MainWindowPage::SettingsChanges changes;
    changes.recordsSizesChanged = true;
    // A change of the records sizes starts the page's timer rather than reloading the page at
    // once.
    records->reloadAfterSettings(changes);
    EXPECT_TRUE(records->timer().isActive());
}

TEST_F(MainWindowPagesTest, TrainingInfoPageIsFilledFromTheStoredWeeks) {
    auto* info = qobject_cast<TFrameTrainingInfo*>(window->page(TFormMain::PageTrainingInfo));
    ASSERT_TRUE(info);
    // Changes the stored weeks for age 20 and removes the row for age 21, both of type 3, then
    // reloads only the training page with its own load step.
    window->connection().exec(
        QStringLiteral("update LRTraining set LRT_Weeks = '6' where LRT_Age = 20 and LRT_Type = 3"));
    window->connection().exec(
        QStringLiteral("delete from LRTraining where LRT_Age = 21 and LRT_Type = 3"));
    info->load(TFrameTrainingInfo::LoadStep);
    EXPECT_EQ(info->grid()->item(4, 4)->text(), QStringLiteral("  6.00"));
    EXPECT_EQ(info->grid()->item(4, 5)->text(), QStringLiteral("0"));
}
