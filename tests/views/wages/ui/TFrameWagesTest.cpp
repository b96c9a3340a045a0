/*
 * Drives the wages page through its widgets as a user would. SetUp stores a season start and
 * builds TFrameWages on the test database, settings, prompt recorder and fixed clock, then sizes,
 * sets up, shows and activates it. The helpers find children by object name, pick combo entries
 * with the keyboard, type into spin boxes and run checks inside the modal player chooser. An edit
 * recalculates only after TFrameWages::RecalculationDelayMs, so tests wait on the recalculated
 * signal or poll with QTRY, while copying from a player recalculates at once. A new page selects
 * the Tavo formula program-wide, and TearDown expects Original back once the page is destroyed.
 */
#include "core/FixedClock.h"
#include "model/TPlayerClass.h"
#include "support/CutCells.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/wages/ui/TFormPlayerSelect.h"
#include "views/wages/ui/TFrameWages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// The pound sign used in wage and price captions.
const QString Pound = QString(QChar(0x00A3));

// Labels and group-box titles share this text; the amount already carries its thousands
// separators.
QString total(const char* amount) {
    return QStringLiteral("Estimated total wage : ") + Pound + QLatin1String(amount);
}

class TFrameWagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whole weeks to the next season from the clock: 76.5 days, 10 weeks.
        ASSERT_EQ(db.lr.SaveSeasonStart(41, true, QDateTime(QDate(2013, 5, 25), QTime(0, 0))), 0);
        // Built after the season start is stored, so its weeks left are counted from that start
        // and the fixed clock.
        frame = std::make_unique<TFrameWages>(db.lr, db.settings, db.prompts, clock);
        frame->resize(1100, 700);
        frame->setUp();
        frame->show();
        // The helpers' keyboard clicks and focus changes need an active window.
        QApplication::setActiveWindow(frame.get());
    }
    void TearDown() override {
        // Destroying the page first lets the check below see the formula it leaves behind.
        frame.reset();
        EXPECT_EQ(SkillWages::selectedFormula(), SkillWages::Formula::Original);
    }

    template <typename W> W* find(const QString& name) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions
        // returning void; a missing name is reported and null is returned.
        W* widget = frame->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QString label(const QString& name) { return find<QLabel>(name)->text(); }
    QString label(const char* name) { return label(QLatin1String(name)); }
    QComboBox* level(const char* skill) {
        return find<QComboBox>(QStringLiteral("ComboBoxLevel") + QLatin1String(skill));
    }
    void choose(QComboBox* combo, int index) {
        // Keys rather than setCurrentIndex, so the change arrives as user input. Home goes to the
        // first entry and each Down moves one, so index n takes n presses.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }
    void type(const char* name, const QString& text) {
        auto* spin = find<QSpinBox>(QLatin1String(name));
        spin->setFocus();
        // Ctrl+A selects the current text, so the typed text replaces it instead of being
        // appended.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
    }
    // Runs `inside` once the modal chooser is open, then lets its exec() return.
    void withChooser(const std::function<void(TFormPlayerSelect&)>& inside) {
        bool ran = false;
        // The mouseClick below blocks in the chooser's exec(), so a zero-delay timer is what runs
        // code while the chooser is open; it fires from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<TFormPlayerSelect*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            ran = true;
            inside(*chooser);
            // Rejecting a chooser that is still open lets exec() and the click return; without
            // this the test would hang.
            if (chooser->isVisible())
                chooser->reject();
        });
        QTest::mouseClick(find<QPushButton>(QStringLiteral("ButtonLoadPlayer")), Qt::LeftButton);
        // Fails when the chooser never opened, because the timer has then not fired by the time
        // the click returns.
        EXPECT_TRUE(ran);
    }

    ModelDatabase db;
    // Together with the stored season start, this gives the 10 weeks left that a new page shows.
    FixedClock clock{QDateTime(QDate(2013, 3, 9), QTime(12, 0))};
    std::unique_ptr<TFrameWages> frame;
};

