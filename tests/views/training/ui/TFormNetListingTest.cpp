/*
 * Drives TFormNetListing the way a user does. A week is picked in its tree with arrow keys, each
 * pair's net and player combo boxes are edited, and saving happens by click, Enter or the
 * keyboard. Results are checked by summing all five net columns of a player's row in
 * LRPlayerTraining, so moving a net between areas leaves the sums unchanged. Prompts go to
 * db.prompts, which records their texts and answers questions from values queued beforehand.
 */
#include "support/LockHolder.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "views/training/ui/TFormNetListing.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QDate Week1(2024, 1, 6);
const QDate Week2(2024, 1, 13);
const QDate Empty(2024, 1, 20);

qint64 secondsOf(const QDate& date) {
    return DatePair::toSeconds(QDateTime(date, QTime(0, 0)));
}

// Two weeks: the older with twelve nets of three players, the newer with none.
class TFormNetListingTest : public ::testing::Test {
protected:
    // In Week1, player 1 has 6 nets and players 2 and 3 have 3 each. Week2 has a row with no nets
    // for every player. Sorted by first name the players run Ann, Bob, Cy, and sorted by surname
    // they run the other way round.
    void SetUp() override {
        db.addPlayer({.id = 1, .name = QStringLiteral("Bob Young")});
        db.addPlayer({.id = 2, .name = QStringLiteral("Ann Zed")});
        db.addPlayer({.id = 3, .name = QStringLiteral("Cy Able")});
        db.addWeek(1, {.date = Week1, .netsStamina = 2, .netsBat = 3, .netsBowl = 1});
        db.addWeek(2, {.date = Week1, .netsField = 2, .netsWicket = 1});
        db.addWeek(3, {.date = Week1, .netsBat = 3});
        for (int id : {1, 2, 3})
            db.addWeek(id, {.date = Week2});
    }
    // The sort mode is set before reload, so the player lists are filled in that order. show()
    // lets focus and key events reach the widgets.
    void open(bool bySurname = false) {
        form.setSortBySurname(bySurname);
        form.reload();
        form.show();
    }
    // Chooses a week as a user does: the tree has the focus, the arrow keys move.
    void chooseWeek(int child) {
        QTreeWidget* tree = form.tree();
        tree->setFocus();
        // The current item is the top-level root and the weeks are its children, newest first.
        // Pressing Down child+1 times lands on that child, so 0 is Week2 and 1 is Week1.
        tree->setCurrentItem(tree->topLevelItem(0));
        for (int i = 0; i <= child; ++i)
            QTest::keyClick(tree, Qt::Key_Down);
    }
    QStringList weekTexts() const {
        QStringList texts;
        const QTreeWidgetItem* root = form.tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            texts << root->child(i)->text(0);
        return texts;
    }
    // Returns the total of all net columns for one player's row in a week. Returns -1 when the row
    // is missing.
    qint64 nets(int player, const QDate& week) {
        DbStatement q(db.connection(),
                      QStringLiteral("Select PTN_NetsStamina + PTN_NetsBat + PTN_NetsBowl + "
                                     "PTN_NetsField + PTN_NetsWicket from LRPlayerTraining "
                                     "where PTN_PlayerID = ? and PTN_Date1 = ?"));
        q.bind(1, player).bind(2, secondsOf(week));
        return q.step() ? q.integer(0) : -1;
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    ModelDatabase db;
    // Declared after db, so db is built first and the form can use its lr and prompts.
    TFormNetListing form{db.lr, db.prompts};
};

} // namespace

TEST_F(TFormNetListingTest, WeeksNewestFirstMarkedWhenTheyHaveNets) {
    open();
    const QStringList texts = weekTexts();
    ASSERT_EQ(texts.size(), 2); // the empty week has no rows and is not listed
    EXPECT_FALSE(texts[0].contains(QStringLiteral("has nets")));
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral(" (has nets)")));
    // Nothing has been edited yet, so Save starts disabled.
    EXPECT_FALSE(form.saveButton()->isEnabled());
}

