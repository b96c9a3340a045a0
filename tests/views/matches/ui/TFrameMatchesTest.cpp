/*
 * Tests the Matches page on a real, exposed window over a test database holding four matches. Each
 * test builds its own page and drives it through widgets found by object name: it chooses combo
 * entries, clicks rows and header sections with QTest, and triggers actions, then reads the list
 * back from the page's model. The display of a selected match waits on the page's selection timer,
 * so most tests call TimerMatchesTimer directly rather than wait for the delay. Prompts come from
 * a fake that records every text and returns queued answers, and the database is read back through
 * SQL counts or a full dump.
 */
#include "views/matches/ui/TFrameMatches.h"

#include "core/FixedClock.h"
#include "import/DatabaseDump.h"
#include "storage/DbConnection.h"
#include "support/CutCells.h"
#include "support/MatchesDatabase.h"
#include "support/QStringPrinter.h"
#include "views/common/ui/TableFit.h"
#include "views/matches/ui/MatchListModel.h"
#include "views/matches/ui/TFormMatchInformation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>

// The "Matches" page on a real window over four stored matches: the filters, the list and its
// order, the match shown after the selection settles, and the changes made from the list.
namespace {

namespace M = MatchesDatabase;

// Fixture: every test gets a fresh database with the four matches stored, a page built over it,
// and the window already loaded, sized and exposed.
class TFrameMatchesTest : public ::testing::Test {
protected:
    // The order of steps matters: the matches are stored before loading so the load steps read
    // them, every step from 1 to LoadSteps runs as the main window would run them, and only then
    // is the page shown. Waiting for exposure lets later clicks by position land on widgets that
    // have been laid out.
    TFrameMatchesTest() {
        MatchesDatabase::store(data);
        page.resize(1200, 900);
        for (int step = 1; step <= MainWindowPage::LoadSteps; ++step)
            page.load(step);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; a missing widget is reported by name, but the caller still gets null back.
    template <typename W = QComboBox> W* find(const char* name) {
        W* widget = page.findChild<W*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    QTreeView* view() { return find<QTreeView>("ListViewMatches"); }
    QAction* action(const char* name) { return find<QAction>(name); }

    // findText matches the whole display text. On a missing entry the ASSERT returns only from
    // this helper, so the combo stays where it was and the test goes on. Setting the index it
    // already has emits no change, so re-choosing the current entry does nothing.
    void choose(const char* chooser, const char* entry) {
        QComboBox* combo = find(chooser);
        const int index = combo->findText(QString::fromUtf8(entry));
        ASSERT_GE(index, 0) << chooser << ": " << entry;
        combo->setCurrentIndex(index);
    }
    // The matches listed, top to bottom.
    QList<int> listed() {
        // Reads the page's model, not the view, so the result is the order the model holds after
        // each filter or sort.
        QList<int> matches;
        for (const MatchList::Row& row : page.model()->rows())
            matches << row.info.match;
        return matches;
    }
    // indexOf gives -1 for a match that is not listed, and click turns that into a failure.
    int rowOf(int match) { return int(listed().indexOf(match)); }
    // A click on the match's row, with Ctrl to add it to the selection.
    void click(int match, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The point comes from the visual rectangle of column 1. A row that has not been laid out
        // has an empty rectangle, so this relies on all four rows fitting in the 1200 x 900
        // window.
        const int row = rowOf(match);
        ASSERT_GE(row, 0) << match;
        const QRect rect = view()->visualRect(page.model()->index(row, 1));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // x is the middle of the section in header-viewport coordinates and y is half the header's
    // height. The click therefore reaches the header the way a user's click would, and the page's
    // own sort handling runs.
    void clickHeader(int column) {
        QHeaderView* header = view()->header();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    // Selects the match and lets the selection timer fire.
    void show(int match) {
        click(match);
        // Runs the timer's slot at once, so the test does not wait for the real delay.
        page.TimerMatchesTimer();
    }
    // The innings frames hold tables with the same object names, so the search starts from the
    // named frame.
    QString cell(const char* frame, const char* table, int row, int column) {
        QWidget* innings = find<QWidget>(frame);
        auto* widget = innings->findChild<QTableWidget*>(QLatin1String(table));
        return widget->item(row, column)->text();
    }
    QString inFrame(const char* frame, const char* name) {
        return find<QWidget>(frame)->findChild<QLabel*>(QLatin1String(name))->text();
    }
    QTabWidget* tabs() { return find<QTabWidget>("PageControlMatch"); }
    // A single scalar query against the test database, used to check stored values without going
    // through the page.
    qint64 number(const char* sql) { return data.number(QString::fromUtf8(sql)); }

    // Members are built in declaration order. The database, prompts and clock therefore exist
    // before the page that is built from them, and they are destroyed after it.
    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2009, 1, 24), QTime(20, 0))};
    TFrameMatches page{data.db(), prompts, clock};
};

} // namespace

TEST_F(TFrameMatchesTest, EachFilterNarrowsTheList) {
    // Newest first.
    EXPECT_EQ(listed(), QList<int>({M::Friendly, M::FirstClass, M::OneDay, M::Twenty20}));
    // Index 0 is the "All" entry that choose() returns to; "Current" comes before the season
    // numbers.
    EXPECT_EQ(find("ComboBoxSeasonNo")->itemText(1), QStringLiteral("Current"));
    EXPECT_EQ(find("ComboBoxSeasonNo")->itemText(2), QStringLiteral("11"));
    EXPECT_EQ(find("ComboBoxPitch")->count(), 8);

    struct Case {
        const char* chooser;
        const char* entry;
        QList<int> expected;
    };
    const Case cases[] = {
        {"ComboBoxGames", "Home", {M::FirstClass, M::OneDay}},
        {"ComboBoxGames", "Away", {M::Friendly, M::Twenty20}},
        {"ComboBoxGameType", "First Class", {M::FirstClass}},
        {"ComboBoxGameType", "RV20", {M::Twenty20}},
        {"ComboBoxGameType", "Cup", {}},
        {"ComboBoxPitch", "Flat", {M::Friendly}},
        {"ComboBoxWeather", "sunny", {M::OneDay, M::Twenty20}},
        {"ComboBoxTeamOrders", "Take It Easy", {M::Friendly}},
        {"ComboBoxTeamOrders", "Go For It!", {M::OneDay, M::Twenty20}},
        {"ComboBoxSeasonNo", "10", {M::Twenty20}},
        {"ComboBoxSeasonNo", "11", {M::Friendly, M::FirstClass, M::OneDay}},
        // The current season is 3 (of 2006).
        {"ComboBoxSeasonNo", "Current", {}},
    };
    // Each case starts from the full list: after checking, the chooser goes back to "All" so
    // filters never add up between cases.
    for (const Case& c : cases) {
        choose(c.chooser, c.entry);
        EXPECT_EQ(listed(), c.expected) << c.chooser << ": " << c.entry;
        choose(c.chooser, "All");
    }
    // Two filters intersect: Home gives FirstClass and OneDay, sunny gives OneDay and Twenty20, so
    // only OneDay is left.
    choose("ComboBoxGames", "Home");
    choose("ComboBoxWeather", "sunny");
    EXPECT_EQ(listed(), QList<int>({M::OneDay}));
}

TEST_F(TFrameMatchesTest, TheCurrentSeasonWithoutNextStartListsEverySeason) {
    // ReloadMatches is needed so the page reads the changed season setting again before "Current"
    // is chosen.
    data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("30"));
    page.ReloadMatches();
    choose("ComboBoxSeasonNo", "Current");
    EXPECT_EQ(listed().size(), 4);
}