// A radio button reacts to clicks on its circle and caption, not on the empty rest of its row.
void clickRadio(QRadioButton* radio) {
    // Eight pixels in reaches the circle, at the button's vertical middle.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

void clickRow(QTreeWidget* list, int row) {
    // visualItemRect is in viewport coordinates, so the click goes to the viewport, not to the
    // tree itself.
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

TEST_F(TFrameWagesTest, NewPageStartsAtTheBottomOfEveryScale) {
    // A new page selects Tavo for the whole program.
    EXPECT_EQ(SkillWages::selectedFormula(), SkillWages::Formula::Tavo);
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("RadioButtonTavo"))->isChecked());
    // Stamina tops out at 11 with a starred name, while batting runs to 20.
    EXPECT_EQ(level("Stamina")->count(), 11);
    EXPECT_EQ(level("Stamina")->itemText(10), QStringLiteral("superb* (11)"));
    EXPECT_EQ(level("Batting")->count(), 20);
    EXPECT_EQ(level("Batting")->currentText(), QStringLiteral("worthless (1)"));
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditAge"))->value(), 17);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditWeeks"))->value(), 10);
    EXPECT_EQ(label("LabelWeeksLeft"), QStringLiteral("10"));
    EXPECT_EQ(label("LabelContributionBatting"), QStringLiteral("worthless (1)"));
    EXPECT_EQ(label("LabelWageBatting"), Pound + QStringLiteral(" 0"));
    // Every skill at 1 earns nothing, leaving the base 250 in the label and in both group titles.
    EXPECT_EQ(label("LabelTotalWage"), total("250"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("GroupBoxWageContribution"))->title(), total("250"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("GroupBoxEstimates"))->title(), total("250"));
    EXPECT_EQ(label("LabelBestBatting"), QStringLiteral("1.00"));
    EXPECT_EQ(label("LabelCurrentBatting"), QStringLiteral("1.00 worthless"));
    auto* grid = find<QTableWidget>(QStringLiteral("StringGridSeasons"));
    EXPECT_EQ(grid->rowCount(), 7);
    QApplication::processEvents(); // the grid is fitted on the next turn of the event loop
    // No text is cut short and there is no vertical scroll range, so all seven season rows fit the
    // fitted grid.
    EXPECT_EQ(cutCells(grid), QStringList());
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
}

TEST_F(TFrameWagesTest, OriginalFormulaChosenForTheWholeProgram) {
    QSignalSpy formula(frame.get(), &TFrameWages::wageFormulaChanged);
    QSignalSpy recalculated(frame.get(), &TFrameWages::recalculated);
    // Clicked rather than set, so the change goes through the page's own handler.
    clickRadio(find<QRadioButton>(QStringLiteral("RadioButtonOriginal")));
    EXPECT_EQ(SkillWages::selectedFormula(), SkillWages::Formula::Original);
    // Exactly one formula change is announced.
    EXPECT_EQ(formula.count(), 1);
    // Index 9 is level 10, since each list starts at level 1.
    for (const char* skill : {"Batting", "Bowling", "WicketKeeping"})
        choose(level(skill), 9);
    // The delay timer holds recalculation back while edits continue.
    EXPECT_EQ(recalculated.count(), 0);
    // One second after the last change: 3097 for each primary skill at 10, 0 for the others.
    ASSERT_TRUE(recalculated.wait(TFrameWages::RecalculationDelayMs + 2000));
    // Three edits give one recalculation, because changes made within the delay are merged.
    EXPECT_EQ(recalculated.count(), 1);
    EXPECT_EQ(label("LabelContributionBowling"), QStringLiteral("superb (10)"));
    EXPECT_EQ(label("LabelWageBowling"), Pound + QStringLiteral(" 3,097"));
    EXPECT_EQ(label("LabelWageStamina"), Pound + QStringLiteral(" 0"));
    // 3 x 3097 + 250 = 9541.
    EXPECT_EQ(label("LabelTotalWage"), total("9,541"));

    clickRadio(find<QRadioButton>(QStringLiteral("RadioButtonTavo")));
    EXPECT_EQ(SkillWages::selectedFormula(), SkillWages::Formula::Tavo);
    // Tavo pays 2952 for each primary skill at 10: 3 x 2952 + 250 = 9106.
    QTRY_COMPARE_WITH_TIMEOUT(label("LabelTotalWage"), total("9,106"), 3000);
}

