/*
 * Drives the "Records" frame through its widgets over a small model of the club's database. The
 * fixture stores teams, players and two matches, builds and shows the frame, then calls
 * ShowRecords, so each test starts from records already computed. Tests read labels and chooser
 * entries by object name. Filter changes and settings reloads go through the frame's timer and are
 * awaited through its recalculated signal. An import of matches reloads without waiting, and a
 * failed read is staged by renaming a table away and back.
 */
#include "views/records/ui/TFrameRecords.h"

#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/common/ui/ReadProblemLine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The "Records" page driven as a user would: choosers, the "All Players :" tick and the
// half-second refresh, and its reloads after imports and settings.
namespace {

constexpr int Team = MatchRows::Team;
constexpr int Rovers = 900;

class TFrameRecordsTest : public ::testing::Test {
protected:
    // The rows must be stored before the frame is built, because the ShowRecords call at the end
    // computes the first view from them.
    void SetUp() override {
        db.setSetting("TeamNumber", Team);
        TeamRecord rovers;
        rovers.id = Rovers;
        rovers.name = QStringLiteral("Rovers");
        ASSERT_EQ(db.lr.InsertTeam(rovers), 0);
        db.addPlayer({.id = 1, .name = QStringLiteral("Adam Ash"), .teamId = Team});
        db.addPlayer({.id = 2, .name = QStringLiteral("Ben Birch"), .teamId = Team});
        // A past player of the club.
        db.addPlayer({.id = 3, .name = QStringLiteral("Carl Cole"), .teamId = 0});
        // Carl Cole has no team, so he joins the record player list only with the "All Players :"
        // tick: two players without it, three with it.
        db.exec(QStringLiteral("update LRPlayers set PLY_TimeID = 4711 where PLY_ID = 3"));
        // A one-day match (250-6) and a first-class match (180-10 batting first).
        rows.match({.id = 1, .type = 3, .home = Team, .away = Rovers, .winner = Team});
        rows.innings({.match = 1, .innings = 1, .team = Team, .runs = 250, .wickets = 6});
        rows.match({.id = 2, .type = 4, .home = Team, .away = Rovers});
        rows.innings({.match = 2, .innings = 1, .team = Team, .runs = 180, .wickets = 10});
        rows.bat({.match = 1, .player = 1, .runs = 40, .balls = 50, .position = 1});
        rows.bat({.match = 1, .player = 2, .runs = 30, .balls = 30, .position = 2});
        // Cole's 120 is in the first-class match only, so it is his one century and shows only
        // once he is in the list.
        rows.bat({.match = 2, .player = 3, .runs = 120, .balls = 150, .position = 1});

        frame = std::make_unique<TFrameRecords>(db.lr);
        frame->resize(1200, 600);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        // Without this first computation every label would still be empty when the tests read it.
        frame->ShowRecords();
    }