TEST_F(TFrameMatchesTest, RowsShowResultsAndSortByHeaderClicks) {
    const MatchList::Row& friendly = page.model()->row(rowOf(M::Friendly));
    // The result word depends on the match type. The same stored Friendly result reads "Tie" here
    // and "Draw" once its type is set to 7 and ShowMatchList rebuilds the rows.
    EXPECT_EQ(friendly.cells[MatchList::ColumnResult], QStringLiteral("Tie"));
    EXPECT_EQ(page.model()->row(rowOf(M::OneDay)).cells[MatchList::ColumnResult],
              QStringLiteral("Loss"));
    ASSERT_EQ(data.db().UpdateMatchType(M::Friendly, 7), 0);
    page.ShowMatchList();
    EXPECT_EQ(page.model()->row(rowOf(M::Friendly)).cells[MatchList::ColumnResult],
              QStringLiteral("Draw"));
    EXPECT_EQ(page.model()->headerData(2, Qt::Horizontal), QStringLiteral("Game"));

    // Another column keeps the direction (descending), the same column flips it.
    clickHeader(MatchList::ColumnType);
    // The first click on Type keeps the descending direction from the date sort. The second click
    // gives exactly the reverse order and ascending.
    EXPECT_EQ(listed(), QList<int>({M::Friendly, M::Twenty20, M::FirstClass, M::OneDay}));
    clickHeader(MatchList::ColumnType);
    EXPECT_EQ(listed(), QList<int>({M::OneDay, M::FirstClass, M::Twenty20, M::Friendly}));
    EXPECT_FALSE(page.sortDescending());
    // A filter goes back to the newest first.
    choose("ComboBoxGames", "Away");
    EXPECT_EQ(listed(), QList<int>({M::Friendly, M::Twenty20}));
    EXPECT_EQ(page.sortColumn(), MatchList::ColumnDate);
}

