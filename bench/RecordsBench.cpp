// The "Records" page on the synthetic club's database after five and after ten seasons, with
// "All Players :" ticked: the whole page (choosers refilled, every player who has belonged to
// the club listed, every record computed and shown), and the computation alone. The databases
// are made once per run through the generator's import of every page and scorecard.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "views/records/RecordsData.h"
#include "views/records/ui/TFrameRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A database of the club after the given number of seasons, made at the first call.
class ClubDatabase {
public:
    explicit ClubDatabase(int seasons)
        : m_connection(QDir(m_folder.path()).filePath(QStringLiteral("club.db3"))) {
        QString error;
        if (!m_connection.open() || !ClubGenerator::CreateDatabase(m_connection, error))
            benchFailure(QStringLiteral("cannot create the database: ") + error);
        ClubGenerator::Options options;
        options.seasons = seasons;
        if (!ClubGenerator::Import(m_connection, ClubGenerator(options).Pages(), error))
            benchFailure(error);
    }

    static ClubDatabase& forSeasons(int seasons) {
        static std::map<int, std::unique_ptr<ClubDatabase>> made;
        auto& db = made[seasons];
        if (!db)
            db = std::make_unique<ClubDatabase>(seasons);
        return *db;
    }

    qint64 count(const char* sql) {
        DbStatement query(m_connection, QLatin1String(sql));
        return query.step() ? query.integer(0) : -1;
    }

    TLRDB& lr() { return m_lr; }

private:
    QTemporaryDir m_folder;
    DbConnection m_connection;
    AcceptingPrompts m_prompts;
    TLRDB m_lr{m_connection, m_prompts};
};

void counters(benchmark::State& state, ClubDatabase& club, std::size_t players) {
    state.counters["matches"] = double(club.count("select count(*) from LRMatches"));
    state.counters["players"] = double(players);
}

// ShowRecords on the shown page with "All Players :" ticked.
void BM_RecordsPageAllPlayers(benchmark::State& state) {
    ClubDatabase& club = ClubDatabase::forSeasons(int(state.range(0)));
    TFrameRecords page(club.lr());
    page.resize(1400, 700);
    page.show();
    page.findChild<QCheckBox*>(QStringLiteral("CheckBoxAllPlayers"))->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state) {
        page.ShowRecords();
        QApplication::processEvents();
    }
    counters(state, club, page.recordPlayers().size());
}
BENCHMARK(BM_RecordsPageAllPlayers)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// The data side alone: the record player list and every record, without widgets.
void BM_RecordsDataAllPlayers(benchmark::State& state) {
    ClubDatabase& club = ClubDatabase::forSeasons(int(state.range(0)));
    RecordsData data(club.lr());
    std::size_t players = 0;
    for (auto _ : state) {
        const RecordsData::Players list = data.recordPlayers(true);
        players = list.size();
        benchmark::DoNotOptimize(data.compute({}, list, data.thresholds()));
    }
    counters(state, club, players);
}
BENCHMARK(BM_RecordsDataAllPlayers)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
