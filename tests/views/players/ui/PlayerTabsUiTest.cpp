/*
 * UI tests of the players page built by PlayersPageFixture, covering the detail tabs shown for the
 * player selected in the squad table. A selection starts a one-second single-shot timer, and only
 * its timeout fills the tabs, so tests either wait for it, call its slot directly, or use the
 * fixture's select. The edit buttons toggle between showing a value and editing it; the second
 * press stores the value in the database, and the list and tabs are refreshed from it. Other tests
 * cover the weekly changes chart and its axis and key, the season chooser, training list
 * colouring, notes and the later tabs.
 */
#include "PlayersPageFixture.h"

#include "model/TPlayerClass.h"
#include "storage/ResultCode.h"
#include "views/players/ui/NotesTab.h"
#include "views/players/ui/PlayerTabPlaceholder.h"
#include "views/players/ui/SeasonChooser.h"
#include "views/players/ui/TFramePlayerDetails.h"
#include "views/players/ui/TrainingTab.h"
#include "views/players/ui/WeeklyChangesTab.h"
#include "views/playerstats/ui/TFramePlayerDismissal.h"
#include "views/playerstats/ui/TFramePlayerStats.h"

#include <QChartView>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QValueAxis>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

class PlayerTabsUiTest : public PlayersPageFixture {
protected:
    TFramePlayerDetails* tabs() const { return page->details(); }