TEST_F(TFrameWagesTest, SalaryAboveTheSkillsGivesSubLevelEstimates) {
    // Tavo: batting 3 earns 1, the rest nothing; 252 a week needs batting at 3.092.
    choose(level("Batting"), 2);
    // Batting index 2 is level 3, and the salary is one pound above the 251 the skills earn.
    type("SpinEditSalary", QStringLiteral("252"));
    QTRY_COMPARE_WITH_TIMEOUT(label("LabelBestBatting"), QStringLiteral("3.09"), 3000);
    // The total shows what the skills earn, not the salary typed in.
    EXPECT_EQ(label("LabelTotalWage"), total("251"));
    EXPECT_EQ(label("LabelBestBowling"), QStringLiteral("1.99"));
    // Bowling earns no pound anywhere within its level, so its best estimate is the top, 1.99, and
    // its middle stays at 1.00.
    EXPECT_EQ(label("LabelMiddleBowling"), QStringLiteral("1.00"));
    EXPECT_EQ(label("LabelWorstBatting"), QStringLiteral("3.09"));

    // The projection starts from the best estimate: 10 weeks of one batting net at 20.
    type("SpinEditAge", QStringLiteral("20"));
    // Index 1 of the nets combo is one net; index 1 of the basis combo is the best estimate, as
    // the 3.09 start below shows.
    choose(find<QComboBox>(QStringLiteral("ComboBoxBattingNets")), 1);
    choose(find<QComboBox>(QStringLiteral("ComboBoxBasis")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(label("LabelCurrentBatting"), QStringLiteral("3.09 woeful"), 3000);
    // 3.09 + 10 / 14.9 = 3.761.
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("3.76 woeful"));

    // "Reset" in the training details: weeks left, no nets, wage contribution.
    QTest::mouseClick(find<QPushButton>(QStringLiteral("ButtonResetTraining")), Qt::LeftButton);
    // With the basis back on wage contribution, batting starts at the chosen 3.00, and with no
    // nets it gains nothing.
    QTRY_COMPARE_WITH_TIMEOUT(label("LabelCurrentBatting"), QStringLiteral("3.00 woeful"), 3000);
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("3.00 woeful"));
}

TEST_F(TFrameWagesTest, CopyToWagesFillsThePageFromAPlayer) {
    // Stamina 11 is copied as 10; batting 12 keeps the 29% start value the manager set, the
    // sub-level the replay finds without nets.
    db.addPlayer({.id = 4, .age = 22, .wages = 700});
    // Stores a batting start of 29 percent for player 4.
    ASSERT_EQ(db.lr.SavePlayerStart(4, {.batting = 29}), 0);
    // One week of skill levels; stamina 11 is above the highest value the copy keeps.
    db.addWeek(4, {.date = QDate(2013, 3, 2), .batting = 12, .stamina = 11});
    TPlayerClass player(db.lr, 4);
    ASSERT_EQ(player.Load(), 0);

    QSignalSpy recalculated(frame.get(), &TFrameWages::recalculated);
    // Recalculates synchronously, unlike an edit.
    frame->CopyFromPlayer(player);
    // At once, not after the delay.
    EXPECT_EQ(recalculated.count(), 1);
    // No delayed recalculation is left pending.
    EXPECT_FALSE(frame->timer().isActive());
    EXPECT_EQ(level("Stamina")->currentText(), QStringLiteral("superb (10)"));
    EXPECT_EQ(level("Batting")->currentText(), QStringLiteral("remarkable (12)"));
    EXPECT_EQ(level("Concentration")->currentText(), QStringLiteral("proficient (8)"));
    EXPECT_EQ(level("WicketKeeping")->currentText(), QStringLiteral("woeful (3)"));
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditSalary"))->value(), 700);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditAge"))->value(), 22);
    // The stored start value switches sub-levels on.
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("GroupBoxSubLevels"))->isChecked());
    // 29 percent is a hair below 0.29 in binary and still copies as 29.
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditSubBatting"))->value(), 29);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditSubBowling"))->value(), 0);
    // Level 12 plus the 29 sub-level percent, with sub-levels on.
    EXPECT_EQ(label("LabelCurrentBatting"), QStringLiteral("12.29 remarkable"));

    // The main window's reload: choices back to their start, salary and age kept.
    frame->SetWeeksLeft(4);
    // Index 0 is level 1.
    EXPECT_EQ(level("Batting")->currentIndex(), 0);
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("GroupBoxSubLevels"))->isChecked());
    // The weeks spin box and the weeks-left label both take the new count.
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditWeeks"))->value(), 4);
    EXPECT_EQ(label("LabelWeeksLeft"), QStringLiteral("4"));
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditSalary"))->value(), 700);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditAge"))->value(), 22);

    // "Reset" beside the inputs: age 17, no salary, sub-levels off.
    QTest::mouseClick(find<QPushButton>(QStringLiteral("ButtonReset")), Qt::LeftButton);
    // Age returns to 17 and salary to 0, so only the page's own defaults remain.
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditAge"))->value(), 17);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditSalary"))->value(), 0);
}

