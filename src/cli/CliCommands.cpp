/*
 * The entry dispatcher for longroom-cli. run first hands the browser forms and the commands that
 * read their own options (messages, export, chart, plan, rebuild, pages) to their own modules. For
 * the other commands it parses the remaining arguments once into a shared Parsed, which init, set,
 * get, detect, import, backup, restore, stats and records all read. Each run function checks its
 * own arguments and filters before opening the database through openDatabase, and only init may
 * create the file. Exit codes are 0 for success, 1 for a reported failure and 2 for a usage error,
 * and a DbError becomes 1.
 */
#include "cli/CliCommands.h"

#include "cli/BrowserCommand.h"
#include "cli/ChartCommand.h"
#include "cli/CliPrint.h"
#include "cli/ExportCommand.h"
#include "cli/MessagesCommand.h"
#include "cli/PagesCommand.h"
#include "cli/PlanCommand.h"
#include "cli/RebuildCommand.h"
#include "cli/RecordsOutput.h"
#include "cli/StatsOutput.h"
#include "cli/TeamStatsOutput.h"
#include "core/ConsolePrompts.h"
#include "core/FixedClock.h"
#include "core/SystemClock.h"
#include "import/ImportCommand.h"
#include "model/TPlayerClass.h"
#include "service/DatabaseBackup.h"
#include "service/DatabaseRestore.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/players/SquadList.h"
#include "views/records/RecordsData.h"

#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {

// One usage text for every command, printed after each usage error handled here.
const char* const Usage =
    "usage:\n"
    "  longroom-cli init   --db PATH [--update-training]\n"
    "  longroom-cli set    --db PATH KEY VALUE\n"
    "  longroom-cli get    --db PATH KEY\n"
    "  longroom-cli detect FILE...\n"
    "  longroom-cli detect --browser [--port N] [--json]\n"
    "  longroom-cli import --db PATH [--as KIND] [--match-type N] [--bot]\n"
    "                      [--nets-week YYYY-MM-DD] [--now \"YYYY-MM-DD HH:MM:SS\"] [--yes] FILE...\n"
    "  longroom-cli import --db PATH --browser [--port N] [--url TEXT] [--as KIND] ...\n"
    "  longroom-cli backup  --db PATH --to DIR [--now \"YYYY-MM-DD HH:MM:SS\"]\n"
    "  longroom-cli restore --db PATH [--update-training] [--now \"YYYY-MM-DD HH:MM:SS\"]\n"
    "                       ARCHIVE\n"
    "  longroom-cli stats  --db PATH --player ID [--type N] [--season N] [--weather N]\n"
    "                      [--team-orders N] [--pitch TEXT] [--games 0|1|2]\n"
    "                      [--bowling-order N] [--batting-order N] [--json]\n"
    "  longroom-cli stats  --db PATH --team [--all-players] [--type N] [--season N]\n"
    "                      [--weather N] [--team-orders N] [--pitch TEXT] [--games 0|1|2]\n"
    "                      [--bowling-order N] [--batting-order N] [--json]\n"
    "  longroom-cli records --db PATH [--type N] [--games 0|1|2] [--season N] [--pitch TEXT]\n"
    "                       [--weather N] [--team-orders N] [--all-players] [--json]\n"
    "  longroom-cli messages --db PATH [--address URL] [--now \"YYYY-MM-DD HH:MM:SS\"] [--json]\n"
    "  longroom-cli export --db PATH TABLE [--season N] [--type N] [--format csv|json] [--bom]\n"
    "                      [--out FILE]\n"
    "      TABLE: players training matches innings batting bowling statistics\n"
    "  longroom-cli chart  --db PATH KIND [--player ID] [--type N] [--season N] [--weather N]\n"
    "                      [--team-orders N] [--pitch TEXT] [--games 0|1|2]\n"
    "                      [--batting-order N] [--bowling-order N]\n"
    "                      [--batting-position N|1-3|4-7] [--bowling-position N] [--json]\n"
    "  longroom-cli plan stadium [--members N] [--confidence WORD|INDEX|none]\n"
    "                       [--shares S/U/C/M] [--ground S/U/C/M] [--dont-demolish]\n"
    "                       [--db PATH] [--json]\n"
    "  longroom-cli plan finances [--balance B] [--advisors N] [--members M] [--officers K]\n"
    "                       [--db PATH] [--json]\n"
    "  longroom-cli plan pitch --db PATH --from PITCH --to PITCH [--json]\n"
    "  longroom-cli plan countries --db PATH [--json]\n"
    "  longroom-cli rebuild --db PATH --to NEWPATH\n"
    "  longroom-cli pages  --db PATH [--kind KIND] [--json]\n"
    "  longroom-cli pages  --db PATH --extract ID --to FILE\n";

