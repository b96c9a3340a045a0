// The start-up check for a damaged database (PRAGMA quick_check) on a large file.
//
//   bench_IntegrityCheckBench --db PATH [benchmark flags]
//
// PATH is a database of many seasons, made once with
//   longroom-gen-club --db PATH --seasons 10
// The file is only read. Without --db the check runs on a fresh empty database, which shows
// the fixed cost alone.
#include "storage/DbConnection.h"
#include "storage/IntegrityCheck.h"

#include "BenchDatabaseArgument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString g_database;

void BM_QuickCheck(benchmark::State& state) {
    DbConnection connection(g_database);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        state.SkipWithError(connection.lastError().toLocal8Bit().constData());
        return;
    }
    for (auto _ : state) {
        const QStringList problems = IntegrityCheck::problems(connection);
        if (!problems.isEmpty()) {
            state.SkipWithError("the database is damaged");
            return;
        }
    }
    state.counters["MB"] = double(QFileInfo(g_database).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    g_database = BenchDatabaseArgument::take(argc, argv, scratch, "checking a fresh empty database");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
