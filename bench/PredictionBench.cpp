// One full recalculation of the "Training Prediction" tab and of the "Wages" page, on real
// frames (offscreen), against a database made by CreateDatabase with one player of ten seasons
// (160 weeks) of weekly rows.

#include "BenchDatabase.h"

#include "core/FixedClock.h"
#include "views/prediction/ui/TFrameTrainingPrediction.h"
#include "views/wages/ui/TFrameWages.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace {
constexpr int PlayerId = 1;

// One young player of ten seasons of weekly rows, the next season's start stored, and the
// clock in March of the current season.
class Club : public BenchDatabase {
public:
    Club() {
        lr.SaveSeasonStart(CurrentSeason + 1, true, QDateTime(QDate(2013, 5, 25), QTime(0, 0)));
        addPlayers({{.id = PlayerId,
                     .name = QStringLiteral("Bench Player"),
                     .age = 21,
                     .wages = 3500,
                     .start = {.stamina = 10, .batting = 25, .bowling = 20},
                     .noteAndMarker = false}},
                   {.first = QDate(2008, 6, 7)});
    }

    FixedClock clock{QDateTime(QDate(2013, 3, 9), QTime(12, 0))};
};

Club& club() {
    static Club instance;
    return instance;
}

// The selected player handed over once; each run predicts again from the same choices.
void BM_TrainingPredictionPredict(benchmark::State& state) {
    Club& c = club();
    TFrameTrainingPrediction frame(c.lr, c.settings, c.clock);
    frame.show();
    frame.setPlayerId(PlayerId);
    frame.findChild<QSpinBox*>(QStringLiteral("SpinEditWeeks"))->setValue(60);
    for (auto _ : state)
        frame.Predict();
}
BENCHMARK(BM_TrainingPredictionPredict)->Unit(benchmark::kMicrosecond);

// The hand-over of the selected player: his row, the replay of his 160 weeks, the weeks left,
// and the prediction.
void BM_TrainingPredictionHandOver(benchmark::State& state) {
    Club& c = club();
    TFrameTrainingPrediction frame(c.lr, c.settings, c.clock);
    frame.show();
    for (auto _ : state)
        frame.setPlayerId(PlayerId);
}
BENCHMARK(BM_TrainingPredictionHandOver)->Unit(benchmark::kMicrosecond);

// Wages page with sub-level estimates: a salary of `range(0)` for a player at level 10.
// 999,999,999 is out of reach, so each of the 21 searches runs to the top of its level.
void BM_WagesRecalculate(benchmark::State& state) {
    Club& c = club();
    TFrameWages frame(c.lr, c.settings, c.prompts(), c.clock);
    frame.setUp();
    frame.show();
    for (QComboBox* level : frame.findChildren<QComboBox*>()) {
        if (level->objectName().startsWith(QStringLiteral("ComboBoxLevel")))
            level->setCurrentIndex(9);
    }
    frame.findChild<QSpinBox*>(QStringLiteral("SpinEditSalary"))->setValue(int(state.range(0)));
    frame.findChild<QComboBox*>(QStringLiteral("ComboBoxBattingNets"))->setCurrentIndex(2);
    frame.findChild<QComboBox*>(QStringLiteral("ComboBoxBasis"))->setCurrentIndex(3);
    frame.findChild<QSpinBox*>(QStringLiteral("SpinEditWeeks"))->setValue(60);
    for (auto _ : state)
        frame.Recalculate();
}
BENCHMARK(BM_WagesRecalculate)->Arg(0)->Arg(30000)->Arg(999999999)->Unit(benchmark::kMicrosecond);

// The same with the repaint the event loop does after a recalculation.
void BM_WagesRecalculateAndPaint(benchmark::State& state) {
    Club& c = club();
    TFrameWages frame(c.lr, c.settings, c.prompts(), c.clock);
    frame.setUp();
    frame.resize(1100, 700);
    frame.show();
    frame.findChild<QSpinBox*>(QStringLiteral("SpinEditSalary"))->setValue(999999999);
    QApplication::processEvents();
    for (auto _ : state) {
        frame.Recalculate();
        frame.repaint();
    }
}
BENCHMARK(BM_WagesRecalculateAndPaint)->Unit(benchmark::kMicrosecond);

void BM_TrainingPredictionPredictAndPaint(benchmark::State& state) {
    Club& c = club();
    TFrameTrainingPrediction frame(c.lr, c.settings, c.clock);
    frame.resize(900, 600);
    frame.show();
    frame.setPlayerId(PlayerId);
    QApplication::processEvents();
    for (auto _ : state) {
        frame.Predict();
        frame.repaint();
    }
}
BENCHMARK(BM_TrainingPredictionPredictAndPaint)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
