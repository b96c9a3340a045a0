/*
 * Tests the three statistics frames of the team view (trivia, match information and player
 * statistics) over a squad of players 10 and 20, a former player 30 of club 999, and two one-day
 * matches built with MatchRows. The match and player frames compute on a timer: load or a filter
 * change starts it, and the tests either call the timer slot directly or wait for it to fire. The
 * player list is checked for sorting, filters, the column chooser dialog, keeping its rows when a
 * database read fails, and keeping the chosen columns for the next frame made over the same
 * database.
 */
#include "support/CutCells.h"
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/common/ui/ReadProblemLine.h"
#include "views/team/ui/TFormColumnselect.h"
#include "views/team/ui/TFrameTeamMatchInfo.h"
#include "views/team/ui/TFrameTeamPlayerStats.h"
#include "views/team/ui/TFrameTeamStats.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

// Team is the club whose matches and players are counted; Other only plays against it.
constexpr int Team = MatchRows::Team;
constexpr int Other = MatchRows::Opponent;

// A squad of two, a former player, and two one-day matches: a home win and an away defeat.
class TeamStatisticsPagesTest : public ::testing::Test {
protected:
    TeamStatisticsPagesTest() {
        db.setSetting("TeamNumber", Team);
        using P = ModelDatabase::Player;
        db.addPlayer(P{.id = 10,
                       .name = QStringLiteral("Ab De Villiers"),
                       .age = 27,
                       .leadership = 8,
                       .nationality = 1,
                       .wages = 1200,
                       .aggression = 4});
        db.addPlayer(P{.id = 20,
                       .name = QStringLiteral("Zak Adams"),
                       .age = 24,
                       .leadership = 2,
                       .nationality = 1,
                       .nationality2 = 5,
                       .wages = 800,
                       .aggression = 4});
        // Player 30 belongs to another club but bats in match 1, so he shows only when past
        // players are asked for.
        db.addPlayer(P{.id = 30, .name = QStringLiteral("Old Timer"), .teamId = 999});
        // Match 1 names no home side and stands as the home win; match 2 is away. Both have type
        // 3, and Team wins both tosses.
        rows.match({.id = 1, .type = 3, .toss = Team, .winner = Team});
        rows.match(
            {.id = 2, .type = 3, .home = Other, .away = Team, .toss = Team, .winner = Other});
        // Team's innings total 210 in match 1 and 95 in match 2.
        rows.innings(1, 1, Team, 210);
        rows.innings(2, 2, Team, 95);
        // Ab's runs over both matches are 80 + 5 = 85, the value in column 4 of his row.
        rows.bat({.match = 1, .player = 10, .runs = 80, .balls = 90, .innings = 1});
        rows.bat({.match = 1, .player = 30, .runs = 30, .balls = 40, .position = 2, .innings = 1});
        rows.bat({.match = 2, .player = 10, .runs = 5, .balls = 9, .innings = 2});
        // Both bowlers take 4 wickets, Zak for 20 and Ab for 35, a tie on wickets for the best
        // innings sort.
        rows.bowl({.match = 1, .player = 20, .runs = 20, .wickets = 4});
        rows.bowl({.match = 2, .player = 10, .runs = 35, .wickets = 4, .innings = 1});
    }

    // Moves the selection with the Home and Down keys so the combo reports the change as it would
    // for a user; the assert ends only this helper on failure.
    static void choose(QComboBox* combo, int index) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }
    // Gives empty text for a cell with no item, so missing cells compare as empty.
    static QString cell(QTableWidget* table, int row, int column) {
        return table->item(row, column) ? table->item(row, column)->text() : QString();
    }
    static QStringList names(QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out.append(list->topLevelItem(i)->text(0));
        return out;
    }
    // Clicks the middle of a header section, which sorts by that column as a user's click does.
    static void clickHeader(QTreeWidget* list, int column) {
        QHeaderView* header = list->header();
        const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos);
    }

    ModelDatabase db{Team};
    MatchRows rows{db.lr};
};

} // namespace

