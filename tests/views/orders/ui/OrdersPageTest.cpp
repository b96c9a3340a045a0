/*
 * Drives the orders page through its widgets against a test database seeded with one finished
 * one-day match. The fixture builds the page, shows and activates it, and runs every load step
 * before a test starts; planner() then switches to a tab by its caption and returns that tab's
 * planner. Tests find controls by object name, whose trailing digits give the row, with the spell
 * number first on spell ticks. Wherever a result arrives only after the planner's timer fires,
 * they poll with qWaitFor.
 */
#include "views/orders/ui/OrdersPage.h"

#include "model/Vocabulary.h"
#include "storage/LineUpDefaults.h"
#include "support/OrdersTestDatabase.h"
#include "support/QStringPrinter.h"
#include "views/orders/ui/TFrameSubSquadSelector.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The "Orders" page driven as a user would: the six planners, the player, tick and priority
// rules through their controls, the half-second recalculation, the keyboard and the saved
// defaults.
namespace {

class OrdersPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last one-day game: the squad in id order, Gum captain, Hazel keeper, going for it.
        MatchRows::Match last{.id = 1, .type = Vocabulary::MatchTypeOneDay, .date = {2009, 3, 8}, .orders = 3};
        // Player ids run 101 to 111 for rows 1 to 11, so 106 is row 6 and 107 row 7; the captain
        // and keeper ticks checked later come from these two ids.
        last.homeCaptain = 106;
        last.homeKeeper = 107;
        data.addMatch(last, 1);
        for (int position = 1; position <= 11; ++position)
            data.rows.bat({.match = 1, .player = 100 + position, .position = position,
                           .innings = 1, .order = 3});
        page = std::make_unique<OrdersPage>(data.lr);
        page->resize(1500, 700);
        // Showing and activating the window is what makes isVisible true for shown controls and
        // lets key clicks reach the focused widget.
        page->show();
        QApplication::setActiveWindow(page.get());
        // Every load step from 1 to LoadSteps runs in order, so each test starts from a fully
        // loaded page.
        for (int step = 1; step <= MainWindowPage::LoadSteps; ++step)
            page->load(step);
    }

    // Selects the tab whose text equals the caption, making its planner the visible one, and
    // returns the planner at that index; an unknown caption records a failure and returns null.
    TFrameSubSquadSelector* planner(const char* caption) {
        QTabWidget* tabs = page->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QLatin1String(caption)) {
                tabs->setCurrentIndex(i);
                return page->planner(i);
            }
        }
        ADD_FAILURE() << caption;
        return nullptr;
    }
    // Searches all descendants by object name and records a failure when none matches, still
    // returning the null result.
    template <typename W> static W* find(QWidget* in, const QString& name) {
        W* widget = in->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString label(QWidget* in, const char* name) {
        return find<QLabel>(in, QLatin1String(name))->text();
    }

    OrdersTestDatabase data;
    std::unique_ptr<OrdersPage> page;
};

TEST_F(OrdersPageTest, SixPlannersEachShowingItsKind) {
    // teamOrders and firstPlayer are combo indexes right after loading: only OD, the type of the
    // seeded match, starts with a team orders choice and row 1 filled, while the others show -1,
    // no selection.
    const struct {
        const char* caption;
        bool firstClass;
        int teamOrders; // the selection after loading
        int firstPlayer;
    } cases[] = {{"OD", false, 2, 0},      {"FC", true, -1, -1},       {"Friendly", false, -1, -1},
                 {"RV20", false, -1, -1},  {"Cup", false, -1, -1},     {"FC Friendly", true, -1, -1}};
    ASSERT_EQ(page->tabs()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto& c = cases[i];
        TFrameSubSquadSelector* p = planner(c.caption);
        ASSERT_TRUE(p);
        EXPECT_EQ(page->tabs()->tabText(i), QLatin1String(c.caption));
        // First-class planners show the priority column, checked here on row 3, and hide the
        // fourth spell tick and team orders; the limited-overs planners show the opposite.
        EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPriority3"))->isVisible(),
                  c.firstClass)
            << c.caption;
        EXPECT_EQ(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb43"))->isVisible(),
                  !c.firstClass)
            << c.caption;
        EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxTeamOrders"))->isVisible(),
                  !c.firstClass)
            << c.caption;
        EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxTeamOrders"))->currentIndex(),
                  c.teamOrders)
            << c.caption;
        auto* player = find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer1"));
        // Whatever the tab, each player combo lists all eleven squad members.
        EXPECT_EQ(player->count(), 11) << c.caption;
        EXPECT_EQ(player->currentIndex(), c.firstPlayer) << c.caption;
        EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayerBatOrders5"))
                      ->currentText(),
                  QStringLiteral("Normal"));
        EXPECT_TRUE(label(p, "LabelEstimateTop").isEmpty()) << c.caption;
        if (c.firstClass) {
            // In first-class planners the maximum overs of row 7 starts at 8.
            EXPECT_EQ(find<QSpinBox>(p, QStringLiteral("bsSkinSpinEditMaxOS7"))->value(), 8);
        }
    }
}

