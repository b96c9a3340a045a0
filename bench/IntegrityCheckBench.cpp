// The start-up check for a damaged database (PRAGMA quick_check) on a large file.
//
//   bench_IntegrityCheckBench --db PATH [benchmark flags]
//
// PATH is a database of many seasons, made once with
//   longroom-gen-club --db PATH --seasons 10
// The file is only read. Without --db the check runs on a fresh empty database, which shows
// the fixed cost alone.
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/IntegrityCheck.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "core/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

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

// Takes "--db PATH" out of the arguments before the benchmark library sees them.
QString takeDatabaseArgument(int& argc, char** argv) {
    QString path;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc) {
            path = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    return path;
}

} // namespace

int main(int argc, char** argv) {
    g_database = takeDatabaseArgument(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir empty;
    if (g_database.isEmpty()) {
        g_database = QDir(empty.path()).filePath(QStringLiteral("Longroom.db3"));
        DbConnection connection(g_database);
        SilentPrompts prompts;
        TLRDB db(connection, prompts);
        SettingsStore settings(connection);
        DatabaseSchema(db, settings, prompts).CreateDatabase();
        std::fprintf(stderr, "no --db given: checking a fresh empty database\n");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