TEST_F(TFrameMatchesTest, TheSelectedMatchShowsAfterTheDelay) {
    // Before any selection the delete action and the edit button are disabled, because there is no
    // match to act on.
    EXPECT_FALSE(action("ActionDeleteMatch")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("ButtonEditMatchDetails")->isEnabled());
    click(M::OneDay);
    // The click only starts the timer: the group title still joins two empty names, so nothing of
    // the match is shown yet.
    EXPECT_TRUE(page.selectionTimer().isActive());
    EXPECT_EQ(find<QGroupBox>("GroupBoxMatch")->title(), QStringLiteral(" v "));
    // Here the real timer fires within the three-second wait, unlike the other tests, which call
    // the slot themselves.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.shownMatch() == M::OneDay; }, 3000));
    EXPECT_TRUE(action("ActionDeleteMatch")->isEnabled());
    EXPECT_TRUE(action("ActionChangeBotTeam")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("ButtonEditMatchDetails")->isEnabled());

    EXPECT_EQ(find<QGroupBox>("GroupBoxMatch")->title(), QStringLiteral("Lions XI v Tigers CC"));
    EXPECT_EQ(label("LabelDate"), QStringLiteral("16/01/2009"));
    EXPECT_EQ(label("LabelPitch"), QStringLiteral("Green"));
    EXPECT_EQ(label("LabelGround"), QStringLiteral("Lions Park"));
    EXPECT_EQ(label("LabelWeather"), QStringLiteral("sunny"));
    EXPECT_EQ(label("LabelToss"), QStringLiteral("Tigers CC won the toss and elected to bat."));
    EXPECT_EQ(label("LabelResult"), QStringLiteral("Tigers CC won by 21 runs."));
    EXPECT_EQ(find<QGroupBox>("GroupBoxAttendance")->title(), QStringLiteral("Attendance: 4512"));
    EXPECT_EQ(label("LabelMembers"), QStringLiteral("500"));
    EXPECT_EQ(label("LabelAwayFielding"), QStringLiteral("useless"));
    EXPECT_EQ(label("LabelMOTM"), QString());

    // Two innings: the tabs of a third and fourth are hidden.
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("First Innings of: Tigers CC"));
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("First Innings of: Lions XI"));
    EXPECT_TRUE(tabs()->isTabVisible(2));
    EXPECT_FALSE(tabs()->isTabVisible(3));
    EXPECT_FALSE(tabs()->isTabVisible(4));
    EXPECT_EQ(label("LabelSummaryHeading1"), QStringLiteral("Tigers CC 201-8 50 overs"));
    EXPECT_EQ(label("LabelSummary1_1"), QStringLiteral("Ōtani 72 (55)"));
    EXPECT_EQ(label("LabelSummary1_4"), QStringLiteral("J. Smith 3-40"));
    EXPECT_FALSE(find<QWidget>("SummaryInnings3")->isVisibleTo(&page));

    // Nothing selected: the panel is cleared and the items need a row again.
    view()->clearSelection();
    // An empty selection still goes through the timer slot. It clears the shown match to 0 and
    // empties the labels, and the actions that need a row turn off.
    page.TimerMatchesTimer();
    EXPECT_EQ(page.shownMatch(), 0);
    EXPECT_EQ(label("LabelDate"), QString());
    EXPECT_EQ(find<QGroupBox>("GroupBoxAttendance")->title(), QStringLiteral("Attendance"));
    EXPECT_FALSE(action("ActionChangeMatchType")->isEnabled());
}

