/*
 * Takes "--db PATH" out of argv by moving the remaining arguments down in place and lowering argc,
 * then returns that path. Without it, the function creates a schema-only database in the scratch
 * folder, using prompts that answer No, and reports on standard error that no --db was given.
 */
#include "BenchDatabaseArgument.h"

#include "core/Prompts.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDir>

#include <cstdio>
#include <cstring>

namespace {

class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
};

} // namespace

QString BenchDatabaseArgument::take(int& argc, char** argv, const QTemporaryDir& scratch,
                                    const char* withoutDb) {
    QString path;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        // A "--db" given as the last argument has no value, so it is passed on as an ordinary
        // argument. If --db is given twice, the later path wins.
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc) {
            path = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    if (!path.isEmpty())
        return path;
    path = QDir(scratch.path()).filePath(QStringLiteral("Longroom.db3"));
    DbConnection connection(path);
    SilentPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    DatabaseSchema(db, settings, prompts).CreateDatabase();
    std::fprintf(stderr, "no --db given: %s\n", withoutDb);
    return path;
}
