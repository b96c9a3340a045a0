/*
 * Drives the real main window through three training editors and checks that each save shows up at
 * once in the sub-levels the players page holds: the nets listing, the player start-value dialog,
 * and the weeks dialog of the Training Info page. The fixture starts the application in a
 * temporary folder and writes a season, a team, one player and one training week straight into the
 * database. It then reloads, so the page sees them. Each test queues a driver with whenShown
 * before triggering the action that opens a modal window. After the modal closes, the test reads
 * the sub-levels and requires that no prompt was recorded.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "model/Skill.h"
#include "model/TPlayerClass.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/DatePair.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/players/ui/TFrameSquadList.h"
#include "views/training/ui/TFormNetListing.h"
#include "views/training/ui/TFormPlayerStart.h"
#include "views/training/ui/TFormTrainingInfo.h"
#include "views/training/ui/TFrameTrainingInfo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Player id shared by the inserted LRPlayers row, its training row, and every lookup through the
// players page.
constexpr int Ada = 11;
// "1 Net Stamina": the kind one stamina net in a week trains with.
constexpr int OneNetStamina = 7;

// The real main window over one player of the manager's team with one week without nets, so
// that every sub-level starts at 0 and moves only through the editors.
class MainWindowTrainingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives the fake prompts a default answer for any question start-up asks, so run returns
        // without a user.
        prompts.defaultAnswer = {false, false};
        // The data, database and settings folders all point at the one temporary folder, which is
        // removed with the fixture.
        window = ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        // Season 41 and team 4711 match PTN_Season and PLY_TeamID in the rows inserted below.
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
        window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        window->connection().exec(
            QStringLiteral("insert into LRPlayers(PLY_ID, PLY_Name, PLY_TeamID, PLY_age) "
                           "values (%1, 'Ada Opener', 4711, 20)")
                .arg(Ada));
        // The week is stored both as text and as seconds through DatePair, in PTN_Date and
        // PTN_Date1.
        const QDateTime week(QDate(2011, 1, 22), QTime(0, 0));
        window->connection().exec(
            QStringLiteral("insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, "
                           "PTN_Season, PTN_Week, PTN_Stamina, PTN_Batting, PTN_Bowling, "
                           "PTN_Field, PTN_Wicket, PTN_Conc, PTN_Cons, PTN_NetsStamina, "
                           "PTN_NetsBat, PTN_NetsBowl, PTN_NetsField, PTN_NetsWicket) "
                           "values ('%1', %2, %3, 41, 1, 9, 10, 6, 7, 3, 8, 6, 0, 0, 0, 0, 0)")
                .arg(DatePair::trainingText(week))
                .arg(DatePair::toSeconds(week))
                .arg(Ada));
        // Settings written directly into the store are read back, then the data is reloaded;
        // without this the player count below would not see Ada.
        window->LoadSettings();
        window->reloadAfterRestore();
        // Shown so that focus and simulated key clicks reach the widgets.
        window->show();
        ASSERT_EQ(window->playersPage()->playerCount(), 1);
        // Drops what start-up asked, so each test's empty-prompts check covers only its own
        // actions.
        prompts.clear();
    }

    // Reads Ada from the players page's copy rather than the database, so it also tests that the
    // page reloaded; -1 when the page lacks her, which fails every check against 0.
    double subLevel(Skill skill) const {
        const TPlayerClass* player = window->playersPage()->player(Ada);
        return player ? player->subLevels[skill] : -1.0;
    }

    // Runs drive on the modal window of type W once it shows, then closes it with its Close
    // button, as a user would.
    template <typename W>
    void whenShown(std::function<void(W*)> drive) {
        // A zero-delay timer fires from the event loop the modal window runs. It must therefore be
        // queued before the action that opens the window.
        QTimer::singleShot(0, window.get(), [drive] {
            auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
            // If some other modal opened instead, it is closed so the test does not hang on it.
            if (!modal) {
                ADD_FAILURE() << "the expected window did not open";
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            drive(modal);
            // Closing through ButtonClose returns control to the trigger call that opened the
            // modal.
            QTest::mouseClick(modal->template findChild<QPushButton*>(QStringLiteral("ButtonClose")),
                              Qt::LeftButton);
        });
    }

    // Selecting all first makes the typed text replace the old value; Tab moves focus away so an
    // editor that commits on leaving the box sees it.
    static void type(QAbstractSpinBox* input, const QString& text) {
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, text);
        QTest::keyClick(input, Qt::Key_Tab);
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
    std::unique_ptr<TFormMain> window;
};

} // namespace

// Sets one stamina net for Ada in the only week through the nets listing and expects her stamina
// sub-level to rise.
TEST_F(MainWindowTrainingTest, ANetsEditIsReplayedInTheSquadList) {
    ASSERT_EQ(subLevel(Skill::Stamina), 0.0);
    whenShown<TFormNetListing>([](TFormNetListing* nets) {
        QTreeWidget* tree = nets->tree();
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down); // the root's only week
        // A non-null parent shows the key moved onto a week under the root rather than staying on
        // the root.
        ASSERT_NE(tree->currentItem()->parent(), nullptr);
        // Row 0 of the nets: the net kind is chosen by its caption, the player by the id kept as
        // item data.
        nets->netChoice(0)->setCurrentIndex(nets->netChoice(0)->findText(QStringLiteral("Stamina")));
        nets->playerChoice(0)->setCurrentIndex(nets->playerChoice(0)->findData(Ada));
        QTest::mouseClick(nets->saveButton(), Qt::LeftButton);
        EXPECT_FALSE(nets->dirty());
    });
    // trigger returns only after the queued driver has closed the editor.
    window->action(QStringLiteral("ActionEditNets"))->trigger();
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
    // One stamina net at 20: a share of a level, with the list open behind the editor.
    EXPECT_GT(subLevel(Skill::Stamina), 0.0);
    EXPECT_LT(subLevel(Skill::Stamina), 1.0);
    // Batting stays at 0 because only a stamina net was set.
    EXPECT_EQ(subLevel(Skill::Batting), 0.0);
}

// Start values typed as 45 and 30 come back as sub-levels 0.45 and 0.30, so the dialog takes
// hundredths of a level.
TEST_F(MainWindowTrainingTest, AStartValueSaveIsReplayedInTheSquadList) {
    ASSERT_EQ(subLevel(Skill::Batting), 0.0);
    TFrameSquadList* list = window->playersPage()->squadList();
    // The popup action works on the selected player, so Ada is selected first.
    ASSERT_TRUE(list->selectPlayer(Ada));
    whenShown<TFormPlayerStart>([](TFormPlayerStart* start) {
        type(start->input(TFormPlayerStart::Batting), QStringLiteral("45"));
        type(start->input(TFormPlayerStart::Stamina), QStringLiteral("30"));
        QTest::mouseClick(start->findChild<QPushButton*>(QStringLiteral("ButtonSave")),
                          Qt::LeftButton);
        EXPECT_FALSE(start->dirty());
    });
    list->findChild<QAction*>(QStringLiteral("PopupSetSubValues"))->trigger();
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(subLevel(Skill::Batting), 0.45);
    EXPECT_DOUBLE_EQ(subLevel(Skill::Stamina), 0.30);
    // Bowling was not typed, so it stays at 0.
    EXPECT_EQ(subLevel(Skill::Bowling), 0.0);
}

TEST_F(MainWindowTrainingTest, TheWeeksDialogSavesThroughSaveInfoAndTheListFollows) {
    // One stamina net in the only week, written straight to the table and reloaded, gives a start
    // above 0 for the dialog to change.
    window->connection().exec(QStringLiteral("update LRPlayerTraining set PTN_NetsStamina = 1"));
    window->reloadAfterRestore();
    const double before = subLevel(Skill::Stamina);
    ASSERT_GT(before, 0.0);
    QAction* saveInfo = window->action(QStringLiteral("ActionSaveTrainingInfo"));
    whenShown<TFormTrainingInfo>([saveInfo](TFormTrainingInfo* weeks) {
        EXPECT_EQ(weeks->kind(), OneNetStamina);
        // The dialog uses the main window's own save action, which stays disabled until an input
        // changes and again after saving.
        EXPECT_EQ(weeks->saveAction(), saveInfo);
        EXPECT_FALSE(saveInfo->isEnabled());
        // Input 20 matches Ada's age from SetUp; typing 4 spreads one net over four weeks.
        type(weeks->input(20), QStringLiteral("4"));
        EXPECT_TRUE(saveInfo->isEnabled());
        QTest::mouseClick(weeks->findChild<QPushButton*>(QStringLiteral("ButtonSaveInfo")),
                          Qt::LeftButton);
        EXPECT_FALSE(saveInfo->isEnabled());
        EXPECT_FALSE(weeks->dirty());
    });
    // Enter on the kind's row of the "Training Info" page opens its dialog.
    auto* info =
        qobject_cast<TFrameTrainingInfo*>(window->page(TFormMain::PageTrainingInfo));
    ASSERT_TRUE(info);
    QTableWidget* grid = info->grid();
    grid->setFocus();
    // Rows sit one past the kind numbers, so kind 7 is on row 8.
    grid->setCurrentCell(OneNetStamina + 1, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
    // One net a week of four: a quarter of a level, and the page shows the new weeks.
    EXPECT_DOUBLE_EQ(subLevel(Skill::Stamina), 0.25);
    // Column 20 - 16 = 4 shows input 20, right aligned to six characters with two decimals.
    EXPECT_EQ(grid->item(OneNetStamina + 1, 20 - 16)->text(), QStringLiteral("  4.00"));
}