// A sort lays the rows out anew but changes no selection: the shown match and its open tab
// stay, whichever selected row the new order puts first, and nothing waits to show again.
TEST_F(TFrameMatchesTest, SortingKeepsTheShownMatchAndItsTab) {
    // A plain click and then a Ctrl click select two matches. After the slot runs, the one shown
    // is OneDay.
    click(M::OneDay);
    click(M::Twenty20, Qt::ControlModifier);
    page.TimerMatchesTimer();
    ASSERT_EQ(page.shownMatch(), M::OneDay);
    // Tab 2 is opened so the loop can prove that a sort never resets the open tab.
    tabs()->setCurrentIndex(2);
    const QList<int> selected = page.selectedMatches();
    ASSERT_EQ(selected.size(), 2);

    struct Case {
        int column;
        int firstSelected; // in the new order
    };
    // The sort starts by date, descending. Clicking Date flips it to ascending, so the oldest,
    // Twenty20, comes first. The first Type click keeps ascending, the second flips to descending,
    // and Game keeps descending.
    const Case cases[] = {
        {MatchList::ColumnDate, M::Twenty20}, // oldest first now
        {MatchList::ColumnType, M::OneDay},   // still ascending
        {MatchList::ColumnType, M::Twenty20}, // descending
        {MatchList::ColumnGame, M::Twenty20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        clickHeader(c.column);
        EXPECT_EQ(page.selectedMatches().first(), c.firstSelected);
        // Only the first selected match depends on the new order, so both lists are sorted before
        // the set of matches is compared.
        QList<int> now = page.selectedMatches();
        std::sort(now.begin(), now.end());
        QList<int> before = selected;
        std::sort(before.begin(), before.end());
        EXPECT_EQ(now, before);
        EXPECT_FALSE(page.selectionTimer().isActive());
        EXPECT_EQ(page.shownMatch(), M::OneDay);
        EXPECT_EQ(tabs()->currentIndex(), 2);
    }

    // A change of selection still waiting when the list is sorted shows as it would have.
    click(M::FirstClass);
    ASSERT_TRUE(page.selectionTimer().isActive());
    clickHeader(MatchList::ColumnResult);
    EXPECT_TRUE(page.selectionTimer().isActive());
    page.TimerMatchesTimer();
    EXPECT_EQ(page.shownMatch(), M::FirstClass);
}

TEST_F(TFrameMatchesTest, AFirstClassMatchShowsFourScorecards) {
    show(M::FirstClass);
    // A first-class match fills all four innings tabs.
    for (int tab = 1; tab <= 4; ++tab)
        EXPECT_TRUE(tabs()->isTabVisible(tab)) << tab;
    EXPECT_EQ(tabs()->tabText(3), QStringLiteral("Second Innings of: St. Mary's XI"));
    EXPECT_EQ(tabs()->tabText(4), QStringLiteral("Second Innings of: Lions XI"));

    const char* first = "FrameInnings1";
    EXPECT_EQ(cell(first, "TableBatting", 0, 0), QStringLiteral("A. Mary (*)"));
    EXPECT_EQ(cell(first, "TableBatting", 1, 0), QStringLiteral("B. O'Hara (+)"));
    EXPECT_EQ(cell(first, "TableBatting", 0, 2), QStringLiteral("b. J. Smith"));
    EXPECT_EQ(cell(first, "TableBatting", 0, 3), QStringLiteral("50"));
    EXPECT_EQ(cell(first, "TableBatting", 10, 1), QStringLiteral("not out"));
    EXPECT_EQ(inFrame(first, "LabelExtras"), QStringLiteral("Extras (10b, 5lb, 3w, 2nb)"));
    EXPECT_EQ(inFrame(first, "LabelExtrasRuns"), QStringLiteral("20"));
    EXPECT_EQ(inFrame(first, "LabelTotal"), QStringLiteral("Total (85.3 overs, 10 wickets)"));
    EXPECT_EQ(inFrame(first, "LabelTotalRuns"), QStringLiteral("250"));
    EXPECT_EQ(cell(first, "TableBowling", 3, 1), QStringLiteral("15.3"));
    EXPECT_EQ(cell(first, "TableFOW", 0, 0), QStringLiteral("20"));
    EXPECT_EQ(cell(first, "TableFOW", 1, 9), QStringLiteral("10"));
    // The fourth innings ended 151-4, so its fall-of-wickets row holds figures in columns 0 to 3
    // and leaves column 4 blank.
    EXPECT_EQ(cell("FrameInnings4", "TableFOW", 0, 3), QStringLiteral("145"));
    EXPECT_EQ(cell("FrameInnings4", "TableFOW", 0, 4), QString());
    EXPECT_EQ(label("LabelSummaryHeading1"), QStringLiteral("St. Mary's XI 250 85.3 overs"));
    EXPECT_EQ(label("LabelSummaryHeading4"), QStringLiteral("Lions XI 151-4 40 overs"));
    EXPECT_TRUE(find<QWidget>("SummaryInnings4")->isVisibleTo(&page));

    // Another match with two innings hides the third and fourth again.
    show(M::Friendly);
    EXPECT_FALSE(tabs()->isTabVisible(3));
    // The hidden third innings table is also emptied, so no figures from the first-class match
    // remain.
    EXPECT_EQ(cell("FrameInnings3", "TableBatting", 0, 0), QString());
}

// On a 1366 x 768 screen an innings shows its eleven batsmen, its bowlers and the fall of
// wickets whole: no table scrolls on its own, no cell is cut, and the last columns are as wide
// as their figures, the width left over going to the names.
TEST_F(TFrameMatchesTest, AnInningsShowsEveryRowAndCellWhole) {
    // A height of 680 leaves room for the window frame and taskbar on a 768-pixel screen.
    page.resize(1366, 680);
    show(M::FirstClass);
    tabs()->setCurrentIndex(1);
    // Lets pending layout and resize events run before any geometry is measured.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QWidget* innings = find<QWidget>("FrameInnings1");
    for (const char* name : {"TableBatting", "TableBowling", "TableFOW"}) {
        auto* table = innings->findChild<QTableWidget*>(QLatin1String(name));
        ASSERT_TRUE(table) << name;
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(cutCells(table), QStringList()) << name;
        const int last = table->columnCount() - 1;
        // The bottom-right cell must lie wholly inside the viewport. A zero scroll range alone
        // would not catch a table whose frame clips its last row.
        const QRect bottom = table->visualRect(table->model()->index(table->rowCount() - 1, last));
        EXPECT_TRUE(table->viewport()->rect().contains(bottom)) << name;
        EXPECT_EQ(table->horizontalHeader()->sectionSize(last),
                  TableFit::of(table)->contentWidth(last))
            << name << ": the last column is not stretched";
    }
    auto* batting = innings->findChild<QTableWidget*>(QStringLiteral("TableBatting"));
    EXPECT_EQ(batting->rowCount(), 11);
    EXPECT_EQ(batting->item(10, 1)->text(), QStringLiteral("not out"));
    EXPECT_GT(batting->horizontalHeader()->sectionSize(0), TableFit::of(batting)->contentWidth(0))
        << "the names take the spare width";
}

TEST_F(TFrameMatchesTest, DeletingRemovesEveryRowOfTheFirstSelectedMatchOnly) {
    // The match also gets a man-of-the-match value, so the delete has that row to remove as well.
    ASSERT_EQ(data.db().SaveManOfTheMatch(M::FirstClass, 123456), 0);
    click(M::FirstClass);
    click(M::OneDay, Qt::ControlModifier);
    page.TimerMatchesTimer();
    const QStringList before = DatabaseDump::Dump(data.connection());

    // The queued false answers the confirmation with No, and the dump comparison proves that
    // nothing is removed.
    prompts.queue(false);
    action("ActionDeleteMatch")->trigger();
    EXPECT_EQ(prompts.texts, QStringList({QStringLiteral(
                                 "Are you sure that you want to delete the match\n\r20/01/2009 "
                                 "First Class Lions XI v St. Mary's XI ?")}));
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << "No deletes nothing";

    // With no answer queued, the second confirmation goes ahead, as the dump comparison below
    // bears out.
    action("ActionDeleteMatch")->trigger();
    QStringList expected;
    // The expected dump is the old one without every LRMatch table line whose key field starts
    // with 987800, FirstClass's id; lines of the other matches stay.
    for (const QString& line : before) {
        const bool ofMatch = line.startsWith(QLatin1String("LRMatch")) &&
                             line.section(QLatin1Char(':'), 1).startsWith(QLatin1String("987800|"));
        if (!ofMatch)
            expected << line;
    }
    // Fewer than 40 removed lines would mean the delete missed whole tables, not just the match
    // row.
    ASSERT_LT(expected.size(), before.size() - 40) << "match, reporter, innings, lines";
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), expected);
    // OneDay, selected second, survives, so only the first selected match is deleted, and the
    // shown match is cleared.
    EXPECT_EQ(listed(), QList<int>({M::Friendly, M::OneDay, M::Twenty20}));
    EXPECT_EQ(page.shownMatch(), 0);
}

