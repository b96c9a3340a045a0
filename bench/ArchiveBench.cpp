// The page archive on the synthetic club of ten seasons, every page imported through the
// pipeline: what keeping the pages costs an import (the archive's part of the transaction of
// one page, set against the same transaction without it), how large the archive grows, and
// how long a rebuild of the whole club from its archive takes.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "import/ArchiveRebuild.h"
#include "storage/DbConnection.h"
#include "storage/DbTransaction.h"
#include "storage/PageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Ten seasons of the club, imported once for every benchmark of the program.
struct Club {
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<DbConnection> connection;
    QStringList pages; // every archived page, in import order

    Club() {
        path = QDir(folder.path()).filePath(QStringLiteral("club.db3"));
        connection = std::make_unique<DbConnection>(path);
        QString error;
        const std::vector<ClubGenerator::Week> weeks = ClubGenerator({}).Pages();
        if (!connection->open() || !ClubGenerator::CreateDatabase(*connection, error) ||
            !ClubGenerator::Import(*connection, weeks, error))
            benchFailure(QStringLiteral("cannot build the club: ") + error);
        PageArchive archive(*connection);
        for (const ArchivedPage& page : archive.inImportOrder())
            pages << archive.text(page.id);
    }

    static Club& get() {
        static Club club;
        return club;
    }
};

void BM_TenSeasonArchiveSize(benchmark::State& state) {
    Club& club = Club::get();
    PageArchive archive(*club.connection);
    qint64 raw = 0;
    for (auto _ : state) {
        raw = 0;
        for (const ArchivedPage& page : archive.list())
            raw += page.size;
    }
    state.counters["pages"] = double(archive.count());
    state.counters["pagesMB"] = double(raw) / 1e6;
    state.counters["archiveMB"] = double(archive.storedBytes()) / 1e6;
    state.counters["fileMB"] = double(QFileInfo(club.path).size()) / 1e6;
}

// One page kept in a transaction of its own on a copy of the club's database, each run a page
// not kept yet (the club's pages in turn, made new by a mark at the end), as an import keeps
// it: fingerprint, look-up, compression and insert, and the commit of its bytes.
void storeEachRun(benchmark::State& state, bool keep) {
    Club& club = Club::get();
    QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("copy.db3"));
    if (!QFile::copy(club.path, copy))
        benchFailure(QStringLiteral("cannot copy the club's database"));
    DbConnection connection(copy);
    if (!connection.open())
        benchFailure(connection.lastError());
    PageArchive archive(connection);
    ArchivedPage page;
    page.kind = 2;
    qint64 run = 0;
    for (auto _ : state) {
        const QString text = club.pages[run % club.pages.size()] +
                             QStringLiteral("<!-- %1 -->").arg(run);
        ++run;
        DbTransaction transaction(connection);
        if (keep)
            archive.store(page, text);
        else
            benchmark::DoNotOptimize(text.size());
        transaction.commit();
    }
}

void BM_TransactionKeepingAPage(benchmark::State& state) {
    storeEachRun(state, true);
}
void BM_TransactionWithoutAPage(benchmark::State& state) {
    storeEachRun(state, false);
}

void BM_TenSeasonRebuild(benchmark::State& state) {
    Club& club = Club::get();
    int run = 0;
    ArchiveRebuild::Report report;
    for (auto _ : state) {
        const QString target =
            QDir(club.folder.path()).filePath(QStringLiteral("rebuilt-%1.db3").arg(run++));
        ArchiveRebuild rebuild(club.path, target);
        report = rebuild.run();
        if (!report.done || !report.refused.isEmpty())
            benchFailure(QStringLiteral("the rebuild failed: ") + report.error);
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
    state.counters["pages"] = double(report.replayed);
}

} // namespace

BENCHMARK(BM_TenSeasonArchiveSize)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransactionKeepingAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransactionWithoutAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenSeasonRebuild)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
