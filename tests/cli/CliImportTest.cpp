/*
 * Runs the built command-line program as a child process and checks its exit code and both output
 * streams for the detect and import commands. runCli starts the program with the given arguments,
 * waits up to a minute, and decodes stdout and stderr as UTF-8. page resolves a path under the
 * test data folder. shown turns "\r\n" into "\n" so that a message's text can be found in console
 * output. The import tests build a fresh ImportTestDatabase for each case, seed its settings and
 * players, and pin the clock with --now so that date-dependent choices stay fixed.
 */
#include "import/ImportMessages.h"
#include "import/TImportKind.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The result of one finished run; callers compare exitCode with 0, 1 or 2 and search err for
// messages.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    // A run that does not finish within 60 seconds fails the test, but the function still returns
    // whatever the process had written by then.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString page(const char* relative) {
    return TestEnvironment::dataFile(QString::fromUtf8(relative));
}

// The console shows a message's Windows line breaks as plain ones.
QString shown(QString message) {
    // For example, "a\r\nb" becomes "a\nb"; text without "\r\n" is returned unchanged.
    return message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

// Every page in a data subfolder whose name is a known kind must be reported by detect as that
// kind, and a missing file must make detect exit 1.
TEST(CliDetect, NamesTheKindOfEveryPage) {
    QStringList files;
    QStringList expected;
    QDirIterator it(TestEnvironment::dataFile(QString()), {QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        bool known = false;
        // The kind is taken from the name of the page's folder. Folders whose name FromName does
        // not report as known are skipped, so only pages with a stated kind are expected.
        ImportKinds::FromName(QFileInfo(file).dir().dirName(), &known);
        if (!known)
            continue;
        files << file;
        // Each expected line is "PATH: folder". The files are passed to detect in iteration order,
        // so the output must come back in that same order.
        expected << file + QStringLiteral(": ") + QFileInfo(file).dir().dirName();
    }
    // Without this check, an empty data folder would leave nothing to compare and the test would
    // prove nothing.
    ASSERT_FALSE(files.isEmpty());
    const CliRun run = runCli(QStringList{QStringLiteral("detect")} + files);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline.
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    const CliRun missing =
        runCli({QStringLiteral("detect"), QStringLiteral("/nonexistent/page.html")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QLatin1String("cannot read /nonexistent/page.html")));
}

namespace {
// A table row: team becomes the TeamNumber setting and owns the players that are added; messages
// are found in err in the listed order; exitCode is 1 for a refused import and 2 for a usage
// error.
struct ImportCase {
    const char* what;
    int team;
    int players;
    QStringList arguments; // after "import --db PATH"
    QStringList messages;  // expected in the error stream, in this order
    int exitCode;
};
} // namespace

TEST(CliImport, SaysWhatTheWindowSaysAndStopsAtTheFirstFailure) {
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.html"));
    // Opening the file for writing creates it with zero bytes; the temporary QFile closes it at
    // the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    // As these expectations show, team 0 leads to "import the pavilion first" and 0 players to
    // "import the squad first". The nets-week message is only a prefix, because the list of
    // offered weeks goes on after "2009-03-07, ".
    const ImportCase cases[] = {
        {"an empty file", 4711, 0, {empty}, {ImportMessages::InputSomeData()}, 1},
        {"a page no importer accepts",
         4711,
         0,
         {page("none/transfer-list.html")},
         {ImportMessages::NotRecognised()},
         1},
        {"a fixtures page, and the next file is not tried",
         4711,
         0,
         {page("fixtures/fixtures.html"), empty},
         {shown(ImportMessages::FixturesRefused())},
         1},
        {"another kind, not confirmed",
         4711,
         0,
         {QStringLiteral("--as"), QStringLiteral("pavilion"), page("squad/squad-details.html")},
         {ImportMessages::KindMismatch(), QStringLiteral("-> no")},
         1},
        {"another kind, confirmed",
         4711,
         0,
         {QStringLiteral("--yes"), QStringLiteral("--as"), QStringLiteral("pavilion"),
          page("ground/ground.html")},
         {ImportMessages::KindMismatch(), QStringLiteral("-> yes"),
          ImportMessages::ImportPavilionFirst(ikGround)},
         1},
        {"squad before the pavilion",
         0,
         0,
         {page("squad/squad-details.html")},
         {QStringLiteral("Import Squad is not available: import the pavilion first")},
         1},
        {"nets before the squad",
         4711,
         0,
         {page("nets/training-sessions.html")},
         {QStringLiteral("Import Nets is not available: import the squad first")},
         1},
        {"nets without a week",
         4711,
         2,
         {page("nets/training-sessions.html")},
         {ImportMessages::SelectNetsWeek()},
         1},
        {"nets on a week the window does not offer",
         4711,
         2,
         {QStringLiteral("--nets-week"), QStringLiteral("2009-03-15"),
          page("nets/training-sessions.html")},
         {QStringLiteral("--nets-week 2009-03-15 is not a week a nets page can be filed under "
                         "now; the weeks are 2009-03-14, 2009-03-07, ")},
         1},
        {"nets on an offered week, of a team not stored",
         4711,
         2,
         {QStringLiteral("--nets-week"), QStringLiteral("2009-03-07"),
          page("nets/training-sessions.html")},
         {ImportMessages::ImportPavilionFirst(ikNets)},
         1},
        {"a match of type Unknown",
         4711,
         2,
         {QStringLiteral("--match-type"), QStringLiteral("0"), page("match/one-day-friday.html")},
         {ImportMessages::SelectMatchType()},
         1},
        {"a match to which no type fits, with the type the page suggests",
         4711,
         2,
         {page("match/twenty20-won-by.html")},
         {ImportMessages::SelectMatchType()},
         1},
        {"a summary of a match not stored",
         4711,
         2,
         {page("summary/reporters-summary.html")},
         {ImportMessages::SummaryMatchMissing()},
         1},
        {"an unknown kind",
         4711,
         0,
         {QStringLiteral("--as"), QStringLiteral("scorecard"), page("squad/squad-details.html")},
         {QStringLiteral("unknown kind for --as")},
         2},
    };
    for (const ImportCase& c : cases) {
        // Each case gets its own database, so no case sees rows imported by another.
        ImportTestDatabase data;
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        data.setSetting(QStringLiteral("TeamNumber"), QString::number(c.team));
        for (int i = 0; i < c.players; ++i)
            data.addPlayer(1000 + i, c.team);
        const CliRun run =
            runCli(QStringList{QStringLiteral("import"), QStringLiteral("--db"), data.path(),
                               QStringLiteral("--now"), QStringLiteral("2009-03-18 10:00:00")} +
                   c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err.toStdString();
        // Every case here is refused, so nothing may be written to stdout.
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
        qsizetype at = 0;
        for (const QString& message : c.messages) {
            // The search starts after the previous match, so the messages must appear in order.
            // After a miss, at stays where it was, so the later messages are still looked for.
            const qsizetype found = run.err.indexOf(message, at);
            EXPECT_GE(found, 0) << c.what << ": " << message.toStdString() << "\nin\n"
                                << run.err.toStdString();
            at = found < 0 ? at : found + message.size();
        }
        // One file's failure ends the run: an empty second file is never read.
        EXPECT_FALSE(run.err.contains(ImportMessages::InputSomeData()) &&
                     c.messages.first() != ImportMessages::InputSomeData())
            << c.what;
    }
}

// A device that never ends is refused once a page's worth has been read, with a message.
TEST(CliDetect, RefusesAFileLargerThanAnyPage) {
    // Reading /dev/zero never reaches an end, so the only way for detect to stop is the size
    // limit, which must exit 1 with PageTooLarge after the path.
    const CliRun run = runCli({QStringLiteral("detect"), QStringLiteral("/dev/zero")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot read /dev/zero: ") +
                                 ImportMessages::PageTooLarge()))
        << run.err.toStdString();
}

// When one of several files fails, the last word names it; the files before it are imported.
TEST(CliImport, NamesTheFileItStoppedAt) {
    ImportTestDatabase data;
    data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
    // TeamNumber 0 lets the pavilion page be imported first; the fixtures page is refused next,
    // and the squad page after it is never reached.
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("0"));
    const QString pavilion = page("pavilion/own-pavilion.html");
    const QString fixtures = page("fixtures/fixtures.html");
    const QString squad = page("squad/week-1.html");
    const CliRun run = runCli({QStringLiteral("import"), QStringLiteral("--db"), data.path(),
                               QStringLiteral("--now"), QStringLiteral("2010-03-17 10:00:00"),
                               pavilion, fixtures, squad});
    EXPECT_EQ(run.exitCode, 1);
    // Only the pavilion succeeded, so stdout holds exactly one "imported" line.
    EXPECT_EQ(run.out.trimmed(), QStringLiteral("imported pavilion: ") + pavilion);
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(),
              QStringLiteral("error: ") + fixtures + QStringLiteral(" was not imported"));
    // The squad page is neither imported nor mentioned in any error.
    EXPECT_FALSE(run.err.contains(squad));
}
