/*
 * Drives the "Player Dismissals" frame on a shown window built from the fixture's three matches.
 * Each test calls ShowPlayerDismissals for a player, then reads the batting and bowling StatsGrid
 * cells, each competition's DismissalPie slices, the filter panel's choosers and the tab widgets.
 * SetUp must have exposed the window before any geometry is read. Helpers turn pie slices into
 * label and value lists. clickSubTab makes a competition's page current and then clicks its inner
 * tab bar with the mouse, so tab syncing is reached through real clicks.
 */
#include "PlayerStatsFramesFixture.h"

#include "support/CutCells.h"
#include "views/common/ui/PlayerFilterPanel.h"
#include "views/playerstats/ui/DismissalPie.h"
#include "views/playerstats/ui/StatsGrid.h"
#include "views/playerstats/ui/TFramePlayerDismissal.h"

#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace {

// Row order shared by both tables. The same numbers index battingPie, bowlingPie and
// competitionTabs, while a competition's top-level tab sits one further on because tab 0 is
// "Data". Bat's numbers up to Hw index the bowling table too. From there the bowling table goes
// straight to other (8) and ducks (9).
enum Row { OD, FC, RV20, Friend, Cup, RV20Frd, FCFrd };
// Columns of the batting dismissal table.
enum Bat { Dis, Bwd, CFie, CWk, CBwl, St, Lbw, Hw, Ro, Oth, No, D };
// Columns of the bowling dismissal table that differ.
enum Bowl { BOth = 8, BD = 9 };

