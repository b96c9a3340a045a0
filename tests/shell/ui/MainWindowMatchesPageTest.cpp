/*
 * Starts the main window over a new database in a temporary folder and checks that the Matches tab
 * has no page until it is first selected. Selecting it makes a TFrameMatches whose games filter
 * reads All and whose list is empty.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "support/FakePrompts.h"
#include "views/matches/ui/MatchListModel.h"
#include "views/matches/ui/TFrameMatches.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The "Matches" tab makes its page the first time it is opened and loads it there.
TEST(MainWindowMatchesPage, OpeningTheTabMakesAndLoadsThePage) {
    QTemporaryDir dir;
    FakePrompts prompts;
    prompts.defaultAnswer = {false, false};
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
    std::unique_ptr<TFormMain> window =
        ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
    ASSERT_TRUE(window);
    window->show();
    EXPECT_EQ(window->page(TFormMain::PageMatches), nullptr);

    window->pages()->setCurrentIndex(TFormMain::PageMatches);
    auto* page = qobject_cast<TFrameMatches*>(window->page(TFormMain::PageMatches));
    ASSERT_NE(page, nullptr);
    auto* games = page->findChild<QComboBox*>(QStringLiteral("ComboBoxGames"));
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->currentText(), QStringLiteral("All"));
    // The database is new, so no match is stored and the list has no rows.
    EXPECT_EQ(page->model()->rowCount(), 0);
}