TEST_F(TeamStatisticsPagesTest, TriviaLinesTablesAndHints) {
    TFrameTeamStats page(db.lr, nullptr);
    page.show();
    auto line = [&page](const char* name) {
        return page.findChild<QLabel*>(QLatin1String(name))->text();
    };
    // Before load the frame shows the text of TeamTrivia::empty().
    EXPECT_EQ(line("LabelCaptain"),
              QStringLiteral("The best player to be captain would be unknown"));
    page.load(TFrameTeamStats::LoadStep);
    EXPECT_EQ(line("LabelCaptain"),
              QStringLiteral("The best player to be captain would be Ab De Villiers"));
    // (27 + 24) / 2 = 25.5; Old Timer is not in the squad and adds nothing.
    EXPECT_EQ(line("LabelAverageAge"), QStringLiteral("The average age of your squad is 25.5"));
    // Both squad players have aggression 4, the fourth label.
    EXPECT_EQ(line("LabelAverageAggression"),
              QStringLiteral("The average aggression of your squad is attacking"));
    EXPECT_EQ(line("LabelDualNationality"),
              QStringLiteral("There are 1 players with dual nationality."));

    QTableWidget* countries = page.countryTable();
    EXPECT_EQ(countries->rowCount(), 18);
    EXPECT_EQ(countries->horizontalHeaderItem(0)->text(), QStringLiteral("Country"));
    int england = -1;
    for (int row = 0; row < countries->rowCount(); ++row) {
        if (cell(countries, row, 0) == QStringLiteral("England"))
            england = row;
    }
    ASSERT_GE(england, 0);
    // Zak's second nationality is 5, not England, so England counts 2 first and 0 second; the
    // tooltip lists both names and ends with the newline before the empty second list.
    EXPECT_EQ(cell(countries, england, 1), QStringLiteral("2 (0)"));
    EXPECT_EQ(countries->item(england, 1)->toolTip(),
              QStringLiteral("Ab De Villiers\nZak Adams\n"));
    EXPECT_TRUE(countries->item(england, 0)->toolTip().isEmpty()) << "no hint on the first column";
    QTableWidget* aggression = page.aggressionTable();
    // Row 3 is the fourth aggression level; row 0 has no player and shows 0.
    EXPECT_EQ(cell(aggression, 3, 0), QStringLiteral("attacking"));
    EXPECT_EQ(cell(aggression, 3, 1), QStringLiteral("2"));
    EXPECT_EQ(aggression->item(3, 1)->toolTip(), QStringLiteral("Ab De Villiers\nZak Adams"));
    EXPECT_EQ(cell(aggression, 0, 1), QStringLiteral("0"));
}

TEST_F(TeamStatisticsPagesTest, MatchStatsComputeOnceTheTimerFires) {
    TFrameTeamMatchInfo page(db.lr);
    page.show();
    QTableWidget* match = page.matchTable();
    EXPECT_EQ(match->horizontalHeaderItem(5)->text(), QStringLiteral("W/L"));
    EXPECT_EQ(match->horizontalHeaderItem(5)->toolTip(), QStringLiteral("Win to Loss ratio"));
    EXPECT_EQ(match->item(1, 0)->toolTip(), QStringLiteral("One Day Games"));

    // load only starts the timer; the table keeps its zeros until TimerMatchInfoTimer runs.
    page.load(TFrameTeamMatchInfo::LoadStep);
    EXPECT_TRUE(page.timer().isActive());
    EXPECT_EQ(cell(match, 0, 1), QStringLiteral("0")) << "nothing computed before the timer";
    page.TimerMatchInfoTimer();
    EXPECT_FALSE(page.timer().isActive());
    // The All row: 2 played, 1 won, 1 lost, 0 in column 4, a win to loss ratio of 1 / 1 = 1.0, and
    // the innings totals 210 and 95.
    const QStringList all = {QStringLiteral("All"), QStringLiteral("2"), QStringLiteral("1"),
                             QStringLiteral("1"),   QStringLiteral("0"), QStringLiteral("1.0"),
                             QStringLiteral("210"), QStringLiteral("95")};
    for (int column = 0; column < all.size(); ++column)
        EXPECT_EQ(cell(match, 0, column), all.at(column)) << column;
    EXPECT_EQ(cell(page.tossTable(), 1, 2), QStringLiteral("2")) << "both tosses won";

    auto* games = page.findChild<QComboBox*>(QStringLiteral("ComboBoxGames"));
    // Index 1 of the games combo keeps the home match only, which is why column 7 of the one-day
    // row moves from 95 to 210.
    choose(games, 1);
    EXPECT_TRUE(page.timer().isActive()) << "a change restarts the timer";
    // Waits up to 3000 ms for the restarted timer to fire in the event loop instead of calling the
    // slot.
    QTRY_VERIFY_WITH_TIMEOUT(!page.timer().isActive(), 3000);
    EXPECT_EQ(cell(match, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(match, 1, 7), QStringLiteral("210")) << "home innings only";

    // Reset puts the combo back on its first entry and restarts the timer; calling the slot then
    // brings back both matches.
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("ButtonReset")), Qt::LeftButton);
    EXPECT_EQ(games->currentIndex(), 0);
    EXPECT_TRUE(page.timer().isActive());
    page.TimerMatchInfoTimer();
    EXPECT_EQ(cell(match, 1, 1), QStringLiteral("2"));
}

