// Backup of a large database into the day's ZIP archive (snapshot, then compression), and the
// restore of that archive (read, full integrity check, upgrade, dated copy, write-back), and
// the refusal of an archive bomb (an entry that claims 8 GiB), which must take well under a
// second and write nothing.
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
#include <QDataStream>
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

// A ZIP archive of one deflated entry whose ZIP64 sizes claim `claimed` bytes while it holds
// a megabyte of zeros: the shape of an archive bomb.
void writeBomb(const QString& path, quint64 claimed) {
    const QByteArray zlib = qCompress(QByteArray("SQLite format 3", 16) + QByteArray(1 << 20, 0));
    const QByteArray stream = zlib.mid(6, zlib.size() - 10); // raw deflate
    const QByteArray name("Longroom.db3");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto header = [&](bool central) {
        out << quint32(central ? 0x02014b50 : 0x04034b50);
        if (central)
            out << quint16(45);
        out << quint16(45) << quint16(0x0800) << quint16(8) << quint16(0) << quint16(0x21)
            << quint32(0) << quint32(0xFFFFFFFF) << quint32(0xFFFFFFFF) << quint16(name.size())
            << quint16(20);
        if (central)
            out << quint16(0) << quint16(0) << quint16(0) << quint32(0) << quint32(0);
        out.writeRawData(name.constData(), int(name.size()));
        out << quint16(1) << quint16(16) << claimed << quint64(stream.size());
    };
    header(false);
    out.writeRawData(stream.constData(), int(stream.size()));
    const quint32 directory = quint32(file.pos());
    header(true);
    const quint32 directorySize = quint32(file.pos()) - directory;
    out << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(1) << quint16(1)
        << directorySize << directory << quint16(0);
}

void BM_RestoreRefusesArchiveBomb(benchmark::State& state) {
    QTemporaryDir work;
    const QString bomb = work.filePath(QStringLiteral("bomb.zip"));
    writeBomb(bomb, quint64(8) << 30);
    const QString target = work.filePath(QStringLiteral("Longroom.db3"));
    QString error;
    if (!DatabaseSnapshot::copyFile(g_database, target, error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    SilentPrompts prompts;
    for (auto _ : state) {
        const DatabaseRestore::Result result = DatabaseRestore(target, prompts, Clock).run(bomb);
        if (result.ok) {
            state.SkipWithError("the archive bomb was restored");
            return;
        }
    }
    state.counters["files_left"] =
        double(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).size() - 2);
}
BENCHMARK(BM_RestoreRefusesArchiveBomb)->Unit(benchmark::kMillisecond);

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
