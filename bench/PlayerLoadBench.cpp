// Loading a squad: 40 players with ten seasons (160 weeks) of weekly rows each, every one
// replayed through the training progress replay, as the squad list does at start-up.

#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "model/PlayerModelSettings.h"
#include "model/TPlayerClass.h"
#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/TLRDB.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int Players = 40;
constexpr int Seasons = 10;
constexpr int WeeksPerSeason = 16;
constexpr int CurrentSeason = 40;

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
        DbTransaction transaction(m_connection);
        for (int p = 1; p <= Players; ++p)
            addPlayer(p);
        transaction.commit();
    }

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
                "PLY_Trait) values(?, ?, ?, 1, 4, 5, 1, 0, ?, 9, 3, ?, 9, 2, 0, 0)"));
        player.bind(1, id).bind(2, QStringLiteral("Player %1").arg(id)).bind(3, 26 + id % 8);
        player.bind(4, 2000 + 37 * id).bind(5, id);
        player.execute();
        lr.SavePlayerStart(id, {.stamina = 10, .batting = id % 50, .bowling = 20});
        lr.SavePlayerNote(id, QStringLiteral("note"));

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

// Every player reads the settings himself, as a view that shows one player does.
void BM_LoadSquad(benchmark::State& state) {
    Squad& s = squad();
    for (auto _ : state) {
        int wage = 0;
        for (int id = 1; id <= Players; ++id) {
            TPlayerClass player(s.lr, id);
            player.Load();
            wage += player.estimatedWage;
        }
        benchmark::DoNotOptimize(wage);
    }
}
BENCHMARK(BM_LoadSquad)->Unit(benchmark::kMillisecond);

// The squad list reads the settings once and hands them to every player.
void BM_LoadSquadSharedSettings(benchmark::State& state) {
    Squad& s = squad();
    for (auto _ : state) {
        const PlayerModelSettings settings = PlayerModelSettings::read(s.settings);
        int wage = 0;
        for (int id = 1; id <= Players; ++id) {
            TPlayerClass player(s.lr, id);
            player.Load(settings);
            wage += player.estimatedWage;
        }
        benchmark::DoNotOptimize(wage);
    }
}
BENCHMARK(BM_LoadSquadSharedSettings)->Unit(benchmark::kMillisecond);

// The floor: each player's weekly rows found by a scan of the whole table (the schema has no
// indexes), without reading them.
void BM_ScanFloor(benchmark::State& state) {
    Squad& s = squad();
    for (auto _ : state) {
        qint64 rows = 0;
        for (int id = 1; id <= Players; ++id) {
            DbStatement count(
                s.lr.connection(),
                QStringLiteral("select count(*) from LRPlayerTraining where PTN_PlayerID = ?"));
            count.bind(1, id);
            count.step();
            rows += count.integer(0);
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ScanFloor)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
