// One full recalculation of the "Training Prediction" tab and of the "Wages" page, on real
// frames (offscreen), against a database made by CreateDatabase with one player of ten seasons
// (160 weeks) of weekly rows.

#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/TLRDB.h"
#include "views/ui/TFrameTrainingPrediction.h"
#include "views/ui/TFrameWages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int PlayerId = 1;
constexpr int Weeks = 160;
constexpr int CurrentSeason = 40;

class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

class Club {
    QTemporaryDir m_dir;
    DbConnection m_connection;
    SilentPrompts m_prompts;

public:
    Club() {
        QDir(m_dir.path()).mkdir(QStringLiteral("DB"));
        m_connection.setPath(QDir(m_dir.path()).filePath(QStringLiteral("DB/Longroom.db3")));
        m_connection.open();
        DatabaseSchema(lr, settings, m_prompts).CreateDatabase();
        settings.SetSetting(QStringLiteral("SeasonNumber"), QString::number(CurrentSeason));
        lr.SaveSeasonStart(CurrentSeason + 1, true, QDateTime(QDate(2013, 5, 25), QTime(0, 0)));
        DbTransaction transaction(m_connection);
        addPlayer();
        transaction.commit();
    }

    Prompts& prompts() { return m_prompts; }
    TLRDB lr{m_connection, m_prompts};
    SettingsStore settings{m_connection};
    FixedClock clock{QDateTime(QDate(2013, 3, 9), QTime(12, 0))};

private:
    void addPlayer() {
        DbStatement player(
            m_connection,
            QStringLiteral("insert into LRPlayers(PLY_ID, PLY_Name, PLY_age, PLY_Wages, "
                           "PLY_TeamID) values(?, 'Bench Player', 21, 3500, 9)"));
        player.bind(1, PlayerId).execute();
        lr.SavePlayerStart(PlayerId, {.stamina = 10, .batting = 25, .bowling = 20});
        DbStatement week(
            m_connection,
            QStringLiteral(
                "insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, PTN_Experience, "
                "PTN_Stamina, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, PTN_Field, PTN_Wicket, "
                "PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, "
                "PTN_NetsField, PTN_NetsWicket, PTN_RVR, PTN_Season, PTN_Week) "
                "values(?, ?, ?, 5, ?, ?, ?, ?, ?, ?, 2, 8, 8, 9, ?, ?, ?, ?, 0, 9000, ?, ?)"));
        const QDate first(2008, 6, 7);
        for (int w = 0; w < Weeks; ++w) {
            const QDateTime date(first.addDays(7 * w), QTime(0, 0));
            const int grow = w / 12;
            const int values[] = {PlayerId,           std::min(11, 5 + w / 30),
                                  6 + grow / 2,       5 + grow / 3,
                                  4 + grow / 2,       5 + grow / 3,
                                  6 + grow / 4,       w % 4 == 0 ? 1 : 0,
                                  1 + w % 3,          w % 2,
                                  w % 5 == 0 ? 1 : 0, CurrentSeason - 9 + w / 16,
                                  1 + w % 16};
            week.reset();
            week.bind(1, DatePair::trainingText(date)).bind(2, DatePair::toSeconds(date));
            int index = 3;
            for (int v : values)
                week.bind(index++, v);
            week.execute();
        }
    }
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
