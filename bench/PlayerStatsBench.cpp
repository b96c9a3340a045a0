// A player's match statistics on the synthetic club's database of 5 and 10 seasons (some 225
// and 450 matches imported through the real pipeline): the statistics operation of one player
// with no filter and under every filter value in turn, the "Match Stats" tab (every competition
// at once), the "Player Dismissals" tab (chooser entries and dismissal counts), and the whole
// squad, one player after another as the team pages ask, and all at once.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "model/PlayerMatchStats.h"
#include "model/TPlayerClass.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/PlayerFilterChoices.h"
#include "views/playerstats/PlayerDismissals.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// One generated club, kept for every benchmark of the run.
struct Club {
    QTemporaryDir folder;
    DbConnection connection;
    AcceptingPrompts prompts;
    std::unique_ptr<TLRDB> db;
    std::vector<int> squad;
    int busiest = 0; // the squad player with the most batting and bowling lines
    qint64 matches = 0;
};

qint64 number(DbConnection& connection, const QString& sql) {
    DbStatement query(connection, sql);
    return query.step() ? query.integer(0) : 0;
}

Club& club(int seasons) {
    static std::map<int, std::unique_ptr<Club>> clubs;
    std::unique_ptr<Club>& made = clubs[seasons];
    if (made)
        return *made;
    made = std::make_unique<Club>();
    Club& c = *made;
    c.connection.setPath(QDir(c.folder.path()).filePath(QStringLiteral("club.db3")));
    QString error;
    if (!c.connection.open() || !ClubGenerator::CreateDatabase(c.connection, error))
        benchFailure(QStringLiteral("cannot create the database: ") + error);
    ClubGenerator::Options options;
    options.seasons = seasons;
    if (!ClubGenerator::Import(c.connection, ClubGenerator(options).Pages(), error))
        benchFailure(error);
    c.db = std::make_unique<TLRDB>(c.connection, c.prompts);
    const int team = SettingsStore(c.connection).integer(SettingsKeys::TeamNumber);
    DbStatement squad(c.connection,
                      QStringLiteral("select PLY_ID from LRPlayers where PLY_TeamID = ?"));
    squad.bind(1, team);
    while (squad.step())
        c.squad.push_back(int(squad.integer(0)));
    c.busiest = int(number(
        c.connection,
        QStringLiteral("select p from (select ABT_PlayerID as p from LRMatchBat union all "
                       "select ABO_PlayerID from LRMatchBowl) where p in (select PLY_ID from "
                       "LRPlayers where PLY_TeamID = %1) group by p order by count(*) desc "
                       "limit 1")
            .arg(team)));
    c.matches = number(c.connection, QStringLiteral("select count(*) from LRMatches"));
    return c;
}

void counters(benchmark::State& state, const Club& c) {
    state.counters["matches"] = double(c.matches);
    state.counters["squad"] = double(c.squad.size());
}

// The documented operation of one player without a filter: every line he has.
void BM_OnePlayerNoFilter(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    TPlayerClass player(*c.db, c.busiest);
    for (auto _ : state) {
        player.computeMatchStats(0, 0, 0, 0, QString(), 0, 0, 0);
        benchmark::DoNotOptimize(player.matchStats.runs);
    }
    counters(state, c);
    state.counters["runs"] = double(player.matchStats.runs);
    state.counters["wickets"] = double(player.matchStats.wickets);
}

// The same player under every value of every filter, one call per value: each game type, each
// season of the club, home and away, each weather, team orders, pitch, batting and bowling
// orders. The time of one call is the time divided by callsPerIteration.
void BM_OnePlayerEveryFilter(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    std::vector<PlayerStatsFilter> filters;
    auto add = [&filters](auto set, int first, int last) {
        for (int v = first; v <= last; ++v) {
            PlayerStatsFilter f;
            set(f, v);
            filters.push_back(f);
        }
    };
    add([](PlayerStatsFilter& f, int v) { f.gameType = v; }, 0, 7);
    add([](PlayerStatsFilter& f, int v) { f.season = v; }, 15, 15 + int(state.range(0)) - 1);
    add([](PlayerStatsFilter& f, int v) { f.games = v; }, 1, 2);
    add([](PlayerStatsFilter& f, int v) { f.weather = v; }, 1, 5);
    add([](PlayerStatsFilter& f, int v) { f.teamOrders = v; }, 1, 3);
    add([](PlayerStatsFilter& f, int v) { f.battingOrders = v; }, 1, 5);
    add([](PlayerStatsFilter& f, int v) { f.bowlingOrders = v; }, 1, 5);
    for (const char* pitch : {"Green", "Flat", "Dusty"}) {
        PlayerStatsFilter f;
        f.pitch = QLatin1String(pitch);
        filters.push_back(f);
    }
    TPlayerClass player(*c.db, c.busiest);
    for (auto _ : state) {
        for (const PlayerStatsFilter& f : filters) {
            player.computeMatchStats(f);
            benchmark::DoNotOptimize(player.matchStats.runs);
        }
    }
    counters(state, c);
    state.counters["callsPerIteration"] = double(filters.size());
}

// What the "Match Stats" tab computes on a change: the figures of every competition at once.
void BM_MatchStatsTab(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    PlayerMatchStats stats(*c.db);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.byGameType(c.busiest, {}));
    counters(state, c);
}

// What the "Player Dismissals" tab does when a player is handed over: the chooser entries and
// the dismissal counts of both tables (and so of the pies).
void BM_DismissalTab(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    PlayerDismissals dismissals(*c.db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerFilterChoices::forPlayer(
            *c.db, c.busiest, PlayerFilterChoices::Positions::Single));
        benchmark::DoNotOptimize(dismissals.compute(c.busiest, {}));
    }
    counters(state, c);
}

// The team pages' way: every squad player's statistics, one player after another.
void BM_SquadOneAfterAnother(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    for (auto _ : state) {
        for (int id : c.squad) {
            TPlayerClass player(*c.db, id);
            player.computeMatchStats(0, 0, 0, 0, QString(), 0, 0, 0);
            benchmark::DoNotOptimize(player.matchStats.runs);
        }
    }
    counters(state, c);
}

// The whole squad from one run of the grouped queries.
void BM_SquadAtOnce(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    PlayerMatchStats stats(*c.db);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.forPlayers(c.squad, {}));
    counters(state, c);
}

#define SEASONS ->ArgName("seasons")->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_OnePlayerNoFilter) SEASONS;
BENCHMARK(BM_OnePlayerEveryFilter) SEASONS;
BENCHMARK(BM_MatchStatsTab) SEASONS;
BENCHMARK(BM_DismissalTab) SEASONS;
BENCHMARK(BM_SquadOneAfterAnother) SEASONS;
BENCHMARK(BM_SquadAtOnce) SEASONS;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
