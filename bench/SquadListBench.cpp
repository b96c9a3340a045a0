// The "Players" page on a squad of 40 players with ten seasons (160 weeks) of weekly rows each:
// filling the squad list, and selecting a player through to every detail tab filled (without
// the selection timer's delay). The page is shown offscreen and painted, as the user sees it.

#include "BenchDatabase.h"

#include "model/AppSettings.h"
#include "shell/ui/PlayersPageViews.h"
#include "views/players/SquadList.h"
#include "views/players/ui/TFramePlayerDetails.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/players/ui/TFrameSquadList.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int Players = BenchDatabase::SquadPlayers;

// The page as the main window holds it: settings read, shown, the list sorted by rating.
std::unique_ptr<TFramePlayers> shownPage() {
    BenchDatabase& s = BenchDatabase::squad();
    AppSettings settings;
    settings.load(s.settings);
    auto page = std::make_unique<TFramePlayers>(s.lr, s.prompts());
    PlayersPageViews::attachStatistics(*page, s.lr);
    page->setSettings(settings);
    page->setSort(2, false);
    page->resize(1200, 800);
    page->show();
    QApplication::processEvents();
    return page;
}

// The data side alone: 40 players loaded, replayed and their cells worked out.
void BM_SquadListData(benchmark::State& state) {
    BenchDatabase& s = BenchDatabase::squad();
    SquadList list(s.lr);
    for (auto _ : state) {
        list.Load();
        list.sort(2, false, false);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_SquadListData)->Unit(benchmark::kMillisecond);

// LoadPlayerList on the shown page, and the list painted.
void BM_LoadPlayerList(benchmark::State& state) {
    auto page = shownPage();
    QTableView* table = page->squadList()->table();
    for (auto _ : state) {
        page->LoadPlayerList();
        table->viewport()->repaint();
    }
    state.counters["players"] = page->playerCount();
}
BENCHMARK(BM_LoadPlayerList)->Unit(benchmark::kMillisecond);

// One player after another selected, each refreshed at once through every tab; the tab in
// front is painted unless paint is false.
void selectPlayers(benchmark::State& state, int tab, bool paint = true) {
    auto page = shownPage();
    page->LoadPlayerList();
    page->details()->setCurrentIndex(tab);
    QWidget* shown = page->details()->currentWidget();
    int row = 0;
    for (auto _ : state) {
        page->squadList()->table()->selectRow(row);
        page->TimerPlayerListviewTimer();
        if (paint)
            shown->repaint();
        row = (row + 1) % Players;
    }
}

// The refresh alone: queries, replay and every tab's widgets filled, nothing painted.
void BM_SelectPlayerNoPaint(benchmark::State& state) {
    selectPlayers(state, TFramePlayerDetails::Details, false);
}
BENCHMARK(BM_SelectPlayerNoPaint)->Unit(benchmark::kMillisecond);

// Painting the "Details" tab alone, for comparison with the selections below.
void BM_PaintDetailsTab(benchmark::State& state) {
    auto page = shownPage();
    page->LoadPlayerList();
    page->squadList()->table()->selectRow(0);
    page->TimerPlayerListviewTimer();
    QWidget* details = page->details()->currentWidget();
    for (auto _ : state)
        details->repaint();
}
BENCHMARK(BM_PaintDetailsTab)->Unit(benchmark::kMillisecond);

void BM_SelectPlayerDetails(benchmark::State& state) {
    selectPlayers(state, TFramePlayerDetails::Details);
}
BENCHMARK(BM_SelectPlayerDetails)->Unit(benchmark::kMillisecond);

void BM_SelectPlayerWeeklyChart(benchmark::State& state) {
    selectPlayers(state, TFramePlayerDetails::WeeklyChanges);
}
BENCHMARK(BM_SelectPlayerWeeklyChart)->Unit(benchmark::kMillisecond);

void BM_SelectPlayerTraining(benchmark::State& state) {
    selectPlayers(state, TFramePlayerDetails::Training);
}
BENCHMARK(BM_SelectPlayerTraining)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
