/*
 * Drives the "Match Stats" frame on a shown window over the fixture's matches. It reads cell text,
 * header hints and chooser entries of the batting-and-fielding and bowling StatsGrid tables. Each
 * test starts from a fresh 1000 x 700 frame exposed in SetUp and picks a player with
 * ShowPlayerStats. Chooser picks go through the keyboard and apply at once, and the reset button
 * is clicked with the mouse. Expected averages, strike rates and best figures are worked out from
 * the fixture's rows.
 */
#include "PlayerStatsFramesFixture.h"

#include "support/CutCells.h"

#include "views/common/ui/PlayerFilterPanel.h"
#include "views/playerstats/ui/StatsGrid.h"
#include "views/playerstats/ui/TFramePlayerStats.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QPushButton>

#include <memory>

namespace {

// Rows of both tables.
enum Row { OD, FC, RV20, Friend, Cup, RV20Frd, FCFrd };
// Columns of the batting and fielding table.
enum Bat { M, I, NO, Runs, HS, Ave, SR, Hundreds, Fifties, Ct, St, Fours, Sixes };
// Columns of the bowling table.
enum Bowl { BM, O, Mdns, BRuns, W, BAve, BSR, Econ, BBI, BBM, Five, Ten };

class TFramePlayerStatsTest : public PlayerStatsFramesFixture {
protected:
    // The ASSERT ends the test early if the window is never exposed, because the scroll-range and
    // cut-cell checks need the laid-out frame.
    void SetUp() override {
        frame = std::make_unique<TFramePlayerStats>(db.lr);
        frame->resize(1000, 700);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    StatsGrid* batting() const { return frame->battingTable(); }
    StatsGrid* bowling() const { return frame->bowlingTable(); }
    QComboBox* chooser(PlayerFilterPanel::Chooser which) const {
        return frame->filterPanel()->chooser(which);
    }

    std::unique_ptr<TFramePlayerStats> frame;
};

TEST_F(TFramePlayerStatsTest, NoPlayerShowsLabelsAndZeros) {
    // With player 0, the real columns O, BAve, BSR and Econ read "0.0" and every other cell "0".
    // That includes batting Ave and SR, which for a player's empty row read "0.0". Batting row
    // labels have no spaces, while the bowling ones write "RV20 Frd" and "FC Frd". The choosers
    // hold only the fixed entries, including the batting-position groups.
    frame->ShowPlayerStats(0);
    ASSERT_EQ(batting()->rowCount(), 7);
    ASSERT_EQ(batting()->columnCount(), 13);
    ASSERT_EQ(bowling()->columnCount(), 12);
    const char* const labels[] = {"OD", "FC", "RV20", "Friend", "Cup", "RV20Frd", "FCFrd"};
    const char* const bowlingLabels[] = {"OD", "FC", "RV20", "Friend", "Cup", "RV20 Frd",
                                         "FC Frd"};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(batting()->verticalHeaderItem(r)->text(), QLatin1String(labels[r]));
        EXPECT_EQ(bowling()->verticalHeaderItem(r)->text(), QLatin1String(bowlingLabels[r]));
        for (int c = 0; c < 13; ++c)
            EXPECT_EQ(batting()->text(r, c), QStringLiteral("0"));
        for (int c = 0; c < 12; ++c) {
            const bool real = c == O || c == BAve || c == BSR || c == Econ;
            EXPECT_EQ(bowling()->text(r, c), real ? QStringLiteral("0.0") : QStringLiteral("0"));
        }
    }
    EXPECT_EQ(texts(chooser(PlayerFilterPanel::Weather)), QStringList{QStringLiteral("All")});
    EXPECT_EQ(texts(chooser(PlayerFilterPanel::BattingPosition)),
              (QStringList{QStringLiteral("All"), QStringLiteral("1-3"), QStringLiteral("4-7")}));
    EXPECT_EQ(texts(chooser(PlayerFilterPanel::Games)),
              (QStringList{QStringLiteral("All"), QStringLiteral("Home"), QStringLiteral("Away")}));
}

TEST_F(TFramePlayerStatsTest, BattingAndBowlingPerCompetition) {
    // OD: 45 runs off 50 balls, out once, gives 45 / 1 = 45.0 and 45 * 100 / 50 = 90.0. FC: 120 +
    // 0 over two dismissals (bowled, and how-out 11 counts as out) gives 60.0. RV20: 60 not out
    // counts as a fifty but leaves no dismissal, so Ave is 0.0, as in the Cup row where he never
    // played.
    frame->ShowPlayerStats(Batsman);
    EXPECT_EQ(batting()->text(OD, Runs), QStringLiteral("45"));
    EXPECT_EQ(batting()->text(OD, Ave), QStringLiteral("45.0"));
    EXPECT_EQ(batting()->text(OD, SR), QStringLiteral("90.0"));
    EXPECT_EQ(batting()->text(OD, Fours), QStringLiteral("5"));
    // First class: one match, two innings, a hundred and a duck.
    EXPECT_EQ(batting()->text(FC, M), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(FC, I), QStringLiteral("2"));
    EXPECT_EQ(batting()->text(FC, HS), QStringLiteral("120"));
    EXPECT_EQ(batting()->text(FC, Hundreds), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(FC, Fifties), QStringLiteral("0"));
    EXPECT_EQ(batting()->text(FC, Ave), QStringLiteral("60.0"));
    EXPECT_EQ(batting()->text(FC, Sixes), QStringLiteral("2"));
    // Not out in the only innings: no average.
    EXPECT_EQ(batting()->text(RV20, NO), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(RV20, Ave), QStringLiteral("0.0"));
    EXPECT_EQ(batting()->text(RV20, Fifties), QStringLiteral("1"));
    EXPECT_EQ(batting()->text(Cup, Ave), QStringLiteral("0.0"));
    // The batsman never bowled: empty best figures.
    EXPECT_EQ(bowling()->text(OD, BM), QStringLiteral("0"));
    EXPECT_EQ(bowling()->text(OD, BBI), QString());

    // FC bowling is 214 balls, 110 runs and 11 wickets. That gives BAve 110 / 11 = 10.0, BSR 214 /
    // 11 = 19.45 shown as 19.5, and Econ 110 / (214 / 6) = 3.08 shown as 3.1. Best innings is 6-40
    // and best match 6 + 5 wickets for 40 + 70 runs, with two fivefers and one tenfer. OD's single
    // 2-30 line is both best innings and best match. RV20 has no line, so its best figures stay
    // empty.
    frame->ShowPlayerStats(Bowler);
    EXPECT_EQ(bowling()->text(FC, BM), QStringLiteral("1"));
    EXPECT_EQ(bowling()->text(FC, O), QStringLiteral("35")); // 15.4 and 20 overs: 214 balls
    EXPECT_EQ(bowling()->text(FC, W), QStringLiteral("11"));
    EXPECT_EQ(bowling()->text(FC, BAve), QStringLiteral("10.0"));
    EXPECT_EQ(bowling()->text(FC, BSR), QStringLiteral("19.5"));
    EXPECT_EQ(bowling()->text(FC, Econ), QStringLiteral("3.1"));
    EXPECT_EQ(bowling()->text(FC, BBI), QStringLiteral("6-40"));
    EXPECT_EQ(bowling()->text(FC, BBM), QStringLiteral("11-110"));
    EXPECT_EQ(bowling()->text(FC, Five), QStringLiteral("2"));
    EXPECT_EQ(bowling()->text(FC, Ten), QStringLiteral("1"));
    EXPECT_EQ(bowling()->text(OD, BBI), QStringLiteral("2-30"));
    EXPECT_EQ(bowling()->text(OD, BBM), QStringLiteral("2-30"));
    EXPECT_EQ(bowling()->text(OD, O), QStringLiteral("10"));
    EXPECT_EQ(bowling()->text(RV20, BBI), QString());
    // His catches: none; the keeper's catch is his.
    frame->ShowPlayerStats(Keeper);
    EXPECT_EQ(batting()->text(OD, Ct), QStringLiteral("1"));
}

TEST_F(TFramePlayerStatsTest, ChoosersNarrowAtOnceAndResetWidensAgain) {
    // The batting-position chooser lists the groups first, then each position the batsman used, in
    // match order (2, 5, 4). The weather chooser also lists its entries in match order, match 1's
    // before match 3's.
    frame->ShowPlayerStats(Batsman);
    EXPECT_EQ(texts(chooser(PlayerFilterPanel::BattingPosition)),
              (QStringList{QStringLiteral("All"), QStringLiteral("1-3"), QStringLiteral("4-7"),
                           QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("4")}));
    EXPECT_EQ(texts(chooser(PlayerFilterPanel::Weather)),
              (QStringList{QStringLiteral("All"), QStringLiteral("sunny"),
                           QStringLiteral("partially cloud")}));

    // Unlike the dismissals frame, a pick here applies at once. "4-7" keeps positions 5 and 4 and
    // drops match 1's 2, so OD falls to 0. Adding Away then drops the home match 3 as well,
    // leaving only FC's 120.
    choose(chooser(PlayerFilterPanel::BattingPosition), QStringLiteral("4-7"));
    EXPECT_EQ(batting()->text(OD, Runs), QStringLiteral("0"));
    EXPECT_EQ(batting()->text(FC, Runs), QStringLiteral("120"));
    EXPECT_EQ(batting()->text(RV20, Runs), QStringLiteral("60"));

    choose(chooser(PlayerFilterPanel::Games), QStringLiteral("Away"));
    EXPECT_EQ(batting()->text(RV20, Runs), QStringLiteral("0"));
    EXPECT_EQ(batting()->text(FC, Runs), QStringLiteral("120"));

    // Reset brings every chooser back to "All". Games shows it directly, and OD back at 45 shows
    // that the position filter went as well.
    QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("ButtonReset")),
                      Qt::LeftButton);
    EXPECT_EQ(chooser(PlayerFilterPanel::Games)->currentText(), QStringLiteral("All"));
    EXPECT_EQ(batting()->text(OD, Runs), QStringLiteral("45"));
    EXPECT_EQ(batting()->text(RV20, Runs), QStringLiteral("60"));

    // A new player brings every chooser back to "All".
    choose(chooser(PlayerFilterPanel::Weather), QStringLiteral("sunny"));
    EXPECT_EQ(batting()->text(FC, Runs), QStringLiteral("0"));
    // Showing the same player again still resets the choosers, so the weather filter that hid FC's
    // 120 is gone.
    frame->ShowPlayerStats(Batsman);
    EXPECT_EQ(chooser(PlayerFilterPanel::Weather)->currentIndex(), 0);
    EXPECT_EQ(batting()->text(FC, Runs), QStringLiteral("120"));
}

