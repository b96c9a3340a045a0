/*
 * Checks scorecard imports through the command line. The match type from --match-type or from the
 * page, and the --bot flag, must reach the stored match; a refused page must leave the database
 * file byte for byte unchanged; and importing the same scorecard again must not add rows.
 * runImport puts "import --db PATH --now 2009-01-24 20:00:00" before the case's arguments. Each
 * case starts from a new database with season 12, team 4711 and one player of that team, and reads
 * the stored values back through ImportTestDatabase::number.
 */
#include "import/ImportMessages.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

// Scorecards through longroom-cli import: the match type and "Bot Opponent" given on the
// command line, and a refused page that leaves the database file byte for byte as it was.
namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runImport(const QString& db, const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH),
                  QStringList{QStringLiteral("import"), QStringLiteral("--db"), db,
                              QStringLiteral("--now"), QStringLiteral("2009-01-24 20:00:00")} +
                      arguments);
    // A run that does not finish within 60 seconds fails the test, but the function still returns
    // what had been read.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString page(const char* relative) {
    return TestEnvironment::dataFile(QString::fromUtf8(relative));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A table row. match is the match ID used to read the stored rows. stored holds the expected
// values of the three queries, written as text.
struct MatchCase {
    const char* what;
    QStringList arguments;
    int match;
    QString refusal; // empty: the page is imported
    QStringList stored; // LRM_MatchType, LRM_BotTeam, innings rows
};

} // namespace

TEST(CliMatch, TheMatchTypeAndBotOpponentReachTheStoredMatch) {
    // The refusal for a type the page does not fit is the common problem prefix followed by
    // "Unknown Match Type".
    const QString unknownType =
        ImportMessages::ImportProblem() + QStringLiteral("Unknown Match Type");
    // With no --match-type, the first case stores the type the page suggests (3). A type the page
    // does not fit, such as First Class on the one-day page or Twenty20 on the twenty20 page, is
    // refused. If no type fits and none is given, the user is asked to select one.
    const MatchCase cases[] = {
        {"the type the page suggests",
         {page("match/one-day-friday.html")},
         987654,
         {},
         {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("2")}},
        {"a type and a bot opponent",
         {QStringLiteral("--match-type"), QStringLiteral("5"), QStringLiteral("--bot"),
          page("match/one-day-friday.html")},
         987654,
         {},
         {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2")}},
        {"four innings on a Tuesday as First Class",
         {QStringLiteral("--match-type"), QStringLiteral("4"),
          page("match/first-class-tuesday.html")},
         987800,
         {},
         {QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("4")}},
        {"two innings on a Friday as First Class",
         {QStringLiteral("--match-type"), QStringLiteral("4"), QStringLiteral("--bot"),
          page("match/one-day-friday.html")},
         987654,
         unknownType,
         {}},
        {"fewer than 50 overs with a result line, as Twenty20",
         {QStringLiteral("--match-type"), QStringLiteral("5"),
          page("match/twenty20-won-by.html")},
         987900,
         unknownType,
         {}},
        {"no type fits and none is given",
         {page("match/twenty20-won-by.html")},
         987900,
         ImportMessages::SelectMatchType(),
         {}},
    };
    for (const MatchCase& c : cases) {
        ImportTestDatabase data;
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("12"));
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        data.addPlayer(123456, 4711);
        // The bytes are read before the run, so a refused import can be shown to have left the
        // file untouched.
        const QByteArray before = fileBytes(data.path());
        const CliRun run = runImport(data.path(), c.arguments);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(run.exitCode, 1) << c.what;
            EXPECT_TRUE(run.out.isEmpty()) << c.what;
            EXPECT_TRUE(run.err.contains(c.refusal)) << c.what << "\n" << run.err.toStdString();
            // The whole file must be identical, not only the tables checked below.
            EXPECT_TRUE(fileBytes(data.path()) == before) << c.what;
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err.toStdString();
        // Options come before the page in every case, so the last argument is the page path that
        // the success line must name.
        EXPECT_EQ(run.out.trimmed(), QStringLiteral("imported match: ") + c.arguments.last())
            << c.what;
        const QString key = QString::number(c.match);
        // The three values are compared as one list, so a failure shows all of them together.
        EXPECT_EQ((QStringList{
                      QString::number(data.number(
                          QStringLiteral("select LRM_MatchType from LRMatches where "
                                         "LRM_MatchID = ") +
                          key)),
                      QString::number(data.number(
                          QStringLiteral("select LRM_BotTeam from LRMatches where "
                                         "LRM_MatchID = ") +
                          key)),
                      QString::number(data.number(
                          QStringLiteral("select count(*) from LRMatchInnings where "
                                         "AMI_MatchID = ") +
                          key))}),
                  c.stored)
            << c.what;
        // The query has no where clause; the fresh database holds only this case's match, and its
        // season comes from the SeasonNumber setting.
        EXPECT_EQ(data.number(QStringLiteral("select LRM_SeasonNo from LRMatches")), 12) << c.what;
    }
}

// Two files of the same match in one run, then a third run: one set of rows.
TEST(CliMatch, TheSameScorecardTwiceLeavesOneSetOfRows) {
    ImportTestDatabase data;
    data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("12"));
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    data.addPlayer(123456, 4711);
    const QString scorecard = page("match/first-class-tuesday.html");
    // The same page given twice in one run must be imported twice without adding duplicate rows.
    const QStringList twice{QStringLiteral("--match-type"), QStringLiteral("4"), scorecard,
                            scorecard};
    ASSERT_EQ(runImport(data.path(), twice).exitCode, 0);
    const CliRun again = runImport(data.path(), twice);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    // Both copies report success even when their rows are already stored.
    EXPECT_EQ(again.out.count(QLatin1String("imported match: ")), 2);
    // The row counts after two runs of two imports each must equal those from a single import.
    const std::pair<const char*, qint64> tables[] = {
        {"LRMatches", 1}, {"LRMatchInnings", 4}, {"LRMatchBat", 44}, {"LRMatchBowl", 19}};
    for (const auto& [table, rows] : tables)
        EXPECT_EQ(data.number(QStringLiteral("select count(*) from ") + QLatin1String(table)),
                  rows)
            << table;
    // The player stored before keeps his team; the others are scorecard players.
    EXPECT_EQ(data.number(QStringLiteral("select PLY_TeamID from LRPlayers where PLY_ID = "
                                         "123456")),
              4711);
}
