#include "cli/CliCommands.h"

#include "core/ConsolePrompts.h"
#include "core/SettingsStore.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QFileInfo>
#include <cstdio>

namespace {

const char* const Usage =
    "usage:\n"
    "  longroom-cli init   --db PATH [--update-training]\n"
    "  longroom-cli set    --db PATH KEY VALUE\n"
    "  longroom-cli get    --db PATH KEY\n";

void print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// Flags with a value ("--db PATH") and plain flags ("--yes") taken out of the arguments; what
// remains are the positional arguments.
struct Parsed {
    QString db;
    bool updateTraining = false;
    QStringList positional;
    QString error;
};

Parsed parse(const QStringList& args) {
    Parsed parsed;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--db")) {
            if (i + 1 >= args.size()) {
                parsed.error = QStringLiteral("--db needs a path");
                return parsed;
            }
            parsed.db = args.at(++i);
        } else if (arg == QLatin1String("--update-training")) {
            parsed.updateTraining = true;
        } else {
            parsed.positional << arg;
        }
    }
    return parsed;
}

// Opens the database file named by --db; a file that is not a database is refused untouched.
bool openDatabase(DbConnection& connection, const QString& path) {
    if (path.isEmpty()) {
        print(stderr, QStringLiteral("error: --db PATH is required"));
        return false;
    }
    connection.setPath(path);
    if (!connection.open()) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(path, connection.lastError()));
        return false;
    }
    return true;
}

int runInit(const Parsed& parsed) {
    DbConnection connection;
    if (!openDatabase(connection, parsed.db))
        return 1;
    ConsolePrompts prompts(parsed.updateTraining);
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    DatabaseSchema schema(db, settings, prompts);
    const int rc = schema.CreateDatabase();
    if (rc != ResultCode::Ok) {
        print(stderr, QStringLiteral("error: creating the database stopped with result %1").arg(rc));
        return 1;
    }
    return 0;
}

int runSet(const Parsed& parsed) {
    if (parsed.positional.size() != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DbConnection connection;
    if (!openDatabase(connection, parsed.db))
        return 1;
    SettingsStore settings(connection);
    const int rc = settings.SetSetting(parsed.positional.at(0), parsed.positional.at(1));
    if (rc != ResultCode::Ok) {
        print(stderr, QStringLiteral("error: the setting could not be stored (result %1)").arg(rc));
        return 1;
    }
    return 0;
}

int runGet(const Parsed& parsed) {
    if (parsed.positional.size() != 1) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DbConnection connection;
    if (!openDatabase(connection, parsed.db))
        return 1;
    SettingsStore settings(connection);
    QString value;
    const int rc = settings.GetSetting(parsed.positional.at(0), value);
    if (rc == ResultCode::NoRow)
        return 1;
    if (rc != ResultCode::Ok)
        return 1;
    print(stdout, value);
    return 0;
}

} // namespace

namespace CliCommands {

int run(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const QString command = arguments.first();
    const Parsed parsed = parse(arguments.mid(1));
    if (!parsed.error.isEmpty()) {
        print(stderr, QStringLiteral("error: ") + parsed.error);
        return 2;
    }
    try {
        if (command == QLatin1String("init"))
            return runInit(parsed);
        if (command == QLatin1String("set"))
            return runSet(parsed);
        if (command == QLatin1String("get"))
            return runGet(parsed);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace CliCommands
