/*
 * Handles the "detect --browser" and "import --browser" forms of the command line. parse fills an
 * Options from the argument list and rejects any option that does not belong to the chosen
 * command. run then sends the result to runDetect or runImport and turns any DbError into exit
 * code 1. runDetect lists the pages found on a remote-debugging port and never opens a database.
 * runImport checks the import options and --now first, then opens an existing database, takes the
 * port from --port or the database's setting, and hands one page to ImportCommand.
 */
#include "cli/BrowserCommand.h"

#include "cli/CliPrint.h"
#include "core/ConsolePrompts.h"
#include "core/FixedClock.h"
#include "core/SystemClock.h"
#include "import/DevToolsPages.h"
#include "import/ImportCommand.h"
#include "import/TImportKind.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <utility>

namespace {

// The text printed with every usage error of the browser forms; it covers only these forms, not
// the other commands.
const char* const Usage =
    "usage:\n"
    "  longroom-cli detect --browser [--port N] [--json]\n"
    "  longroom-cli import --db PATH --browser [--port N] [--url TEXT] [--as KIND]\n"
    "                      [--match-type N] [--bot] [--nets-week YYYY-MM-DD]\n"
    "                      [--now \"YYYY-MM-DD HH:MM:SS\"] [--yes]\n";

using CliPrint::print;

// Reports why together with the browser Usage text; callers return its result as the process exit
// code.
int usageError(const QString& why) {
    return CliPrint::usageError(Usage, why);
}

// Every option is kept as raw text, and an empty string means "not given". portOf and
// importOptions turn the texts into numbers and dates only when the command needs them.
struct Options {
    QString command;
    QString db;
    QString port;
    QString url;
    QString asKind;
    QString matchType;
    QString netsWeek;
    QString now;
    bool bot = false;
    bool yes = false;
    bool json = false;
};

// The options of the browser forms; an empty text when they are understood, else why not.
QString parse(const QStringList& arguments, Options& options) {
    // The command word is argument 0, and option scanning starts at 1; run treats any command
    // other than import as detect.
    options.command = arguments.value(0);
    // Each option that takes a value, paired with the Options member it fills, so one loop handles
    // all seven.
    const std::pair<const char*, QString Options::*> valued[] = {
        {"--db", &Options::db},           {"--port", &Options::port},
        {"--url", &Options::url},         {"--as", &Options::asKind},
        {"--match-type", &Options::matchType}, {"--nets-week", &Options::netsWeek},
        {"--now", &Options::now},
    };
    // Decides which plain flags are accepted: --json only for detect, --bot and --yes only for
    // import. Any other use of them falls through to "unknown option".
    const bool importing = options.command == QLatin1String("import");
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // --browser is what selected this command, so it is skipped wherever it appears.
        if (arg == QLatin1String("--browser"))
            continue;
        bool taken = false;
        for (const auto& [name, member] : valued) {
            if (arg != QLatin1String(name))
                continue;
            // A valued option with nothing after it, as in "import --browser --db", returns "--db
            // needs a value".
            if (i + 1 >= arguments.size())
                return arg + QStringLiteral(" needs a value");
            // ++i consumes the value so it is not read as the next option; the value may itself
            // start with "--".
            options.*member = arguments.at(++i);
            taken = true;
        }
        if (taken)
            continue;
        // For example, "detect --browser --yes" ends at the unknown-option branch below, because
        // --yes is taken only when importing.
        if (arg == QLatin1String("--json") && !importing)
            options.json = true;
        else if (arg == QLatin1String("--bot") && importing)
            options.bot = true;
        else if (arg == QLatin1String("--yes") && importing)
            options.yes = true;
        else if (arg.startsWith(QLatin1String("--")))
            return QStringLiteral("unknown option ") + arg;
        else
            return QStringLiteral("the pages come from the browser: no file is taken (") + arg +
                   QLatin1Char(')');
    }
    // The valued options are read for both commands, so detect can only refuse them here, after
    // the loop; --port is the one valued option detect keeps.
    if (!importing && !(options.db.isEmpty() && options.url.isEmpty() && options.asKind.isEmpty() &&
                        options.matchType.isEmpty() && options.netsWeek.isEmpty() &&
                        options.now.isEmpty()))
        return QStringLiteral("detect --browser takes only --port and --json");
    // import needs --db; whether the file exists is checked later, in runImport.
    if (importing && options.db.isEmpty())
        return QStringLiteral("--db PATH is required");
    // An empty text tells run that the arguments were understood.
    return {};
}

// The port: --port, else the database's setting, else the browsers' usual 9222.
bool portOf(const Options& options, SettingsStore* settings, int& port) {
    // An explicit --port must be a whole number from 1 to 65535. For example, "70000" or "abc"
    // returns false, and the caller reports a usage error.
    if (!options.port.isEmpty()) {
        bool number = false;
        port = options.port.toInt(&number);
        return number && port > 0 && port <= 65535;
    }
    // Without a settings store (detect passes nullptr) the default port is used. Otherwise the
    // stored BrowserDebugPort goes through DevToolsPages::ValidPort, and this branch always
    // returns true.
    port = DevToolsPages::DefaultPort;
    if (settings)
        port = DevToolsPages::ValidPort(settings->integer(SettingsKeys::BrowserDebugPort));
    return true;
}

