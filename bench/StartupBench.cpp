// Start-up to the main window shown (offscreen), on an empty database and on an existing one.
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers every request with both fields false, so start-up goes on without a dialog waiting for a
// reply.
class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

void startAndShow(const QString& folder) {
    SilentPrompts prompts;
    // A fixed moment, so every run of start-up sees the same date and time.
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    // The one folder serves as all three paths given to AppPaths.
    ApplicationStartup startup(AppPaths(folder, folder, folder), prompts, clock);
    auto window = startup.run();
    window->show();
    // Lets the events queued by showing the window run inside the measurement; the window is
    // destroyed when the function returns.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
}

void BM_StartupEmptyFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Each run gets a new empty folder, and making it is not measured.
        QTemporaryDir dir;
        state.ResumeTiming();
        startAndShow(dir.path());
    }
}
BENCHMARK(BM_StartupEmptyFolder)->Unit(benchmark::kMillisecond);

void BM_StartupExistingDatabase(benchmark::State& state) {
    QTemporaryDir dir;
    // The first start, outside the loop, makes the database, so every measured start opens an
    // existing one.
    startAndShow(dir.path());
    for (auto _ : state)
        startAndShow(dir.path());
}
BENCHMARK(BM_StartupExistingDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