// The last game put the keeper in row 7: his spell ticks are off. Choosing in row 5 the
// player of row 2 empties row 2; the estimate follows half a second later.
TEST_F(OrdersPageTest, RowsFollowTheRulesAndTheEstimateFollows) {
    TFrameSubSquadSelector* p = planner("OD");
    // Rows 6 and 7 hold players 106 and 107, the seeded captain and keeper.
    EXPECT_TRUE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxCaptain6"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxWicket7"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb27"))->isEnabled());

    // Names end in spell number then row, so b110 is spell 1 on row 10 and b411 spell 4 on row 11;
    // one tick per spell fills all five before the estimate is read.
    const QList<std::pair<const char*, int>> spells = {
        {"bsSkinCheckRadioBoxb110", 9}, {"bsSkinCheckRadioBoxb28", 7}, {"bsSkinCheckRadioBoxb39", 8},
        {"bsSkinCheckRadioBoxb411", 10}, {"bsSkinCheckRadioBoxb56", 5}};
    for (const auto& [name, row] : spells)
        QTest::mouseClick(find<QCheckBox>(p, QLatin1String(name)), Qt::LeftButton);
    // A click only starts the recalculation timer, so the labels are polled until the seam
    // estimate appears.
    EXPECT_TRUE(p->timer().isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !label(p, "LabelEstimateSeam").isEmpty(); }));
    // Going for it: every value one above the levels.
    EXPECT_EQ(label(p, "LabelEstimateTop"), QStringLiteral("sensational (15.00)"));
    EXPECT_EQ(label(p, "LabelEstimateSeam"), QStringLiteral("wonderful (13.33)"));
    EXPECT_EQ(label(p, "LabelEstimateSpin"), QStringLiteral("wonderful (13.00)"));
    // Row 10 bowls spell 1, so its overs label shows the default preset's first list, the one
    // without a trailing space.
    EXPECT_EQ(label(p, "bsSkinStdLabelOvers10"), QStringLiteral("Overs : 1 3 5 7 9 11 13 46 48 50"));

    auto* row5 = find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer5"));
    row5->setCurrentIndex(1); // Ben Birch, who stands in row 2
    // Choosing in row 5 the player already in row 2 empties row 2, and once recalculated the
    // estimate drops to useless (0.00).
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer2"))->currentIndex(), -1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return label(p, "LabelEstimateTop") == QStringLiteral("useless (0.00)"); }));

    // b1 on the row bowling b3 moves b3 to the first row without a spell.
    QTest::mouseClick(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb19")), Qt::LeftButton);
    // Row 10 loses spell 1 because the spell now belongs to row 9.
    EXPECT_FALSE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb110"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb39"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb31"))->isChecked());

    // The preset changes the over lists.
    find<QComboBox>(p, QStringLiteral("bsSkinComboBoxTeamBowlingOrders"))->setCurrentIndex(5);
    // Index 5 is the sets of 5 preset; row 9 now bowls spell 1, so its label shows that preset's
    // first list.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return label(p, "bsSkinStdLabelOvers9") == QStringLiteral("Overs : 1 3 5 7 9 41 43 45 47 49 ");
    }));
}

TEST_F(OrdersPageTest, TwentyOverPlannerKeepsItsListsAndLimitsComeBackToOne) {
    TFrameSubSquadSelector* p = planner("RV20");
    // Spell 2 on row 3 keeps the fixed second twenty-over list even with preset 5 chosen.
    QTest::mouseClick(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb23")), Qt::LeftButton);
    find<QComboBox>(p, QStringLiteral("bsSkinComboBoxTeamBowlingOrders"))->setCurrentIndex(5);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return label(p, "bsSkinStdLabelOvers3") == QStringLiteral("Overs : 2 4 6 20 "); }));

    TFrameSubSquadSelector* fc = planner("FC");
    auto* maxOvers = find<QSpinBox>(fc, QStringLiteral("bsSkinSpinEditMaxOS2"));
    maxOvers->setFocus();
    maxOvers->selectAll();
    // Typing 0 and leaving with Tab ends at 1, and the planner's row 1, zero-based and so the
    // second row, takes the same limit.
    QTest::keyClicks(maxOvers, QStringLiteral("0"));
    QTest::keyClick(maxOvers, Qt::Key_Tab);
    EXPECT_EQ(maxOvers->value(), 1);
    EXPECT_EQ(fc->planner().row(1).maxOvers, 1);
    // Priorities 1 to 4 with no fifth: no bowling estimate.
    for (int n = 1; n <= 4; ++n) {
        // Rows 1 to 4 get players at indexes 6 to 9 and priorities 1 to 4, leaving priority 5
        // unused.
        find<QComboBox>(fc, QStringLiteral("bsSkinComboBoxPlayer%1").arg(n))->setCurrentIndex(n + 5);
        find<QComboBox>(fc, QStringLiteral("bsSkinComboBoxPriority%1").arg(n))->setCurrentIndex(n);
    }
    // Recalculate is called directly, so the estimate can be read without waiting for the timer.
    fc->Recalculate();
    EXPECT_EQ(label(fc, "LabelEstimateSeam"), QStringLiteral("useless (0.00)"));
    // A priority chosen in a lower row clears it above, as in the first row.
    find<QComboBox>(fc, QStringLiteral("bsSkinComboBoxPriority6"))->setCurrentIndex(3);
    EXPECT_EQ(find<QComboBox>(fc, QStringLiteral("bsSkinComboBoxPriority3"))->currentIndex(), -1);
}

