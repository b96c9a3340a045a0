// Loading a squad: 40 players with ten seasons (160 weeks) of weekly rows each, every one
// replayed through the training progress replay, as the squad list does at start-up.

#include "BenchDatabase.h"

#include "model/PlayerModelSettings.h"
#include "model/TPlayerClass.h"
#include "storage/DbStatement.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Players = BenchDatabase::SquadPlayers;

// Every player reads the settings himself, as a view that shows one player does.
void BM_LoadSquad(benchmark::State& state) {
    BenchDatabase& s = BenchDatabase::squad();
    for (auto _ : state) {
        int wage = 0;
        for (int id = 1; id <= Players; ++id) {
            TPlayerClass player(s.lr, id);
            player.Load();
            wage += player.estimatedWage;
        }
        benchmark::DoNotOptimize(wage);
    }
}
BENCHMARK(BM_LoadSquad)->Unit(benchmark::kMillisecond);

// The squad list reads the settings once and hands them to every player.
void BM_LoadSquadSharedSettings(benchmark::State& state) {
    BenchDatabase& s = BenchDatabase::squad();
    for (auto _ : state) {
        const PlayerModelSettings settings = PlayerModelSettings::read(s.settings);
        int wage = 0;
        for (int id = 1; id <= Players; ++id) {
            TPlayerClass player(s.lr, id);
            player.Load(settings);
            wage += player.estimatedWage;
        }
        benchmark::DoNotOptimize(wage);
    }
}
BENCHMARK(BM_LoadSquadSharedSettings)->Unit(benchmark::kMillisecond);

// The floor: each player's weekly rows found by a scan of the whole table (the schema has no
// indexes), without reading them.
void BM_ScanFloor(benchmark::State& state) {
    BenchDatabase& s = BenchDatabase::squad();
    for (auto _ : state) {
        qint64 rows = 0;
        for (int id = 1; id <= Players; ++id) {
            DbStatement count(
                s.lr.connection(),
                QStringLiteral("select count(*) from LRPlayerTraining where PTN_PlayerID = ?"));
            count.bind(1, id);
            count.step();
            rows += count.integer(0);
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ScanFloor)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
