// CreateDatabase as every start runs it: on a new file (all tables, upgrades and seeds) and on
// an existing file (creations fail, upgrades find their markers, seeds re-read and rewrite).
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers No to the training question, as the command line does.
class NoPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

int createDatabase(DbConnection& connection) {
    NoPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    DatabaseSchema schema(db, settings, prompts);
    return schema.CreateDatabase();
}

void BM_CreateDatabaseNewFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Longroom.db3"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        DbConnection connection(path);
        connection.open();
        if (createDatabase(connection) != 0)
            state.SkipWithError("CreateDatabase failed");
    }
}
BENCHMARK(BM_CreateDatabaseNewFile)->Unit(benchmark::kMillisecond);

void BM_CreateDatabaseExistingFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Longroom.db3"));
    {
        DbConnection connection(path);
        connection.open();
        createDatabase(connection);
    }
    for (auto _ : state) {
        DbConnection connection(path);
        connection.open();
        if (createDatabase(connection) != 0)
            state.SkipWithError("CreateDatabase failed");
    }
}
BENCHMARK(BM_CreateDatabaseExistingFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