class TFramePlayerDismissalTest : public PlayerStatsFramesFixture {
protected:
    // Each test gets a fresh 1000 x 700 frame. The ASSERT ends the test before any check if the
    // window never gets exposed, since later checks read laid-out geometry such as visual rects
    // and scroll ranges.
    void SetUp() override {
        frame = std::make_unique<TFramePlayerDismissal>(db.lr);
        frame->resize(1000, 700);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    StatsGrid* batting() const { return frame->battingTable(); }
    StatsGrid* bowling() const { return frame->bowlingTable(); }
    QComboBox* chooser(PlayerFilterPanel::Chooser which) const {
        return frame->filterPanel()->chooser(which);
    }
    static QStringList labels(const DismissalPie* pie) {
        QStringList list;
        for (const QPieSlice* slice : pie->series()->slices())
            list << slice->label();
        return list;
    }
    static QStringList list(std::initializer_list<const char*> items) {
        QStringList result;
        for (const char* item : items)
            result << QString::fromUtf8(item);
        return result;
    }
    // Slice values come back as reals. The counts shown are whole, so the int cast keeps them
    // exact for comparison with a QList<int>.
    static QList<int> values(const DismissalPie* pie) {
        QList<int> list;
        for (const QPieSlice* slice : pie->series()->slices())
            list << int(slice->value());
        return list;
    }
    // competition + 1 skips the "Data" tab, so the competition's page is current before its inner
    // bar is clicked. The click lands at the centre of the wanted tab's rect, as a user's would,
    // instead of setting the index directly.
    void clickSubTab(int competition, int index) {
        QTabWidget* tabs = frame->tabs();
        tabs->setCurrentIndex(competition + 1);
        QTabBar* bar = frame->competitionTabs(competition)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    std::unique_ptr<TFramePlayerDismissal> frame;
};

// Batsman: in match 1, how-out 1 with fielder 30, the home keeper there, is a keeper catch. Match
// 2 gives one bowled and one how-out 11 on 0, counted as other and as a duck. Match 3 is not out.
// The bowler then sees the lines of matches 1 and 2 in his bowling table, where he has bowling
// lines. His batting table reads 0 because the second call replaces what the first showed.
TEST_F(TFramePlayerDismissalTest, TablesCountEveryWayOut) {
    frame->ShowPlayerDismissals(Batsman);
    // One day: caught by the home keeper for 45.
    EXPECT_EQ(batting()->text(OD, Dis), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(OD, CWk), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(OD, CFie), QStringLiteral("0"));
    // First class: bowled, and obstructing the field for 0 (other, and a duck).
    EXPECT_EQ(batting()->text(FC, Dis), QStringLiteral("2"));
    EXPECT_EQ(batting()->text(FC, Bwd), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(FC, Oth), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(FC, D), QStringLiteral("1"));
    // Twenty20: not out, no dismissal.
    EXPECT_EQ(batting()->text(RV20, Dis), QStringLiteral("0"));
    EXPECT_EQ(batting()->text(RV20, No), QStringLiteral("1"));

    frame->ShowPlayerDismissals(Bowler);
    EXPECT_EQ(bowling()->text(OD, CWk), QStringLiteral("1"));
    EXPECT_EQ(bowling()->text(FC, Dis), QStringLiteral("2"));
    EXPECT_EQ(bowling()->text(FC, BOth), QStringLiteral("1"));
    EXPECT_EQ(bowling()->text(FC, BD), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(FC, Dis), QStringLiteral("0"));

    EXPECT_EQ(batting()->model()->headerData(CFie, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Caught by fielder"));
    EXPECT_EQ(bowling()->model()->headerData(CFie, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Caught fielder"));
    EXPECT_EQ(bowling()->model()->headerData(FCFrd, Qt::Vertical, Qt::ToolTipRole).toString(),
              QStringLiteral("First Class Friendly Games"));
    EXPECT_EQ(bowling()->verticalHeaderItem(FCFrd)->text(), QStringLiteral("FC Frd"));
}

// Both tables show every competition, "FC Frd" last, and every figure whole, without a scroll
// bar of their own, in the player's tab on a 1366 x 768 screen.
TEST_F(TFramePlayerDismissalTest, EveryCompetitionRowShowsWithoutScrolling) {
    // 1300 x 380 is a short frame, so these checks prove that all seven rows are sized to fit
    // rather than scrolled. Events are processed before the scroll range and visual rects are
    // read.
    frame->resize(1300, 380);
    frame->ShowPlayerDismissals(Batsman);
    QApplication::processEvents();
    QApplication::processEvents();
    for (StatsGrid* table : {batting(), bowling()}) {
        const std::string name = table->objectName().toStdString();
        ASSERT_EQ(table->rowCount(), FCFrd + 1) << name;
        EXPECT_EQ(table->model()->headerData(FCFrd, Qt::Vertical).toString(),
                  QStringLiteral("FC Frd"))
            << name;
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << name;
        const QRect last = table->visualRect(table->model()->index(FCFrd, 0));
        EXPECT_TRUE(table->viewport()->rect().contains(last)) << name;
        EXPECT_EQ(cutCells(table), QStringList()) << name;
    }
}

TEST_F(TFramePlayerDismissalTest, PiesShowTheWaysOutAndHideWithoutDismissals) {
    // Batting pies have ten slices in a fixed order and bowling pies eight, with no run-out or
    // not-out slice. For the batsman, OD's 1 sits at index 2 (keeper catch) and FC's at 0 (bowled)
    // and 8 (other). RV20 holds only a not out, so its pie is hidden, as is the bowling pie of a
    // player who never bowled there.
    frame->ShowPlayerDismissals(Batsman);
    const DismissalPie* od = frame->battingPie(OD);
    EXPECT_EQ(labels(od),
              list({"Bowled", "Caught by fielder", "Caught by wicket keeper", "Caught and bowled",
                    "Stumped", "Leg before wicket", "Hit wicket", "Run Out", "Other dismissals",
                    "Not Out"}));
    EXPECT_EQ(values(od), (QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(od->isHidden());
    EXPECT_TRUE(frame->battingPie(RV20)->isHidden()); // not out only
    EXPECT_TRUE(frame->bowlingPie(OD)->isHidden());
    EXPECT_EQ(values(frame->battingPie(FC)), (QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    // Drawn in 3D while "GraphPLayerDismissals" is 0: shaded slices.
    EXPECT_TRUE(od->isThreeD());
    EXPECT_NE(od->series()->slices().at(2)->brush().gradient(), nullptr);

    // The setting is read when ShowPlayerDismissals runs, so changing it before the call draws
    // flat pies. Each slice position gets a plain brush of a fixed colour, and slice 0's label is
    // hidden, where 0 gave gradient shading.
    db.setSetting("GraphPLayerDismissals", 1);
    frame->ShowPlayerDismissals(Bowler);
    const DismissalPie* bowlingOd = frame->bowlingPie(OD);
    EXPECT_FALSE(bowlingOd->isHidden());
    EXPECT_FALSE(bowlingOd->isThreeD());
    EXPECT_EQ(labels(bowlingOd),
              list({"Bowled", "Caught by fielder", "Caught by wicket keeper", "Caught and bowled",
                    "Stumped", "Leg before wicket", "Hit wicket", "Other dismissals"}));
    const QList<QPieSlice*> slices = bowlingOd->series()->slices();
    EXPECT_EQ(slices.at(0)->brush().color(), QColor(255, 0, 0));
    EXPECT_EQ(slices.at(1)->brush().color(), QColor(0, 128, 0));
    EXPECT_EQ(slices.at(2)->brush().color(), QColor(255, 255, 0));
    EXPECT_EQ(slices.at(3)->brush().color(), QColor(0, 0, 255));
    EXPECT_EQ(slices.at(7)->brush().color(), QColor(0, 128, 128));
    EXPECT_FALSE(slices.at(0)->isLabelVisible());

    // No player: every pie empty and shown, the tables at zero.
    frame->ShowPlayerDismissals(0);
    // Unlike a player without dismissals, player 0 leaves every pie empty yet visible.
    for (int c = 0; c < TFramePlayerDismissal::Competitions; ++c) {
        EXPECT_TRUE(frame->battingPie(c)->series()->slices().isEmpty());
        EXPECT_FALSE(frame->bowlingPie(c)->isHidden());
    }
    EXPECT_EQ(bowling()->text(OD, Dis), QStringLiteral("0"));
}

TEST_F(TFramePlayerDismissalTest, ChooserChangesRecomputeOnceASecondLater) {
    // Unlike the stats frame, this panel lists only the positions the batsman used, in match order
    // 2, 5, 4, with no "1-3" or "4-7" groups. Two chooser changes leave one 1000 ms timer running
    // and the tables untouched. When it stops, Away and position 5 keep match 2 alone, so OD falls
    // to 0 and FC keeps both dismissals.
    frame->ShowPlayerDismissals(Batsman);
    EXPECT_EQ(texts(chooser(PlayerFilterPanel::BattingPosition)),
              (QStringList{QStringLiteral("All"), QStringLiteral("2"), QStringLiteral("5"),
                           QStringLiteral("4")}));
    choose(chooser(PlayerFilterPanel::Games), QStringLiteral("Away"));
    choose(chooser(PlayerFilterPanel::BattingPosition), QStringLiteral("5"));
    EXPECT_TRUE(frame->timer().isActive());
    EXPECT_EQ(frame->timer().interval(), 1000);
    EXPECT_EQ(batting()->text(OD, Dis), QStringLiteral("1")); // not yet
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->timer().isActive(); }, 3000));
    EXPECT_EQ(batting()->text(OD, Dis), QStringLiteral("0"));
    EXPECT_EQ(batting()->text(FC, Dis), QStringLiteral("2"));
    EXPECT_TRUE(frame->battingPie(OD)->isHidden());
}

TEST_F(TFramePlayerDismissalTest, BattingOrBowlingMovesTheFiveLeagueTabsTogether) {
    // Tab 0 is "Data" and the rest follow the Row order. Inner tab 1 picked in FC moves the five
    // league competitions together, while RV20Frd and FCFrd each keep their own index. FCFrd's
    // change leaves RV20Frd alone, and Cup's return to 0 leaves FCFrd at 1.
    const QStringList tabTexts = list({"Data", "OD", "FC", "RV20", "Frd", "Cup", "RV20Frd", "FCFrd"});
    ASSERT_EQ(frame->tabs()->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frame->tabs()->tabText(i), tabTexts.at(i));
    clickSubTab(FC, 1);
    for (int c : {OD, FC, RV20, Friend, Cup})
        EXPECT_EQ(frame->competitionTabs(c)->currentIndex(), 1) << c;
    EXPECT_EQ(frame->competitionTabs(RV20Frd)->currentIndex(), 0);
    EXPECT_EQ(frame->competitionTabs(FCFrd)->currentIndex(), 0);
    clickSubTab(FCFrd, 1);
    EXPECT_EQ(frame->competitionTabs(RV20Frd)->currentIndex(), 0);
    clickSubTab(Cup, 0);
    EXPECT_EQ(frame->competitionTabs(OD)->currentIndex(), 0);
    EXPECT_EQ(frame->competitionTabs(FCFrd)->currentIndex(), 1);
}

} // namespace
