#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "import/ImportActionRules.h"
#include "import/ImportMessages.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "import/ui/TFormImport.h"
#include "model/SkillWages.h"
#include "model/TPlayerClass.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/DbStatement.h"
#include "support/FakePrompts.h"
#include "support/TestEnvironment.h"
#include "views/matches/ui/MatchListModel.h"
#include "views/matches/ui/TFrameMatches.h"
#include "views/players/ui/SquadListModel.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/players/ui/TFrameSquadList.h"
#include "views/wages/ui/TFrameWages.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The main window after the manager's pavilion and first squad page went through the import
// window's pipeline, as OK does, with the window's own refresh afterwards.
class MainWindowImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.defaultAnswer = {false, false};
        window = ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        window->LoadSettings();
        window->show();
        ASSERT_TRUE(importPage("pavilion/own-pavilion.html"));
        ASSERT_TRUE(importPage("squad/week-1.html"));
    }

    bool importPage(const char* relative) {
        QString text;
        QString error;
        if (!PageFile::Read(TestEnvironment::dataFile(QString::fromUtf8(relative)), text, error))
            return false;
        TFormImport* import = window->importWindow();
        ImportPipeline& pipeline = import->Pipeline();
        pipeline.LoadSource(text);
        pipeline.SetChosenKind(pipeline.DetectedKind());
        const bool imported = pipeline.Run(pipeline.Source()).imported;
        window->RefreshAfterImport(pipeline.ImportedKinds());
        window->UpdateImportActions();
        pipeline.ClearImportedKinds();
        return imported;
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2010, 3, 17), QTime(10, 0))};
    std::unique_ptr<TFormMain> window;
};

} // namespace

