/*
 * Runs the export subcommand. parse turns the arguments into Options, and run checks them in a
 * fixed order, reporting the first problem as a usage error with exit code 2. Only then does
 * exportTable open the existing database and write the table. ExportQueries supplies both the
 * table names the checks use and the table itself, which goes out as CSV or JSON to standard
 * output or, through QSaveFile, to a file. Failures after the arguments pass, including a DbError
 * thrown while querying, give exit code 1; success gives 0.
 */
#include "cli/ExportCommand.h"

#include "cli/CliPrint.h"
#include "cli/ExportQueries.h"
#include "core/ConsolePrompts.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/TLRDB.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace ExportCommand {

// The usage text shown after each usage error of this command; its table list is written out here,
// apart from ExportQueries::tableNames.
const char* const Usage =
    "  longroom-cli export --db PATH TABLE [--season N] [--type N] [--format csv|json] [--bom]\n"
    "                      [--out FILE]\n"
    "      TABLE: players training matches innings batting bowling statistics\n";

} // namespace ExportCommand

namespace {

// Arguments as given: an empty string is an absent flag, and a non-empty error is the first usage
// error parse met.
struct Options {
    QString db;
    QString table;
    QString season;
    QString type;
    QString format = QStringLiteral("csv");
    QString out;
    bool bom = false;
    QString error; // a usage error
};

using CliPrint::print;

int usageError(const QString& why) {
    print(stderr, QStringLiteral("error: ") + why);
    std::fputs("usage:\n", stderr);
    std::fputs(ExportCommand::Usage, stderr);
    return 2;
}

// The field a value-taking flag fills, or nullptr for anything else, which parse then sorts out; a
// flag given twice keeps its later value.
QString* valueOf(Options& options, const QString& flag) {
    if (flag == QLatin1String("--db"))
        return &options.db;
    if (flag == QLatin1String("--season"))
        return &options.season;
    if (flag == QLatin1String("--type"))
        return &options.type;
    if (flag == QLatin1String("--format"))
        return &options.format;
    if (flag == QLatin1String("--out"))
        return &options.out;
    return nullptr;
}

Options parse(const QStringList& arguments) {
    Options options;
    QStringList positional;
    // The loop stops at the first error, so only that one is reported.
    for (int i = 0; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& arg = arguments.at(i);
        if (QString* value = valueOf(options, arg)) {
            // A value flag always takes the next argument, even one beginning with "--": "--out
            // --bom" writes to a file named --bom.
            if (i + 1 >= arguments.size())
                options.error = arg + QStringLiteral(" needs a value");
            else
                *value = arguments.at(++i);
        } else if (arg == QLatin1String("--bom")) {
            options.bom = true;
        } else if (arg == QLatin1String("--json")) {
            // --json means --format json; whichever of the two comes later wins.
            options.format = QStringLiteral("json");
        } else if (arg.startsWith(QLatin1String("--"))) {
            options.error = QStringLiteral("unknown option ") + arg;
        } else {
            positional << arg;
        }
    }
    // Exactly one positional word names the table; none or two is a usage error, and the name
    // itself is checked in run.
    if (options.error.isEmpty() && positional.size() != 1)
        options.error = QStringLiteral("export takes one table: ") +
                        ExportQueries::tableNames().join(QLatin1Char(' '));
    else if (options.error.isEmpty())
        options.table = positional.first();
    return options;
}

// A whole number from first to last in a flag's value; an absent flag gives nothing.
bool wholeNumber(const QString& text, const char* flag, int first, int last,
                 std::optional<int>& value, QString& error) {
    // An empty text is an absent flag: success, with value left empty.
    if (text.isEmpty())
        return true;
    bool number = false;
    const int n = text.toInt(&number);
    if (number && n >= first && n <= last) {
        value = n;
        return true;
    }
    // For "--type 8" this reads "--type takes a whole number from 0 to 7".
    error = QStringLiteral("%1 takes a whole number from %2 to %3")
                .arg(QLatin1String(flag))
                .arg(first)
                .arg(last);
    return false;
}

// The filters the table takes; a usage error for one it does not take or one not understood.
bool filterOf(const Options& options, ExportQueries::Filter& filter, QString& error) {
    // The table's rules come before the numbers, so "players --season abc" reports that players
    // takes no season.
    if (!options.season.isEmpty() && !ExportQueries::takesSeason(options.table)) {
        error = QStringLiteral("the table %1 does not take --season").arg(options.table);
        return false;
    }
    if (!options.type.isEmpty() && !ExportQueries::takesType(options.table)) {
        error = QStringLiteral("the table %1 does not take --type").arg(options.table);
        return false;
    }
    return wholeNumber(options.season, "--season", 1, 9999, filter.season, error) &&
           wholeNumber(options.type, "--type", 0, 7, filter.type, error);
}

bool writeOut(const QByteArray& bytes, const QString& path) {
    if (path.isEmpty()) {
        const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
                             std::size_t(bytes.size());
        // Standard output succeeds only if every byte went out and the flush worked, so a closed
        // pipe gives exit code 1.
        return std::fflush(stdout) == 0 && written;
    }
    // QSaveFile replaces the target only on commit, so a failed export leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        print(stderr, QStringLiteral("error: cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

int exportTable(const Options& options, const ExportQueries::Filter& filter) {
    if (options.db.isEmpty()) {
        print(stderr, QStringLiteral("error: --db PATH is required"));
        return 1;
    }
    // A missing file is most likely a mistyped path; an empty database made there would only
    // hide the mistake.
    if (!QFileInfo::exists(options.db)) {
        print(stderr, QStringLiteral("error: there is no database at %1").arg(options.db));
        return 1;
    }
    DbConnection connection;
    connection.setPath(options.db);
    // ExistingOnly, together with the check above, keeps the export from making a new database.
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(options.db, connection.lastError()));
        return 1;
    }
    ConsolePrompts prompts;
    TLRDB db(connection, prompts);
    ExportQueries queries(db);
    const std::optional<ExportTable> table = queries.table(options.table, filter);
    if (!table) {
        print(stderr, QStringLiteral("error: ") + queries.error());
        return 1;
    }
    // run has already limited the format to csv or json, so anything other than csv here is json.
    const bool csv = options.format == QLatin1String("csv");
    return writeOut(csv ? table->csv(options.bom) : table->json(), options.out) ? 0 : 1;
}

} // namespace

namespace ExportCommand {

int run(const QStringList& arguments) {
    const Options options = parse(arguments);
    if (!options.error.isEmpty())
        return usageError(options.error);
    // Table names must match exactly, case included.
    if (!ExportQueries::tableNames().contains(options.table))
        return usageError(QStringLiteral("unknown table %1; the tables are: %2")
                              .arg(options.table,
                                   ExportQueries::tableNames().join(QLatin1Char(' '))));
    if (options.format != QLatin1String("csv") && options.format != QLatin1String("json"))
        return usageError(QStringLiteral("--format takes csv or json"));
    if (options.bom && options.format != QLatin1String("csv"))
        return usageError(QStringLiteral("--bom goes with CSV only"));
    ExportQueries::Filter filter;
    QString error;
    if (!filterOf(options, filter, error))
        return usageError(error);
    // A DbError thrown while opening or querying prints its message and gives exit code 1, not 2.
    try {
        return exportTable(options, filter);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
}

} // namespace ExportCommand
