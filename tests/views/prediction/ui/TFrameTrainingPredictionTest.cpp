#include "core/FixedClock.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/prediction/ui/TFrameTrainingPrediction.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
const QString Pound = QString(QChar(0x00A3));

// Player 7: 20 years old, paid 50,000 a week. Batting 10 after one week in one net (14.9 weeks
// a level at 20) and one in two nets (11.2): 10.1564. Concentration 8 after kind 9 (13.4) twice:
// 8.1493. The newest week had two batting nets. Ten whole weeks to the next season.
class TFrameTrainingPredictionTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.addPlayer({.id = 7, .age = 20, .wages = 50000});
        db.addWeek(7, {.date = QDate(2013, 2, 23), .netsBat = 1});
        db.addWeek(7, {.date = QDate(2013, 3, 2), .netsBat = 2});
        ASSERT_EQ(db.lr.SaveSeasonStart(41, true, QDateTime(QDate(2013, 5, 25), QTime(0, 0))), 0);
        frame = std::make_unique<TFrameTrainingPrediction>(db.lr, db.settings, clock);
        frame->resize(900, 600);
        frame->show();
        QApplication::setActiveWindow(frame.get());
    }

    template <typename W> W* find(const QString& name) {
        W* widget = frame->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QString label(const char* name) { return find<QLabel>(QLatin1String(name))->text(); }
    QString cell(int row, int column) {
        return find<QTableWidget>(QStringLiteral("StringGridSeasons"))->item(row, column)->text();
    }
    // Picks an item the way a user does: focus the box and step with the arrow keys.
    void choose(const char* name, int index) {
        auto* combo = find<QComboBox>(QLatin1String(name));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }

    ModelDatabase db;
    FixedClock clock{QDateTime(QDate(2013, 3, 9), QTime(12, 0))};
    std::unique_ptr<TFrameTrainingPrediction> frame;
};
} // namespace

TEST_F(TFrameTrainingPredictionTest, SelectedPlayerFillsThePrediction) {
    QSignalSpy predicted(frame.get(), &TFrameTrainingPrediction::predicted);
    frame->setPlayerId(7);
    // The hand-over predicts at once, without waiting for the timer.
    EXPECT_EQ(predicted.count(), 1);
    EXPECT_FALSE(frame->timer().isActive());

    EXPECT_EQ(label("LabelWeeksLeft"), QStringLiteral("10"));
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEditWeeks"))->value(), 10);
    EXPECT_EQ(find<QComboBox>(QStringLiteral("ComboBoxBattingNets"))->currentText(),
              QStringLiteral("2 Nets"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("ComboBoxStaminaNets"))->currentIndex(), 0);

    EXPECT_EQ(label("LabelCurrentBatting"), QStringLiteral("10.16 superb"));
    EXPECT_EQ(label("LabelCurrentConcentration"), QStringLiteral("8.15 proficient"));
    EXPECT_EQ(label("LabelCurrentStamina"), QStringLiteral("9.00 strong"));
    // Ten weeks in two nets: + 10 / 11.2 batting (11.049), + 10 / 13.4 concentration (8.895).
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("11.04 quality"));
    EXPECT_EQ(label("LabelEstimatedConcentration"), QStringLiteral("8.89 proficient"));
    EXPECT_EQ(label("LabelEstimatedBowling"), QStringLiteral("6.00 competent"));

    // Grid rows: Stamina, Batting, ...; columns: Skills, This Season, 2nd Season, ...
    EXPECT_EQ(cell(1, 0), QStringLiteral("Batting"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("11.04 quality"));
    // A season older: 16 / 12.5 (two nets at 21) more, 12.329.
    EXPECT_EQ(cell(1, 2), QStringLiteral("12.32 remarkable"));
    // The skills earn less than he is paid: every wage shows his wages.
    EXPECT_EQ(cell(7, 0), QStringLiteral("Estimated Wage"));
    EXPECT_EQ(cell(7, 5), Pound + QStringLiteral(" 50,000"));
    EXPECT_EQ(label("LabelEstimatedWage"), Pound + QStringLiteral(" 50,000"));
}