    // Looks the widget up by object name among the page's children and records a failure naming it
    // when none is found.
    template <typename T> T* find(const char* name) const {
        T* widget = page->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    // A real left click, so the button's clicked signal and its slot run as they would for the
    // user.
    void press(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

    // Types a whole number into a spin box as the user would.
    void type(const char* spinBox, int value) {
        QSpinBox* box = find<QSpinBox>(spinBox);
        // Focus and select-all make the typed digits replace the old value: with 1234 shown,
        // typing 2500 gives 2500 rather than 12342500.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }

    // Gives the player 101 of the fixture nets in both of his weeks and a level change in batting.
    void trainJohn() {
        db.exec(QStringLiteral("update LRPlayerTraining set PTN_NetsBat = 1 "
                               "where PTN_PlayerID = 101"));
    }
};

TEST_F(PlayerTabsUiTest, ASelectionRefreshesTheTabsOneSecondLater) {
    open();
    QSignalSpy selected(page.get(), &TFramePlayers::playerSelected);
    click(cell(101, C::Name));
    // The click only starts the timer; the name label stays empty until it fires.
    EXPECT_TRUE(page->selectionTimer()->isActive());
    EXPECT_TRUE(page->selectionTimer()->isSingleShot());
    EXPECT_EQ(page->selectionTimer()->interval(), 1000);
    EXPECT_TRUE(label("LabelName").isEmpty());
    // Moving on restarts the timer: one refresh, for the last row.
    click(cell(102, C::Name));
    // Waits up to three seconds for the timer to fire.
    QTRY_COMPARE_WITH_TIMEOUT(selected.count(), 1, 3000);
    EXPECT_EQ(selected.first().first().toInt(), 102);
    EXPECT_EQ(label("LabelName"), QStringLiteral("Ab De Villiers (102)"));
    EXPECT_FALSE(page->selectionTimer()->isActive());

    // A refill keeps the selected player and shows him again at once.
    page->LoadPlayerList();
    EXPECT_FALSE(page->selectionTimer()->isActive());
    EXPECT_EQ(label("LabelName"), QStringLiteral("Ab De Villiers (102)"));
    // Losing the selection empties the tabs when the timer fires.
    table()->clearSelection();
    EXPECT_TRUE(page->selectionTimer()->isActive());
    // Calls the timer's slot directly instead of waiting for it to fire.
    page->TimerPlayerListviewTimer();
    EXPECT_TRUE(label("LabelName").isEmpty());
    EXPECT_EQ(selected.last().first().toInt(), 0);
    EXPECT_FALSE(find<QPushButton>("ButtonEditWages")->isEnabled());
}

TEST_F(PlayerTabsUiTest, DetailsOfTheSelectedPlayer) {
    open();
    select(101);
    EXPECT_EQ(label("LabelName"), QStringLiteral("John Smith (101)"));
    EXPECT_EQ(label("LabelBatsman"), QStringLiteral("Right Hand"));
    EXPECT_EQ(label("LabelNationality"), QStringLiteral("England"));
    EXPECT_EQ(label("LabelNationality2"), QStringLiteral("Unknown"));
    EXPECT_TRUE(find<QLabel>("ImageFlag")->isVisible());
    // The second flag is hidden while the second nationality is "Unknown".
    EXPECT_FALSE(find<QLabel>("ImageFlag2")->isVisible());
    EXPECT_EQ(label("LabelRating"), QStringLiteral("14,284"));
    EXPECT_EQ(label("LabelWages"), QStringLiteral("\u00a3 1,234 p/w"));
    EXPECT_EQ(find<QLabel>("LabelEstWages")->toolTip(),
              QStringLiteral("Estimated Wage for next Season"));
    EXPECT_EQ(label("LabelShirtNumber"), QStringLiteral("7"));
    QProgressBar* batting = find<QProgressBar>("GaugeBatting");
    // The gauge uses the same level and text as the squad list: 10 of a maximum of 20, shown as
    // "superb (10)".
    EXPECT_EQ(batting->maximum(), 20);
    EXPECT_EQ(batting->value(), 10);
    EXPECT_EQ(batting->text(), QStringLiteral("superb (10)"));
    for (const char* edit : {"ButtonEditNationality", "ButtonEditWages", "ButtonEditShirtNumber"})
        EXPECT_TRUE(find<QPushButton>(edit)->isEnabled()) << edit;
    // Drawing, held while the tabs were filled, is back on.
    EXPECT_TRUE(tabs()->updatesEnabled());
}

TEST_F(PlayerTabsUiTest, WagesEditIsStoredAndShownAfterReload) {
    open();
    select(101);
    // The first press swaps the wages label for a spin box holding the current wages.
    press("ButtonEditWages");
    QSpinBox* editor = find<QSpinBox>("SpinEditWages");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(find<QLabel>("LabelWages")->isVisible());
    EXPECT_EQ(editor->value(), 1234);
    type("SpinEditWages", 2500);
    QSignalSpy statistics(page.get(), &TFramePlayers::teamStatisticsChanged);
    // The second press stores the value and emits teamStatisticsChanged once.
    press("ButtonEditWages");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(statistics.count(), 1);
    EXPECT_EQ(
        storedInteger(QStringLiteral("select PLY_Wages from LRPlayers where PLY_ID = ?"), 101),
        2500);
    // The list shows it at once, the tabs after the timer.
    EXPECT_EQ(cell(101, C::Wages).data().toString(), QStringLiteral("2,500"));
    EXPECT_TRUE(page->selectionTimer()->isActive());

    // LoadPlayerList returns 0 on success.
    ASSERT_EQ(page->LoadPlayerList(), 0);
    select(101);
    EXPECT_EQ(label("LabelWages"), QStringLiteral("\u00a3 2,500 p/w"));
}

TEST_F(PlayerTabsUiTest, ShirtNumberMovesFromItsHolder) {
    open();
    select(102);
    press("ButtonEditShirtNumber");
    EXPECT_EQ(find<QSpinBox>("SpinEditShirtNumber")->maximum(), 99);
    // The spin box tops out at 99; 7 is already held by player 101.
    type("SpinEditShirtNumber", 7);
    press("ButtonEditShirtNumber");
    // The list was loaded again: 7 went from John Smith to Ab De Villiers.
    EXPECT_EQ(cell(102, C::ShirtNumber).data().toString(), QStringLiteral("7"));
    // Taking 7 for 102 sets 101's stored number to 0, which the list shows as an empty cell.
    EXPECT_EQ(cell(101, C::ShirtNumber).data().toString(), QString());
    EXPECT_EQ(
        storedInteger(QStringLiteral("select PLY_SquadNo from LRPlayers where PLY_ID = ?"), 101),
        0);
    select(102);
    EXPECT_EQ(label("LabelShirtNumber"), QStringLiteral("7"));
}

TEST_F(PlayerTabsUiTest, NationalityEditChoosesBothCountries) {
    open();
    select(101);
    press("ButtonEditNationality");
    QComboBox* first = find<QComboBox>("ComboBoxNationality");
    QComboBox* second = find<QComboBox>("ComboBoxNationality2");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(find<QLabel>("LabelNationality")->isVisible());
    EXPECT_FALSE(find<QLabel>("ImageFlag")->isVisible());
    EXPECT_EQ(first->currentText(), QStringLiteral("England"));
    // The second country's list starts with "None", its choice when none is set.
    EXPECT_EQ(second->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(second->currentText(), QStringLiteral("None"));
    first->setCurrentIndex(first->findText(QStringLiteral("Australia")));
    second->setCurrentIndex(second->findText(QStringLiteral("Ireland")));
    // The second press stores both choices at once.
    press("ButtonEditNationality");
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(storedInteger(
                  QStringLiteral("select PLY_nationality from LRPlayers where PLY_ID = ?"), 101),
              2);
    EXPECT_EQ(storedInteger(
                  QStringLiteral("select PLY_nationality2 from LRPlayers where PLY_ID = ?"), 101),
              10);

    ASSERT_EQ(page->LoadPlayerList(), 0);
    select(101);
    EXPECT_EQ(label("LabelNationality"), QStringLiteral("Australia"));
    EXPECT_EQ(label("LabelNationality2"), QStringLiteral("Ireland"));
    // With a second nationality chosen, its flag is shown.
    EXPECT_TRUE(find<QLabel>("ImageFlag2")->isVisible());
}

TEST_F(PlayerTabsUiTest, EditsDoNothingWithoutASelectedPlayer) {
    open();
    select(101);
    // The selection is lost before the tabs are cleared.
    table()->clearSelection();
    // The toggles are called directly, since a cleared selection leaves them with no player; each
    // does nothing and the stored wages stay 1234.
    page->toggleWagesEdit();
    page->toggleShirtNumberEdit();
    page->toggleNationalityEdit();
    EXPECT_FALSE(find<QSpinBox>("SpinEditWages")->isVisible());
    EXPECT_FALSE(find<QComboBox>("ComboBoxNationality")->isVisible());
    EXPECT_EQ(
        storedInteger(QStringLiteral("select PLY_Wages from LRPlayers where PLY_ID = ?"), 101),
        1234);
}

TEST_F(PlayerTabsUiTest, WeeklyChangesChart) {
    open();
    select(101);
    WeeklyChangesTab* weekly = tabs()->weeklyChangesTab();
    // One point per week; x counts weeks from 1, so the second week is (2, 10).
    ASSERT_EQ(weekly->series(WeeklyChangesSeries::Batting)->count(), 2);
    EXPECT_EQ(weekly->series(WeeklyChangesSeries::Batting)->at(1), QPointF(2, 10));
    EXPECT_FALSE(weekly->series(WeeklyChangesSeries::RVR)->isVisible());
    QCheckBox* rvr = find<QCheckBox>("CheckBoxRVR");
    EXPECT_FALSE(rvr->isChecked());
    // Clicks 5 pixels from the left edge, where the check box's indicator sits.
    QTest::mouseClick(rvr, Qt::LeftButton, {}, QPoint(5, rvr->height() / 2));
    EXPECT_TRUE(weekly->series(WeeklyChangesSeries::RVR)->isVisible());
    // "GraphWeeklyChanges" 0: drawn "3D", without point marks.
    QCheckBox* threeD = find<QCheckBox>("CheckBox3D");
    // The settings' "GraphWeeklyChanges" value 0 starts the box checked, and point marks show only
    // when it is unchecked.
    EXPECT_TRUE(threeD->isChecked());
    EXPECT_FALSE(weekly->series(WeeklyChangesSeries::Batting)->pointsVisible());
    threeD->setChecked(false);
    EXPECT_TRUE(weekly->series(WeeklyChangesSeries::Batting)->pointsVisible());

    EXPECT_EQ(weekly->seasonChooser()->itemText(0), QStringLiteral("Current and Previous"));
    EXPECT_EQ(weekly->seasonChooser()->count(), 2); // and season 40
    select(103);
    // Player 103 has no weekly rows, so the series is emptied rather than keeping 101's points.
    EXPECT_EQ(weekly->series(WeeklyChangesSeries::Batting)->count(), 0);
}

TEST_F(PlayerTabsUiTest, WeeklyChangesTicksStandOnWholeNumbersWithAKey) {
    open();
    select(101);
    WeeklyChangesTab* weekly = tabs()->weeklyChangesTab();
    // The tab is made current and events are processed so that the axis is set for the data drawn.
    tabs()->setCurrentWidget(weekly);
    QValueAxis* axis = weekly->valueAxis();
    QApplication::processEvents();
    // Batting 11 is the highest visible value: a line per level up to 12.
    EXPECT_EQ(axis->min(), 0);
    EXPECT_EQ(axis->max(), 12);
    // Thirteen ticks across 0 to 12 make steps of 1: tick i stands at 0 + i * 12 / 12 = i.
    EXPECT_EQ(axis->tickCount(), 13);
    QStringList wanted;
    for (int v = 0; v <= 12; ++v)
        wanted << QString::number(v);
    // Every tick's value is a whole number and its label says it.
    for (int i = 0; i < axis->tickCount(); ++i) {
        // Recomputes each tick's value from min, max and tick count, e.g. i = 5 gives 0 + 5 * 12 /
        // 12 = 5.
        const double value = axis->min() + i * (axis->max() - axis->min()) / (axis->tickCount() - 1);
        EXPECT_DOUBLE_EQ(value, std::round(value));
        // The axis label format is applied to the tick's whole value and must print the bare
        // number.
        EXPECT_EQ(QString::asprintf(axis->labelFormat().toLatin1().constData(), int(value)),
                  QString::number(int(value)));
    }
    // The rating shown too: steps of 2000 up to 16000.
    find<QCheckBox>("CheckBoxRVR")->setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(axis->max(), 16000);
    // Nine ticks across 0 to 16000 make steps of 2000.
    EXPECT_EQ(axis->tickCount(), 9);

    // The key: each box carries the colour of its line, and no two lines share one.
    QSet<QRgb> colours;
    for (int s = 0; s < WeeklyChangesSeries::Count; ++s) {
        const QColor line = weekly->series(s)->pen().color();
        colours.insert(line.rgb());
        auto* box = page->findChild<QCheckBox*>(
            QStringLiteral("CheckBox") + WeeklyChangesSeries::title(s).remove(u' '));
        ASSERT_TRUE(box);
        // The centre pixel of the box's 16 by 16 icon must be the colour of the line's pen.
        const QImage mark = box->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(mark.pixelColor(8, 8).rgb(), line.rgb()) << s;
    }
    EXPECT_EQ(colours.size(), WeeklyChangesSeries::Count);
}

TEST_F(PlayerTabsUiTest, SeasonChoiceRefillsOnlyItsTab) {
    // An extra week in season 30, with batting 5, kept out of the default season choice.
    db.addWeek(101, {.date = QDate(2023, 6, 3), .season = 30, .batting = 5});
    open();
    select(101);
    WeeklyChangesTab* weekly = tabs()->weeklyChangesTab();
    TrainingTab* training = tabs()->trainingTab();
    EXPECT_EQ(weekly->series(WeeklyChangesSeries::Batting)->count(), 2);
    EXPECT_EQ(training->list()->rowCount(), 2);
    weekly->seasonChooser()->setCurrentIndex(
        weekly->seasonChooser()->findText(QStringLiteral("30")));
    // Choosing season 30 leaves only that week, drawn as the first point (1, 5).
    ASSERT_EQ(weekly->series(WeeklyChangesSeries::Batting)->count(), 1);
    EXPECT_EQ(weekly->series(WeeklyChangesSeries::Batting)->at(0), QPointF(1, 5));
    // The training list keeps its two rows, as only the weekly changes tab is refilled.
    EXPECT_EQ(training->list()->rowCount(), 2);
}

TEST_F(PlayerTabsUiTest, TrainingListMarksLevelChanges) {
    trainJohn();
    // The colour is set before open so that the page starts with it.
    settings.IncreaseColor = 0x00C08040;
    open();
    select(101);
    QTableWidget* list = tabs()->trainingTab()->list();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("Week"));
    EXPECT_EQ(list->horizontalHeaderItem(6)->text(), QStringLiteral("Wicket Keeping"));
    // Newest first; the newest week showed batting one level down: a level change.
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("20/01/2024"));
    // The newest week holds batting one level below the week before, so its level change flag is
    // set.
    EXPECT_TRUE(tabs()->trainingTab()->rows()[0].pop.levelChanged[Skill::Batting]);
    const QColor increase = ColorButton::toQColor(settings.IncreaseColor);
    EXPECT_EQ(list->item(0, TrainingWeekList::Batting)->background().color(), increase);
    // Only the week that changed level is coloured; the older row has no background brush.
    EXPECT_EQ(list->item(1, TrainingWeekList::Batting)->background().style(), Qt::NoBrush);
    // The batting cell starts with the nets value 1 set by trainJohn.
    EXPECT_TRUE(list->item(0, TrainingWeekList::Batting)->text().startsWith(QLatin1String("1 (")));

    // Highlight 1 moves the increase colour from the background to the text, as in SquadCellPaint;
    // the settings are applied and the tabs are refilled through the timer's slot.
    settings.Highlight = 1;
    page->setSettings(settings);
    page->TimerPlayerListviewTimer();
    EXPECT_EQ(list->item(0, TrainingWeekList::Batting)->foreground().color(), increase);
}

TEST_F(PlayerTabsUiTest, NotesTabAndTheLaterTabs) {
    ASSERT_EQ(db.lr.SavePlayerNote(101, QStringLiteral("Captain material")), ResultCode::Ok);
    open();
    QSignalSpy selected(page.get(), &TFramePlayers::playerSelected);
    select(101);
    EXPECT_EQ(find<QPlainTextEdit>("MemoPlayerNote")->toPlainText(),
              QStringLiteral("Captain material"));
    // A stored note is shown read-only, with Edit enabled and Add disabled.
    EXPECT_TRUE(find<QPlainTextEdit>("MemoPlayerNote")->isReadOnly());
    EXPECT_TRUE(find<QToolButton>("ButtonEditNote")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("ButtonAddNote")->isEnabled());
    // Each of these tabs holds a placeholder that is given the selected player's id.
    for (auto tab : {TFramePlayerDetails::TrainingPrediction, TFramePlayerDetails::BattingChart,
                     TFramePlayerDetails::BowlingChart})
        EXPECT_EQ(tabs()->placeholder(tab)->playerId(), 101) << tab;
    // The match statistics and dismissals views sit on their tabs and follow the player.
    auto* stats = qobject_cast<TFramePlayerStats*>(tabs()->view(TFramePlayerDetails::MatchStats));
    auto* dismissals = qobject_cast<TFramePlayerDismissal*>(
        tabs()->view(TFramePlayerDetails::PlayerDismissals));
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(dismissals, nullptr);
    EXPECT_EQ(tabs()->tabText(TFramePlayerDetails::MatchStats), QStringLiteral("Match Stats"));
    EXPECT_EQ(tabs()->tabText(TFramePlayerDetails::PlayerDismissals),
              QStringLiteral("Player Dismissals"));
    EXPECT_EQ(stats->playerId(), 101);
    EXPECT_EQ(dismissals->playerId(), 101);
    // One selection emits playerSelected once, with the player's id.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 101);

    // Clearing resets every tab's player id to 0, empties the note, emits playerSelected with 0
    // and disables all three note buttons.
    page->ClearPlayerDetails();
    EXPECT_TRUE(find<QPlainTextEdit>("MemoPlayerNote")->toPlainText().isEmpty());
    EXPECT_EQ(tabs()->placeholder(TFramePlayerDetails::BattingChart)->playerId(), 0);
    EXPECT_EQ(stats->playerId(), 0);
    EXPECT_EQ(dismissals->playerId(), 0);
    EXPECT_EQ(selected.last().first().toInt(), 0);
    for (const char* button : {"ButtonAddNote", "ButtonEditNote", "ButtonDeleteNote"})
        EXPECT_FALSE(find<QToolButton>(button)->isEnabled()) << button;
    EXPECT_EQ(tabs()->tabText(TFramePlayerDetails::Notes), QStringLiteral("Notes"));
    // Nine tabs, counting the placeholders.
    EXPECT_EQ(tabs()->count(), 9);

    // A later view takes the place of its placeholder.
    auto* charts = new QWidget;
    // Replacing a placeholder keeps the tab's title and the tab count; after it, placeholder
    // returns nullptr for that tab.
    tabs()->setTabView(TFramePlayerDetails::BattingChart, charts);
    EXPECT_EQ(tabs()->view(TFramePlayerDetails::BattingChart), charts);
    EXPECT_EQ(tabs()->tabText(TFramePlayerDetails::BattingChart), QStringLiteral("Batting Chart"));
    EXPECT_EQ(tabs()->placeholder(TFramePlayerDetails::BattingChart), nullptr);
    EXPECT_EQ(tabs()->count(), 9);
}
} // namespace
