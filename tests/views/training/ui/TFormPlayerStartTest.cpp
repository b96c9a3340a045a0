/*
 * Drives the TFormPlayerStart dialog on player 1, whose weekly row has batting 7, and on player 2,
 * whose row is empty. It covers clamped typing, saving each skill to its own column, the cancel
 * question on close, failed saves, the level labels, the labels and gauges of the display mode,
 * and keyboard use. Each skill has one QSpinBox, picked by its TFormPlayerStart::Input value.
 * Prompts are recorded in db.prompts and answered from its queue.
 */
#include "support/LockHolder.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/training/PlayerStartValues.h"
#include "views/training/ui/TFormPlayerStart.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The exact question that db.prompts counts each time the dialog is closed with unsaved edits.
const QString CancelQuestion = QStringLiteral("Are you sure you wish to cancel without saving ?");

// The dialog over two players with one weekly row each.
class TFormPlayerStartTest : public ::testing::Test {
protected:
    // Player 1's details feed the display-mode labels. The weekly batting of 7 feeds the "7."
    // level label and the batting gauge. Player 1 is loaded before show, so every test starts on
    // that player.
    void SetUp() override {
        db.addPlayer({.id = 1,
                      .name = QStringLiteral("Ann Zed"),
                      .age = 23,
                      .batType = 2,
                      .bowlType = 4,
                      .leadership = 6,
                      .nationality = 2,
                      .wages = 1234,
                      .aggression = 4});
        db.addPlayer({.id = 2, .name = QStringLiteral("Bob Young")});
        db.addWeek(1, {.date = QDate(2024, 1, 6), .batting = 7});
        db.addWeek(2, {.date = QDate(2024, 1, 6)});
        form.setPlayer(1);
        form.show();
    }
    // Types into an input as a user does: select all, type, leave the field.
    void type(TFormPlayerStart::Input skill, const QString& text) {
        QSpinBox* input = form.input(skill);
        input->setFocus();
        // Selecting all first makes the typed text replace the current value. Tab then leaves the
        // field, as a user finishing an entry would.
        input->selectAll();
        QTest::keyClicks(input, text);
        QTest::keyClick(input, Qt::Key_Tab);
    }
    QPushButton* button(const char* name) const {
        // Looks a button up by object name. Returns null if no button has that name.
        return form.findChild<QPushButton*>(QLatin1String(name));
    }

    ModelDatabase db;
    // Declared after db, so db is built first and the form can use its lr and prompts.
    TFormPlayerStart form{db.lr, db.prompts};
};

} // namespace

TEST_F(TFormPlayerStartTest, TypedValuesAreHeldToAPercentOfALevel) {
    const struct {
        const char* typed;
        int held;
    } cases[] = {{"150", 99}, {"-5", 0}, {"45", 45}, {"99", 99}};
    for (const auto& c : cases) {
        type(TFormPlayerStart::Batting, QLatin1String(c.typed));
        EXPECT_EQ(form.input(TFormPlayerStart::Batting)->value(), c.held) << c.typed;
    }
    EXPECT_TRUE(form.dirty());
    EXPECT_TRUE(button("ButtonSave")->isEnabled());
}

TEST_F(TFormPlayerStartTest, EachSkillIsSavedInItsOwnColumn) {
    // The values follow the Input order: stamina, batting, bowling, fielding, wicket,
    // concentration, consistency. That differs from PlayerStart's field order, so a wrong mapping
    // would swap values. The values are all distinct.
    const int values[TFormPlayerStart::InputCount] = {11, 45, 33, 66, 77, 22, 55};
    for (int i = 0; i < TFormPlayerStart::InputCount; ++i)
        type(TFormPlayerStart::Input(i), QString::number(values[i]));
    // A successful save clears the unsaved state. The inputs, refilled from the database, still
    // show the typed values.
    QTest::mouseClick(button("ButtonSave"), Qt::LeftButton);
    EXPECT_FALSE(form.dirty());
    const PlayerStart stored = PlayerStartValues::load(db.lr, 1);
    EXPECT_EQ(stored.stamina, 11);
    EXPECT_EQ(stored.batting, 45);
    EXPECT_EQ(stored.bowling, 33);
    EXPECT_EQ(stored.fielding, 66);
    EXPECT_EQ(stored.wicket, 77);
    EXPECT_EQ(stored.conc, 22);
    EXPECT_EQ(stored.cons, 55);
    // Filled again from the database, every value stays in its own input.
    for (int i = 0; i < TFormPlayerStart::InputCount; ++i)
        EXPECT_EQ(form.input(TFormPlayerStart::Input(i))->value(), values[i]) << i;
}