TEST_F(TFramePlayerStatsTest, HintsNameColumnsAndRows) {
    // Hints live in the model's header data under ToolTipRole for both orientations, while figure
    // cells carry no tool tip.
    frame->ShowPlayerStats(Batsman);
    auto hint = [](const StatsGrid* grid, Qt::Orientation orientation, int section) {
        return grid->model()->headerData(section, orientation, Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(hint(batting(), Qt::Horizontal, SR),
              QStringLiteral("Stike Rate - Number of Runs Scored per 100 Balls"));
    EXPECT_EQ(hint(batting(), Qt::Horizontal, St), QStringLiteral("Number of Stumping made"));
    EXPECT_EQ(hint(bowling(), Qt::Horizontal, Econ),
              QStringLiteral("Economy - Numbers of Average Runs scored per Over"));
    EXPECT_EQ(hint(bowling(), Qt::Horizontal, Ten),
              QStringLiteral("Tenfers - Number of times a bowler has taken 10 wickets or more "
                             "in a Match"));
    EXPECT_EQ(hint(batting(), Qt::Vertical, RV20), QStringLiteral("Ravelin Twenty20 Games"));
    EXPECT_EQ(hint(bowling(), Qt::Vertical, Friend), QStringLiteral("Friendly Games"));
    // Cells of figures have no hint.
    EXPECT_TRUE(batting()->item(OD, Runs)->toolTip().isEmpty());
    // Every figure and every competition shows whole, without a scroll bar in the table.
    for (StatsGrid* table : {batting(), bowling()}) {
        EXPECT_EQ(cutCells(table), QStringList()) << table->objectName().toStdString();
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << table->objectName().toStdString();
    }
}

} // namespace
