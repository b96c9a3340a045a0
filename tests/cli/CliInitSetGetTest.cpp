/*
 * Tests the init, set and get commands and the argument handling that all commands share, by
 * running the program as a child process. Where the outcome is stored in the database, the test
 * opens the file directly through DbConnection and DbStatement. Several tests compare a file's
 * bytes, or a folder's listing, before and after a refused command, to show that nothing was
 * written or created. synopsisOptions and readmeSynopsis turn the README's "Command line" section
 * and the program's usage text into maps from each command to its options, so that the two can be
 * compared.
 */
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Unlike the import tests, this does not check whether the wait succeeded; after a timeout the
// exit code is whatever QProcess reports.
CliRun cli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(CliInitSetGet, InitCreatesTheTablesAndSettingsRoundTrip) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    {
        DbConnection connection(db);
        ASSERT_TRUE(connection.open());
        DbStatement tables(connection, QStringLiteral(
            "select count(*) from sqlite_master where type = 'table'"));
        ASSERT_TRUE(tables.step());
        // The expected table count covers every table in sqlite_master, not only those init is
        // meant to create.
        EXPECT_EQ(tables.integer(0), 25);
    }
    // A non-ASCII letter, an apostrophe and double quotes must all pass through argv, storage and
    // the UTF-8 output unchanged.
    const QString name = QStringLiteral("Łukasz O'Brien \"the wall\"");
    EXPECT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("Marker1_Name"), name})
                  .exitCode, 0);
    const CliRun got = cli({QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("Marker1_Name")});
    EXPECT_EQ(got.exitCode, 0);
    // get prints the value followed by a single newline and nothing else.
    EXPECT_EQ(got.out, name + QLatin1Char('\n'));

    const CliRun missing = cli({QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("NoSuchKey")});
    // A missing key is an error with exit code 1, not an empty value printed on stdout.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
}

TEST(CliInitSetGet, RefusesAFileThatIsNotADatabase) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("notes.db3"));
    // Many lines of plain text, so the file exists and is not empty, but is not a database.
    const QByteArray junk = QByteArray("plain text, not a database\n").repeated(64);
    {
        QFile out(db);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(junk);
    }
    const CliRun run = cli({QStringLiteral("init"), QStringLiteral("--db"), db});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot open the database"))) << run.err.toStdString();
    QFile in(db);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // A refused init must leave the file's bytes exactly as they were.
    EXPECT_EQ(in.readAll(), junk);
}

TEST(CliInitSetGet, UsageErrors) {
    // Exit code 2 for: no command, an unknown command, --db without a path, and set with a key but
    // no value.
    EXPECT_EQ(cli({}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("frobnicate")}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("get"), QStringLiteral("--db")}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), QStringLiteral("x.db3"),
                   QStringLiteral("OnlyAKey")}).exitCode, 2);
}

namespace {

// The options of each command in a synopsis: lines that name "longroom-cli COMMAND" begin a
// command, the lines under them continue it.
std::map<QString, std::set<QString>> synopsisOptions(const QStringList& lines) {
    // A line such as "longroom-cli get --db PATH KEY" yields {get: {--db}}. An option is "--"
    // followed by a lowercase letter and then lowercase letters or hyphens, so a bare "--" is not
    // counted.
    static const QRegularExpression command(QStringLiteral("longroom-cli (\\w+)"));
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    std::map<QString, std::set<QString>> options;
    QString current;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = command.match(line); m.hasMatch()) {
            current = m.captured(1);
            // This creates an empty set, so a command that has no options still appears in the
            // map.
            options[current];
        }
        // Lines before the first command line belong to no command and are skipped.
        if (current.isEmpty())
            continue;
        // The command line itself is scanned as well, so options written on the same line as the
        // command are counted.
        for (const QRegularExpressionMatch& m : option.globalMatch(line))
            options[current].insert(m.captured());
    }
    return options;
}