TEST_F(TFormPlayerStartTest, CloseAsksOnlyWhenEditedAndCancelledDoesNotCarryOver) {
    type(TFormPlayerStart::Stamina, QStringLiteral("12"));
    // Answering No to the cancel question keeps the dialog open with the edit.
    db.prompts.queue(false); // No: stays open
    QTest::mouseClick(button("ButtonClose"), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    // Answering Yes closes the dialog and marks it cancelled.
    db.prompts.queue(true); // Yes: closes, cancelled
    QTest::mouseClick(button("ButtonClose"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.cancelled());
    EXPECT_EQ(db.prompts.count(CancelQuestion), 2);

    // The next player starts clean: closing him asks nothing and lets the list refill.
    form.setPlayer(2);
    form.show();
    // setPlayer clears both the unsaved and the cancelled state.
    EXPECT_FALSE(form.dirty());
    EXPECT_FALSE(form.cancelled());
    QTest::mouseClick(button("ButtonClose"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.cancelled());
    EXPECT_EQ(db.prompts.count(CancelQuestion), 2);
}

TEST_F(TFormPlayerStartTest, ALockedDatabaseSaysWhyAndKeepsTheEdits) {
    type(TFormPlayerStart::Batting, QStringLiteral("45"));
    db.connection().setBusyTimeout(20);
    LockHolder other(db.db.path());
    other.holdWriteLock();
    // The other connection holds the write lock, so the save fails. A single message explains why,
    // the typed 45 stays and the stored batting stays at 0.
    QTest::mouseClick(button("ButtonSave"), Qt::LeftButton);
    other.release();
    ASSERT_EQ(db.prompts.texts.size(), 1);
    EXPECT_TRUE(db.prompts.texts[0].startsWith(QStringLiteral("The start values were not saved")));
    EXPECT_TRUE(form.dirty());
    EXPECT_EQ(form.input(TFormPlayerStart::Batting)->value(), 45);
    EXPECT_EQ(PlayerStartValues::load(db.lr, 1).batting, 0);
}

TEST_F(TFormPlayerStartTest, ShowsTheLevelBeforeEachInput) {
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabelPlayerName"))->text(),
              QStringLiteral("Player Name : Ann Zed (1)"));
    const auto* batting = form.input(TFormPlayerStart::Batting);
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    // The level label for batting is the QLabel whose buddy is the batting input. It shows the
    // weekly batting of 7 from SetUp.
    const auto level = std::find_if(labels.begin(), labels.end(),
                                    [batting](QLabel* l) { return l->buddy() == batting; });
    ASSERT_NE(level, labels.end());
    EXPECT_EQ((*level)->text(), QStringLiteral("7."));
}

TEST_F(TFormPlayerStartTest, ShowsThePlayersDetailsAndGaugesInTheDataDisplayForm) {
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"LabelPlayerName", "Player Name : Ann Zed (1)"},
        {"LabelBatsman", "Left Hand"},
        {"LabelBowler", "Right Medium"},
        {"LabelAggression", "Attacking"},
        {"LabelNationality", "Australia"},
        {"LabelNationality2", "None"},
        {"LabelAge", "23"},
        {"LabelRating", "1,000"},
        {"LabelWages", "\u00a3 1,234 p/w"},
    };
    // The mode is set before setPlayer. After the switch to mode 0, the test calls setPlayer again
    // before it checks the gauge.
    form.setDisplayMode(2);
    form.setPlayer(1);
    for (const auto& t : texts) {
        const auto* label = form.findChild<QLabel*>(QLatin1String(t.name));
        ASSERT_TRUE(label) << t.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text)) << t.name;
    }
    const struct {
        const char* name;
        int value;
        int maximum;
        const char* text;
    } gauges[] = {
        {"GaugeBatting", 7, 20, "7 (respectable)"},
        {"GaugeLeadership", 6, 10, "6 (competent)"},
        {"GaugeStamina", 9, 10, "9 (strong)"},
        {"GaugeWicketKeeping", 3, 20, "3 (woeful)"},
    };
    // Each gauge is checked for its value, its maximum and its text, which is the number followed
    // by a word in brackets.
    for (const auto& g : gauges) {
        const auto* gauge = form.findChild<QProgressBar*>(QLatin1String(g.name));
        ASSERT_TRUE(gauge) << g.name;
        EXPECT_EQ(gauge->value(), g.value) << g.name;
        EXPECT_EQ(gauge->maximum(), g.maximum) << g.name;
        EXPECT_EQ(gauge->text(), QLatin1String(g.text)) << g.name;
    }
    // Mode 0 shows the numbers alone.
    form.setDisplayMode(0);
    form.setPlayer(1);
    EXPECT_EQ(form.findChild<QProgressBar*>(QStringLiteral("GaugeBatting"))->text(),
              QStringLiteral("7"));
}

