/*
 * Runs the command-line tool built at LONGROOM_CLI_PATH as a child process and checks its
 * page-archive commands: listing pages, extracting one page to a file, rebuilding a database,
 * backup and restore, and the usage errors raised by wrong arguments. The fixture imports two
 * pages, then a match page against a bot, into a fresh test database, so every fixture test starts
 * with an archive of three pages. runCli collects the exit code and both output streams. The tests
 * read exit code 0 as success, 1 as a refused operation and 2 as a usage error.
 */
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

// The page archive on the command line: imported pages listed and written back out, and a
// database made again from them.
namespace {

// Exit code and the two output streams of one tool run, as runCli returns them.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    // Waits up to two minutes. A timeout is recorded as a test failure, but the test goes on with
    // whatever exit code and output QProcess reports.
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Maps the relative name of a stored test page to a full path through TestEnvironment::dataFile.
QString page(const char* relative) {
    return TestEnvironment::dataFile(QString::fromUtf8(relative));
}

class CliArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This season setting of 3 is what the listed match page later reports as its
        // seasonNumber.
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        // Both pages go in through one import with the same --now moment. The squad page's moment
        // is the one the --kind squad listing shows.
        const CliRun imported = runCli(
            {QStringLiteral("import"), QStringLiteral("--db"), data.path(), QStringLiteral("--now"),
             QStringLiteral("2009-01-21 19:00:00"), page("pavilion/own-pavilion.html"),
             page("squad/week-1.html")});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        // Imported with a later --now, as match type 3 against a bot, this becomes the third and
        // newest page, which the listing test reads first.
        const CliRun match = runCli({QStringLiteral("import"), QStringLiteral("--db"), data.path(),
                                     QStringLiteral("--now"), QStringLiteral("2009-01-24 20:00:00"),
                                     QStringLiteral("--match-type"), QStringLiteral("3"),
                                     QStringLiteral("--bot"), page("match/one-day-friday.html")});
        ASSERT_EQ(match.exitCode, 0) << match.err.toStdString();
    }
    // Files the tests write are placed in the same folder as the test database.
    QString beside(const char* name) const {
        return QFileInfo(data.path()).absoluteDir().filePath(QString::fromLatin1(name));
    }

    ImportTestDatabase data;
};

} // namespace

TEST_F(CliArchiveTest, PagesListsTheArchiveNewestFirst) {
    const CliRun json = runCli({QStringLiteral("pages"), QStringLiteral("--db"), data.path(),
                                QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // A malformed reply parses to an empty array, which then fails the size check with the raw
    // output shown.
    const QJsonArray pages = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(pages.size(), 3) << json.out.toStdString();
    const QJsonObject newest = pages[0].toObject();
    EXPECT_EQ(newest[QStringLiteral("id")].toInt(), 3);
    EXPECT_EQ(newest[QStringLiteral("kind")].toString(), QStringLiteral("match"));
    EXPECT_EQ(newest[QStringLiteral("moment")].toString(), QStringLiteral("2009-01-24T20:00:00.000"));
    EXPECT_EQ(newest[QStringLiteral("matchType")].toInt(), 3);
    EXPECT_TRUE(newest[QStringLiteral("botOpponent")].toBool());
    EXPECT_EQ(newest[QStringLiteral("seasonNumber")].toInt(), 3);
    // A match page has no nets week, so the key must be present with a JSON null value; a missing
    // key would be undefined and fail this check.
    EXPECT_TRUE(newest[QStringLiteral("netsWeek")].isNull());
    // The reported size exceeds the stored size, so the archive keeps each page in a smaller form
    // than its text.
    EXPECT_GT(newest[QStringLiteral("size")].toInt(), newest[QStringLiteral("storedSize")].toInt());
    EXPECT_EQ(pages[2].toObject()[QStringLiteral("kind")].toString(), QStringLiteral("pavilion"));

    const CliRun squads = runCli({QStringLiteral("pages"), QStringLiteral("--db"), data.path(),
                                  QStringLiteral("--kind"), QStringLiteral("squad")});
    ASSERT_EQ(squads.exitCode, 0) << squads.err.toStdString();
    // Without --json each page is one text line, and the squad filter must leave only the one
    // squad page.
    const QStringList lines = squads.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2009-01-21 19:00:00  squad"))) << lines[0].toStdString();
}

TEST_F(CliArchiveTest, ExtractWritesThePageTheImportersRead) {
    const QString out = beside("page2.html");
    const CliRun run = runCli({QStringLiteral("pages"), QStringLiteral("--db"), data.path(),
                               QStringLiteral("--extract"), QStringLiteral("2"),
                               QStringLiteral("--to"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), QStringLiteral("page 2 (squad) written to ") + out);
    // The page written out is recognised and imported as the page it was.
    const CliRun detect = runCli({QStringLiteral("detect"), out});
    EXPECT_EQ(detect.out.trimmed(), out + QStringLiteral(": squad"));

    // Asking for an id beyond the three archived pages fails with exit code 1 and must not create
    // the target file.
    const CliRun missing = runCli({QStringLiteral("pages"), QStringLiteral("--db"), data.path(),
                                   QStringLiteral("--extract"), QStringLiteral("9"),
                                   QStringLiteral("--to"), beside("page9.html")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("there is no page 9"))) << missing.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(beside("page9.html")));
}

TEST_F(CliArchiveTest, RebuildReportsWhatItReplayed) {
    const QString target = beside("rebuilt.db3");
    const CliRun run = runCli({QStringLiteral("rebuild"), QStringLiteral("--db"), data.path(),
                               QStringLiteral("--to"), target});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // Progress lines run from page 0 up to the page count, and a summary line closes the output.
    EXPECT_EQ(lines.first(), QStringLiteral("page 0 of 3"));
    EXPECT_TRUE(lines.contains(QStringLiteral("page 3 of 3"))) << run.out.toStdString();
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("replayed 3 of 3 pages into ") + target))
        << run.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(target));

    // A second rebuild to the same target is refused with code 1 rather than overwriting the
    // database the first rebuild made.
    const CliRun again = runCli({QStringLiteral("rebuild"), QStringLiteral("--db"), data.path(),
                                 QStringLiteral("--to"), target});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("exists already"))) << again.err.toStdString();
}

