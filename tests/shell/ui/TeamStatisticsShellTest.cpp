/*
 * Drives the main window's team pages through imports and edits, and checks which views read their
 * data again. The fixture starts the application in a temporary folder with fake prompts and a
 * fixed clock. It stores a season and team number in the settings, reloads them and shows the
 * window. Each test then writes rows through the window's own database and connection, and calls
 * RefreshAfterImport with the flags that kinds() builds. The Match Stats page reloads through a
 * timer, so the tests check that the timer is armed and then call its handler themselves to read
 * the figures.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "support/FakePrompts.h"
#include "support/MatchRows.h"
#include "support/QStringPrinter.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/team/ui/TFrameTeamMatchInfo.h"
#include "views/team/ui/TFrameTeamPlayerStats.h"
#include "views/team/ui/TFrameTeamStats.h"
#include "views/team/ui/TeamPage.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Builds the flag set that RefreshAfterImport takes: one bool per import kind, all false except
// the listed ones. Naming a kind twice just sets it again, so kinds({ikSquad}) marks the squad
// kind alone.
std::array<bool, ImportKinds::Count> kinds(std::initializer_list<TImportKind> list) {
    std::array<bool, ImportKinds::Count> flags{};
    for (TImportKind kind : list)
        flags[kind] = true;
    return flags;
}

class TeamStatisticsShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Questions the startup asks are answered from this default rather than by a user, so
        // run() returns without waiting.
        prompts.defaultAnswer = {false, false};
        window =
            ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        // The season and team are written first and then read by LoadSettings, so the window's
        // views work on season 41 and MatchRows::Team before any test starts.
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
        window->settings().SetSetting(QStringLiteral("TeamNumber"),
                                      QString::number(MatchRows::Team));
        window->LoadSettings();
        window->show();
    }

    // Looks the label up through the window on each call, so it reads whichever Trivia page the
    // window holds at that moment.
    QString captainLine() {
        return window->page(TFormMain::PageTeam, QStringLiteral("Trivia"))
            ->findChild<QLabel*>(QStringLiteral("LabelCaptain"))
            ->text();
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
    std::unique_ptr<TFormMain> window;
};

} // namespace

TEST_F(TeamStatisticsShellTest, PagesSitOnTheirTabsAndReloadAfterImports) {
    auto* trivia =
        qobject_cast<TFrameTeamStats*>(window->page(TFormMain::PageTeam, QStringLiteral("Trivia")));
    auto* matchStats = qobject_cast<TFrameTeamMatchInfo*>(
        window->page(TFormMain::PageTeam, QStringLiteral("Match Stats")));
    ASSERT_TRUE(trivia);
    ASSERT_TRUE(matchStats);
    QTabWidget* teamTabs = window->teamPage()->teamTabs();
    EXPECT_TRUE(teamTabs->widget(0)->isAncestorOf(trivia));
    EXPECT_TRUE(teamTabs->widget(1)->isAncestorOf(matchStats));
    EXPECT_FALSE(window->page(TFormMain::PageTeamPlayerStats)) << "made on first opening";

    // A squad import: the squad list loads the new player, then the trivia show him.
    ASSERT_EQ(window->db().InsertPlayer(10, QStringLiteral("Ab De Villiers")), 0);
    // Every player row, here only the one just inserted, is moved to team 4711 and given an age
    // and leadership, which makes him the captain the trivia name.
    window->connection().exec(
        QStringLiteral("update LRPlayers set PLY_TeamID = 4711, PLY_age = 27, PLY_leadership = 8"));
    // Only the squad flag is set; the expected captain line shows the trivia were read again.
    window->RefreshAfterImport(kinds({ikSquad}));
    EXPECT_EQ(captainLine(),
              QStringLiteral("The best player to be captain would be Ab De Villiers"));
    // An edit of nationality or wages in the squad view shows the trivia again.
    window->connection().exec(QStringLiteral("update LRPlayers set PLY_Wages = 1500"));
    // Emitting the players page's signal directly makes the window do what follows a wages edit,
    // without going through the squad view's editors.
    Q_EMIT window->playersPage()->teamStatisticsChanged();
    // The label is looked up again; the new wages appear with a thousands separator.
    EXPECT_TRUE(window->page(TFormMain::PageTeam, QStringLiteral("Trivia"))
                    ->findChild<QLabel*>(QStringLiteral("LabelWages"))
                    ->text()
                    .contains(QStringLiteral("1,500")));

    // Making the page current is what creates it; the same frame pointer is then kept and checked
    // after the later imports.
    window->pages()->setCurrentIndex(TFormMain::PageTeamPlayerStats);
    auto* players =
        qobject_cast<TFrameTeamPlayerStats*>(window->page(TFormMain::PageTeamPlayerStats));
    ASSERT_TRUE(players);
    ASSERT_EQ(players->list()->topLevelItemCount(), 1);
    // Column 4 holds 0 while the player has no batting row; the match import below must turn it
    // into his 64 runs.
    EXPECT_EQ(players->list()->topLevelItem(0)->text(4), QStringLiteral("0"));

    // A match import: the list and the match statistics follow.
    MatchRows rows(window->db());
    // A match won by MatchRows::Team, one of its innings totalling 240, and the new player's 64
    // off 70 balls.
    rows.match({.id = 1, .type = 3, .toss = MatchRows::Team, .winner = MatchRows::Team});
    rows.innings(1, 1, MatchRows::Team, 240);
    rows.bat({.match = 1, .player = 10, .runs = 64, .balls = 70});
    window->RefreshAfterImport(kinds({ikMatch}));
    EXPECT_EQ(players->list()->topLevelItem(0)->text(4), QStringLiteral("64"));
    // The match statistics reload is only scheduled. The timer must be armed, and calling its
    // handler runs the reload at once instead of waiting.
    EXPECT_TRUE(matchStats->timer().isActive());
    matchStats->TimerMatchInfoTimer();
    // Column 6 of the first row shows the innings total of 240.
    EXPECT_EQ(matchStats->matchTable()->item(0, 6)->text(), QStringLiteral("240"));

    // A match summary changes none of them.
    window->connection().exec(QStringLiteral("update LRPlayers set PLY_Name = 'Renamed'"));
    window->RefreshAfterImport(kinds({ikMatchSummary}));
    EXPECT_EQ(players->list()->topLevelItem(0)->text(0), QStringLiteral("Ab De Villiers"));
    // One creation shows the page was kept, not rebuilt, across all three imports.
    EXPECT_EQ(window->viewCreations(TFormMain::PageTeamPlayerStats), 1);
}

// The match statistics are read again, with every filter back on "All", after scorecards only:
// an import of any other page leaves the manager's filters and the figures as they were.
TEST_F(TeamStatisticsShellTest, MatchStatsKeepTheirFiltersAfterImportsOfOtherPages) {
    auto* matchStats = qobject_cast<TFrameTeamMatchInfo*>(
        window->page(TFormMain::PageTeam, QStringLiteral("Match Stats")));
    ASSERT_TRUE(matchStats);
    auto* games = matchStats->findChild<QComboBox*>(QStringLiteral("ComboBoxGames"));
    ASSERT_TRUE(games);
    games->setCurrentIndex(games->findText(QStringLiteral("Home")));
    ASSERT_EQ(games->currentText(), QStringLiteral("Home"));
    // Running the pending reload now leaves the timer idle, so any timer armed inside the loop
    // would come from that import.
    matchStats->TimerMatchInfoTimer();

    for (TImportKind kind :
         {ikSquad, ikNets, ikPlayer, ikPavilion, ikGround, ikClubInfo, ikMatchSummary}) {
        // A failure names the import kind by its number.
        SCOPED_TRACE(int(kind));
        window->RefreshAfterImport(kinds({kind}));
        EXPECT_EQ(games->currentText(), QStringLiteral("Home"));
        EXPECT_FALSE(matchStats->timer().isActive());
    }
    // Of all the kinds tried here, only the match import resets the games filter to All and
    // schedules a reload.
    window->RefreshAfterImport(kinds({ikMatch}));
    EXPECT_EQ(games->currentText(), QStringLiteral("All"));
    EXPECT_TRUE(matchStats->timer().isActive());
}
