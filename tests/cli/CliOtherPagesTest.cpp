/*
 * Imports saved game pages of several kinds through the command line into a fresh database, then
 * checks the printed lines, the stored rows and the rules for nets weeks. The CliOtherPages
 * fixture creates the database with init, sets the season to 3, and imports the pavilion and the
 * week-1 squad, so the team and its players exist before other pages arrive. import() adds a fixed
 * --now clock, then any options, then the files. Results are read back through a direct
 * DbConnection with first(). bytes() compares the whole database file to show that a refused
 * import wrote nothing.
 */
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Nothing in this process has to serve the child, so a blocking waitForFinished is enough. A
// timeout only records a failure.
CliResult cli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Resolves a path under the test data folder.
QString data(const char* relative) {
    return TestEnvironment::dataFile(QString::fromUtf8(relative));
}

// Returns only the first row, with its columns as text joined by '|', for example "3250|1".
// Returns an empty string when the query yields no row.
QString first(DbConnection& connection, const QString& sql) {
    DbStatement query(connection, sql);
    QStringList values;
    if (query.step()) {
        for (int column = 0; column < query.columnCount(); ++column)
            values << query.text(column);
    }
    return values.join(QLatin1Char('|'));
}

// Whole file contents, or empty bytes if the file cannot be opened.
QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh database of season 3 with the user's team and squad imported.
class CliOtherPages : public ::testing::Test {
protected:
    // The database sits inside the temporary folder, so it is removed together with the fixture.
    void SetUp() override {
        db = QDir(folder.path()).filePath(QStringLiteral("Longroom.db3"));
        // A fatal assertion in SetUp stops gtest from running the test body on a broken setup.
        ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
        ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db,
                       QStringLiteral("SeasonNumber"), QStringLiteral("3")})
                      .exitCode,
                  0);
        // Pavilion first, then squad, in one run. The squad is refused until the pavilion has made
        // the team known.
        const CliResult run = import({data("pavilion/own-pavilion.html"), data("squad/week-1.html")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    // Options are appended after the fixed --now, and the files come last.
    CliResult import(const QStringList& files, const QStringList& options = {}) {
        return cli(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db,
                               QStringLiteral("--now"), QStringLiteral("2010-03-17 10:00:00")} +
                   options + files);
    }

    QTemporaryDir folder;
    QString db;
};

} // namespace

// Seven files in one run. --nets-week applies to the nets page and --match-type to the match page.
// The output must hold one "imported <kind>: <path>" line per file, in the order the files were
// given.
TEST_F(CliOtherPages, ImportsEveryKindOfPageInOneRun) {
    const QStringList files{data("player/own-player.html"),   data("player/transfer-listed.html"),
                            data("nets/training-sessions.html"), data("club/club-information.html"),
                            data("ground/ground.html"),       data("match/one-day-friday.html"),
                            data("summary/reporters-summary.html")};
    const CliResult run = import(files, {QStringLiteral("--nets-week"),
                                         QStringLiteral("2010-03-06"),
                                         QStringLiteral("--match-type"), QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Kinds line up with files by index, and both player pages are reported as player.
    const char* const kinds[] = {"player", "player", "nets", "club", "ground", "match", "summary"};
    QStringList expected;
    for (int i = 0; i < files.size(); ++i)
        expected << QStringLiteral("imported %1: %2").arg(QLatin1String(kinds[i]), files[i]);
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    DbConnection connection(db);
    ASSERT_TRUE(connection.open());
    EXPECT_EQ(first(connection, QStringLiteral("select PLY_nationality, PLY_nationality2 from "
                                               "LRPlayers where PLY_ID = 123456")),
              QStringLiteral("1|10"));
    EXPECT_EQ(first(connection, QStringLiteral("select APB_TeamID, APB_AskingPrice from "
                                               "LRPlayerBidding")),
              QStringLiteral("5150|150000"));
    // The nets session for player 123456 is keyed by the 2010-03-06 week, converted to epoch
    // seconds by DatePair.
    EXPECT_EQ(first(connection, QStringLiteral("select PTN_NetsBat from LRPlayerTraining where "
                                               "PTN_PlayerID = 123456 and PTN_Date1 = %1")
                                    .arg(DatePair::toSeconds(QDate(2010, 3, 6)))),
              QStringLiteral("1"));
    EXPECT_EQ(first(connection, QStringLiteral("select TM_Members, TM_Staff_Phychs from LRTeam "
                                               "where TM_ID = 4711")),
              QStringLiteral("3250|1"));
    EXPECT_EQ(first(connection, QStringLiteral("select GD_Stand, GD_Members from LRGrounds where "
                                               "GD_ID = 4711")),
              QStringLiteral("5000|500"));
    EXPECT_EQ(first(connection, QStringLiteral("select AMR_HTopOrder, AMR_MOTM from "
                                               "LRMatchReporter where AMR_MatchID = 987654")),
              QStringLiteral("9|123456"));
}

// With --now 2010-03-17, the offered weeks run from Saturday 2010-03-13 back to 2010-01-09, ten
// Saturdays in all.
TEST_F(CliOtherPages, ANetsWeekTheWindowDoesNotOfferIsAnErrorThatWritesNothing) {
    // Snapshot taken once. Every refused week must leave exactly these bytes.
    const QByteArray before = bytes(db);
    // Weeks tried: a Sunday inside the window, the Saturday just older than the oldest offered
    // week, and a Saturday after the --now date. Each one exits 1.
    for (const char* week : {"2010-03-14", "2010-01-02", "2010-03-20"}) {
        const CliResult run = import({data("nets/training-sessions.html")},
                                     {QStringLiteral("--nets-week"), QString::fromUtf8(week)});
        EXPECT_EQ(run.exitCode, 1) << week;
        EXPECT_TRUE(run.err.contains(QStringLiteral("--nets-week %1 is not a week a nets page can "
                                                    "be filed under now; the weeks are "
                                                    "2010-03-13, 2010-03-06, ")
                                         .arg(QString::fromUtf8(week))))
            << run.err.toStdString();
        EXPECT_EQ(bytes(db), before) << week;
    }
    // Without a week the window's own question is asked.
    const CliResult none = import({data("nets/training-sessions.html")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("Please Select a Date from the List!")));
    // The oldest week offered is ten weeks back.
    EXPECT_EQ(import({data("nets/training-sessions.html")},
                     {QStringLiteral("--nets-week"), QStringLiteral("2010-01-09")})
                  .exitCode,
              0);
}
