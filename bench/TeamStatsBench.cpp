// The team statistics pages on the synthetic club's databases of five and ten seasons (some
// 230 and 450 matches), each filled as the user sees it, offscreen and painted: "Trivia" with
// the squad list loaded, "Match Stats" with both tables computed, and "Team Player Stats" with
// "All Players" ticked (everyone who ever batted for the club). The data side of the player
// list is measured alone too. The databases are generated through the import pipeline once per
// run, before the first measurement.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "model/AppSettings.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/team/TeamPlayerStats.h"
#include "views/team/ui/TFrameTeamMatchInfo.h"
#include "views/team/ui/TFrameTeamPlayerStats.h"
#include "views/team/ui/TFrameTeamStats.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A generated club database, open, with the data access of the main window.
struct Club {
    QTemporaryDir folder;
    DbConnection connection;
    AcceptingPrompts prompts;
    TLRDB db{connection, prompts};
    qint64 matches = 0;
};

qint64 count(DbConnection& connection, const char* sql) {
    DbStatement query(connection, QLatin1String(sql));
    return query.step() ? query.integer(0) : -1;
}

Club& club(int seasons) {
    static std::map<int, std::unique_ptr<Club>> clubs;
    std::unique_ptr<Club>& made = clubs[seasons];
    if (made)
        return *made;
    made = std::make_unique<Club>();
    made->connection.setPath(QDir(made->folder.path()).filePath(QStringLiteral("club.db3")));
    QString error;
    if (!made->connection.open() || !ClubGenerator::CreateDatabase(made->connection, error))
        benchFailure(QStringLiteral("cannot create the database: ") + error);
    ClubGenerator::Options options;
    options.seasons = seasons;
    if (!ClubGenerator::Import(made->connection, ClubGenerator(options).Pages(), error))
        benchFailure(error);
    made->matches = count(made->connection, "select count(*) from LRMatches");
    return *made;
}

void counters(benchmark::State& state, const Club& c) {
    state.counters["matches"] = double(c.matches);
}

// "Trivia" after the squad list was loaded (the Players page loads it first).
void BM_TriviaPage(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    TFramePlayers squad(c.db, c.prompts);
    squad.LoadPlayerList();
    TFrameTeamStats page(c.db, [&squad] { return squad.estimatedWages(); });
    page.resize(900, 600);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.ShowTeamStats();
        page.repaint();
    }
    counters(state, c);
    state.counters["squad"] = squad.playerCount();
}
BENCHMARK(BM_TriviaPage)->Arg(5)->Arg(10)->ArgName("seasons")->Unit(benchmark::kMillisecond);

// "Match Stats": choosers refilled and both tables computed (the timer's work done at once).
void BM_MatchStatsPage(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    TFrameTeamMatchInfo page(c.db);
    page.resize(900, 600);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.ShowTeamMatchInfo();
        page.TimerMatchInfoTimer();
        page.repaint();
    }
    counters(state, c);
}
BENCHMARK(BM_MatchStatsPage)->Arg(5)->Arg(10)->ArgName("seasons")->Unit(benchmark::kMillisecond);

// "Team Player Stats" with "All Players" ticked: choosers refilled, every player's figures and
// the list filled, sorted and painted.
void BM_TeamPlayerStatsPage(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    TFrameTeamPlayerStats page(c.db);
    AppSettings settings;
    SettingsStore store(c.connection);
    settings.load(store);
    page.applySettings(settings);
    page.findChild<QCheckBox*>(QStringLiteral("CheckBoxAllPlayers"))->setChecked(true);
    page.resize(1200, 700);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.ShowTeamPlayerStats();
        page.repaint();
    }
    counters(state, c);
    state.counters["rows"] = double(page.list()->topLevelItemCount());
}
BENCHMARK(BM_TeamPlayerStatsPage)
    ->Arg(5)
    ->Arg(10)
    ->ArgName("seasons")
    ->Unit(benchmark::kMillisecond);

// The rows of "All Players" alone, without widgets.
void BM_TeamPlayerStatsData(benchmark::State& state) {
    Club& c = club(int(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<TeamPlayerStats::Row> list = TeamPlayerStats::load(c.db, {}, true);
        TeamPlayerStats::sort(list, 0, true, false);
        rows = list.size();
    }
    counters(state, c);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_TeamPlayerStatsData)
    ->Arg(5)
    ->Arg(10)
    ->ArgName("seasons")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