TEST_F(MainWindowImportTest, SquadImportFillsTheListAndEnablesTheSquadImports) {
    EXPECT_NE(window->windowTitle(), QStringLiteral("Longroom - No Team Data"));
    EXPECT_GT(window->playersPage()->playerCount(), 0);
    for (const char* name : {"ActionImportNets", "ActionImportMatches", "ActionImportMatchSummary",
                             "ActionImportSquad"})
        EXPECT_TRUE(window->action(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(MainWindowImportTest, CopyToWagesCreatesTheWagesPageOnceAndShowsIt) {
    EXPECT_EQ(window->viewCreations(TFormMain::PageWages), 0);
    DbStatement query(window->connection(), QStringLiteral(
        "select PLY_ID from LRPlayers where PLY_TeamID = ? order by PLY_ID"));
    query.bind(1, window->teamNumber());
    ASSERT_TRUE(query.step());
    const int firstPlayer = int(query.integer(0));
    ASSERT_NE(firstPlayer, 0);
    Q_EMIT window->playersPage()->copyToWagesRequested(firstPlayer);
    EXPECT_EQ(window->viewCreations(TFormMain::PageWages), 1);
    ASSERT_TRUE(window->wagesPage());
    EXPECT_EQ(window->pages()->currentIndex(), int(TFormMain::PageWages));
    window->pages()->setCurrentIndex(TFormMain::PagePlayers);
    window->pages()->setCurrentIndex(TFormMain::PageWages);
    EXPECT_EQ(window->viewCreations(TFormMain::PageWages), 1);
}

// An empty squad list takes away the imports of the pages that name the squad's players, the
// match summary among them, as the command line's rules do; the other imports stay.
TEST_F(MainWindowImportTest, EmptySquadListTakesAwayTheImportsThatNameItsPlayers) {
    ASSERT_TRUE(window->action(QStringLiteral("ActionImportMatchSummary"))->isEnabled());
    DbStatement release(window->connection(),
                        QStringLiteral("update LRPlayers set PLY_TeamID = 0 where PLY_TeamID = ?"));
    release.bind(1, window->teamNumber());
    release.execute();
    window->playersPage()->LoadPlayerList();
    window->UpdateImportActions();
    ASSERT_EQ(window->playersPage()->playerCount(), 0);
    const ImportActionRules rules =
        ImportActionRules::For(window->teamNumber(), 3, window->playersPage()->playerCount());
    const struct {
        const char* action;
        TImportKind kind;
        bool enabled;
    } cases[] = {
        {"ActionImportNets", ikNets, false},
        {"ActionImportMatches", ikMatch, false},
        {"ActionImportMatchSummary", ikMatchSummary, false},
        {"ActionImportSquad", ikSquad, true},
        {"ActionImportPlayer2", ikPlayer, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(window->action(QLatin1String(c.action))->isEnabled(), c.enabled) << c.action;
        EXPECT_EQ(rules.Enabled(c.kind), c.enabled) << c.action << ": the command line's rule";
    }
}

// The club and nets pages change the team: the main window shows its new staff and members
// after the refresh. A player page of a new player of the team adds him to the squad list.
TEST_F(MainWindowImportTest, TheRefreshShowsWhatTheOtherPagesChanged) {
    ASSERT_TRUE(importPage("club/club-information.html"));
    EXPECT_EQ(window->team().members, 3250);
    EXPECT_EQ(window->team().psychologists, 1);
    EXPECT_EQ(window->team().battingCoaches, 2);

    window->importWindow()->Pipeline().SetNetsWeek(QDate(2010, 3, 13));
    ASSERT_TRUE(importPage("nets/training-sessions.html"));
    EXPECT_EQ(window->team().battingCoaches, 1);
    EXPECT_EQ(window->team().wicketKeepingCoaches, 1);

    const int before = window->playersPage()->playerCount();
    ASSERT_TRUE(importPage("player/transfer-listed.html")); // another team's player
    EXPECT_EQ(window->playersPage()->playerCount(), before);
    QString text;
    QString error;
    ASSERT_TRUE(PageFile::Read(TestEnvironment::dataFile(QStringLiteral("player/transfer-listed.html")),
                               text, error));
    text.replace(QStringLiteral("teamID=5150"), QStringLiteral("teamID=4711"));
    ImportPipeline& pipeline = window->importWindow()->Pipeline();
    pipeline.LoadSource(text);
    pipeline.SetChosenKind(ikPlayer);
    ASSERT_TRUE(pipeline.Run(pipeline.Source()).imported) << prompts.texts.join(u'|').toStdString();
    window->RefreshAfterImport(pipeline.ImportedKinds());
    EXPECT_EQ(window->playersPage()->playerCount(), before + 1);
}

// Ctrl+Shift+V opens the import window for the kind of page on the clipboard, with the page
// already loaded; a page nobody recognises opens nothing.
TEST_F(MainWindowImportTest, CtrlShiftVImportsThePageOnTheClipboardAsWhatItIs) {
    QString squad;
    QString error;
    ASSERT_TRUE(PageFile::Read(TestEnvironment::dataFile(QStringLiteral("squad/week-1.html")),
                               squad, error));
    QApplication::clipboard()->setText(squad);
    QSignalSpy requested(window.get(), &TFormMain::importRequested);
    TFormImport* import = window->importWindow();
    // Active first: waiting for it runs the event loop, which must not fire the timer below.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    bool seen = false;
    QTimer::singleShot(0, import, [&] {
        seen = import->isVisible() &&
               !import->findChild<QPlainTextEdit*>(QStringLiteral("bsSkinMemo21"))
                    ->toPlainText()
                    .isEmpty();
        prompts.queue(true); // yes, cancel this import
        QTest::keyClick(import, Qt::Key_Escape);
    });
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(requested.count(), 1) << prompts.texts.join(u'|').toStdString();
    EXPECT_EQ(requested.first().first().toInt(), int(ikSquad));
    EXPECT_EQ(import->ChosenKind(), ikSquad);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(import->isVisible());

    prompts.clear();
    QApplication::clipboard()->setText(QStringLiteral("<html><body>hello</body></html>"));
    window->action(QStringLiteral("ActionImportClipboard"))->trigger();
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::NotRecognised()});
}

// A saved page handed over by the desktop opens the import window on that page as the kind it
// is; a file that cannot be read, or a page nobody recognises, says why and opens nothing.
TEST_F(MainWindowImportTest, ASavedPageFileOpensTheImportWindowOnIt) {
    QSignalSpy requested(window.get(), &TFormMain::importRequested);
    TFormImport* import = window->importWindow();
    QString shown;
    QTimer::singleShot(0, import, [&] {
        shown = import->findChild<QPlainTextEdit*>(QStringLiteral("bsSkinMemo21"))->toPlainText();
        prompts.queue(true); // yes, cancel this import
        QTest::keyClick(import, Qt::Key_Escape);
    });
    window->importPageFile(TestEnvironment::dataFile(QStringLiteral("squad/week-1.html")));
    ASSERT_EQ(requested.count(), 1) << prompts.texts.join(u'|').toStdString();
    EXPECT_EQ(requested.first().first().toInt(), int(ikSquad));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(import->isVisible());

    const struct {
        const char* content; // nullptr: no such file
    } cases[] = {{nullptr}, {"<html><body>hello</body></html>"}};
    for (const auto& c : cases) {
        prompts.clear();
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile::remove(path);
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        window->importPageFile(path);
        EXPECT_EQ(requested.count(), 1);
        ASSERT_EQ(prompts.texts.size(), 1) << (c.content ? c.content : "missing");
        if (c.content) {
            EXPECT_EQ(prompts.texts[0], ImportMessages::NotRecognised());
        }
    }
}

// A scorecard imported with OK, then "import another" and Escape: the window closes as
// cancelled, yet the match is stored, so the matches list shows it at once.
TEST_F(MainWindowImportTest, PagesShowAnImportHoweverTheImportWindowCloses) {
    window->pages()->setCurrentIndex(TFormMain::PageMatches);
    auto* matches = qobject_cast<TFrameMatches*>(window->page(TFormMain::PageMatches));
    ASSERT_TRUE(matches);
    const int before = matches->model()->rowCount();
    QString page;
    QString error;
    ASSERT_TRUE(PageFile::Read(TestEnvironment::dataFile(QStringLiteral("match/one-day-friday.html")),
                               page, error));
    TFormImport* import = window->importWindow();
    QTimer::singleShot(0, import, [&] {
        prompts.queue(true); // Import Again? Yes: the window stays open, empty
        import->findChild<QPushButton*>(QStringLiteral("bsSkinButtonOK"))->click();
        QTest::keyClick(import, Qt::Key_Escape);
    });
    window->runImport(int(ikMatch), page);
    EXPECT_FALSE(import->isVisible());
    EXPECT_TRUE(import->Cancelled());
    EXPECT_EQ(matches->model()->rowCount(), before + 1) << prompts.texts.join(u'|').toStdString();
}

// A new wage formula shows in the selected player's "Est Wages" at once: the details and the
// prediction never show two estimates of one player.
TEST_F(MainWindowImportTest, TheEstimateFollowsANewWageFormulaAtOnce) {
    TFramePlayers* players = window->playersPage();
    TFrameSquadList* list = players->squadList();
    ASSERT_GT(players->playerCount(), 0);
    ASSERT_TRUE(list->selectPlayer(list->model()->player(0)->id));
    players->TimerPlayerListviewTimer();
    auto* estimate = players->findChild<QLabel*>(QStringLiteral("LabelEstWages"));
    ASSERT_TRUE(estimate);
    const QString before = estimate->text();

    window->pages()->setCurrentIndex(TFormMain::PageWages);
    ASSERT_TRUE(window->wagesPage());
    auto* original = window->wagesPage()->findChild<QRadioButton*>(
        QStringLiteral("RadioButtonOriginal"));
    ASSERT_TRUE(original);
    original->click();
    ASSERT_EQ(SkillWages::selectedFormula(), SkillWages::Formula::Original);
    TPlayerClass* player = list->selectedPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->estimatedWage, player->EstimateWage());
    EXPECT_EQ(estimate->text(), player->EstimatedWageWithCurrencyText());

    window->wagesPage()->findChild<QRadioButton*>(QStringLiteral("RadioButtonTavo"))->click();
    EXPECT_EQ(estimate->text(), before);
}