TEST_F(TFrameWagesTest, LoadPlayerFromTheBiddingPlayers) {
    db.addPlayer({.id = 1, .name = QStringLiteral("John Smith"), .age = 24, .wages = 4200});
    db.addPlayer({.id = 2, .name = QStringLiteral("Ann Zed"), .age = 19, .wages = 900});
    // Both bids share one deadline, so only the import date orders the list.
    const QDateTime deadline(QDate(2013, 3, 12), QTime(20, 0));
    db.addBid({.player = 1,
               .team = 5,
               .importDate = QDateTime(QDate(2013, 3, 1), QTime(0, 0)),
               .deadline = deadline,
               .askingPrice = 150000,
               .stamina = 11,
               .batting = 14,
               .conc = 11,
               .bowling = 5,
               .cons = 7,
               .field = 8,
               .wicket = 0},
              QStringLiteral("Team Five"));
    db.addBid({.player = 2,
               .team = 6,
               .importDate = QDateTime(QDate(2013, 3, 3), QTime(0, 0)),
               .deadline = deadline,
               .askingPrice = 9000},
              QStringLiteral("Alpha"));

    withChooser([&](TFormPlayerSelect& chooser) {
        QTreeWidget* list = chooser.list();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        // Newest import first.
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Ann Zed"));
        // Column 1 holds the team and column 5 the asking-price caption.
        EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Team Five"));
        EXPECT_EQ(list->topLevelItem(1)->text(5), Pound + QStringLiteral(" 150,000"));
        // The row under the mouse is described; over no row the area is empty.
        auto* details = chooser.findChild<QLabel*>(QStringLiteral("LabelPlayerDetails"));
        const QPoint over = list->visualItemRect(list->topLevelItem(1)).center();
        // A synthetic move sent straight to the viewport updates the description without moving
        // the real cursor.
        QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        EXPECT_TRUE(details->text().startsWith(QStringLiteral("Name: John Smith - 24 yo")));
        // Two pixels above the viewport's bottom edge, below both rows.
        const QPoint below(over.x(), list->viewport()->height() - 2);
        QMouseEvent away(QEvent::MouseMove, below, list->viewport()->mapToGlobal(below),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &away);
        EXPECT_TRUE(details->text().isEmpty());
        // Row 1 is John; Select then loads his bid into the page and closes the chooser.
        clickRow(list, 1);
        QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("ButtonSelect")),
                          Qt::LeftButton);
    });
    // Loading from a bid keeps stamina 11 with its star, unlike copying from a player.
    EXPECT_EQ(level("Stamina")->currentText(), QStringLiteral("superb* (11)"));
    EXPECT_EQ(level("Batting")->currentText(), QStringLiteral("exceptional (14)"));
    EXPECT_EQ(level("Fielding")->currentText(), QStringLiteral("proficient (8)"));
    // Keeping 0 ("useless") is below the choice: nothing is selected and it counts as 0.
    EXPECT_EQ(level("WicketKeeping")->currentIndex(), -1);
    // The page's inputs still read the bid's 0, although the combo shows no entry.
    EXPECT_EQ(frame->inputs().levels[Skill::Wicket], 0);
    // Salary and age come from the player's stored wages and age, not from the bid.
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditSalary"))->value(), 4200);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditAge"))->value(), 24);
    EXPECT_EQ(label("LabelContributionBatting"), QStringLiteral("exceptional (14)"));
    // Sub-levels stay off, so batting shows as 14.00.
    EXPECT_EQ(label("LabelCurrentBatting"), QStringLiteral("14.00 exceptional"));
}

