// Squad page import, from the pasted text to committed rows: one 40-player page on a database
// that already holds five seasons of the club, and the synthetic club's ten seasons (160 squad
// pages, 40 pavilions and the scorecards of its matches) imported into a new database.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "ClubGeneratorPages.h"
#include "ClubGeneratorSquad.h"
#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "import/ImportPipeline.h"
#include "import/PageImporter.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// A new database with every table and reference row, made once and copied for each run so that
// creating it is not measured.
const QString& emptyDatabase() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = QDir(folder.path()).filePath(QStringLiteral("empty.db3"));
        DbConnection connection(file);
        QString error;
        if (!connection.open() || !ClubGenerator::CreateDatabase(connection, error))
            benchFailure(QStringLiteral("cannot create the database: ") + error);
        return file;
    }();
    return path;
}

QString freshCopy(const QTemporaryDir& folder) {
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Longroom.db3"));
    QFile::remove(file);
    if (!QFile::copy(emptyDatabase(), file))
        benchFailure(QStringLiteral("cannot copy the database"));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file;
}

// A squad of exactly 40 players, as the page of one week shows it.
QString fortyPlayerPage() {
    ClubGeneratorSquad squad(7);
    squad.StartSeason(1);
    std::vector<ClubGeneratorSquad::Player> players = squad.Players();
    while (players.size() < 40) {
        ClubGeneratorSquad more(quint32(players.size()));
        more.StartSeason(1);
        for (ClubGeneratorSquad::Player p : more.Players()) {
            p.id += 500000 + int(players.size());
            p.shirt = 0;
            players.push_back(p);
            if (players.size() == 40)
                break;
        }
    }
    players.resize(40);
    return ClubGeneratorPages::SquadPage(players, QStringLiteral("St Kevin's Larks"),
                                         ClubGeneratorPages::Style::Served);
}

// A squad of any size: the generator's players copied under new ids, one in five unnumbered,
// the others wearing numbers 1 to 99 (so larger squads share numbers, as the writer allows).
QString squadPageOf(int size) {
    ClubGeneratorSquad squad(11);
    squad.StartSeason(1);
    const std::vector<ClubGeneratorSquad::Player> base = squad.Players();
    std::vector<ClubGeneratorSquad::Player> players;
    for (int i = 0; i < size; ++i) {
        ClubGeneratorSquad::Player p = base[size_t(i) % base.size()];
        p.id = 700000 + i;
        p.name = QStringLiteral("Player %1").arg(i);
        p.shirt = i % 5 == 0 ? 0 : 1 + i % 99;
        players.push_back(p);
    }
    return ClubGeneratorPages::SquadPage(players, QStringLiteral("St Kevin's Larks"),
                                         ClubGeneratorPages::Style::Served);
}

// The squad page of range(0) players into a database that holds five seasons of the club,
// from the pasted text to committed rows; the time should grow with the squad, not its square.
void BM_SquadImportBySize(benchmark::State& state) {
    QTemporaryDir folder;
    const QString seasons = [&folder] {
        const QString file = freshCopy(folder);
        DbConnection connection(file);
        connection.open();
        ClubGenerator::Options options;
        options.seasons = 5;
        QString error;
        if (!ClubGenerator::Import(connection, ClubGenerator(options).Pages(), error))
            benchFailure(error);
        const QString kept = QDir(folder.path()).filePath(QStringLiteral("seasons.db3"));
        QFile::remove(kept);
        QFile::copy(file, kept);
        return kept;
    }();
    const int size = int(state.range(0));
    const QString page = squadPageOf(size);
    AcceptingPrompts prompts;
    FixedClock clock(QDateTime(QDate(2011, 6, 1), QTime(18, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = QDir(folder.path()).filePath(QStringLiteral("run.db3"));
        QFile::remove(file);
        QFile::copy(seasons, file);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        DbConnection connection(file);
        connection.open();
        TLRDB db(connection, prompts);
        SettingsStore settings(connection);
        ImportPipeline pipeline(db, settings, prompts, clock);
        state.ResumeTiming();
        pipeline.LoadSource(page);
        pipeline.SetChosenKind(pipeline.DetectedKind());
        if (!pipeline.Run(pipeline.Source()).imported)
            benchFailure(QStringLiteral("the squad page was not imported"));
    }
    state.counters["players"] = size;
}
BENCHMARK(BM_SquadImportBySize)->Arg(40)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SquadPageToCommittedRows(benchmark::State& state) {
    QTemporaryDir folder;
    DbConnection connection(freshCopy(folder));
    connection.open();
    ClubGenerator::Options options;
    options.seasons = 5;
    QString error;
    if (!ClubGenerator::Import(connection, ClubGenerator(options).Pages(), error))
        benchFailure(error);
    AcceptingPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    FixedClock clock;
    ImportPipeline pipeline(db, settings, prompts, clock);
    const QString page = fortyPlayerPage();
    // Each run files a new training week after the five seasons (range 0), or the same week
    // again (range 1: every player and row is updated).
    const bool newWeek = state.range(0) == 0;
    QDateTime moment(options.firstSeason.addDays(5 * 16 * 7 + 4), QTime(18, 0));
    for (auto _ : state) {
        clock.set(moment);
        pipeline.LoadSource(page);
        pipeline.SetChosenKind(pipeline.DetectedKind());
        if (!pipeline.Run(pipeline.Source()).imported)
            benchFailure(QStringLiteral("the squad page was not imported"));
        if (newWeek)
            moment = moment.addDays(7);
    }
    state.counters["players"] = 40;
}
BENCHMARK(BM_SquadPageToCommittedRows)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sameWeek")
    ->Unit(benchmark::kMillisecond);

// The reading half alone: cleaning, recognising and reading the 40 players, no database.
void BM_SquadPageRead(benchmark::State& state) {
    DbConnection connection;
    AcceptingPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    FixedClock clock;
    ImportPipeline pipeline(db, settings, prompts, clock);
    const QString page = fortyPlayerPage();
    for (auto _ : state) {
        pipeline.LoadSource(page);
        if (pipeline.Importer(ikSquad)->Import() != 0)
            benchFailure(QStringLiteral("the squad page was not read"));
    }
}
BENCHMARK(BM_SquadPageRead)->Unit(benchmark::kMillisecond);

void BM_ImportTenSeasons(benchmark::State& state) {
    ClubGenerator::Options options;
    options.seasons = 10;
    const std::vector<ClubGenerator::Week> weeks = ClubGenerator(options).Pages();
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        DbConnection connection(freshCopy(folder));
        connection.open();
        state.ResumeTiming();
        QString error;
        if (!ClubGenerator::Import(connection, weeks, error))
            benchFailure(error);
        state.PauseTiming();
        connection.close();
        state.ResumeTiming();
    }
    size_t matches = 0;
    for (const ClubGenerator::Week& week : weeks)
        matches += week.matches.size();
    state.counters["squadPages"] = double(weeks.size());
    state.counters["matches"] = double(matches);
}
BENCHMARK(BM_ImportTenSeasons)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
