// Scorecard import, from the pasted text to committed rows: one first-class scorecard of four
// innings on a database that holds a season of the synthetic club, and the club's ten seasons
// with every match it played, generated, imported and checked as longroom-gen-club does.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "ClubGeneratorMatch.h"
#include "ClubGeneratorPages.h"
#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "import/ImportPipeline.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

QString newDatabase(const QTemporaryDir& folder, const QString& name) {
    const QString file = QDir(folder.path()).filePath(name);
    QFile::remove(file);
    DbConnection connection(file);
    QString error;
    if (!connection.open() || !ClubGenerator::CreateDatabase(connection, error))
        benchFailure(QStringLiteral("cannot create the database: ") + error);
    return file;
}

qint64 count(DbConnection& connection, const char* table) {
    DbStatement query(connection, QStringLiteral("select count(*) from ") + QLatin1String(table));
    return query.step() ? query.integer(0) : -1;
}

// The first match of four innings the club's last squad of the season plays on a Tuesday.
ClubGeneratorMatch::Match fourInnings(const ClubGenerator::Week& week) {
    ClubGeneratorMatch games(5, {4711, QStringLiteral("St Kevin's Larks"), 4711,
                                 QString::fromUtf8("P\u00e1irc na Larks")});
    const QDate tuesday = week.moment.date().addDays(6);
    for (int tries = 0; tries < 100; ++tries) {
        ClubGeneratorMatch::Match match =
            games.Play(ClubGeneratorMatch::FirstClass, tuesday, week.players);
        if (match.innings.size() == 4)
            return match;
    }
    benchFailure(QStringLiteral("no first-class match of four innings"));
    return {};
}

// Each run pastes the page, lets the window recognise it and imports it as First Class into a
// database holding a season of the club. Range 0: every run stores a new match (its id
// changed in the page); range 1: the same match again, which replaces the stored one.
void BM_FirstClassScorecardToCommittedRows(benchmark::State& state) {
    QTemporaryDir folder;
    ClubGenerator::Options options;
    options.seasons = 1;
    const std::vector<ClubGenerator::Week> weeks = ClubGenerator(options).Pages();
    DbConnection connection(newDatabase(folder, QStringLiteral("season.db3")));
    connection.open();
    QString error;
    if (!ClubGenerator::Import(connection, weeks, error))
        benchFailure(error);
    const ClubGeneratorMatch::Match match = fourInnings(weeks.back());
    const QString page = ClubGeneratorPages::MatchPage(match, ClubGeneratorPages::Style::Served);
    const QString heading = QStringLiteral("(%1)").arg(match.id);

    AcceptingPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    FixedClock clock(QDateTime(match.date, QTime(22, 0)));
    db.setClock(clock);
    ImportPipeline pipeline(db, settings, prompts, clock);
    const bool sameMatch = state.range(0) == 1;
    int id = 39000001;
    for (auto _ : state) {
        QString pasted = page;
        if (!sameMatch) {
            state.PauseTiming();
            pasted.replace(heading, QStringLiteral("(%1)").arg(id++));
            state.ResumeTiming();
        }
        pipeline.LoadSource(pasted);
        pipeline.SetChosenKind(pipeline.DetectedKind());
        pipeline.SetMatchType(ClubGeneratorMatch::FirstClass);
        if (!pipeline.Run(pipeline.Source()).imported)
            benchFailure(QStringLiteral("the scorecard was not imported"));
    }
    state.counters["pageKB"] = double(page.toUtf8().size()) / 1024.0;
    state.counters["battingLines"] = double(count(connection, "LRMatchBat"));
}
BENCHMARK(BM_FirstClassScorecardToCommittedRows)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sameMatch")
    ->Unit(benchmark::kMillisecond);

// The generator's ten seasons as longroom-gen-club makes them: the pages and scorecards
// written, every page imported into a new database and every player and match checked.
void BM_ClubTenSeasonsWithMatches(benchmark::State& state) {
    QTemporaryDir folder;
    qint64 matches = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = newDatabase(folder, QStringLiteral("club.db3"));
        DbConnection connection(file);
        connection.open();
        state.ResumeTiming();
        ClubGenerator::Options options;
        options.seasons = 10;
        QString error;
        if (!ClubGenerator::Import(connection, ClubGenerator(options).Pages(), error, true))
            benchFailure(error);
        state.PauseTiming();
        matches = count(connection, "LRMatches");
        connection.close();
        bytes = QFileInfo(file).size();
        state.ResumeTiming();
    }
    state.counters["matches"] = double(matches);
    state.counters["fileMB"] = double(bytes) / 1048576.0;
}
BENCHMARK(BM_ClubTenSeasonsWithMatches)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
