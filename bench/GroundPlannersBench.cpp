// The ground and finance planners on the synthetic club's database of ten seasons, each page
// loaded from the database and recalculated as the user sees it, offscreen and painted: the
// ground planner (stored ground, shares, the latest one-day home crowd), the advisors and
// officers, the pitch changer with a change chosen, and the countries' timetable. The database
// is generated through the import pipeline once per run, before the first measurement.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "views/finances/ui/TFrameFAPR.h"
#include "views/ground/ui/TFrameStadium.h"
#include "views/pitches/ui/TFrameCountry.h"
#include "views/pitches/ui/TFramePitch.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Seasons = 10;

struct Club {
    QTemporaryDir folder;
    DbConnection connection;
    AcceptingPrompts prompts;
    TLRDB db{connection, prompts};
    qint64 matches = 0;
};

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
    options.seasons = Seasons;
    if (!ClubGenerator::Import(made->connection, ClubGenerator(options).Pages(), error))
        benchFailure(error);
    DbStatement query(made->connection, QStringLiteral("select count(*) from LRMatches"));
    made->matches = query.step() ? query.integer(0) : -1;
    return *made;
}

template <typename Page> void show(Page& page) {
    page.resize(1366, 700);
    page.show();
    QApplication::processEvents();
}

void BM_GroundPage(benchmark::State& state) {
    Club& c = club();
    TFrameStadium page(c.db, c.prompts);
    show(page);
    for (auto _ : state) {
        page.Load();
        page.repaint();
    }
    state.counters["matches"] = double(c.matches);
    state.counters["members"] = double(page.inputs().members);
    state.counters["crowd"] = double(page.result().attendanceTotal);
}
BENCHMARK(BM_GroundPage)->Unit(benchmark::kMillisecond);

void BM_FinancesPage(benchmark::State& state) {
    Club& c = club();
    TFrameFAPR page(c.db, c.prompts);
    show(page);
    for (auto _ : state) {
        page.Load();
        page.repaint();
    }
    state.counters["advised FAs"] = page.advisorAdvice().recommended;
    state.counters["advised PRs"] = page.officerAdvice().recommended;
}
BENCHMARK(BM_FinancesPage)->Unit(benchmark::kMillisecond);

// Loaded, then "Cracked" to "Slow" chosen and shown (the timer's work done at once).
void BM_PitchesPage(benchmark::State& state) {
    Club& c = club();
    TFramePitch page(c.db, c.prompts);
    show(page);
    auto* current = page.findChild<QComboBox*>(QStringLiteral("ComboCurrentPitch"));
    auto* desired = page.findChild<QComboBox*>(QStringLiteral("ComboDesiredPitch"));
    for (auto _ : state) {
        page.Load();
        current->setCurrentText(QStringLiteral("Cracked"));
        desired->setCurrentText(QStringLiteral("Slow"));
        page.ShowChoice();
        page.repaint();
    }
}
BENCHMARK(BM_PitchesPage)->Unit(benchmark::kMillisecond);

void BM_CountriesPage(benchmark::State& state) {
    Club& c = club();
    TFrameCountry page(c.db);
    show(page);
    for (auto _ : state) {
        page.Load();
        page.repaint();
    }
}
BENCHMARK(BM_CountriesPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
