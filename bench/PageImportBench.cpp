// The other pages, each from the pasted text to committed rows, on a database that holds a
// season of the synthetic club: the nets of a week (filed again over the same week), the club
// information, the ground, one of the club's players, a player on the transfer list and the
// summary of a stored match. The pages are the generator's, as the site serves them. Runs
// alternate between the page and a copy with one value changed, so that every run stores
// something new (a page stored again unchanged leaves the file untouched and costs far less).

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "core/FixedClock.h"
#include "import/ImportPipeline.h"
#include "storage/DbConnection.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

// A season of the club, imported once for every benchmark of the program.
struct Season {
    QTemporaryDir folder;
    std::unique_ptr<DbConnection> connection;
    std::vector<ClubGenerator::Week> weeks;

    Season() {
        ClubGenerator::Options options;
        options.seasons = 1;
        weeks = ClubGenerator(options).Pages();
        connection = std::make_unique<DbConnection>(
            QDir(folder.path()).filePath(QStringLiteral("season.db3")));
        QString error;
        if (!connection->open() || !ClubGenerator::CreateDatabase(*connection, error) ||
            !ClubGenerator::Import(*connection, weeks, error))
            benchFailure(QStringLiteral("cannot build the season: ") + error);
    }

    static Season& get() {
        static Season season;
        return season;
    }

    // The last week's page of a kind that the season has.
    QString last(const std::function<QString(const ClubGenerator::Week&)>& page) const {
        for (auto week = weeks.rbegin(); week != weeks.rend(); ++week) {
            const QString text = page(*week);
            if (!text.isEmpty())
                return text;
        }
        benchFailure(QStringLiteral("the season has no such page"));
    }
};

// The page with the first match of pattern's second group replaced by value.
QString changed(const QString& text, const char* pattern, const QString& value) {
    QString copy = text;
    const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(copy);
    if (!match.hasMatch() || match.captured(2) == value)
        benchFailure(QStringLiteral("the page holds no value to change for ") +
                     QLatin1String(pattern));
    copy.replace(match.capturedStart(2), match.capturedLength(2), value);
    return copy;
}

void importEachRun(benchmark::State& state,
                   const std::function<QString(const ClubGenerator::Week&)>& page,
                   const char* pattern, const QString& value) {
    Season& season = Season::get();
    const QString pages[] = {season.last(page), changed(season.last(page), pattern, value)};
    const QString& text = pages[0];
    AcceptingPrompts prompts;
    TLRDB db(*season.connection, prompts);
    SettingsStore settings(*season.connection);
    FixedClock clock(season.weeks.back().moment);
    db.setClock(clock);
    ImportPipeline pipeline(db, settings, prompts, clock);
    pipeline.SetNetsWeek(TrainingWeekDate(clock.now()));
    size_t run = 0;
    for (auto _ : state) {
        pipeline.LoadSource(pages[run++ % 2]);
        pipeline.SetChosenKind(pipeline.DetectedKind());
        if (!pipeline.Run(pipeline.Source()).imported)
            benchFailure(QStringLiteral("the page was not imported"));
    }
    state.counters["pageKB"] = double(text.toUtf8().size()) / 1024.0;
}

void BM_NetsToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) { return w.nets; },
                  "(<td>)(Fitness|Stamina|Batting|Bowling|Fielding)(</td>)",
                  QStringLiteral("Keeping"));
}
void BM_ClubInformationToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) { return w.clubPage; },
                  "(Club Members:</td><td>)([0-9,]+)", QStringLiteral("9,876"));
}
void BM_GroundToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) { return w.groundPage; },
                  "(Standing Room:</td><td>)([0-9,]+)", QStringLiteral("1,234"));
}
void BM_OwnPlayerToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) { return w.ownPlayerPage; },
                  "(Ravelin Rating:</td><td>)([0-9,]+)", QStringLiteral("1,234"));
}
void BM_ListedPlayerToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) { return w.listedPages[1]; },
                  "(Asking Price: &pound;)([0-9,]+)", QStringLiteral("123,456"));
}
void BM_OneDaySummaryToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) {
        for (const ClubGenerator::Fixture& f : w.matches) {
            if (!ClubGeneratorMatch::IsFirstClass(f.match.type))
                return f.summary;
        }
        return QString();
    }, "(Top Order:</td><td><a [^>]*>)([a-z]+)", QStringLiteral("elite"));
}
void BM_FirstClassSummaryToCommittedRows(benchmark::State& state) {
    importEachRun(state, [](const ClubGenerator::Week& w) {
        for (const ClubGenerator::Fixture& f : w.matches) {
            if (ClubGeneratorMatch::IsFirstClass(f.match.type))
                return f.summary;
        }
        return QString();
    }, "(<td>Pitch</td><td>)([A-Za-z ]+)", QStringLiteral("Slow"));
}

BENCHMARK(BM_NetsToCommittedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubInformationToCommittedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroundToCommittedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnPlayerToCommittedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListedPlayerToCommittedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDaySummaryToCommittedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstClassSummaryToCommittedRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
