// `longroom-cli export --db PATH batting --format csv` on the synthetic club after ten seasons,
// as a whole process (start, open, query, write every batting line to a pipe), the figure a
// user waits for. The database is made once per run through the generator's import of every
// page and scorecard, or given with --db PATH. Each run checks that the output has one CSV row
// per stored batting line. Beside the wall time it reports the process's own processor time
// (processCpuMs), which a loaded machine does not inflate.

#include "AcceptingPrompts.h"
#include "BenchDatabaseArgument.h"
#include "ClubGenerator.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QString& databasePath() {
    static QString path;
    return path;
}

// The processor time of the finished child processes so far, in seconds: on a busy machine the
// wall time mostly measures the wait for a processor.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

qint64 storedLines(const QString& path) {
    DbConnection connection(path);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly))
        benchFailure(QStringLiteral("cannot open ") + path);
    DbStatement query(connection, QStringLiteral("select count(*) from LRMatchBat"));
    return query.step() ? query.integer(0) : -1;
}

void BM_ExportBattingCsvProcess(benchmark::State& state) {
    const QString path = databasePath();
    const qint64 lines = storedLines(path);
    qint64 bytes = 0;
    const double cpuBefore = childrenCpuSeconds();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(LONGROOM_CLI_PATH),
                      {QStringLiteral("export"), QStringLiteral("--db"), path,
                       QStringLiteral("batting"), QStringLiteral("--format"),
                       QStringLiteral("csv")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            benchFailure(QString::fromUtf8(process.readAllStandardError()));
        const QByteArray out = process.readAllStandardOutput();
        bytes = out.size();
        // The header and one row per line; a name with a line break would be quoted, and the
        // generator's names have none.
        if (out.count("\r\n") != lines + 1)
            benchFailure(QStringLiteral("%1 rows for %2 stored lines")
                             .arg(out.count("\r\n") - 1)
                             .arg(lines));
    }
    state.counters["processCpuMs"] =
        1000 * (childrenCpuSeconds() - cpuBefore) / double(state.iterations());
    state.counters["lines"] = double(lines);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportBattingCsvProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    QString path = BenchDatabaseArgument::take(
        argc, argv, scratch, "the club of ten seasons is made first (a few minutes)");
    if (path.isEmpty() || !QFileInfo::exists(path) || storedLines(path) <= 0) {
        // No database given: the club of ten seasons, made here.
        path = QDir(scratch.path()).filePath(QStringLiteral("club.db3"));
        DbConnection connection(path);
        QString error;
        if (!connection.open() || !ClubGenerator::CreateDatabase(connection, error))
            benchFailure(QStringLiteral("cannot create the database: ") + error);
        ClubGenerator::Options options;
        options.seasons = 10;
        if (!ClubGenerator::Import(connection, ClubGenerator(options).Pages(), error))
            benchFailure(error);
    }
    databasePath() = path;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