TEST_F(TeamStatisticsPagesTest, PlayerListSortsRefillsAndChoosesColumns) {
    TFrameTeamPlayerStats page(db.lr);
    page.resize(1200, 500);
    page.show();
    page.load(TFrameTeamPlayerStats::LoadStep);
    QTreeWidget* list = page.list();
    EXPECT_EQ(names(list),
              QStringList({QStringLiteral("Ab De Villiers"), QStringLiteral("Zak Adams")}));
    // The header text keeps its trailing space.
    EXPECT_EQ(list->headerItem()->text(14), QStringLiteral("Runs "));
    EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("85"));
    EXPECT_EQ(list->topLevelItem(0)->textAlignment(4) & Qt::AlignRight, Qt::AlignRight);

    // Both took 4 wickets: 4-35 comes before 4-20 in ascending order.
    clickHeader(list, TeamStatsColumns::BestInnings);
    EXPECT_EQ(page.sortColumn(), TeamStatsColumns::BestInnings);
    EXPECT_EQ(names(list),
              QStringList({QStringLiteral("Ab De Villiers"), QStringLiteral("Zak Adams")}));
    // A second click on the same header reverses the order.
    clickHeader(list, TeamStatsColumns::BestInnings);
    EXPECT_FALSE(page.sortAscending());
    EXPECT_EQ(names(list),
              QStringList({QStringLiteral("Zak Adams"), QStringLiteral("Ab De Villiers")}));

    // Ticking "All Players :" adds the former player once the timer fires; the squad stays.
    auto* all = page.findChild<QCheckBox*>(QStringLiteral("CheckBoxAllPlayers"));
    EXPECT_EQ(all->toolTip(), QStringLiteral("Show Stats for all Players (both current and past)"));
    // The tick only restarts the timer; the list changes when the slot runs.
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_TRUE(page.timer().isActive());
    page.TimerTeamStatsTimer();
    EXPECT_TRUE(names(list).contains(QStringLiteral("Old Timer")));
    EXPECT_EQ(names(list).size(), 3) << "Zak never batted for the club but is in the squad";

    // Game type "First Class": no first-class match is stored.
    choose(page.findChild<QComboBox*>(QStringLiteral("ComboBoxGameType")), 2);
    EXPECT_EQ(page.filter().gameType, 4);
    page.TimerTeamStatsTimer();
    // No stored match has that type, so the first player's runs drop to 0 while the rows stay.
    EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("0"));

    // The column chooser: untick "MOTM" and press Ok, then untick "Name" and press Cancel.
    auto withChooser = [&page](const std::function<void(TFormColumnselect&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFormColumnselect*>(QApplication::activeModalWidget());
            // A failing ASSERT here returns from the lambda only, leaving ran false for the outer
            // check.
            ASSERT_NE(dialog, nullptr);
            ran = true;
            inside(*dialog);
        });
        page.columnSelectAction()->trigger();
        EXPECT_TRUE(ran);
    };
    withChooser([](TFormColumnselect& dialog) {
        // Item 23 of the chooser list stands for column 23 of the tree, the MOTM column.
        QListWidgetItem* motm = dialog.list()->item(23);
        EXPECT_EQ(
            motm->text(),
            QStringLiteral("MOTM (Number of times the player has received Man of the Match)"));
        motm->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk")),
                          Qt::LeftButton);
    });
    // Ok both hides the column in the tree and records it as not shown.
    EXPECT_TRUE(list->isColumnHidden(23));
    EXPECT_FALSE(page.columns().at(23).shown);
    withChooser([](TFormColumnselect& dialog) {
        EXPECT_EQ(dialog.list()->item(23)->checkState(), Qt::Unchecked);
        // Cancel must drop this untick, so column 0 stays shown with a width.
        dialog.list()->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonCancel")),
                          Qt::LeftButton);
    });
    EXPECT_FALSE(list->isColumnHidden(0));
    EXPECT_GT(list->columnWidth(0), 0);
    EXPECT_EQ(cutCells(list), QStringList());

    // A reload puts the choosers back and sorts ascending again; the columns stay as chosen.
    page.ShowTeamPlayerStats();
    EXPECT_TRUE(page.sortAscending());
    EXPECT_EQ(page.filter().gameType, 0);
    EXPECT_TRUE(list->isColumnHidden(23));
}