// Along a row with Tab, the ticks with Space, the buttons by their mnemonics.
TEST_F(OrdersPageTest, PlannerIsFilledFromTheKeyboard) {
    TFrameSubSquadSelector* p = planner("Cup");
    auto* player = find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer3"));
    player->setFocus();
    // With no selection yet, Down picks index 0.
    QTest::keyClick(player, Qt::Key_Down);
    EXPECT_EQ(player->currentIndex(), 0);
    // Tab runs along row 3 through the orders combos, captain, keeper and the five spell ticks,
    // then on to row 4's player.
    const char* chain[] = {"bsSkinComboBoxPlayerBatOrders3", "bsSkinComboBoxPlayerBowlingOrders3",
                           "bsSkinCheckRadioBoxCaptain3",    "bsSkinCheckRadioBoxWicket3",
                           "bsSkinCheckRadioBoxb13",         "bsSkinCheckRadioBoxb23",
                           "bsSkinCheckRadioBoxb33",         "bsSkinCheckRadioBoxb43",
                           "bsSkinCheckRadioBoxb53",         "bsSkinComboBoxPlayer4"};
    for (const char* name : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
    // Backtab returns to b53, and Space then toggles it; row(2) is zero-based, so it is row 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // b5 of row 3
    EXPECT_TRUE(p->planner().row(2).spells[4]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(p->planner().row(2).spells[4]);

    // A button pressed by its key clicks itself a moment later, as it shows the press.
    QTest::keyClick(p, Qt::Key_V, Qt::AltModifier); // Save as Default
    // The default is read back through the same connection, so a stored cup default proves the
    // button ran.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return LineUpDefaults(data.connection()).load(Vocabulary::MatchTypeCup).has_value();
    }));
    // The timer is stopped first so that its restarting shows that Load Last Game ran, even though
    // with no cup match it changed nothing.
    p->timer().stop();
    QTest::keyClick(p, Qt::Key_L, Qt::AltModifier); // Load Last Game: no cup match, no change
    EXPECT_TRUE(QTest::qWaitFor([p] { return p->timer().isActive(); }));
    EXPECT_EQ(player->currentIndex(), 0);
}

TEST_F(OrdersPageTest, DefaultSavedAndLoadedNamesTheDeparted) {
    TFrameSubSquadSelector* p = planner("OD");
    // Spell 1 goes to row 2, Ben Birch's row.
    QTest::mouseClick(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb12")), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(p, QStringLiteral("bsSkinButtonSaveAsDefault")),
                      Qt::LeftButton);
    EXPECT_EQ(label(p, "LabelDefaultStatus"),
              QStringLiteral("The line-up is saved as the default of this match type."));
    // Setting player 102's team to 0 takes him out of the squad; the reload with only the squad
    // kind marked rebuilds the lists, ten long now, and drops his tick.
    data.exec(QStringLiteral("update LRPlayers set PLY_TeamID = 0 where PLY_ID = 102"));
    page->reloadAfterImport([] {
        MainWindowPage::ImportedKinds kinds{};
        kinds[ikSquad] = true;
        return kinds;
    }());
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer1"))->count(), 10);
    EXPECT_FALSE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb12"))->isChecked());

    // Loading the default leaves row 2 empty for the departed player and names him in the status,
    // while his spell tick on row 2 comes back.
    QTest::mouseClick(find<QPushButton>(p, QStringLiteral("bsSkinButtonLoadSavedDefault")),
                      Qt::LeftButton);
    EXPECT_EQ(label(p, "LabelDefaultStatus"),
              QStringLiteral("The default line-up is loaded. No longer in the squad: Ben Birch."));
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer2"))->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("bsSkinComboBoxPlayer3"))->currentText(),
              QStringLiteral("Carl Cedar"));
    EXPECT_TRUE(find<QCheckBox>(p, QStringLiteral("bsSkinCheckRadioBoxb12"))->isChecked());

    // The default was saved only for the one-day type, so the cup planner finds none.
    TFrameSubSquadSelector* cup = planner("Cup");
    QTest::mouseClick(find<QPushButton>(cup, QStringLiteral("bsSkinButtonLoadSavedDefault")),
                      Qt::LeftButton);
    EXPECT_EQ(label(cup, "LabelDefaultStatus"),
              QStringLiteral("No default line-up is saved for this match type."));
}

} // namespace