// The indented block of the README's "Command line" section.
QStringList readmeSynopsis() {
    // The README is found two folders above the test data folder.
    QFile file(TestEnvironment::dataFile(QStringLiteral("../../README.md")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList block;
    bool inSection = false;
    for (const QString& line : lines) {
        // Every "## " heading switches the section: the flag is set only at the "Command line"
        // heading and cleared at any other. Inside the section, indented lines are collected. The
        // first non-blank, unindented line after the block has started ends the search, while
        // blank lines inside the block do not.
        if (line.startsWith(QLatin1String("## ")))
            inSection = line == QLatin1String("## Command line");
        else if (inSection && line.startsWith(QLatin1String("    ")))
            block << line;
        else if (inSection && !block.isEmpty() && !line.trimmed().isEmpty())
            break;
    }
    return block;
}

} // namespace

// Run without arguments, or wrongly, the program shows every command the README documents, each
// with the README's options.
TEST(CliInitSetGet, TheUsageShowsEveryCommandOfTheReadme) {
    const auto documented = synopsisOptions(readmeSynopsis());
    // A floor on the command count, so that a parse that finds nothing cannot match an equally
    // empty usage text.
    ASSERT_GE(documented.size(), 9u);
    // Both no arguments and an unknown command must print the full usage on stderr. The maps are
    // compared whole, so a missing or extra command or option fails the test.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("frobnicate")}}) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(synopsisOptions(run.err.split(QLatin1Char('\n'))), documented)
            << run.err.toStdString();
    }
}

// An option the command does not know is a usage error, not a file to import; after "--" an
// argument is a file whatever its name.
TEST(CliInitSetGet, AnUnknownOptionIsAUsageError) {
    QTemporaryDir dir;
    // Neither the database nor the page exists. A usage error therefore has to be reported as exit
    // 2 before any file is opened, rather than exit 1 for the missing database.
    const QString db = dir.filePath(QStringLiteral("missing.db3"));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{QStringLiteral("import"), QStringLiteral("--db"), db, QStringLiteral("--bogus"), page},
         2, "unknown option --bogus"},
        {{QStringLiteral("import"), QStringLiteral("--db"), db, page, QStringLiteral("--Yes")},
         2, "unknown option --Yes"},
        {{QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("--key"),
          QStringLiteral("SeasonNumber")},
         2, "unknown option --key"},
        {{QStringLiteral("stats"), QStringLiteral("--db"), db, QStringLiteral("--player"),
          QStringLiteral("7"), QStringLiteral("--season-no"), QStringLiteral("3")},
         2, "unknown option --season-no"},
        // A file named like an option, after "--": the missing database is what stops it.
        {{QStringLiteral("import"), QStringLiteral("--db"), db, QStringLiteral("--"),
          QStringLiteral("--bogus")},
         1, "there is no database"},
    };
    for (const Case& c : cases) {
        // The trace names the failing argument list, because every case runs the same assertions.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
}

// --now takes a date the calendar has, in the years the game's pages can carry; the command then
// goes on (and here stops at the missing database).
TEST(CliInitSetGet, NowTakesOnlyRealDatesInASaneRange) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("missing.db3"));
    // Accepted dates run from 2000-01-01 00:00:00 to 2099-12-31 23:59:59. 2009-02-29 is refused
    // because 2009 is not a leap year, and hour 24, month 13, a date without a time and the years
    // outside that range are refused too. An accepted date gets as far as the missing database and
    // exits 1; a refused one exits 2.
    const std::pair<const char*, int> cases[] = {
        {"2009-01-17 10:00:00", 1},  {"2000-01-01 00:00:00", 1}, {"2099-12-31 23:59:59", 1},
        {"2009-02-31 10:00:00", 2},  {"2009-02-29 10:00:00", 2}, {"2009-13-01 10:00:00", 2},
        {"2009-01-17 24:00:00", 2},  {"2009-01-17", 2},          {"0001-01-01 00:00:00", 2},
        {"1999-12-31 23:59:59", 2},  {"2100-01-01 00:00:00", 2}, {"9999-12-31 23:59:59", 2},
    };
    for (const auto& [now, exitCode] : cases) {
        SCOPED_TRACE(now);
        const CliRun run = cli({QStringLiteral("backup"), QStringLiteral("--db"), db,
                                QStringLiteral("--to"), dir.path(), QStringLiteral("--now"),
                                QString::fromLatin1(now)});
        EXPECT_EQ(run.exitCode, exitCode) << run.err.toStdString();
        // The "--now takes" message appears exactly when the date is refused.
        EXPECT_EQ(run.err.contains(QLatin1String("--now takes")), exitCode == 2)
            << run.err.toStdString();
    }
}