TEST_F(TFormPlayerStartTest, KeyboardReachesEveryInputAndEnterSaves) {
    // Makes the form the active window, so the Alt mnemonics reach it and
    // QApplication::focusWidget reports the focus they move.
    QApplication::setActiveWindow(&form);
    // Each caption's mnemonic focuses its own input.
    const struct {
        Qt::Key key;
        TFormPlayerStart::Input input;
    } mnemonics[] = {{Qt::Key_T, TFormPlayerStart::Stamina},
                     {Qt::Key_B, TFormPlayerStart::Batting},
                     {Qt::Key_O, TFormPlayerStart::Bowling},
                     {Qt::Key_F, TFormPlayerStart::Fielding},
                     {Qt::Key_W, TFormPlayerStart::Wicket},
                     {Qt::Key_N, TFormPlayerStart::Concentration},
                     {Qt::Key_I, TFormPlayerStart::Consistency}};
    for (const auto& m : mnemonics) {
        QTest::keyClick(&form, m.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), form.input(m.input)) << int(m.key);
    }
    // Typed and Enter: stored at once.
    QSpinBox* bowling = form.input(TFormPlayerStart::Bowling);
    bowling->setFocus();
    bowling->selectAll();
    QTest::keyClicks(bowling, QStringLiteral("38"));
    // Return in an input saves at once. Bowling is stored as 38, the unsaved state is cleared and
    // the dialog stays open.
    QTest::keyClick(bowling, Qt::Key_Return);
    EXPECT_FALSE(form.dirty());
    EXPECT_EQ(PlayerStartValues::load(db.lr, 1).bowling, 38);
    EXPECT_TRUE(form.isVisible());
    // Escape closes without a question when nothing is left unsaved.
    QTest::keyClick(bowling, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.cancelled());
    EXPECT_TRUE(db.prompts.texts.isEmpty());
}

TEST_F(TFormPlayerStartTest, AReadOnlyDatabaseSaysWhyAndKeepsTheEdits) {
    type(TFormPlayerStart::Batting, QStringLiteral("45"));
    db.exec(QStringLiteral("PRAGMA query_only = ON"));
    QTest::mouseClick(button("ButtonSave"), Qt::LeftButton);
    db.exec(QStringLiteral("PRAGMA query_only = OFF"));
    ASSERT_EQ(db.prompts.texts.size(), 1);
    EXPECT_TRUE(db.prompts.texts[0].startsWith(QStringLiteral("The start values were not saved")))
        << db.prompts.texts[0].toStdString();
    EXPECT_TRUE(db.prompts.texts[0].contains(QStringLiteral("readonly")))
        << db.prompts.texts[0].toStdString();
    // The failed save keeps the edit and the unsaved state, and batting stays at 0 in the
    // database.
    EXPECT_TRUE(form.dirty());
    EXPECT_EQ(form.input(TFormPlayerStart::Batting)->value(), 45);
    EXPECT_EQ(PlayerStartValues::load(db.lr, 1).batting, 0);
}
