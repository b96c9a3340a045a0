/*
 * Checks the layout of the main window at a laptop screen size, over a generated club database.
 * SetUp copies the club that LONGROOM_CLUB_DB names into the database folder of a temporary
 * AppPaths. It then starts the application on that copy, shows the window and sizes its outer
 * frame to Screen. Each test makes a page current with showPage, lets pending events run through
 * settle(), and asks cutCells for the cells whose text does not fit, expecting none. Where every
 * row must be visible, it also requires a vertical scroll bar maximum of 0, and screenshot() saves
 * the window only when a folder is named.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "support/CutCells.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "model/TPlayerClass.h"
#include "views/matches/ui/TFrameMatches.h"
#include "views/players/ui/SquadListModel.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/players/ui/TFrameSquadList.h"
#include "views/team/ui/TFrameTeamMatchInfo.h"
#include "views/team/ui/TFrameTeamPlayerStats.h"
#include "views/team/ui/TeamPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The main window at 1366 x 768 over the generator's ten-season club, as a new user meets it:
// Team Player Stats, the innings tabs of the matches and the team's Match Stats show every cell
// whole, and an innings of eleven batsmen shows them all without scrolling. The club is the
// database LONGROOM_CLUB_DB names (the test TenSeasonClubScreens makes one); without it the
// tests are skipped. With LONGROOM_SCREENSHOT_DIR set, the pages are saved there as PNG files.
namespace {

// Outer size of the window including its frame, so each check sees the client area a 1366 x 768
// screen leaves.
const QSize Screen(1366, 768);

class TenSeasonClubScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString club = qEnvironmentVariable("LONGROOM_CLUB_DB");
        // Without a club file every test is skipped rather than failed.
        if (club.isEmpty() || !QFile::exists(club))
            GTEST_SKIP() << "LONGROOM_CLUB_DB names no generated club";
        const AppPaths paths(dir.path(), dir.path(), dir.path());
        ASSERT_TRUE(QDir().mkpath(paths.dbFolder()));
        // The application opens the copy in the temporary folder, not the generated file.
        ASSERT_TRUE(QFile::copy(club, paths.databaseFile()));
        prompts.defaultAnswer = {false, false};
        window = ApplicationStartup(paths, prompts, clock).run();
        ASSERT_TRUE(window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // frameGeometry includes the title bar and borders added around the client area, and it is
        // read only after the window is exposed. Subtracting that difference makes the whole frame
        // Screen; with a frame 16 wider and 39 taller, the client area becomes 1350 x 729.
        window->resize(Screen - (window->frameGeometry().size() - window->size()));
        settle();
    }

    // Five rounds of event processing, so that events posted while earlier ones are handled are
    // also dealt with before a check.
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Switches the main page stack and lets the new page lay itself out.
    void showPage(TFormMain::Page tab) {
        window->pages()->setCurrentIndex(tab);
        settle();
    }

    // Saves the window as it is when LONGROOM_SCREENSHOT_DIR names a folder.
    void screenshot(const char* name) {
        const QString folder = qEnvironmentVariable("LONGROOM_SCREENSHOT_DIR");
        // With the variable unset or empty, nothing is saved and the test result does not depend
        // on it.
        if (folder.isEmpty())
            return;
        settle();
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QLatin1String(name))));
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime::currentDateTime()};
    std::unique_ptr<TFormMain> window;
};

} // namespace

TEST_F(TenSeasonClubScreensTest, TeamPlayerStatsShowEveryFigureWhole) {
    showPage(TFormMain::PageTeamPlayerStats);
    auto* page = qobject_cast<TFrameTeamPlayerStats*>(window->page(TFormMain::PageTeamPlayerStats));
    ASSERT_TRUE(page);
    page->list()->setFocus();
    settle();
    // More than ten rows, so the check covers a full list rather than a near-empty one.
    ASSERT_GT(page->list()->topLevelItemCount(), 10);
    // cutCells lists the cells whose text is cut; an empty list means every figure shows whole.
    EXPECT_EQ(cutCells(page->list()), QStringList());
    screenshot("team-player-stats.png");
}

TEST_F(TenSeasonClubScreensTest, TheTeamsMatchStatsShowAllEightRowsWhole) {
    showPage(TFormMain::PageTeam);
    QTabWidget* teamTabs = window->teamPage()->teamTabs();
    // The tab is found by its text, not by position; if no tab has that name, the current tab
    // stays.
    for (int i = 0; i < teamTabs->count(); ++i) {
        if (teamTabs->tabText(i) == QLatin1String("Match Stats"))
            teamTabs->setCurrentIndex(i);
    }
    settle();
    auto* page = qobject_cast<TFrameTeamMatchInfo*>(
        window->page(TFormMain::PageTeam, QStringLiteral("Match Stats")));
    ASSERT_TRUE(page);
    for (QTableWidget* table : {page->matchTable(), page->tossTable()}) {
        // Eight rows and a scroll bar maximum of 0 in both tables mean all eight fit without
        // scrolling.
        EXPECT_EQ(table->rowCount(), 8);
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << table->objectName().toStdString();
        EXPECT_EQ(cutCells(table), QStringList()) << table->objectName().toStdString();
    }
}

// Every match of the club, every innings: no cell cut, all the batting rows shown.
TEST_F(TenSeasonClubScreensTest, EveryInningsShowsElevenBatsmenAndEveryCellWhole) {
    showPage(TFormMain::PageMatches);
    auto* matches = qobject_cast<TFrameMatches*>(window->page(TFormMain::PageMatches));
    ASSERT_TRUE(matches);
    auto* list = matches->findChild<QTreeView*>(QStringLiteral("ListViewMatches"));
    auto* tabs = matches->findChild<QTabWidget*>(QStringLiteral("PageControlMatch"));
    ASSERT_TRUE(list && tabs);
    const int rows = list->model()->rowCount();
    // More than 100 matches, so the generated seasons are really present.
    ASSERT_GT(rows, 100);
    int elevenShown = 0;
    for (int row = 0; row < rows; ++row) {
        list->setCurrentIndex(list->model()->index(row, 0));
        // Loads the selected match at once instead of waiting for the list's timer.
        matches->TimerMatchesTimer();
        // Tab 0 is skipped, and innings tabs hidden for this match are passed over.
        for (int tab = 1; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab))
                continue;
            tabs->setCurrentIndex(tab);
            settle();
            QWidget* innings = tabs->widget(tab);
            // Every table on the innings tab must show its cells whole and need no vertical
            // scrolling. ASSERT stops at the first bad table, and the message names its match row,
            // tab and table.
            for (auto* table : innings->findChildren<QTableWidget*>()) {
                const QString where = QStringLiteral("match row %1, %2, %3")
                                          .arg(row)
                                          .arg(tabs->tabText(tab), table->objectName());
                ASSERT_EQ(cutCells(table), QStringList()) << where.toStdString();
                ASSERT_EQ(table->verticalScrollBar()->maximum(), 0) << where.toStdString();
            }
            auto* batting = innings->findChild<QTableWidget*>(QStringLiteral("TableBatting"));
            // The batting table always has eleven rows; the last row's visibility is checked only
            // when its first cell has text.
            ASSERT_EQ(batting->rowCount(), 11);
            if (!batting->item(10, 0)->text().isEmpty()) {
                const QRect last = batting->visualRect(batting->model()->index(10, 0));
                // The eleventh row's first cell must lie wholly inside the viewport.
                EXPECT_TRUE(batting->viewport()->rect().contains(last));
                ++elevenShown;
            }
        }
        // Only for the first match is the innings screenshot taken, on tab 1.
        if (row == 0) {
            tabs->setCurrentIndex(1);
            screenshot("matches-innings.png");
        }
    }
    // Fails if the visibility check above never ran because no innings filled its eleventh row.
    EXPECT_GT(elevenShown, 0) << "some innings have eleven batsmen";
}

TEST_F(TenSeasonClubScreensTest, PlayersAndRecordsPages) {
    showPage(TFormMain::PagePlayers);
    TFrameSquadList* squad = window->playersPage()->squadList();
    ASSERT_GT(squad->playerCount(), 10);
    // Selects the player of model row 2 by his id, then runs the list timer's handler so the
    // selection is acted on at once.
    ASSERT_TRUE(squad->selectPlayer(squad->model()->player(2)->id));
    window->playersPage()->TimerPlayerListviewTimer();
    settle();
    EXPECT_EQ(cutCells(squad->table()), QStringList());
    screenshot("players.png");
    showPage(TFormMain::PageRecords);
    // The first tab widget found on the records page is taken, and its Partnerships tab is chosen
    // by text.
    auto* records = window->page(TFormMain::PageRecords)->findChild<QTabWidget*>();
    ASSERT_TRUE(records);
    for (int i = 0; i < records->count(); ++i) {
        if (records->tabText(i) == QLatin1String("Partnerships"))
            records->setCurrentIndex(i);
    }
    screenshot("records.png");
}