TEST_F(TFormNetListingTest, TwelveNetsAreShownAndKeptBySave) {
    open();
    chooseWeek(1);
    ASSERT_EQ(form.pairCount(), 12);
    EXPECT_EQ(form.netChoice(11)->currentText(), QStringLiteral("Batting"));
    // The player box holds the player id as item data. Pair 11 belongs to player 3.
    EXPECT_EQ(form.playerChoice(11)->currentData().toInt(), 3);
    // An edit by keyboard: pair 1's net becomes another area.
    form.netChoice(0)->setFocus();
    // Pair 0 is player 1's first stamina net. Up moves it to another area, so the per-player
    // totals stay 6, 3 and 3 after the save.
    QTest::keyClick(form.netChoice(0), Qt::Key_Up);
    ASSERT_TRUE(form.saveButton()->isEnabled());
    QSignalSpy saved(&form, &TFormNetListing::netsSaved);
    click(form.saveButton());
    // A save emits netsSaved once and then disables Save again.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(nets(1, Week1), 6);
    EXPECT_EQ(nets(2, Week1), 3);
    EXPECT_EQ(nets(3, Week1), 3);
    EXPECT_FALSE(form.saveButton()->isEnabled());
}

TEST_F(TFormNetListingTest, ChangingTheWeekShowsItsChoicesBeforeAnySave) {
    open();
    chooseWeek(1);
    form.netChoice(0)->setFocus();
    QTest::keyClick(form.netChoice(0), Qt::Key_Up);
    ASSERT_TRUE(form.dirty());
    // Switching weeks with an unsaved edit fills the pairs for the newly chosen week. Save turns
    // disabled.
    chooseWeek(0); // the newer week, without nets
    EXPECT_FALSE(form.saveButton()->isEnabled());
    // Week2 has no nets, so its first pair has no area chosen.
    EXPECT_EQ(form.netChoice(0)->currentIndex(), -1);
    // An edit there saves that week only.
    form.netChoice(0)->setCurrentIndex(0);
    form.playerChoice(0)->setCurrentIndex(0);
    click(form.saveButton());
    // Week1 still totals 12. Week2 gains exactly the one net chosen there.
    EXPECT_EQ(nets(1, Week1) + nets(2, Week1) + nets(3, Week1), 12);
    EXPECT_EQ(nets(1, Week2) + nets(2, Week2) + nets(3, Week2), 1);
}

// Clear empties every pair, so Save asks the question. A No answer keeps all 12 nets and then
// shows "No Nets were Selected". A Yes answer saves the empty week, leaving 0. The prompts are
// cleared and the form reopened for each case, so the counts and choices start fresh.
TEST_F(TFormNetListingTest, NoNetChosenAsksFirst) {
    const struct {
        bool ok;
        qint64 left;
    } cases[] = {{false, 12}, {true, 0}};
    for (const auto& c : cases) {
        db.prompts.clear();
        open();
        chooseWeek(1);
        click(form.findChild<QPushButton*>(QStringLiteral("ButtonClearNets")));
        // The answer is queued before the click, because the question is asked while the click is
        // handled.
        db.prompts.queue(c.ok);
        click(form.saveButton());
        EXPECT_EQ(db.prompts.count(QStringLiteral("No Nets were Selected is this correct?")), 1);
        EXPECT_EQ(db.prompts.count(QStringLiteral("No Nets were Selected")), c.ok ? 0 : 1);
        EXPECT_EQ(nets(1, Week1) + nets(2, Week1) + nets(3, Week1), c.left) << c.ok;
    }
}

TEST_F(TFormNetListingTest, ANetWithoutPlayerStopsTheSave) {
    open();
    chooseWeek(0);
    // The first three pairs get an area, but only the first two get a player.
    for (int pair = 0; pair < 3; ++pair)
        form.netChoice(pair)->setCurrentIndex(pair);
    form.playerChoice(0)->setCurrentIndex(0);
    form.playerChoice(1)->setCurrentIndex(1);
    click(form.saveButton());
    EXPECT_EQ(db.prompts.count(QStringLiteral("No Player selected for net")), 1);
    // The save stops at the first net without a player. It writes nothing, keeps the edits and
    // puts focus on that pair's player box.
    EXPECT_EQ(form.focusWidget(), form.playerChoice(2));
    EXPECT_EQ(nets(1, Week2) + nets(2, Week2) + nets(3, Week2), 0);
    EXPECT_TRUE(form.dirty());
}

