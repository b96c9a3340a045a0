// The "Players" page on a squad of 40 players with ten seasons (160 weeks) of weekly rows each:
// filling the squad list, and selecting a player through to every detail tab filled (without
// the selection timer's delay). The page is shown offscreen and painted, as the user sees it.

#include "model/AppSettings.h"
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/TLRDB.h"
#include "views/SquadList.h"
#include "views/ui/TFramePlayerDetails.h"
#include "views/ui/TFramePlayers.h"
#include "views/ui/TFrameSquadList.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int Players = 40;
constexpr int Seasons = 10;
constexpr int WeeksPerSeason = 16;
constexpr int CurrentSeason = 40;
constexpr int Team = 9;

class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

// A database file with the squad written into it, made once for all runs.
class Squad {
    // Declared first: the data access objects below are built on them.
    QTemporaryDir m_dir;
    DbConnection m_connection;
    SilentPrompts m_prompts;

public:
    Squad() {
        QDir(m_dir.path()).mkdir(QStringLiteral("DB"));
        m_connection.setPath(QDir(m_dir.path()).filePath(QStringLiteral("DB/Longroom.db3")));
        m_connection.open();
        DatabaseSchema(lr, settings, m_prompts).CreateDatabase();
        settings.SetSetting(QStringLiteral("SeasonNumber"), QString::number(CurrentSeason));
        settings.SetSetting(QStringLiteral("TeamNumber"), QString::number(Team));
        DbTransaction transaction(m_connection);
        for (int p = 1; p <= Players; ++p)
            addPlayer(p);
        transaction.commit();
    }

    Prompts& prompts() { return m_prompts; }

    TLRDB lr{m_connection, m_prompts};
    SettingsStore settings{m_connection};

private:
    void addPlayer(int id) {
        DbStatement player(
            m_connection,
            QStringLiteral(
                "insert into LRPlayers(PLY_ID, PLY_Name, PLY_age, PLY_BatType, PLY_BowlType, "
                "PLY_leadership, PLY_nationality, PLY_nationality2, PLY_Wages, PLY_TimeID, "
                "PLY_aggresion, PLY_SquadNo, PLY_TeamID, PLY_BowlAggression, PLY_Preference, "
                "PLY_Trait) values(?, ?, ?, 1, 4, 5, 1, 0, ?, 9, 3, ?, ?, 2, 0, 0)"));
        player.bind(1, id).bind(2, QStringLiteral("Player %1").arg(id)).bind(3, 26 + id % 8);
        player.bind(4, 2000 + 37 * id).bind(5, id).bind(6, Team);
        player.execute();
        lr.SavePlayerStart(id, {.stamina = 10, .batting = id % 50, .bowling = 20});
        lr.SavePlayerNote(id, QStringLiteral("note"));
        lr.SavePlayerMarker(id, 1 + id % 7, 1 + id % 5);

        DbStatement week(
            m_connection,
            QStringLiteral(
                "insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, PTN_Experience, "
                "PTN_Stamina, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, PTN_Field, PTN_Wicket, "
                "PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, "
                "PTN_NetsField, PTN_NetsWicket, PTN_RVR, PTN_Season, PTN_Week) "
                "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QDate first(2011, 1, 1);
        for (int w = 0; w < Seasons * WeeksPerSeason; ++w) {
            const QDateTime date(first.addDays(7 * w), QTime(0, 0));
            const int grow = w / 12; // a level every twelve weeks or so
            const int values[] = {id,
                                  2 + w / 20,               // experience
                                  std::min(11, 5 + w / 30), // stamina
                                  6 + grow / 2,             // batting
                                  5 + grow / 3,             // concentration
                                  4 + grow / 2,             // bowling
                                  5 + grow / 3,             // consistency
                                  6 + grow / 4,             // fielding
                                  2,                        // wicket keeping
                                  5 + w % 6,                // batting form
                                  5 + (w + 3) % 6,          // bowling form
                                  6 + w % 5,                // fitness
                                  w % 4 == 0 ? 1 : 0,       // stamina nets
                                  1 + w % 3,                // batting nets
                                  w % 2,                    // bowling nets
                                  w % 5 == 0 ? 1 : 0,       // fielding nets
                                  0,                        // wicket nets
                                  8000 + 40 * w,            // rating
                                  CurrentSeason - Seasons + 1 + w / WeeksPerSeason,
                                  1 + w % WeeksPerSeason};
            week.reset();
            week.bind(1, DatePair::trainingText(date)).bind(2, DatePair::toSeconds(date));
            int index = 3;
            for (int v : values)
                week.bind(index++, v);
            week.execute();
        }
    }
};

Squad& squad() {
    static Squad instance;
    return instance;
}

// The page as the main window holds it: settings read, shown, the list sorted by rating.
std::unique_ptr<TFramePlayers> shownPage() {
    Squad& s = squad();
    AppSettings settings;
    settings.load(s.settings);
    auto page = std::make_unique<TFramePlayers>(s.lr, s.prompts());
    page->setSettings(settings);
    page->setSort(2, false);
    page->resize(1200, 800);
    page->show();
    QApplication::processEvents();
    return page;
}

// The data side alone: 40 players loaded, replayed and their cells worked out.
void BM_SquadListData(benchmark::State& state) {
    Squad& s = squad();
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