// The range of years that --now accepts, used in both the check and its message.
constexpr int FirstNowYear = 2000;
constexpr int LastNowYear = 2099;

using CliPrint::print;

// Flags with a value ("--db PATH") and plain flags ("--yes") taken out of the arguments; what
// remains are the positional arguments.
struct Parsed {
    // The --db path, still unchecked; openDatabase refuses it when empty.
    QString db;
    bool updateTraining = false;
    // Bare arguments, plus everything after "--". Each command decides how many it needs.
    QStringList positional;
    // Set by parse at the first bad option; run then prints it together with Usage.
    QString error;
    // import
    QString asKind;
    QString matchType;
    bool bot = false;
    QString netsWeek;
    QString now;
    bool yes = false;
    // backup
    QString to;
    // stats
    QString player;
    QString type;
    QString season;
    QString weather;
    QString teamOrders;
    QString pitch;
    QString games;
    QString bowlingOrder;
    QString battingOrder;
    bool json = false;
    // stats --team and records
    bool team = false;
    bool allPlayers = false;
};

// The flags that take a value, and where parse() puts it.
QString* valueOf(Parsed& parsed, const QString& flag) {
    // Returns where a valued flag's text goes, or nullptr when the flag takes no value, so parse
    // can test and store in one call.
    if (flag == QLatin1String("--db"))
        return &parsed.db;
    if (flag == QLatin1String("--as"))
        return &parsed.asKind;
    if (flag == QLatin1String("--match-type"))
        return &parsed.matchType;
    if (flag == QLatin1String("--nets-week"))
        return &parsed.netsWeek;
    if (flag == QLatin1String("--now"))
        return &parsed.now;
    if (flag == QLatin1String("--to"))
        return &parsed.to;
    // The stats filters, paired with their members through pointers to members.
    const std::pair<const char*, QString Parsed::*> stats[] = {
        {"--player", &Parsed::player},          {"--type", &Parsed::type},
        {"--season", &Parsed::season},          {"--weather", &Parsed::weather},
        {"--team-orders", &Parsed::teamOrders}, {"--pitch", &Parsed::pitch},
        {"--games", &Parsed::games},            {"--bowling-order", &Parsed::bowlingOrder},
        {"--batting-order", &Parsed::battingOrder},
    };
    for (const auto& [name, member] : stats) {
        if (flag == QLatin1String(name))
            return &(parsed.*member);
    }
    return nullptr;
}

// An argument that starts with "--" is an option: one that is not known is a usage error, not
// a file name. After "--" every argument is positional (a file whose name starts with "--").
Parsed parse(const QStringList& args) {
    Parsed parsed;
    // Turns false after "--", and from then on no argument is treated as an option.
    bool options = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (!options) {
            parsed.positional << arg;
        } else if (arg == QLatin1String("--")) {
            options = false;
        } else if (QString* value = valueOf(parsed, arg)) {
            // For example, "get --db" ends parsing with "--db needs a path"; other valued flags
            // get "needs a value".
            if (i + 1 >= args.size()) {
                parsed.error = arg == QLatin1String("--db") ? QStringLiteral("--db needs a path")
                                                            : arg + QStringLiteral(" needs a value");
                return parsed;
            }
            *value = args.at(++i);
        } else if (arg == QLatin1String("--update-training")) {
            parsed.updateTraining = true;
        } else if (arg == QLatin1String("--bot")) {
            parsed.bot = true;
        } else if (arg == QLatin1String("--yes")) {
            parsed.yes = true;
        } else if (arg == QLatin1String("--json")) {
            parsed.json = true;
        } else if (arg == QLatin1String("--team")) {
            parsed.team = true;
        } else if (arg == QLatin1String("--all-players")) {
            parsed.allPlayers = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            parsed.error = QStringLiteral("unknown option ") + arg;
            return parsed;
        } else {
            // An argument with a single leading dash is not an option and lands here as a
            // positional argument.
            parsed.positional << arg;
        }
    }
    return parsed;
}