TEST_F(TFrameMatchesTest, TheTypeOfThreeMatchesChangesAtOnce) {
    // The sort by game is set first so the refill after the update can be checked to keep it.
    clickHeader(MatchList::ColumnGame);
    click(M::OneDay);
    click(M::Friendly, Qt::ControlModifier);
    click(M::Twenty20, Qt::ControlModifier);
    page.TimerMatchesTimer();
    action("ActionChangeMatchType")->trigger();
    auto* dialog = find<QDialog>("FormMatchTypeUpdate");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Update Match Type"));
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("ComboBoxMatchType"));
    // The dialog opens with no type chosen, so Update first only prompts and keeps the dialog
    // open.
    EXPECT_EQ(types->currentIndex(), -1);
    auto* update = dialog->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"));

    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(prompts.texts, QStringList({QStringLiteral("Please select a Game Type")}));
    EXPECT_TRUE(dialog->isVisible());

    types->setCurrentIndex(types->findText(QStringLiteral("FC Friendly")));
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(number("select count(*) from LRMatches where LRM_MatchType = 7"), 3);
    // 987800 was not selected and keeps its type 4, while the three selected matches now hold 7.
    EXPECT_EQ(number("select LRM_MatchType from LRMatches where LRM_MatchID = 987800"), 4);
    // The list is filled again in the order chosen: by game, descending (the two games of
    // Rovers v Lions XI in the order they were stored).
    EXPECT_EQ(page.sortColumn(), MatchList::ColumnGame);
    EXPECT_EQ(listed(), QList<int>({M::Friendly, M::Twenty20, M::OneDay, M::FirstClass}));
    EXPECT_EQ(page.model()->row(rowOf(M::Friendly)).cells[MatchList::ColumnType],
              QStringLiteral("FC Friendly"));

    // Cancel changes nothing; "All" stores type 0.
    click(M::OneDay);
    page.TimerMatchesTimer();
    action("ActionChangeMatchType")->trigger();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancel")),
                      Qt::LeftButton);
    EXPECT_EQ(number("select LRM_MatchType from LRMatches where LRM_MatchID = 987654"), 7);
    click(M::OneDay);
    page.TimerMatchesTimer();
    action("ActionChangeMatchType")->trigger();
    // Entry 0 is "All", and choosing it stores type 0.
    types->setCurrentIndex(0);
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(number("select LRM_MatchType from LRMatches where LRM_MatchID = 987654"), 0);
}