TEST_F(TFrameWagesTest, ChooserSortsDeletesAndInsistsOnAPlayer) {
    db.addPlayer({.id = 1, .name = QStringLiteral("John Smith"), .age = 24});
    db.addPlayer({.id = 2, .name = QStringLiteral("Ann Zed"), .age = 19});
    const QDateTime date(QDate(2013, 3, 1), QTime(0, 0));
    db.addBid({.player = 1, .team = 5, .importDate = date, .deadline = date}, QStringLiteral("B"));
    db.addBid({.player = 2, .team = 6, .importDate = date.addDays(1), .deadline = date},
              QStringLiteral("A"));
    // With this setting the name column sorts surname first, as the header clicks below show.
    db.setSetting("Sort_Player", 1);
    // Empties the prompt recorder, so the texts checked below sit at indices 0 and 1.
    db.prompts.clear();

    withChooser([&](TFormPlayerSelect& chooser) {
        QTreeWidget* list = chooser.list();
        auto* header = list->header();
        const auto clickHeader = [&](int column) {
            // The centre of the section, in the header viewport's coordinates.
            const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(x, header->height() / 2));
        };
        // Names surname first: Smith John before Zed Ann; again: reversed.
        clickHeader(0);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("John Smith"));
        // A second click reverses the order, putting Zed Ann first.
        clickHeader(0);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Ann Zed"));

        // "Select" with no row asks for one and stays open.
        QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("ButtonSelect")),
                          Qt::LeftButton);
        EXPECT_EQ(db.prompts.texts.value(0),
                  QStringLiteral("Please Select a player from the list"));
        // The chooser is still open after the refusal.
        EXPECT_TRUE(chooser.isVisible());

        auto* remove = chooser.findChild<QPushButton*>(QStringLiteral("ButtonDelete"));
        // Delete needs a selected row.
        EXPECT_FALSE(remove->isEnabled());
        // After the reversed sort, row 0 is Ann.
        clickRow(list, 0);
        ASSERT_TRUE(remove->isEnabled());
        // Answered No: the bid stays.
        db.prompts.queue(false);
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(db.prompts.texts.value(1),
                  QStringLiteral("Are you sure that you wish to delete Player : Ann Zed?\n\r"
                                 "Note this action can not be undone."));
        EXPECT_EQ(list->topLevelItemCount(), 2);
        // With no answer queued, the prompt is accepted and Ann's bid is removed.
        QTest::mouseClick(remove, Qt::LeftButton);
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("John Smith"));
        PlayerBidding gone;
        // The delete reached storage: looking up player 2's bid now returns 7.
        EXPECT_EQ(db.lr.GetPlayerBidding(2, gone), 7);

        QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("ButtonClose")),
                          Qt::LeftButton);
        // Close hides the chooser, so withChooser has nothing left to reject.
        EXPECT_FALSE(chooser.isVisible());
    });
    // Closed without a player: the page is unchanged.
    EXPECT_EQ(level("Batting")->currentIndex(), 0);
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditAge"))->value(), 17);
}
