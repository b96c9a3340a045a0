// The "Orders" planners on the synthetic club's ten seasons: a planner's Refresh (the squad
// loaded with its training replayed, every row put back and the line-up of the last game of
// the type taken), and one recalculation of the overs labels and the estimate after a change.
// Each is measured on the data side alone and on the shown planner.
//
// The database is made by the club generator as `longroom-gen-club --seasons 10` makes it; set
// LONGROOM_CLUB_DB to such a file to measure against it instead (it is copied, never changed).

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"
#include "views/orders/OrdersPlanner.h"
#include "views/orders/ui/TFrameSubSquadSelector.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class ClubDatabase {
public:
    ClubDatabase() : m_connection(QDir(m_folder.path()).filePath(QStringLiteral("club.db3"))) {
        const QString given = qEnvironmentVariable("LONGROOM_CLUB_DB");
        if (!given.isEmpty()) {
            if (!QFile::copy(given, QDir(m_folder.path()).filePath(QStringLiteral("club.db3"))))
                benchFailure(QStringLiteral("cannot copy ") + given);
            m_connection.open();
            return;
        }
        m_connection.open();
        QString error;
        ClubGenerator::Options options;
        options.seasons = 10;
        if (!ClubGenerator::CreateDatabase(m_connection, error) ||
            !ClubGenerator::Import(m_connection, ClubGenerator(options).Pages(), error))
            benchFailure(error);
    }

    static ClubDatabase& instance() {
        static ClubDatabase club;
        return club;
    }

    TLRDB& db() { return m_db; }

private:
    QTemporaryDir m_folder;
    DbConnection m_connection;
    AcceptingPrompts m_prompts;
    TLRDB m_db{m_connection, m_prompts};
};

// The planner's rows after Refresh: players, five spells on the first five bowlers' rows.
void planSpells(OrdersPlanner& planner) {
    for (int n = 0; n < OrdersPlanner::Rows && n < int(planner.players().size()); ++n) {
        if (planner.row(n).player < 0)
            planner.setPlayer(n, n);
    }
    for (int spell = 0; spell < OrdersPlanner::Spells; ++spell)
        planner.setSpell(OrdersPlanner::Rows - 1 - spell, spell, true);
}

void BM_PlannerRefreshData(benchmark::State& state) {
    OrdersPlanner planner(ClubDatabase::instance().db(), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.Refresh());
    state.counters["players"] = double(planner.players().size());
    state.counters["lastGame"] = planner.row(0).player >= 0 ? 1 : 0;
}
BENCHMARK(BM_PlannerRefreshData)
    ->Arg(Vocabulary::MatchTypeOneDay)
    ->Arg(Vocabulary::MatchTypeFirstClass)
    ->Unit(benchmark::kMillisecond);

void BM_PlannerRecalculateData(benchmark::State& state) {
    OrdersPlanner planner(ClubDatabase::instance().db(), int(state.range(0)));
    planner.Refresh();
    planSpells(planner);
    for (int k = 1; k <= 6; ++k)
        planner.setPriority(k, k);
    for (auto _ : state) {
        benchmark::DoNotOptimize(planner.oversLabels());
        benchmark::DoNotOptimize(planner.estimate());
    }
}
BENCHMARK(BM_PlannerRecalculateData)
    ->Arg(Vocabulary::MatchTypeOneDay)
    ->Arg(Vocabulary::MatchTypeFirstClass)
    ->Unit(benchmark::kMicrosecond);

// The shown planner: Refresh with every list filled, and painted.
void BM_PlannerRefreshShown(benchmark::State& state) {
    TFrameSubSquadSelector frame(ClubDatabase::instance().db(), int(state.range(0)));
    frame.resize(1500, 600);
    frame.show();
    QApplication::processEvents();
    for (auto _ : state) {
        frame.Refresh();
        frame.repaint();
    }
}
BENCHMARK(BM_PlannerRefreshShown)->Arg(Vocabulary::MatchTypeOneDay)->Unit(benchmark::kMillisecond);

// The timer's work on the shown planner: overs labels and estimate set, and painted.
void BM_PlannerRecalculateShown(benchmark::State& state) {
    TFrameSubSquadSelector frame(ClubDatabase::instance().db(), int(state.range(0)));
    frame.resize(1500, 600);
    frame.show();
    frame.Refresh();
    QApplication::processEvents();
    for (auto _ : state) {
        frame.Recalculate();
        frame.repaint();
    }
}
BENCHMARK(BM_PlannerRecalculateShown)->Arg(Vocabulary::MatchTypeOneDay)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
