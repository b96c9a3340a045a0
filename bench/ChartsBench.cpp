// The series of the seven charts on the synthetic club's ten-season database, computed as each
// chart computes them for a draw: the batting and bowling charts of the club's busiest batsman
// and bowler over every competition, the ground statistics of the one-day matches, the last
// five one-day home matches, and the morale, members and ranking charts over all seasons. The
// database is generated through the import pipeline once per run, before the first measurement.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "views/charts/BattingChartData.h"
#include "views/charts/BowlingChartData.h"
#include "views/charts/GroundChartData.h"
#include "views/charts/LastFiveChartData.h"
#include "views/charts/TeamChartData.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

struct Club {
    QTemporaryDir folder;
    DbConnection connection;
    AcceptingPrompts prompts;
    TLRDB db{connection, prompts};
    int batsman = 0;
    int bowler = 0;
};

qint64 first(DbConnection& connection, const char* sql) {
    DbStatement query(connection, QLatin1String(sql));
    return query.step() ? query.integer(0) : 0;
}

Club& club() {
    static std::unique_ptr<Club> made;
    if (made)
        return *made;
    made = std::make_unique<Club>();
    made->connection.setPath(QDir(made->folder.path()).filePath(QStringLiteral("club.db3")));
    QString error;
    if (!made->connection.open() || !ClubGenerator::CreateDatabase(made->connection, error))
        benchFailure(QStringLiteral("cannot create the database: ") + error);
    ClubGenerator::Options options;
    options.seasons = 10;
    if (!ClubGenerator::Import(made->connection, ClubGenerator(options).Pages(), error))
        benchFailure(error);
    made->batsman = int(first(made->connection, "select ABT_PlayerID from LRMatchBat "
                                                "group by 1 order by count(*) desc limit 1"));
    made->bowler = int(first(made->connection, "select ABO_PlayerID from LRMatchBowl "
                                               "group by 1 order by count(*) desc limit 1"));
    return *made;
}

using Compute = std::function<ChartSeriesList(Club&)>;

void run(benchmark::State& state, const Compute& compute) {
    Club& c = club();
    std::size_t points = 0;
    for (auto _ : state) {
        const ChartSeriesList series = compute(c);
        points = 0;
        for (const ChartSeries& s : series)
            points += s.points.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}

void registerCharts() {
    const std::pair<const char*, Compute> charts[] = {
        {"BM_BattingSeries",
         [](Club& c) {
             return BattingChartData::compute(c.db, c.batsman, {}, BattingChartData::Dismissal);
         }},
        {"BM_BowlingSeries", [](Club& c) { return BowlingChartData::compute(c.db, c.bowler, {}); }},
        {"BM_GroundSeries",
         [](Club& c) { return GroundChartData::compute(c.db, GroundChartData::DefaultType); }},
        {"BM_LastFiveSeries", [](Club& c) { return LastFiveChartData::compute(c.db); }},
        {"BM_MoraleSeries", [](Club& c) { return TeamChartData::morale(c.db, 0); }},
        {"BM_MembersSeries", [](Club& c) { return TeamChartData::members(c.db, 0); }},
        {"BM_RankingSeries", [](Club& c) { return TeamChartData::ranking(c.db, 0); }},
    };
    for (const auto& [name, compute] : charts) {
        benchmark::RegisterBenchmark(name, [compute = compute](benchmark::State& state) {
            run(state, compute);
        })->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    registerCharts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