TEST_F(TFrameTrainingPredictionTest, NoPlayerShowsNoFiguresOfTheOneBefore) {
    frame->setPlayerId(7);
    QSignalSpy predicted(frame.get(), &TFrameTrainingPrediction::predicted);
    frame->setPlayerId(0);
    EXPECT_EQ(predicted.count(), 0);
    EXPECT_EQ(label("LabelCurrentBatting"), QStringLiteral("0.00 useless"));
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("0.00 useless"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("0.00 useless"));
    EXPECT_EQ(label("LabelWeeksLeft"), QStringLiteral("0"));
    // A choice changed without a player predicts nothing when the delay ends.
    choose("ComboBoxBattingNets", 3);
    ASSERT_TRUE(frame->timer().isActive());
    EXPECT_FALSE(predicted.wait(TFrameTrainingPrediction::RecalculationDelayMs + 500));
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("0.00 useless"));
}

TEST_F(TFrameTrainingPredictionTest, ChangingAChoiceRecalculatesOneSecondAfterTheLastChange) {
    frame->setPlayerId(7);
    QSignalSpy predicted(frame.get(), &TFrameTrainingPrediction::predicted);
    // Two quick changes: one net of batting, then no training weeks this season but 26 weeks.
    choose("ComboBoxBattingNets", 1);
    auto* weeks = find<QSpinBox>(QStringLiteral("SpinEditWeeks"));
    weeks->setFocus();
    QTest::keyClick(weeks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(weeks, QStringLiteral("26"));
    EXPECT_EQ(weeks->value(), 26);
    // Nothing moves until the delay has passed.
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("11.04 quality"));
    ASSERT_TRUE(predicted.wait(TFrameTrainingPrediction::RecalculationDelayMs + 2000));
    // 10 weeks of one net at 20 (14.9), 16 at 21 (16.2): 10.1564 + 0.6711 + 0.9877 = 11.815.
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("11.81 quality"));
    // The run of changes led to one prediction.
    QTest::qWait(300);
    EXPECT_EQ(predicted.count(), 1);

    // "Clear" puts back the starting choices and predicts again after the delay.
    QTest::mouseClick(find<QPushButton>(QStringLiteral("ButtonClear")), Qt::LeftButton);
    EXPECT_EQ(weeks->value(), 10);
    EXPECT_EQ(find<QComboBox>(QStringLiteral("ComboBoxBattingNets"))->currentIndex(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(label("LabelEstimatedBatting"), QStringLiteral("11.04 quality"),
                              3000);
}

TEST_F(TFrameTrainingPredictionTest, NoTrainingWeeksLeaveTheCurrentLevels) {
    frame->setPlayerId(7);
    auto* weeks = find<QSpinBox>(QStringLiteral("SpinEditWeeks"));
    weeks->setFocus();
    QTest::keyClick(weeks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(weeks, QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(label("LabelEstimatedBatting"), QStringLiteral("10.15 superb"), 3000);
    EXPECT_EQ(label("LabelCurrentBatting"), QStringLiteral("10.16 superb"));
    // The grid still runs the whole seasons.
    EXPECT_EQ(cell(1, 1), QStringLiteral("11.04 quality"));
}

TEST_F(TFrameTrainingPredictionTest, LoadHandsOverTheLastPlayerAgain) {
    frame->setPlayerId(7);
    ASSERT_EQ(db.lr.SaveSeasonStart(41, true, QDateTime(QDate(2013, 4, 6), QTime(0, 0))), 0);
    frame->load();
    EXPECT_EQ(frame->playerId(), 7);
    EXPECT_EQ(label("LabelWeeksLeft"), QStringLiteral("3"));
    // Three weeks of two nets: 10.1564 + 3 / 11.2 = 10.424.
    EXPECT_EQ(label("LabelEstimatedBatting"), QStringLiteral("10.42 superb"));
}