// A write the database refuses (a read-only file, a full disk; here a trigger that raises the
// refusal) is reported in the database's own words, once.
TEST(CliInitSetGet, SetAndInitSayWhyTheDatabaseRefusedTheWrite) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    {
        DbConnection connection(db);
        ASSERT_TRUE(connection.open());
        // An INSERT or UPDATE on either table aborts with the given text, standing in for the
        // database refusing the write.
        for (const char* table : {"LRRegistry", "LRCountry"}) {
            for (const char* event : {"INSERT", "UPDATE"})
                connection.exec(QStringLiteral("CREATE TRIGGER Refuse%1%2 BEFORE %2 ON %1 BEGIN "
                                               "SELECT RAISE(ABORT, 'the disk is full (test)'); "
                                               "END")
                                    .arg(QLatin1String(table), QLatin1String(event)));
        }
        // Deleting is not blocked, so LRCountry is left empty.
        connection.exec(QStringLiteral("delete from LRCountry"));
    }
    // Two set commands with different keys and a repeated init; each must fail with exit 1 because
    // of the triggers.
    const QStringList commands[] = {
        {QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber"),
         QStringLiteral("41")},
        {QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("NoSuchKeyYet"),
         QStringLiteral("1")},
        {QStringLiteral("init"), QStringLiteral("--db"), db},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QLatin1String("the disk is full (test)")))
            << run.err.toStdString();
        // The database's own text is reported once, under a single "error:" prefix, with no second
        // report of a result code.
        EXPECT_FALSE(run.err.contains(QLatin1String("result"))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1String("error:")), 1) << run.err.toStdString();
    }
}

// A mistyped path must not leave an empty database behind: only init makes one.
TEST(CliInitSetGet, OnlyInitMakesADatabaseFile) {
    QTemporaryDir dir;
    // The directory starts empty, so the check after each command also covers journal or other
    // side files.
    const QString db = dir.filePath(QStringLiteral("Longrom.db3"));
    const QStringList commands[] = {
        {QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber")},
        {QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber"),
         QStringLiteral("41")},
        {QStringLiteral("import"), QStringLiteral("--db"), db,
         dir.filePath(QStringLiteral("page.html"))},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.first().toStdString());
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        // The message names the path and points to init, the only command that creates a database.
        EXPECT_TRUE(run.err.contains(db)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("longroom-cli init --db"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(db));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
    // After init has created the file, the same set command that failed before now succeeds.
    EXPECT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber"),
                   QStringLiteral("41")}).exitCode, 0);
}

TEST(CliInitSetGet, InitRefusesAnotherProgramsDatabase) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("accounts.db"));
    {
        DbConnection connection(db);
        ASSERT_TRUE(connection.open());
        // A valid SQLite file holding a table of its own, so it opens as a database but is not
        // this program's.
        connection.exec(QStringLiteral("CREATE TABLE Invoices (Id integer, Total real); "
                                       "insert into Invoices values (7, 120.5)"));
    }
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are read once the connection has closed, for comparison after the refused init.
    const QByteArray before = file.readAll();
    file.close();

    const CliRun run = cli({QStringLiteral("init"), QStringLiteral("--db"), db});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("another program's database"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(db)) << run.err.toStdString();
    // One message, the one that says why.
    EXPECT_EQ(run.err.count(QLatin1String("error:")), 1) << run.err.toStdString();
    // One error line only, with no second line about the result code.
    EXPECT_FALSE(run.err.contains(QLatin1String("stopped with result"))) << run.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
