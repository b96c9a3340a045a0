#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "import/ui/TFormImport.h"
#include "storage/DbStatement.h"
#include "support/FakePrompts.h"
#include "support/TestEnvironment.h"
#include "views/ui/TFramePlayers.h"
#include "views/ui/TFrameWages.h"

#include <QAction>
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

TEST_F(MainWindowImportTest, EmptySquadListTakesAwayOnlyTheNetsAndMatchImports) {
    ASSERT_TRUE(window->action(QStringLiteral("ActionImportMatchSummary"))->isEnabled());
    DbStatement release(window->connection(),
                        QStringLiteral("update LRPlayers set PLY_TeamID = 0 where PLY_TeamID = ?"));
    release.bind(1, window->teamNumber());
    release.execute();
    window->playersPage()->LoadPlayerList();
    window->UpdateImportActions();
    ASSERT_EQ(window->playersPage()->playerCount(), 0);
    EXPECT_FALSE(window->action(QStringLiteral("ActionImportNets"))->isEnabled());
    EXPECT_FALSE(window->action(QStringLiteral("ActionImportMatches"))->isEnabled());
    EXPECT_TRUE(window->action(QStringLiteral("ActionImportMatchSummary"))->isEnabled())
        << "a match summary completes a stored match and keeps its state";
    EXPECT_TRUE(window->action(QStringLiteral("ActionImportSquad"))->isEnabled());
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