// Copies the import options into ImportCommand's options and stops at the first bad one, with why
// set. Options that were not given keep their defaults in import.
bool importOptions(const Options& options, ImportCommand::Options& import, QString& why) {
    if (!options.asKind.isEmpty()) {
        bool known = false;
        import.kind = ImportKinds::FromName(options.asKind, &known);
        import.hasKind = true;
        if (!known) {
            why = QStringLiteral("unknown kind for --as: ") + options.asKind;
            return false;
        }
    }
    if (!options.matchType.isEmpty()) {
        bool number = false;
        import.matchType = options.matchType.toInt(&number);
        // The match type must be 0 to 7 inclusive, so "8" or "x" is refused.
        if (!number || import.matchType < 0 || import.matchType > 7) {
            why = QStringLiteral("--match-type takes a number from 0 to 7");
            return false;
        }
    }
    import.botOpponent = options.bot;
    if (!options.netsWeek.isEmpty()) {
        import.netsWeek = QDate::fromString(options.netsWeek, QStringLiteral("yyyy-MM-dd"));
        // QDate::fromString with "yyyy-MM-dd" gives an invalid date for a malformed text or an
        // impossible day, such as the thirtieth of February.
        if (!import.netsWeek.isValid()) {
            why = QStringLiteral("--nets-week takes a date YYYY-MM-DD");
            return false;
        }
    }
    return true;
}

// detect uses no database, so portOf gets no settings store and takes --port or the default.
int runDetect(const Options& options) {
    int port = 0;
    if (!portOf(options, nullptr, port))
        return usageError(QStringLiteral("--port takes a number from 1 to 65535"));
    ConsolePrompts prompts;
    DevToolsPages browser(port);
    // An empty list of pages gives exit code 1, with nothing printed here.
    const QList<TBrowserData> rows = ImportCommand::BrowserRows(browser, prompts);
    if (rows.isEmpty())
        return 1;
    // In JSON mode the rows are collected and printed once as an array; in text mode each row is
    // printed as it comes.
    QJsonArray list;
    for (const TBrowserData& row : rows) {
        const QString kind = ImportKinds::Name(row.Kind);
        if (options.json)
            list.append(QJsonObject{{QStringLiteral("address"), row.Address},
                                    {QStringLiteral("kind"), kind},
                                    {QStringLiteral("description"), row.Description},
                                    {QStringLiteral("tooLarge"), row.TooLarge}});
        else
            print(stdout, row.Address + QStringLiteral(": ") + kind +
                              (row.TooLarge ? QStringLiteral(" (too large to import)") : QString()));
    }
    if (options.json)
        print(stdout, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed());
    return 0;
}

// The steps run in this order so that a bad import option or --now gives a usage error before the
// database file is touched.
int runImport(const Options& options) {
    ImportCommand::Options import;
    QString why;
    if (!importOptions(options, import, why))
        return usageError(why);
    // ImportCommand is given *clock, so both clocks are locals that live as long as the command.
    FixedClock fixedClock;
    SystemClock systemClock;
    const Clock* clock = &systemClock;
    if (!options.now.isEmpty()) {
        const QDateTime now =
            QDateTime::fromString(options.now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Only years 2000 to 2099 are accepted; a text such as "2023-13-01 00:00:00" fails
        // isValid.
        if (!now.isValid() || now.date().year() < 2000 || now.date().year() > 2099)
            return usageError(QStringLiteral("--now takes a real date and time from 2000-01-01 "
                                             "to 2099-12-31, as \"YYYY-MM-DD HH:MM:SS\""));
        fixedClock.set(now);
        clock = &fixedClock;
    }
    // The path is checked first, so a missing file gets a hint to run init instead of a bare open
    // failure from ExistingOnly.
    if (!QFileInfo::exists(options.db)) {
        print(stderr, QStringLiteral("error: there is no database at %1. Check the path; to start "
                                     "a new database there, run: longroom-cli init --db %1")
                          .arg(options.db));
        return 1;
    }
    DbConnection connection;
    connection.setPath(options.db);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(options.db, connection.lastError()));
        return 1;
    }
    // --yes is passed to the prompts that the database and the import share.
    ConsolePrompts prompts(options.yes);
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    int port = 0;
    // The port is read after the database is open because its fallback is a setting stored there,
    // so a bad --port is reported only once the file has opened.
    if (!portOf(options, &settings, port))
        return usageError(QStringLiteral("--port takes a number from 1 to 65535"));
    DevToolsPages browser(port);
    ImportCommand command(db, settings, prompts, *clock);
    // options.url is passed as typed, and is empty when --url was not given. Each line the import
    // reports goes to stdout.
    return command.ImportBrowserPage(browser, options.url, import,
                                     [](const QString& line) { print(stdout, line); });
}

} // namespace

namespace BrowserCommand {

// Both conditions must hold: the first argument is detect or import, and "--browser" appears
// anywhere in the list.
bool wanted(const QStringList& arguments) {
    const QString command = arguments.value(0);
    return (command == QLatin1String("detect") || command == QLatin1String("import")) &&
           arguments.contains(QLatin1String("--browser"));
}

// Parse errors become usage errors before anything is opened. A DbError thrown by either command
// becomes "error: message" and exit code 1.
int run(const QStringList& arguments) {
    Options options;
    const QString why = parse(arguments, options);
    if (!why.isEmpty())
        return usageError(why);
    try {
        return options.command == QLatin1String("import") ? runImport(options)
                                                          : runDetect(options);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
}

} // namespace BrowserCommand