// A refill that cannot read the database keeps the rows shown, in the order asked for, and says
// why above them; the next refill that can read them takes the line away.
TEST_F(TeamStatisticsPagesTest, PlayerListKeepsItsRowsWhenARefillFails) {
    TFrameTeamPlayerStats page(db.lr);
    page.show();
    page.load(TFrameTeamPlayerStats::LoadStep);
    QTreeWidget* list = page.list();
    const QStringList shown = names(list);
    ASSERT_EQ(shown.size(), 2);
    ReadProblemLine* problem = page.problemLine();
    EXPECT_TRUE(problem->isHidden());

    // Each case breaks one table and refills by another path: an import of matches, a full reload,
    // and the timer slot.
    struct Case {
        const char* table;
        std::function<void()> refill;
    };
    MainWindowPage::ImportedKinds imported{};
    imported[ikMatch] = true;
    const Case cases[] = {
        {"LRMatchBowl", [&] { page.reloadAfterImport(imported); }},
        {"LRPlayers", [&] { page.ShowTeamPlayerStats(); }},
        {"LRMatchBat", [&] { page.TimerTeamStatsTimer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QLatin1String(c.table);
        // Renaming the table makes every read of it fail while its data stays in the database.
        db.exec(QStringLiteral("alter table %1 rename to Unreadable").arg(table));
        c.refill();
        EXPECT_EQ(names(list), shown);
        EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("85"));
        EXPECT_FALSE(problem->isHidden());
        // The problem line names the table whose read failed.
        EXPECT_TRUE(problem->text().contains(table, Qt::CaseInsensitive))
            << problem->text().toStdString();
        // With the name restored, a timer refill reads again and hides the line.
        db.exec(QStringLiteral("alter table Unreadable rename to %1").arg(table));
        page.TimerTeamStatsTimer();
        EXPECT_TRUE(problem->isHidden());
        EXPECT_EQ(names(list), shown);
    }
}

// The columns chosen with "Ok" are there again the next time the page is made (the next run).
TEST_F(TeamStatisticsPagesTest, TheColumnChoiceIsKeptAcrossRuns) {
    // Unticks the given columns in the chooser and presses Ok, using the same zero-delay timer as
    // the test above.
    auto untickAndPressOk = [](TFrameTeamPlayerStats& page, std::initializer_list<int> columns) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFormColumnselect*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            for (int column : columns)
                dialog->list()->item(column)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk")),
                              Qt::LeftButton);
        });
        page.columnSelectAction()->trigger();
        EXPECT_TRUE(ran);
    };
    {
        TFrameTeamPlayerStats first(db.lr);
        first.show();
        first.load(TFrameTeamPlayerStats::LoadStep);
        EXPECT_FALSE(first.list()->isColumnHidden(TeamStatsColumns::BestMatch));
        untickAndPressOk(first, {TeamStatsColumns::BestMatch, 23});
        EXPECT_TRUE(first.list()->isColumnHidden(23));
    }
    TFrameTeamPlayerStats next(db.lr);
    next.show();
    next.load(TFrameTeamPlayerStats::LoadStep);
    // BestMatch and 23 are the only hidden columns, both in the tree and in the column list.
    for (int column = 0; column < TeamStatsColumns::Count; ++column) {
        const bool hidden = column == TeamStatsColumns::BestMatch || column == 23;
        EXPECT_EQ(next.list()->isColumnHidden(column), hidden) << column;
        EXPECT_EQ(next.columns().at(column).shown, !hidden) << column;
    }
    // A shown column is sized to its content again, not left at the width of a hidden one.
    EXPECT_GT(next.list()->columnWidth(TeamStatsColumns::BestInnings), 0);
}
