// Backup of a large database into the day's ZIP archive (snapshot, then compression), and the
// restore of that archive (read, full integrity check, upgrade, dated copy, write-back).
//
//   bench_BackupBench --db PATH [benchmark flags]
//
// PATH is a database of many seasons, made once with
//   longroom-gen-club --db PATH --seasons 10
// The file is only read: the restore works on a copy. Without --db a fresh empty database is
// used, which shows the fixed cost alone.
#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "service/DatabaseBackup.h"
#include "service/DatabaseRestore.h"
#include "service/DatabaseSnapshot.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include "BenchDatabaseArgument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

QString g_database;
const FixedClock Clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));

double megabytes(const QString& path) {
    return double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

void BM_Backup(benchmark::State& state) {
    QTemporaryDir folder;
    QString archive;
    for (auto _ : state) {
        DatabaseBackup backup(g_database, folder.path(), Clock);
        const DatabaseBackup::Result result = backup.run();
        if (result.outcome != DatabaseBackup::Outcome::Complete) {
            state.SkipWithError(result.message.toLocal8Bit().constData());
            return;
        }
        archive = backup.archivePath();
    }
    state.counters["db_MB"] = megabytes(g_database);
    state.counters["zip_MB"] = megabytes(archive);
    state.counters["zip_pct"] = 100.0 * megabytes(archive) / megabytes(g_database);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

void BM_Restore(benchmark::State& state) {
    QTemporaryDir folder;
    DatabaseBackup backup(g_database, folder.path(), Clock);
    if (backup.run().outcome != DatabaseBackup::Outcome::Complete) {
        state.SkipWithError("the backup failed");
        return;
    }
    QTemporaryDir work;
    const QString target = work.filePath(QStringLiteral("Longroom.db3"));
    QString error;
    if (!DatabaseSnapshot::copyFile(g_database, target, error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    SilentPrompts prompts;
    for (auto _ : state) {
        const DatabaseRestore::Result result =
            DatabaseRestore(target, prompts, Clock).run(backup.archivePath());
        if (!result.ok) {
            state.SkipWithError(result.message.toLocal8Bit().constData());
            return;
        }
        state.PauseTiming();
        QFile::remove(result.keptCopy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    g_database = BenchDatabaseArgument::take(argc, argv, scratch, "backing up a fresh empty database");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