TEST(CliArchive, WrongArgumentsAreUsageErrors) {
    // Each case lacks a required option, leaves an option without its value, or adds --json where
    // it is not accepted. Every case must end with code 2 and a usage text on the error stream.
    const QStringList cases[] = {
        {QStringLiteral("rebuild"), QStringLiteral("--db"), QStringLiteral("a.db3")},
        {QStringLiteral("rebuild"), QStringLiteral("--to"), QStringLiteral("b.db3")},
        {QStringLiteral("rebuild"), QStringLiteral("--db"), QStringLiteral("a.db3"),
         QStringLiteral("--to"), QStringLiteral("b.db3"), QStringLiteral("--json")},
        {QStringLiteral("pages")},
        {QStringLiteral("pages"), QStringLiteral("--db"), QStringLiteral("a.db3"),
         QStringLiteral("--extract"), QStringLiteral("1")},
        {QStringLiteral("pages"), QStringLiteral("--db"), QStringLiteral("a.db3"),
         QStringLiteral("--kind")},
        {QStringLiteral("pages"), QStringLiteral("--db"), QStringLiteral("a.db3"),
         QStringLiteral("--extract"), QStringLiteral("1"), QStringLiteral("--to"),
         QStringLiteral("x"), QStringLiteral("--json")},
    };
    for (const QStringList& arguments : cases) {
        // Labels every failure in this pass with the argument list that caused it.
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage:"))) << run.err.toStdString();
    }
}

// A backup holds the kept pages, and a restore brings them back with the rows they made.
TEST_F(CliArchiveTest, BackupAndRestoreCarryThePages) {
    const QString folder = beside("backups");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The --now moment fixes the backup's date, and that date gives the zip file the restore below
    // opens.
    const CliRun backup = runCli({QStringLiteral("backup"), QStringLiteral("--db"), data.path(),
                                  QStringLiteral("--to"), folder, QStringLiteral("--now"),
                                  QStringLiteral("2026-12-13 08:15:00")});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    const auto listed = [&](const QString& db) {
        return runCli({QStringLiteral("pages"), QStringLiteral("--db"), db}).out;
    };
    const QString before = listed(data.path());
    // One line per page: three pages, each ended by a newline.
    ASSERT_EQ(before.count(QLatin1Char('\n')), 3);

    // Restored into a new place, and over a database whose pages were removed since.
    const QString elsewhere = beside("restored.db3");
    // Emptying the archive table makes the second restore show that pages come back into an
    // existing database, not only into a new file.
    data.connection().exec(QStringLiteral("delete from LRPageArchive"));
    // Restores first into a new file, then over the emptied original. Both listings must match the
    // one taken before the backup.
    for (const QString& db : {elsewhere, data.path()}) {
        SCOPED_TRACE(db.toStdString());
        const CliRun restore = runCli({QStringLiteral("restore"), QStringLiteral("--db"), db,
                                       QDir(folder).filePath(QStringLiteral("Longroom_20261213.zip"))});
        ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
        EXPECT_EQ(listed(db), before);
        // Extracting page 1 checks that a restored page has its content back, not just its listing
        // row.
        const CliRun page = runCli({QStringLiteral("pages"), QStringLiteral("--db"), db,
                                    QStringLiteral("--extract"), QStringLiteral("1"),
                                    QStringLiteral("--to"), db + QStringLiteral(".html")});
        EXPECT_EQ(page.exitCode, 0) << page.err.toStdString();
    }
}