// Opens the database file named by --db; a file that is not a database is refused untouched.
// Only init may make a new file: for the other commands a missing file is most likely a
// mistyped path, and an empty database made there would only hide the mistake.
bool openDatabase(DbConnection& connection, const QString& path, bool mayCreate) {
    if (path.isEmpty()) {
        print(stderr, QStringLiteral("error: --db PATH is required"));
        return false;
    }
    // When creating is allowed, the existence check is skipped, and CreateIfMissing below makes
    // the file.
    if (!mayCreate && !QFileInfo::exists(path)) {
        print(stderr, QStringLiteral("error: there is no database at %1. Check the path; to start "
                                     "a new database there, run: longroom-cli init --db %1")
                          .arg(path));
        return false;
    }
    connection.setPath(path);
    const auto mode =
        mayCreate ? DbConnection::OpenMode::CreateIfMissing : DbConnection::OpenMode::ExistingOnly;
    if (!connection.open(mode)) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(path, connection.lastError()));
        return false;
    }
    return true;
}

// Why init stopped, said once: the database's own reason (a read-only file, a full disk), else
// nothing more when the schema already said why (another program's database), else the result.
void reportInitFailure(int rc, const QString& reason, const ConsolePrompts& prompts) {
    if (!reason.isEmpty()) {
        // A reason the prompts have just shown is not printed a second time.
        if (reason != prompts.lastMessage())
            print(stderr, QStringLiteral("error: creating the database stopped: ") + reason);
    } else if (prompts.errorsShown() == 0) {
        print(stderr, QStringLiteral("error: creating the database stopped with result %1").arg(rc));
    }
}

int runInit(const Parsed& parsed) {
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, true))
        return 1;
    ConsolePrompts prompts(parsed.updateTraining);
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    DatabaseSchema schema(db, settings, prompts);
    // Clears any error left from opening, so a reason found afterwards comes from CreateDatabase
    // itself.
    connection.setLastError({});
    const int rc = schema.CreateDatabase();
    if (rc != ResultCode::Ok) {
        reportInitFailure(rc, connection.lastError(), prompts);
        return 1;
    }
    return 0;
}

