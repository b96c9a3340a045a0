/*
 * Takes a fresh database through init, setting the season, and importing the own pavilion and a
 * squad page with a fixed --now clock, then checks the stored team, players, training and
 * team-data rows. It also shows the order the importer requires: a squad on its own is refused
 * until the pavilion has set the team number. Another team's pavilion is refused with no standard
 * output. Counts are read directly from the database with number().
 */
#include "storage/SettingsStore.h"
#include "import/ImportMessages.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the child ends or 60 seconds pass. A timeout only records a failure.
CliResult cli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// First column of the first row as an integer, or -1 when there is no row, so a missing row cannot
// pass as a zero count.
qint64 number(DbConnection& connection, const QString& sql) {
    DbStatement query(connection, sql);
    return query.step() ? query.integer(0) : -1;
}

} // namespace

// A new user's first evening: a fresh database, the season number, then the pavilion and the
// squad in one run of the command line.
TEST(CliPavilionSquad, ImportsThePavilionThenTheSquadIntoAFreshDatabase) {
    QTemporaryDir folder;
    const QString db = QDir(folder.path()).filePath(QStringLiteral("Longroom.db3"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db,
                   QStringLiteral("SeasonNumber"), QStringLiteral("3")})
                  .exitCode,
              0);
    const QString pavilion =
        TestEnvironment::dataFile(QStringLiteral("pavilion/own-pavilion.html"));
    const QString squad = TestEnvironment::dataFile(QStringLiteral("squad/week-1.html"));
    // Shared prefix, so every import in this test uses the same clock, 2010-03-17 10:00:00.
    const QStringList import{QStringLiteral("import"), QStringLiteral("--db"), db,
                             QStringLiteral("--now"), QStringLiteral("2010-03-17 10:00:00")};

    // Before the pavilion the team is unknown: the squad cannot be filed.
    const CliResult early = cli(import + QStringList{squad});
    // Exit 1 rather than 2: the arguments are valid, but the squad cannot be filed yet.
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_TRUE(early.err.contains(QLatin1String("import the pavilion first")));

    // Both files in one run with the pavilion first, so the team number is stored before the squad
    // is read.
    const CliResult run = cli(import + QStringList{pavilion, squad});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("imported pavilion: ") + pavilion,
                           QStringLiteral("imported squad: ") + squad}));

    DbConnection connection(db);
    ASSERT_TRUE(connection.open());
    // The pavilion stored team 4711 as the TeamNumber setting.
    EXPECT_EQ(SettingsStore(connection).integer(SettingsKeys::TeamNumber), 4711);
    EXPECT_EQ(number(connection, QStringLiteral("select count(*) from LRTeam where TM_ID = 4711")),
              1);
    EXPECT_EQ(number(connection,
                     QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = 4711")),
              3);
    // The squad's training and team data are filed under Saturday 2010-03-13, the Saturday before
    // the --now date. DatePair converts it to epoch seconds.
    const qint64 week = DatePair::toSeconds(QDate(2010, 3, 13));
    EXPECT_EQ(number(connection, QStringLiteral("select count(*) from LRPlayerTraining where "
                                                "PTN_Date1 = ") +
                                     QString::number(week)),
              3);
    EXPECT_EQ(number(connection, QStringLiteral("select count(*) from LRTeamData where "
                                                "TD_TeamID = 4711 and TD_Date1 = ") +
                                     QString::number(week)),
              1);
    connection.close();

    // Another manager's pavilion is refused with the window's message and changes nothing.
    const CliResult other =
        cli(import +
            QStringList{TestEnvironment::dataFile(QStringLiteral("pavilion/other-team.html"))});
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_TRUE(other.out.isEmpty());
    // The refusal text is the shared ImportProblem prefix followed by the window's message.
    EXPECT_TRUE(other.err.contains(ImportMessages::ImportProblem() +
                                   QStringLiteral("You are trying to import another managers "
                                                  "pavilion")))
        << other.err.toStdString();
}