TEST_F(TFrameMatchesTest, TheBotMarkOfSelectedMatchesChanges) {
    click(M::OneDay);
    click(M::FirstClass, Qt::ControlModifier);
    page.TimerMatchesTimer();
    action("ActionChangeBotTeam")->trigger();
    auto* dialog = find<QDialog>("FormMatchBotUpdate");
    ASSERT_TRUE(dialog->isVisible());
    auto* bot = dialog->findChild<QCheckBox*>(QStringLiteral("CheckBoxBotTeam"));
    EXPECT_FALSE(bot->isChecked());
    bot->setChecked(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ButtonUpdate")),
                      Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The count covers the whole table, not only the two matches updated here.
    EXPECT_EQ(number("select count(*) from LRMatches where LRM_BotTeam = 1"), 3);
    EXPECT_TRUE(page.model()->row(rowOf(M::OneDay)).info.botTeam);
}

TEST_F(TFrameMatchesTest, EditMatchDetailsOpensTheDialogForTheShownMatch) {
    show(M::FirstClass);
    QTest::mouseClick(find<QPushButton>("ButtonEditMatchDetails"), Qt::LeftButton);
    // The dialog is found as a child of the page, and its MatchID proves it was opened for the
    // shown match.
    auto* dialog = page.findChild<TFormMatchInformation*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->MatchID(), M::FirstClass);
    dialog->reject();
    // A rejected dialog restarts nothing. A saved one restarts the timer so the edited match is
    // shown again.
    EXPECT_FALSE(page.selectionTimer().isActive()) << "cancelled: nothing to show again";

    // Saved: the match shows again once the selection timer fires.
    QTest::mouseClick(find<QPushButton>("ButtonEditMatchDetails"), Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ButtonSave")),
                      Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(page.selectionTimer().isActive());
}

TEST_F(TFrameMatchesTest, ScorecardAndSummaryImportsReloadWithEveryFilterBackOnAll) {
    choose("ComboBoxGames", "Home");
    ASSERT_EQ(data.db().UpdateMatchType(M::Friendly, 2), 0);
    // An empty set of imported kinds touches nothing on this page, so the Home filter stays at
    // index 1.
    page.reloadAfterImport({});
    EXPECT_EQ(find("ComboBoxGames")->currentIndex(), 1) << "nothing of the page imported";
    MainWindowPage::ImportedKinds summary{};
    summary[ikMatchSummary] = true;
    // A match-summary import sets every filter back to "All" and reloads the list, which now picks
    // up the Friendly's type change made beforehand.
    page.reloadAfterImport(summary);
    EXPECT_EQ(find("ComboBoxGames")->currentIndex(), 0);
    choose("ComboBoxGameType", "Cup");
    // Type 2, stored on the Friendly, is the one listed under "Cup".
    EXPECT_EQ(listed(), QList<int>({M::Friendly}));
    MainWindowPage::ImportedKinds scorecard{};
    scorecard[ikMatch] = true;
    page.reloadAfterImport(scorecard);
    EXPECT_EQ(find("ComboBoxGameType")->currentIndex(), 0);
    EXPECT_EQ(listed().size(), 4);
}

TEST_F(TFrameMatchesTest, ANewTeamReloadsTheResultsForIt) {
    EXPECT_EQ(page.model()->row(rowOf(M::OneDay)).cells[MatchList::ColumnResult],
              QStringLiteral("Loss"));
    // The winner of the lost match becomes the manager's team.
    const qint64 winner = number("select LRM_ResultID from LRMatches where LRM_MatchID = 987654");
    data.setSetting(QStringLiteral("TeamNumber"), QString::number(winner));
    // The result word is worked out from the manager's team. Once the winner becomes that team,
    // the same match reads "Win" instead of "Loss".
    page.reloadAfterTeamChange();
    EXPECT_EQ(page.model()->row(rowOf(M::OneDay)).cells[MatchList::ColumnResult],
              QStringLiteral("Win"));
}

TEST_F(TFrameMatchesTest, ADeleteThatFailsSaysSoAndKeepsTheMatch) {
    // A SQLite trigger that raises abort makes any delete from LRMatchBowl fail partway through
    // the match's rows.
    data.connection().exec(QStringLiteral(
        "create trigger keep_bowl before delete on LRMatchBowl begin "
        "select raise(abort, 'bowling lines are kept'); end"));
    show(M::OneDay);
    const QStringList before = DatabaseDump::Dump(data.connection());
    action("ActionDeleteMatch")->trigger();
    // The first prompt is the confirmation and the second is the error, marked with the Error
    // kind.
    ASSERT_EQ(prompts.texts.size(), 2);
    EXPECT_TRUE(prompts.texts[1].startsWith(QStringLiteral("The match could not be deleted.\r\n")))
        << prompts.texts[1].toStdString();
    EXPECT_EQ(prompts.requests[1].kind, PromptKind::Error);
    // An unchanged dump shows that no row of the match is left deleted after the failure, and the
    // list still holds all four matches.
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
    EXPECT_EQ(listed().size(), 4);
}
