// The "Matches" page on the synthetic club's ten seasons (about 450 matches): filling the list
// with every filter at its widest, and showing one first-class match of four innings (details,
// reporter, summary and four scorecards), each without the selection timer's delay. The data
// side alone is measured beside the page.
//
// The database is made by the club generator as `longroom-gen-club --seasons 10` makes it; set
// LONGROOM_CLUB_DB to such a file to measure against it instead (it is copied, never changed).

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "core/FixedClock.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/matches/MatchDisplay.h"
#include "views/matches/MatchList.h"
#include "views/matches/ui/MatchListModel.h"
#include "views/matches/ui/TFrameMatches.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The club's database, made once for every benchmark of the run.
class ClubDatabase {
public:
    ClubDatabase() : m_file(QDir(m_folder.path()).filePath(QStringLiteral("club.db3"))) {
        const QString given = qEnvironmentVariable("LONGROOM_CLUB_DB");
        if (!given.isEmpty()) {
            if (!QFile::copy(given, m_file))
                benchFailure(QStringLiteral("cannot copy ") + given);
            m_connection.open();
        } else {
            m_connection.open();
            QString error;
            ClubGenerator::Options options;
            options.seasons = 10;
            if (!ClubGenerator::CreateDatabase(m_connection, error) ||
                !ClubGenerator::Import(m_connection, ClubGenerator(options).Pages(), error))
                benchFailure(error);
        }
        m_db.setClock(m_clock);
        DbStatement last(m_connection, QStringLiteral("select max(LRM_Date1) from LRMatches"));
        last.step();
        m_clock.set(DatePair::fromSeconds(last.integer(0)).addDays(1));
    }

    static ClubDatabase& instance() {
        static ClubDatabase club;
        return club;
    }

    TLRDB& db() { return m_db; }
    DbConnection& connection() { return m_connection; }
    const FixedClock& clock() const { return m_clock; }
    int ownTeam() { return SettingsStore(m_connection).integer(SettingsKeys::TeamNumber); }
    qint64 matches() { return number("select count(*) from LRMatches"); }
    // A first-class match of four innings.
    int firstClassMatch() {
        const int match = int(number("select AMI_MatchID from LRMatchInnings join LRMatches on "
                                     "LRM_MatchID = AMI_MatchID where AMI_Innings = 4 and "
                                     "LRM_MatchType = 4 order by AMI_MatchID limit 1"));
        if (match == 0)
            benchFailure(QStringLiteral("no first-class match of four innings"));
        return match;
    }

private:
    qint64 number(const char* sql) {
        DbStatement query(m_connection, QLatin1String(sql));
        return query.step() ? query.integer(0) : 0;
    }

    QTemporaryDir m_folder;
    QString m_file;
    DbConnection m_connection{m_file};
    AcceptingPrompts m_prompts;
    FixedClock m_clock;
    TLRDB m_db{m_connection, m_prompts};
};

// The page as the main window makes it, loaded and shown.
std::unique_ptr<TFrameMatches> shownPage(ClubDatabase& club) {
    auto page = std::make_unique<TFrameMatches>(club.db(), club.db().prompts(), club.clock());
    page->resize(1200, 900);
    page->load(TFrameMatches::MatchesLoadStep);
    page->show();
    QApplication::processEvents();
    return page;
}

void BM_MatchesPageFillListWidestFilters(benchmark::State& state) {
    ClubDatabase& club = ClubDatabase::instance();
    auto page = shownPage(club);
    for (auto _ : state) {
        page->ShowMatchList();
        QApplication::processEvents(); // the list drawn
    }
    if (page->model()->rowCount() != club.matches())
        benchFailure(QStringLiteral("not every match listed"));
    state.counters["rows"] = double(page->model()->rowCount());
}
BENCHMARK(BM_MatchesPageFillListWidestFilters)->Unit(benchmark::kMillisecond);

void BM_MatchesPageShowFirstClassMatch(benchmark::State& state) {
    ClubDatabase& club = ClubDatabase::instance();
    auto page = shownPage(club);
    const int match = club.firstClassMatch();
    for (auto _ : state) {
        page->ShowMatch(match);
        QApplication::processEvents(); // the panel, summary and tabs drawn
    }
    if (page->shownMatch() != match)
        benchFailure(QStringLiteral("the match was not shown"));
}
BENCHMARK(BM_MatchesPageShowFirstClassMatch)->Unit(benchmark::kMillisecond);

// The data side alone: the query, team names, row texts and the sort.
void BM_MatchListLoadAndSort(benchmark::State& state) {
    ClubDatabase& club = ClubDatabase::instance();
    MatchList list(club.db());
    const int team = club.ownTeam();
    for (auto _ : state) {
        QList<MatchList::Row> rows = list.Load({}, team);
        MatchList::sort(rows, MatchList::ColumnDate, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_MatchListLoadAndSort)->Unit(benchmark::kMillisecond);

void BM_MatchDisplayFirstClassMatch(benchmark::State& state) {
    ClubDatabase& club = ClubDatabase::instance();
    MatchDisplay display(club.db());
    const int match = club.firstClassMatch();
    for (auto _ : state)
        benchmark::DoNotOptimize(display.ShowMatch(match));
}
BENCHMARK(BM_MatchDisplayFirstClassMatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