int runSet(const Parsed& parsed) {
    // set needs exactly KEY and VALUE; any other count prints Usage and returns 2.
    if (parsed.positional.size() != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    SettingsStore settings(connection);
    const int rc = settings.SetSetting(parsed.positional.at(0), parsed.positional.at(1));
    if (rc != ResultCode::Ok) {
        // The store's own reason is preferred; when it is empty, the numeric result code is
        // printed instead.
        const QString reason = settings.lastError();
        print(stderr, reason.isEmpty()
                          ? QStringLiteral("error: the setting could not be stored (result %1)")
                                .arg(rc)
                          : QStringLiteral("error: the setting could not be stored: ") + reason);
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
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    SettingsStore settings(connection);
    QString value;
    const int rc = settings.GetSetting(parsed.positional.at(0), value);
    // A missing key and any other failure both give exit code 1, and a missing key prints nothing.
    // The value is printed only on Ok.
    if (rc == ResultCode::NoRow)
        return 1;
    if (rc != ResultCode::Ok)
        return 1;
    print(stdout, value);
    return 0;
}

int runDetect(const Parsed& parsed) {
    // File detection needs no database, and --db is ignored here. Detect's return value is the
    // exit code.
    if (parsed.positional.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    ConsolePrompts prompts;
    return ImportCommand::Detect(parsed.positional, prompts,
                                 [](const QString& line) { print(stdout, line); });
}

// The import options from the flags; false (with a message) when one is not understood.
bool importOptions(const Parsed& parsed, ImportCommand::Options& options) {
    if (!parsed.asKind.isEmpty()) {
        bool known = false;
        options.kind = ImportKinds::FromName(parsed.asKind, &known);
        options.hasKind = true;
        if (!known) {
            print(stderr, QStringLiteral("error: unknown kind for --as: ") + parsed.asKind);
            return false;
        }
    }
    if (!parsed.matchType.isEmpty()) {
        bool number = false;
        options.matchType = parsed.matchType.toInt(&number);
        // As for the browser form, the match type must be 0 to 7.
        if (!number || options.matchType < 0 || options.matchType > 7) {
            print(stderr, QStringLiteral("error: --match-type takes a number from 0 to 7"));
            return false;
        }
    }
    options.botOpponent = parsed.bot;
    if (!parsed.netsWeek.isEmpty()) {
        options.netsWeek = QDate::fromString(parsed.netsWeek, QStringLiteral("yyyy-MM-dd"));
        if (!options.netsWeek.isValid()) {
            print(stderr, QStringLiteral("error: --nets-week takes a date YYYY-MM-DD"));
            return false;
        }
    }
    return true;
}

// The clock of a command: the system's, or the moment given by --now. False (with a message)
// when --now is not understood.
bool commandClock(const Parsed& parsed, FixedClock& fixedClock, const Clock*& clock) {
    // The system clock is a function-local static, so the pointer stays valid after return. The
    // fixed clock belongs to the caller and must outlive every use of clock.
    static const SystemClock systemClock;
    clock = &systemClock;
    if (parsed.now.isEmpty())
        return true;
    // The years in which the game's pages can be dated; a date outside them is a typing error
    // that would file weeks, seasons and backups where nothing else is.
    const QDateTime now = QDateTime::fromString(parsed.now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A year such as 1999 or 2100 is refused, as is any text that does not match the format
    // exactly.
    if (!now.isValid() || now.date().year() < FirstNowYear || now.date().year() > LastNowYear) {
        print(stderr, QStringLiteral("error: --now takes a real date and time from %1-01-01 to "
                                     "%2-12-31, as \"YYYY-MM-DD HH:MM:SS\"")
                          .arg(FirstNowYear)
                          .arg(LastNowYear));
        return false;
    }
    fixedClock.set(now);
    clock = &fixedClock;
    return true;
}

int runImport(const Parsed& parsed) {
    ImportCommand::Options options;
    // No files, or an import option that was not understood (importOptions has already printed
    // why), prints Usage and returns 2.
    if (parsed.positional.isEmpty() || !importOptions(parsed, options)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    FixedClock fixedClock;
    // Stays null until commandClock succeeds, and it is used only after that.
    const Clock* clock = nullptr;
    if (!commandClock(parsed, fixedClock, clock))
        return 2;
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    ConsolePrompts prompts(parsed.yes);
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    ImportCommand command(db, settings, prompts, *clock);
    // Import takes every file named, and its return value is the exit code.
    return command.Import(parsed.positional, options,
                          [](const QString& line) { print(stdout, line); });
}

int runBackup(const Parsed& parsed) {
    // backup needs --to and takes no bare arguments.
    if (parsed.to.isEmpty() || !parsed.positional.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    FixedClock fixedClock;
    const Clock* clock = nullptr;
    if (!commandClock(parsed, fixedClock, clock))
        return 2;
    // The database is only read, through a connection of the backup's own.
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    // Opening only confirms that the path is an existing database; it is closed before
    // DatabaseBackup reads the file.
    connection.close();
    DatabaseBackup backup(parsed.db, parsed.to, *clock);
    const DatabaseBackup::Result result = backup.run();
    // Any outcome other than Complete counts as a failure, and its message is printed.
    if (result.outcome != DatabaseBackup::Outcome::Complete) {
        print(stderr, QStringLiteral("error: ") + result.message);
        return 1;
    }
    print(stdout, QStringLiteral("backed up to ") + backup.archivePath());
    return 0;
}

// A database that is not there yet is made from the backup (a new machine, a lost file).
int runRestore(const Parsed& parsed) {
    // restore takes exactly one bare argument, the archive.
    if (parsed.positional.size() != 1) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // openDatabase is not always reached here, so an empty --db is caught directly.
    if (parsed.db.isEmpty()) {
        print(stderr, QStringLiteral("error: --db PATH is required"));
        return 1;
    }
    FixedClock fixedClock;
    const Clock* clock = nullptr;
    if (!commandClock(parsed, fixedClock, clock))
        return 2;
    const QString archive = parsed.positional.first();
    if (!QFileInfo::exists(archive)) {
        print(stderr, QStringLiteral("error: there is no archive at %1").arg(archive));
        return 1;
    }
    // Only an existing file is opened, to refuse one that is not a database. The connection goes
    // out of scope before the restore runs.
    if (QFileInfo::exists(parsed.db)) {
        DbConnection connection;
        if (!openDatabase(connection, parsed.db, false))
            return 1;
    }
    ConsolePrompts prompts(parsed.updateTraining);
    // The restore returns one message either way: the failure reason, or the text printed on
    // success.
    const DatabaseRestore::Result result = DatabaseRestore(parsed.db, prompts, *clock).run(archive);
    if (!result.ok) {
        print(stderr, QStringLiteral("error: ") + result.message);
        return 1;
    }
    print(stdout, result.message);
    return 0;
}

// A whole number from first to last (no upper bound when last is below first) in a flag's
// value; an absent flag keeps the default. False, with a message, otherwise.
bool filterValue(const QString& text, const char* flag, int first, int last, int& value) {
    // The same range rules as the chart command's number(), except that the message goes straight
    // to stderr.
    if (text.isEmpty())
        return true;
    bool number = false;
    value = text.toInt(&number);
    if (number && value >= first && (last < first || value <= last))
        return true;
    if (last < first)
        print(stderr, QStringLiteral("error: %1 takes a whole number from %2")
                          .arg(QLatin1String(flag))
                          .arg(first));
    else
        print(stderr, QStringLiteral("error: %1 takes a whole number from %2 to %3")
                          .arg(QLatin1String(flag))
                          .arg(first)
                          .arg(last));
    return false;
}

// The filters of the stats command, with the ranges of their word tables.
bool statsFilter(const Parsed& parsed, PlayerStatsFilter& filter) {
    // --type starts at 0 here. --batting-position and --bowling-position are not read by this
    // command.
    filter.pitch = parsed.pitch;
    return filterValue(parsed.type, "--type", 0, 7, filter.gameType) &&
           filterValue(parsed.season, "--season", 0, -1, filter.season) &&
           filterValue(parsed.weather, "--weather", 0, 5, filter.weather) &&
           filterValue(parsed.teamOrders, "--team-orders", 0, 3, filter.teamOrders) &&
           filterValue(parsed.games, "--games", 0, 2, filter.games) &&
           filterValue(parsed.bowlingOrder, "--bowling-order", 0, 5, filter.bowlingOrders) &&
           filterValue(parsed.battingOrder, "--batting-order", 0, 5, filter.battingOrders);
}

// The team's tables under the filters, from the same data side as the team pages: the players
// listed as the "Team Player Stats" page lists them after a reload (by name).
int runTeamStats(const Parsed& parsed) {
    PlayerStatsFilter filter;
    // --player and bare arguments do not belong with --team, so either one gives a usage error.
    if (!parsed.positional.isEmpty() || !parsed.player.isEmpty() || !statsFilter(parsed, filter)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    ConsolePrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    // The estimated wages are those of the squad list, which loads every player of the team.
    SquadList squad(db);
    squad.Load();
    std::vector<int> estimatedWages;
    // The wages are collected in squad-list order and passed whole to TeamTrivia.
    for (int row = 0; row < squad.size(); ++row)
        estimatedWages.push_back(squad.player(row)->estimatedWage);
    // The match tables take only games, pitch, weather, team orders and season; the game type and
    // the order filters are not copied.
    TeamMatchFilter matchFilter;
    matchFilter.games = filter.games;
    matchFilter.pitch = filter.pitch;
    matchFilter.weather = filter.weather;
    matchFilter.teamOrders = filter.teamOrders;
    matchFilter.season = filter.season;
    TeamStatsOutput::Tables tables{TeamTrivia::compute(db, estimatedWages),
                                   TeamMatchInfo::compute(db, matchFilter),
                                   TeamPlayerStats::load(db, filter, parsed.allPlayers)};
    // Sorts the player table on column 0. The last argument is true only when the Sort_Player
    // setting equals 1.
    TeamPlayerStats::sort(tables.players, 0, true, settings.integer(SettingsKeys::Sort_Player) == 1);
    print(stdout, parsed.json ? TeamStatsOutput::json(tables) : TeamStatsOutput::text(tables));
    return 0;
}

int runStats(const Parsed& parsed) {
    if (parsed.team)
        return runTeamStats(parsed);
    int playerId = 0;
    PlayerStatsFilter filter;
    // Without --team, --player is required and must be 1 or more; bare arguments are refused.
    if (!parsed.positional.isEmpty() || parsed.player.isEmpty() ||
        !filterValue(parsed.player, "--player", 1, -1, playerId) ||
        !statsFilter(parsed, filter)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    ConsolePrompts prompts;
    TLRDB db(connection, prompts);
    QString name;
    // Checks that the player exists first, so an unknown id gives a clear error and exit code 1.
    if (db.GetPlayerName(playerId, false, name) != ResultCode::Ok) {
        print(stderr, QStringLiteral("error: there is no player %1 in the database").arg(playerId));
        return 1;
    }
    TPlayerClass player(db, playerId);
    // Fills player.matchStats under the filter; both output forms below read from it.
    const int rc = player.computeMatchStats(filter);
    if (rc != ResultCode::Ok) {
        print(stderr, QStringLiteral("error: the statistics stopped with result %1").arg(rc));
        return 1;
    }
    print(stdout, parsed.json ? StatsOutput::json(player.matchStats)
                              : StatsOutput::table(playerId, name, player.matchStats));
    return 0;
}

// The club's records under the filters of the "Records" page, with the codes of the stats
// command.
int runRecords(const Parsed& parsed) {
    PlayerStatsFilter filter;
    // Records take no player and no batting or bowling order, so any of these is a usage error.
    if (!parsed.positional.isEmpty() || !parsed.player.isEmpty() ||
        !parsed.bowlingOrder.isEmpty() || !parsed.battingOrder.isEmpty() ||
        !statsFilter(parsed, filter)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DbConnection connection;
    if (!openDatabase(connection, parsed.db, false))
        return 1;
    ConsolePrompts prompts;
    TLRDB db(connection, prompts);
    RecordsData data(db);
    const ClubRecords records =
        data.compute(filter, data.recordPlayers(parsed.allPlayers), data.thresholds());
    print(stdout, parsed.json ? RecordsOutput::json(records) : RecordsOutput::text(records));
    return 0;
}

} // namespace

namespace CliCommands {

int run(const QStringList& arguments) {
    // With no command word at all, Usage is printed and the exit code is 2.
    if (arguments.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const QString command = arguments.first();
    // Commands that read their own options.
    if (BrowserCommand::wanted(arguments))
        return BrowserCommand::run(arguments);
    if (command == QLatin1String("messages"))
        return MessagesCommand::run(arguments.mid(1));
    if (command == QLatin1String("export"))
        return ExportCommand::run(arguments.mid(1));
    if (command == QLatin1String("chart"))
        return ChartCommand::run(arguments.mid(1));
    if (command == QLatin1String("plan"))
        return PlanCommand::run(arguments.mid(1));
    if (command == QLatin1String("rebuild"))
        return RebuildCommand::run(arguments.mid(1));
    if (command == QLatin1String("pages"))
        return PagesCommand::run(arguments.mid(1));
    // All remaining commands share this one parse; a bad flag prints its error and Usage, then
    // returns 2.
    const Parsed parsed = parse(arguments.mid(1));
    if (!parsed.error.isEmpty()) {
        print(stderr, QStringLiteral("error: ") + parsed.error);
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        if (command == QLatin1String("init"))
            return runInit(parsed);
        if (command == QLatin1String("set"))
            return runSet(parsed);
        if (command == QLatin1String("get"))
            return runGet(parsed);
        if (command == QLatin1String("detect"))
            return runDetect(parsed);
        if (command == QLatin1String("import"))
            return runImport(parsed);
        if (command == QLatin1String("backup"))
            return runBackup(parsed);
        if (command == QLatin1String("restore"))
            return runRestore(parsed);
        if (command == QLatin1String("stats"))
            return runStats(parsed);
        if (command == QLatin1String("records"))
            return runRecords(parsed);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
    // A command word that matches nothing falls through to here.
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace CliCommands
