/*
 * Runs ApplicationStartup from start to finish against a temporary folder, then checks the main
 * window it returns, the prompts it raises and the files it leaves behind. The fixture's start()
 * answers No to every question through FakePrompts and runs the startup with a fixed clock. It
 * keeps the progress values the startup reported and returns the window, or null when the startup
 * gave up. Each test owns its QTemporaryDir, so calling start() twice in one test reopens the
 * database the first call created, and that is how second-start behaviour is checked. tableCount
 * reads the schema through the window's own open connection.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "import/ui/TFormImport.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TFormMain.h"
#include "storage/DbStatement.h"
#include "support/FakePrompts.h"
#include "views/team/ui/TeamSummaryPanel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString TrainingQuestion = QStringLiteral(
    "The Training Info has been changed do you wish to update yours to the latest values?");
const QString SeasonWarning = QStringLiteral(
    "No Season Number Found.\r\nGo To Settings and change the Season Number to the correct value");

const QStringList TeamActions = {
    QStringLiteral("ActionImportSquad"),   QStringLiteral("ActionImportNets"),
    QStringLiteral("ActionImportMatches"), QStringLiteral("ActionImportMatchSummary"),
    QStringLiteral("ActionImportGround"),  QStringLiteral("ActionImportClubInfo"),
    QStringLiteral("ActionImportPLayer"),  QStringLiteral("ActionImportPlayer2"),
    QStringLiteral("ActionSaveMembers"),   QStringLiteral("ActionSaveFinances")};

class StartupTest : public ::testing::Test {
protected:
    // All three AppPaths roots are the same temporary folder, so the tests look for the database
    // folder, the logo and the saved ReadMe directly under dir.
    AppPaths paths() const { return AppPaths(dir.path(), dir.path(), dir.path()); }

    std::unique_ptr<TFormMain> start() {
        // This is set on every call, so a second start in the same test gets the same answers even
        // after prompts.clear().
        prompts.defaultAnswer = {false, false}; // No to every question
        // The startup object lives only inside this function while the returned window outlives
        // it, so progressSeen must be copied out before it goes out of scope.
        ApplicationStartup startup(paths(), prompts, clock);
        auto window = startup.run();
        progress = startup.progressSeen();
        return window;
    }

    int tableCount(TFormMain& window) {
        DbStatement count(window.connection(),
                          QStringLiteral("select count(*) from sqlite_master where type = 'table'"));
        // -1 stands for a query that gave no row, which no real count can equal.
        return count.step() ? int(count.integer(0)) : -1;
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    // Filled by each start() with the progress positions of that run, in the order they were
    // reported.
    QList<int> progress;
};

} // namespace

TEST_F(StartupTest, FirstStartInAnEmptyFolder) {
    auto window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("DB"))).exists());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("DB/Longroom.db3"))));
    // 25 is the table count of a freshly created schema, so adding or removing a table in it means
    // changing this number.
    EXPECT_EQ(tableCount(*window), 25);
    // The new database has the latest training weeks: nothing to ask about them.
    EXPECT_EQ(prompts.count(TrainingQuestion), 0);
    // The season warning must be the very first prompt, and it is a warning, not an error or a
    // question.
    EXPECT_EQ(prompts.count(SeasonWarning), 1);
    ASSERT_FALSE(prompts.requests.isEmpty());
    EXPECT_EQ(prompts.requests.first().text, SeasonWarning);
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Warning);
    // 142 is the last position reported, and is_sorted checks that progress never moved backwards
    // on the way there.
    EXPECT_EQ(progress.last(), 142);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Longroom - No Team Data"));
    // Showing the window must not raise the warning again, because the startup has already shown
    // it.
    EXPECT_EQ(prompts.count(SeasonWarning), 1) << "shown once per start";
    auto* hint = window->findChild<QLabel*>(QStringLiteral("LabelFirstSteps"));
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("To begin, set the season number in File \u203a "
                                           "Settings, then import your Pavilion page (Import "
                                           "\u203a Pavilion)."));
    // With no season number and no team, every team action and even the Pavilion import stay
    // disabled, while Settings stays enabled.
    for (const QString& name : TeamActions)
        EXPECT_FALSE(window->action(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(window->action(QStringLiteral("ActionImportPavilion"))->isEnabled());
    EXPECT_TRUE(window->action(QStringLiteral("ActionSettings"))->isEnabled());

    // With a season number stored, the Pavilion import becomes possible and nothing else.
    prompts.clear();
    // The setting is written first and LoadSettings re-reads it. That re-read is what updates the
    // actions, the hint and the single message checked below.
    window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
    window->LoadSettings();
    EXPECT_TRUE(window->action(QStringLiteral("ActionImportPavilion"))->isEnabled());
    for (const QString& name : TeamActions)
        EXPECT_FALSE(window->action(name)->isEnabled()) << name.toStdString();
    // It says what has become possible, once.
    EXPECT_EQ(prompts.texts, QStringList{QStringLiteral(
                                 "The season number is set.\r\nYou can now import your "
                                 "Pavilion page: Import \u203a Pavilion.")});
    EXPECT_EQ(hint->text(),
              QStringLiteral("Next, import your Pavilion page (Import \u203a Pavilion)."));
    // A second LoadSettings with the same season adds no message, so the announcement follows only
    // the change from unset to set.
    window->LoadSettings();
    EXPECT_EQ(prompts.texts.size(), 1);
}

TEST_F(StartupTest, TwelvePagesInOrderAndLazyViewsCreatedOnce) {
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    // In "FAs && PRs" the && stands for one literal ampersand, and tabText returns the caption
    // exactly as it was set.
    const QStringList captions =
        QStringLiteral("Players|Team|Matches|Ground|FAs && PRs|Pitches|Wages|Training Info|"
                       "Countries|Team Player Stats|Records|Orders")
            .split(QLatin1Char('|'));
    QTabWidget* pages = window->pages();
    ASSERT_EQ(pages->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(pages->tabText(i), captions.at(i));

    // Moving to Orders, away and back must build its view once: views are made on first visit and
    // then kept.
    EXPECT_EQ(window->viewCreations(TFormMain::PageOrders), 0);
    pages->setCurrentIndex(TFormMain::PageOrders);
    pages->setCurrentIndex(TFormMain::PagePlayers);
    pages->setCurrentIndex(TFormMain::PageOrders);
    EXPECT_EQ(window->viewCreations(TFormMain::PageOrders), 1);
    auto* planners = window->findChild<QTabWidget*>(QStringLiteral("PageControlOrders"));
    ASSERT_TRUE(planners);
    EXPECT_EQ(planners->count(), TFormMain::OrdersPlannerCount);
    // Checking one planner by its caption pins the order of the planner tabs as well as their
    // number.
    EXPECT_EQ(planners->tabText(5), QStringLiteral("FC Friendly"));
}

TEST_F(StartupTest, SecondStartAsksNothingAndKeepsTheData) {
    {
        // The inner block destroys the first window before the second start, so both never hold
        // the database at once.
        auto window = start();
        ASSERT_TRUE(window);
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
        window->settings().SetSetting(QStringLiteral("PlayerSort"), QStringLiteral("-1"));
        window->show();
        // Column 4, descending. The restart must give back Sort_Col 4 and Sort_Dir 0, so the first
        // window stores the sort itself before it goes away.
        window->setSort(4, false);
        window->close();
    }
    prompts.clear();
    auto window = start();
    ASSERT_TRUE(window);
    // The season is now stored and the database is current, so the second start raises neither the
    // training question nor the season warning.
    EXPECT_EQ(prompts.count(TrainingQuestion), 0);
    EXPECT_EQ(prompts.count(SeasonWarning), 0);
    QString sortDir;
    QString sortCol;
    window->settings().GetSetting(QStringLiteral("Sort_Dir"), sortDir);
    window->settings().GetSetting(QStringLiteral("Sort_Col"), sortCol);
    EXPECT_EQ(sortDir, QStringLiteral("0"));
    EXPECT_EQ(sortCol, QStringLiteral("4"));
    EXPECT_EQ(window->sortColumn(), 4);
    EXPECT_FALSE(window->sortAscending());
}

TEST_F(StartupTest, StoredTeamGivesTheCaption) {
    {
        auto window = start();
        ASSERT_TRUE(window);
        TTeamClass& team = window->team();
        team.id = 4711;
        // A non-ASCII letter and an apostrophe check that the name passes through the database
        // into the caption and the label unchanged.
        team.name = QStringLiteral("Łukasz O'Brien XI");
        // Save is called with the season number and must return 0 for the stored team to exist at
        // the next start.
        ASSERT_EQ(team.Save(41), 0);
        window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
    }
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Longroom - Łukasz O'Brien XI (4711)"));
    EXPECT_TRUE(window->action(QStringLiteral("ActionImportSquad"))->isEnabled());
    // Squad import opens once a team is stored, but Nets needs players, and there are none yet.
    EXPECT_FALSE(window->action(QStringLiteral("ActionImportNets"))->isEnabled()) << "no players yet";
    auto* name = window->findChild<QLabel*>(QStringLiteral("LabelTeamName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Łukasz O'Brien XI"));
}

// The startup must refuse a DB file that is not a database rather than replace it: no window,
// exactly one error, and the same bytes still in the file.
TEST_F(StartupTest, FileThatIsNotADatabaseIsLeftAlone) {
    QDir(dir.path()).mkdir(QStringLiteral("DB"));
    const QString file = dir.filePath(QStringLiteral("DB/Longroom.db3"));
    const QByteArray junk = QByteArray("This is a letter to the club, not a database.\n").repeated(100);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(junk);
    }
    auto window = start();
    EXPECT_FALSE(window);
    // Only the open error is shown; the season warning never comes because the startup stops
    // first.
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
    EXPECT_TRUE(prompts.texts.first().contains(QStringLiteral("could not be opened")));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), junk);
}

// Both data roots name a plain file, so the DB folder cannot be created under them and the startup
// stops with this one message.
TEST_F(StartupTest, DataFolderThatCannotBeWritten) {
    // A plain file where the data folder should be: no folder can be made inside it.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile(blocked).open(QIODevice::WriteOnly);
    ApplicationStartup startup(AppPaths(blocked, blocked, dir.path()), prompts, clock);
    EXPECT_FALSE(startup.run());
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_EQ(prompts.texts.first(),
              QStringLiteral("The Applicaiton is unable to create the directory \"db\".\r\n"
                             "Please make sure there is enough disk space for this."));
}

// The 100x200 logo is taller than its label, so it is shrunk to the label's height. The 150x150
// replacement is small enough to be shown at its own size.
TEST_F(StartupTest, TeamPictureIsScaledOnlyWhenLarge) {
    QImage tall(100, 200, QImage::Format_RGB32);
    tall.fill(Qt::darkGreen);
    tall.save(dir.filePath(QStringLiteral("TeamLogo.png")));
    auto window = start();
    ASSERT_TRUE(window);
    QLabel* logo = window->teamSummary()->logo();
    EXPECT_EQ(logo->pixmap().height(), logo->height());

    // Double click replaces the picture; a small one is drawn at natural size.
    const QString chosen = dir.filePath(QStringLiteral("small.bmp"));
    QImage small(150, 150, QImage::Format_RGB32);
    small.fill(Qt::white);
    small.save(chosen);
    // pickLogoFile stands in place of the file dialog, so the double click takes chosen without
    // any user input.
    window->teamSummary()->pickLogoFile = [chosen] { return chosen; };
    window->show();
    // The Team page must be current so the logo label is on screen and receives the double click.
    window->pages()->setCurrentIndex(TFormMain::PageTeam);
    QTest::mouseDClick(logo, Qt::LeftButton);
    EXPECT_EQ(logo->pixmap().size(), QSize(150, 150));
    // The picked file is copied as TeamLogo with its own extension, and the old .png is removed,
    // so only one logo file remains.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("TeamLogo.bmp"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("TeamLogo.png"))));
}

TEST_F(StartupTest, ImportActionOpensTheImportWindowForItsKind) {
    auto window = start();
    ASSERT_TRUE(window);
    window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
    window->LoadSettings();
    window->show();

    int shownKind = -1;
    bool cancelled = false;
    // The import window is modal: look at it and cancel it once it is up.
    QTimer::singleShot(0, window.get(), [&] {
        auto* import = window->findChild<TFormImport*>();
        ASSERT_TRUE(import);
        QTRY_VERIFY(import->isVisible());
        // ChosenKind is read before Cancel so the kind the action opened with is recorded.
        shownKind = import->ChosenKind();
        QTest::mouseClick(import->findChild<QPushButton*>(QStringLiteral("bsSkinButtonCancel")),
                          Qt::LeftButton);
        cancelled = !import->isVisible();
    });
    // trigger returns only after the modal window closes, so the checks below see what the lambda
    // recorded.
    window->action(QStringLiteral("ActionImportPavilion"))->trigger();
    EXPECT_EQ(shownKind, int(ikPavilion));
    EXPECT_TRUE(cancelled);
    // Nothing was imported: the caption and the enabled actions stay as they were.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Longroom - No Team Data"));
    EXPECT_TRUE(window->action(QStringLiteral("ActionImportPavilion"))->isEnabled());
    EXPECT_FALSE(window->action(QStringLiteral("ActionImportSquad"))->isEnabled());
}

TEST_F(StartupTest, StoredThemeIsAppliedBeforeTheWindowsAppear) {
    {
        auto window = start();
        ASSERT_TRUE(window);
        window->settings().SetSetting(QStringLiteral("SkinID"), QStringLiteral("4"));
    }
    // Skin 1 is applied before the second start, so a palette matching skin 4 afterwards can only
    // come from the stored setting.
    SkinManager::ApplySkin(1, QString());
    const QPalette first = QApplication::palette();
    auto window = start();
    ASSERT_TRUE(window);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              SkinManager::builtInPalette(4).color(QPalette::Window));
    EXPECT_NE(QApplication::palette().color(QPalette::Window), first.color(QPalette::Window));
    // Skin 1 is applied again so later tests start from the same application palette.
    SkinManager::ApplySkin(1, QString());
}

TEST_F(StartupTest, ReadMeIsShownAndSavedToTheWorkingFolder) {
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    QString shown;
    // Like the import window, the ReadMe is modal. The lambda reads its text, presses save and
    // accepts it, and trigger returns after that.
    QTimer::singleShot(0, window.get(), [&] {
        auto* readMe = window->findChild<QDialog*>(QStringLiteral("FormReadMe"));
        ASSERT_TRUE(readMe);
        QTRY_VERIFY(readMe->isVisible());
        shown = readMe->findChild<QPlainTextEdit*>(QStringLiteral("MemoReadMe"))->toPlainText();
        QTest::mouseClick(readMe->findChild<QPushButton*>(QStringLiteral("ButtonSaveToFile")),
                          Qt::LeftButton);
        readMe->accept();
    });
    window->action(QStringLiteral("ActionReadMe"))->trigger();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Longroom Management System")));
    QFile saved(dir.filePath(QStringLiteral("ReadMe.Txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file must hold exactly the text shown, read back as UTF-8.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), shown);
}

// What a backup or restore killed halfway left beside the database goes at the next start.
TEST_F(StartupTest, WorkingFilesOfAKilledRestoreAreRemovedAtStart) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("DB")));
    // Only the presence of this working file beside the database matters here; its content is
    // filler.
    const QString stale = dir.filePath(QStringLiteral("DB/.longroom-restore-2147480000-0badf00d.tmp"));
    {
        QFile file(stale);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    auto window = start();
    ASSERT_TRUE(window);
    // The startup deletes the leftover file before returning the window.
    EXPECT_FALSE(QFileInfo::exists(stale));
}