    template <typename W> W* find(const char* name) {
        W* widget = frame->findChild<W*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A missing label gives an empty text, so a wrong name fails the expectation in find and the
    // comparison instead of crashing.
    QString label(const char* name) {
        auto* l = find<QLabel>(name);
        return l ? l->text() : QString();
    }
    // Moving with the keys changes the box as a user would, so the frame's change handling runs.
    // The assertion stops the test if the box has too few entries.
    void choose(const char* chooser, int index) {
        auto* combo = find<QComboBox>(chooser);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }
    // A missing box gives an empty list, since find only records the failure.
    QStringList items(const char* chooser) {
        QStringList texts;
        auto* combo = find<QComboBox>(chooser);
        for (int i = 0; combo && i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
    std::unique_ptr<TFrameRecords> frame;
};

} // namespace

TEST_F(TFrameRecordsTest, ShowsEveryTabUnderTheFirstEntries) {
    EXPECT_EQ(items("ComboBoxGameType"),
              QStringList({QStringLiteral("All"), QStringLiteral("One Day"),
                           QStringLiteral("First Class"), QStringLiteral("RV20"),
                           QStringLiteral("Friendly"), QStringLiteral("Cup"),
                           QStringLiteral("RV20 Friendly"), QStringLiteral("FC Friendly")}));
    EXPECT_EQ(items("ComboBoxGames"),
              QStringList({QStringLiteral("All"), QStringLiteral("Home"), QStringLiteral("Away")}));
    EXPECT_EQ(items("ComboBoxWeather").size(), 6);
    EXPECT_EQ(items("ComboBoxTeamOrders").size(), 4);
    EXPECT_EQ(items("ComboBoxSeason").mid(0, 2),
              QStringList({QStringLiteral("All"), QStringLiteral("Current")}));
    auto* all = find<QCheckBox>("CheckBoxAllPlayers");
    EXPECT_EQ(all->text(), QStringLiteral("All Players :"));
    EXPECT_EQ(all->toolTip(), QStringLiteral("Show Stats for all Players (both current and past)"));
    EXPECT_FALSE(all->isChecked());

    QTabWidget* tabs = frame->tabs();
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Partnerships"));
    EXPECT_EQ(label("LabelTeamHighestScoreBatting1st"), QStringLiteral("250-6 v Rovers"));
    EXPECT_EQ(label("LabelTeamLowestScoreBatting1st"), QStringLiteral("180-10 v Rovers"));
    EXPECT_EQ(label("LabelTeamBunny"), QStringLiteral("Rovers (1)"));
    EXPECT_EQ(label("LabelBattingMostRuns"), QStringLiteral("Adam Ash 40 (ave : 40.0)"));
    EXPECT_EQ(label("LabelBattingTop10Innings1"), QStringLiteral("Adam Ash 40 (50)  (ave : 40.0)"));
    // Birch bowled in no match, so his line has no bowling average. The third line stays empty
    // because Cole is not listed without the tick.
    EXPECT_EQ(label("LabelMiscTop10Appearances2"), QStringLiteral("Ben Birch 1 (bat ave : 30.0)"));
    EXPECT_EQ(label("LabelMiscTop10Appearances3"), QString());
    EXPECT_EQ(find<QGroupBox>("GroupBoxMiscTop10Appearances")->title(),
              QStringLiteral("Top 10 Appearances"));
}

// Two changes in quick succession: the test expects one computation after the last of them.
TEST_F(TFrameRecordsTest, QuickFilterChangesGiveOneComputationHalfASecondLater) {
    QSignalSpy computed(frame.get(), &TFrameRecords::recalculated);
    choose("ComboBoxGameType", 1);
    choose("ComboBoxGameType", 2); // First Class
    EXPECT_TRUE(frame->timer().isActive());
    EXPECT_EQ(frame->timer().interval(), 500);
    EXPECT_EQ(computed.count(), 0);
    // Until the 500 ms pass, the labels still show the figures for every game type.
    EXPECT_EQ(label("LabelTeamHighestScoreBatting1st"), QStringLiteral("250-6 v Rovers"));
    ASSERT_TRUE(computed.wait(3000));
    EXPECT_EQ(computed.count(), 1);
    // The third entry, "First Class", filters on game type 4, the type of match 2.
    EXPECT_EQ(frame->filter().gameType, 4);
    EXPECT_EQ(label("LabelTeamHighestScoreBatting1st"), QStringLiteral("180-10 v Rovers"));
    // Nobody of the squad batted in the first-class match.
    EXPECT_EQ(label("LabelBattingMostRuns"), QString());

    // The past player joins the list with the tick.
    QTest::mouseClick(find<QCheckBox>("CheckBoxAllPlayers"), Qt::LeftButton,
                      Qt::KeyboardModifiers(), QPoint(4, 4));
    // The record player list follows the tick at once, while the records wait for the timer.
    EXPECT_EQ(frame->recordPlayers().size(), 3u);
    EXPECT_TRUE(frame->timer().isActive());
    ASSERT_TRUE(computed.wait(3000));
    EXPECT_EQ(label("LabelBattingMostRuns"), QStringLiteral("Carl Cole 120 (ave : 120.0)"));
    EXPECT_EQ(label("LabelBattingMostCenturies"), QStringLiteral("Carl Cole 1"));

    // ShowRecords puts every chooser back on "All" and keeps the tick.
    frame->ShowRecords();
    EXPECT_EQ(find<QComboBox>("ComboBoxGameType")->currentIndex(), 0);
    // Cole's 120 is the most runs over every game type as well, so the label keeps the same text
    // after the reset.
    EXPECT_EQ(label("LabelBattingMostRuns"), QStringLiteral("Carl Cole 120 (ave : 120.0)"));
}

TEST_F(TFrameRecordsTest, RecordsSettingsRefreshThroughTheTimer) {
    // Settings changes that flag nothing start no recalculation.
    frame->reloadAfterSettings({});
    EXPECT_FALSE(frame->timer().isActive());

    // A player needs more innings than this setting to hold "Most Runs"; each player here batted
    // once, so the line empties.
    db.setSetting("RecordsNumInnings", 1);
    MainWindowPage::SettingsChanges changes;
    changes.recordsSizesChanged = true;
    QSignalSpy computed(frame.get(), &TFrameRecords::recalculated);
    frame->reloadAfterSettings(changes);
    EXPECT_TRUE(frame->timer().isActive());
    ASSERT_TRUE(computed.wait(3000));
    // One innings each is not more than 1.
    EXPECT_EQ(label("LabelBattingMostRuns"), QString());
}

TEST_F(TFrameRecordsTest, AScorecardImportShowsItsRecordsAtOnce) {
    rows.match({.id = 3, .type = 3, .home = Rovers, .away = Team});
    rows.innings({.match = 3, .innings = 1, .team = Team, .runs = 301, .wickets = 3});
    MainWindowPage::ImportedKinds imported{};
    imported[ikPavilion] = true;
    // An import that brings no matches leaves the records as they were, so the new 301-3 does not
    // show yet.
    frame->reloadAfterImport(imported);
    EXPECT_EQ(label("LabelTeamHighestScoreBatting1st"), QStringLiteral("250-6 v Rovers"));
    imported[ikMatch] = true;
    // With matches imported, the records are read again at once, without the timer.
    frame->reloadAfterImport(imported);
    EXPECT_EQ(label("LabelTeamHighestScoreBatting1st"), QStringLiteral("301-3 v Rovers"));
}

// A reload that cannot read the database keeps the records shown and says why above them; the
// next reload that can read them shows them and takes the line away.
TEST_F(TFrameRecordsTest, AFailedReloadKeepsTheRecordsAndSaysWhy) {
    struct Case {
        const char* table; // made unreadable for the reload
        bool showRecords;  // the full reload rather than the one after an import
    };
    // Each case breaks a different read: team records, the record player list, and player records.
    // The player records are reached through ShowRecords.
    const Case cases[] = {
        {"LRMatchInnings", false}, // the team records
        {"LRPlayers", false},      // the record player list
        {"LRMatchBat", true},      // the player records
    };
    MainWindowPage::ImportedKinds imported{};
    imported[ikMatch] = true;
    ReadProblemLine* problem = frame->problemLine();
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->isHidden());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QLatin1String(c.table);
        // Renaming the table makes every query on it fail. The problem line is expected to name
        // the table.
        db.exec(QStringLiteral("alter table %1 rename to Unreadable").arg(table));
        if (c.showRecords)
            frame->ShowRecords();
        else
            frame->reloadAfterImport(imported);
        // The figures of the last good read stay on screen, including the two-player list.
        EXPECT_EQ(label("LabelTeamHighestScoreBatting1st"), QStringLiteral("250-6 v Rovers"));
        EXPECT_EQ(label("LabelBattingMostRuns"), QStringLiteral("Adam Ash 40 (ave : 40.0)"));
        EXPECT_EQ(frame->recordPlayers().size(), 2u);
        EXPECT_FALSE(problem->isHidden());
        EXPECT_TRUE(
            problem->text().startsWith(QStringLiteral("The records could not be read again (")))
            << problem->text().toStdString();
        EXPECT_TRUE(problem->text().contains(table, Qt::CaseInsensitive))
            << problem->text().toStdString();

        // With the table back under its name, the next reload succeeds, hides the line and leaves
        // the next case a readable database.
        db.exec(QStringLiteral("alter table Unreadable rename to %1").arg(table));
        frame->reloadAfterImport(imported);
        EXPECT_TRUE(problem->isHidden());
        EXPECT_EQ(label("LabelBattingMostRuns"), QStringLiteral("Adam Ash 40 (ave : 40.0)"));
    }
}