TEST_F(TFormNetListingTest, PlayersSortBySortPlayer) {
    const struct {
        bool bySurname;
        QStringList names;
    } cases[] = {
        {false, {QStringLiteral("Ann Zed"), QStringLiteral("Bob Young"), QStringLiteral("Cy Able")}},
        {true, {QStringLiteral("Cy Able"), QStringLiteral("Bob Young"), QStringLiteral("Ann Zed")}},
    };
    for (const auto& c : cases) {
        open(c.bySurname);
        chooseWeek(0);
        QStringList names;
        for (int i = 0; i < form.playerChoice(0)->count(); ++i)
            names << form.playerChoice(0)->itemText(i);
        // Every player box lists the names in the chosen order. With this data, surname order
        // reverses first-name order.
        EXPECT_EQ(names, c.names) << c.bySurname;
    }
}

TEST_F(TFormNetListingTest, ALockedDatabaseSaysWhyAndKeepsTheChoices) {
    open();
    chooseWeek(1);
    form.netChoice(0)->setCurrentIndex(0); // stamina becomes batting
    // A short busy timeout makes the save fail soon while the other connection holds the write
    // lock.
    db.connection().setBusyTimeout(20);
    LockHolder other(db.db.path());
    other.holdWriteLock();
    click(form.saveButton());
    other.release();
    // Exactly one message, which starts with "The nets were not saved". The edit stays on screen
    // and in the form's unsaved state, and player 1 still has 6 nets.
    ASSERT_EQ(db.prompts.texts.size(), 1);
    EXPECT_TRUE(db.prompts.texts[0].startsWith(QStringLiteral("The nets were not saved")));
    EXPECT_TRUE(form.dirty());
    EXPECT_EQ(form.netChoice(0)->currentIndex(), 0);
    EXPECT_EQ(nets(1, Week1), 6);
}

TEST_F(TFormNetListingTest, KeyboardGoesFromTheWeeksThroughEveryPairToTheButtons) {
    open();
    // Makes the form the active window, so key presses move focus and QApplication::focusWidget
    // follows them.
    QApplication::setActiveWindow(&form);
    chooseWeek(1); // twelve pairs
    ASSERT_EQ(form.pairCount(), 12);
    QList<QWidget*> expected;
    for (int pair = 0; pair < form.pairCount(); ++pair)
        expected << form.netChoice(pair) << form.playerChoice(pair);
    // The expected Tab order is the net box, then the player box, for each pair, followed by Clear
    // and Close.
    expected << form.findChild<QPushButton*>(QStringLiteral("ButtonClearNets"));
    // Save is disabled until an edit: Tab passes it by.
    expected << form.findChild<QPushButton*>(QStringLiteral("ButtonClose"));
    QList<QWidget*> reached;
    for (int i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whatever widget holds focus now, so every press continues from where
        // the last one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    EXPECT_EQ(reached, expected);

    // An edit by keys, then Enter saves it; Escape closes.
    form.netChoice(11)->setFocus();
    QTest::keyClick(form.netChoice(11), Qt::Key_Down); // batting becomes bowling
    ASSERT_TRUE(form.saveButton()->isEnabled());
    // Return on a net box saves at once and clears the unsaved state. Player 3 still has 3 nets
    // because only the area changed. The form stays open.
    QTest::keyClick(form.netChoice(11), Qt::Key_Return);
    EXPECT_FALSE(form.dirty());
    EXPECT_EQ(nets(3, Week1), 3);
    EXPECT_TRUE(form.isVisible());
    // Escape hides the form. Nothing is left unsaved, so no question is expected.
    QTest::keyClick(form.netChoice(11), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TFormNetListingTest, AReadOnlyDatabaseSaysWhyAndKeepsTheChoices) {
    open();
    chooseWeek(1);
    form.netChoice(0)->setCurrentIndex(0); // stamina becomes batting
    db.exec(QStringLiteral("PRAGMA query_only = ON"));
    click(form.saveButton());
    db.exec(QStringLiteral("PRAGMA query_only = OFF"));
    ASSERT_EQ(db.prompts.texts.size(), 1);
    EXPECT_TRUE(db.prompts.texts[0].startsWith(QStringLiteral("The nets were not saved")))
        << db.prompts.texts[0].toStdString();
    // The message is expected to include the database's "readonly" error text.
    EXPECT_TRUE(db.prompts.texts[0].contains(QStringLiteral("readonly")))
        << db.prompts.texts[0].toStdString();
    EXPECT_TRUE(form.dirty());
    EXPECT_EQ(form.netChoice(0)->currentIndex(), 0);
    EXPECT_EQ(nets(1, Week1), 6);
}
