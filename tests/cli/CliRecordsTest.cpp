/*
 * Runs the records command of the command-line program as a child process against a database
 * filled in SetUp, and checks what it writes. records() starts the program with the database path
 * ahead of each test's arguments and gathers the exit code and both output streams; json() adds
 * --json and parses standard output into an object. The fixture's db member is declared before
 * rows, so the database exists when rows is built from db.lr. Every test reads the same team, two
 * players and two matches.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

// The club's records through longroom-cli records: the five tabs as text and as JSON, the
// filters and the "All Players" list reaching them, and the exit codes of wrong arguments.
namespace {

// The outcome of one run, filled by records() from the finished process, with both streams decoded
// as UTF-8.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliRecordsTest : public ::testing::Test {
protected:
    // Bob is given team 0 and then a PLY_TimeID of 4711 by raw SQL, so he is not in the club's
    // squad: only --all-players brings his 101 into Most Runs, as the filter cases show.
    void SetUp() override {
        db.setSetting("TeamNumber", MatchRows::Team);
        TeamRecord rovers;
        rovers.id = MatchRows::Opponent;
        rovers.name = QStringLiteral("Rovers");
        // The opponent row supplies the name that the records print as "v Rovers" and "Rovers
        // (1)".
        ASSERT_EQ(db.lr.InsertTeam(rovers), 0);
        db.addPlayer({.id = 1, .name = QStringLiteral("Ann Zed"), .teamId = MatchRows::Team});
        db.addPlayer({.id = 2, .name = QStringLiteral("Bob Young"), .teamId = 0});
        db.exec(QStringLiteral("update LRPlayers set PLY_TimeID = 4711 where PLY_ID = 2"));
        // A one-day home win (250-6, then 200 all out) and a first-class away match.
        rows.match({.id = 1, .type = 3, .winner = MatchRows::Team});
        rows.innings({.match = 1, .innings = 1, .runs = 250, .wickets = 6});
        rows.innings({.match = 1, .innings = 2, .team = MatchRows::Opponent, .runs = 200,
                      .wickets = 10});
        // The first-class match has only the club's innings 2, which is what --type 4 reports as
        // 310-8.
        rows.match({.id = 2, .type = 4, .home = MatchRows::Opponent, .away = MatchRows::Team});
        rows.innings({.match = 2, .innings = 2, .runs = 310, .wickets = 8});
        // Ann's 45 off 60 in match 1 is the only squad innings, so she heads Most Runs and the
        // top-ten list.
        rows.bat({.match = 1, .player = 1, .runs = 45, .balls = 60});
        rows.bat({.match = 2, .player = 2, .runs = 101, .balls = 120, .innings = 2});
    }

    // Waits up to 60 seconds; a timeout fails the test through EXPECT, but the run is still
    // returned so the caller's checks report what was written.
    CliRun records(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(LONGROOM_CLI_PATH),
                      QStringList{QStringLiteral("records"), QStringLiteral("--db"),
                                  db.db.path()} +
                          arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // On a parse failure the raw output is reported and fromJson's null document yields an empty
    // object, so later checks fail on missing keys instead of crashing.
    QJsonObject json(const QStringList& arguments) {
        const CliRun run = records(arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return object;
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

} // namespace

// QJsonObject::keys() comes back sorted, so the five tabs are listed alphabetically, not in page
// order.
TEST_F(CliRecordsTest, JsonHasTheFiveTabsWithEveryLineAndList) {
    const QJsonObject object = json({});
    EXPECT_EQ(object.keys(), QStringList({QStringLiteral("Batting"), QStringLiteral("Bowling"),
                                          QStringLiteral("Misc"), QStringLiteral("Partnerships"),
                                          QStringLiteral("Team")}));
    const QJsonObject team = object.value(QStringLiteral("Team")).toObject();
    // Every line of the Team tab is present even when it has no value, so the count stays 9.
    EXPECT_EQ(team.size(), 9);
    EXPECT_EQ(team.value(QStringLiteral("Highest Score Batting 1st")).toString(),
              QStringLiteral("250-6 v Rovers"));
    // The first-class second innings is left out for every game type.
    EXPECT_EQ(team.value(QStringLiteral("Highest Score Batting 2nd")).toString(), QString());
    EXPECT_EQ(team.value(QStringLiteral("Bunny")).toString(), QStringLiteral("Rovers (1)"));
    const QJsonObject batting = object.value(QStringLiteral("Batting")).toObject();
    EXPECT_EQ(batting.size(), 11);
    EXPECT_EQ(batting.value(QStringLiteral("Most Runs")).toString(),
              QStringLiteral("Ann Zed 45 (ave : 45.0)"));
    const QJsonArray top = batting.value(QStringLiteral("Top 10 Innings")).toArray();
    // The list always has ten places; unfilled ones are empty strings, as the next check shows.
    ASSERT_EQ(top.size(), 10);
    EXPECT_EQ(top.at(0).toString(), QStringLiteral("Ann Zed 45 (60)  (ave : 45.0)"));
    EXPECT_EQ(top.at(1).toString(), QString());
    // The key ends in a space, and contains() needs it exactly.
    EXPECT_TRUE(object.value(QStringLiteral("Bowling")).toObject().contains(
        QStringLiteral("Most Runs Conceded ")));
    EXPECT_EQ(object.value(QStringLiteral("Partnerships"))
                  .toObject()
                  .value(QStringLiteral("Wicket #1"))
                  .toString(),
              QStringLiteral(" &  0 (ave : 280.0)"));
    EXPECT_EQ(object.value(QStringLiteral("Misc")).toObject().size(), 6);
}

// Each case gives the expected Team "Highest Score Batting 1st" and Batting "Most Runs", an empty
// string meaning no value.
TEST_F(CliRecordsTest, FiltersAndAllPlayersReachTheRecords) {
    struct Case {
        QStringList arguments;
        const char* highestFirst;
        const char* mostRuns;
    };
    // Under --type 4 alone Most Runs is empty because Bob is outside the squad; --games 2 with
    // --type 3 finds nothing because the only one-day match is the home one.
    const Case cases[] = {
        // The pitch is a bound value: no match has it, and the later cases find every match.
        {{QStringLiteral("--pitch"), QStringLiteral("Green'; drop table LRMatches; --")}, "", ""},
        {{QStringLiteral("--type"), QStringLiteral("4")}, "310-8 v Rovers", ""},
        {{QStringLiteral("--type"), QStringLiteral("4"), QStringLiteral("--all-players")},
         "310-8 v Rovers", "Bob Young 101 (ave : 101.0)"},
        {{QStringLiteral("--all-players")}, "250-6 v Rovers", "Bob Young 101 (ave : 101.0)"},
        {{QStringLiteral("--games"), QStringLiteral("2"), QStringLiteral("--type"),
          QStringLiteral("3")},
         "", ""},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's arguments.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const QJsonObject object = json(c.arguments);
        EXPECT_EQ(object.value(QStringLiteral("Team"))
                      .toObject()
                      .value(QStringLiteral("Highest Score Batting 1st"))
                      .toString(),
                  QLatin1String(c.highestFirst));
        EXPECT_EQ(object.value(QStringLiteral("Batting"))
                      .toObject()
                      .value(QStringLiteral("Most Runs"))
                      .toString(),
                  QLatin1String(c.mostRuns));
    }
}

TEST_F(CliRecordsTest, TextShowsTheTabsAsThePageDoes) {
    const CliRun run = records({});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // lines.value(i) returns an empty string past the end, so a short output fails the comparison
    // instead of reading out of range.
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Team"));
    EXPECT_EQ(lines.value(1), QStringLiteral("  Highest Score Batting 1st : 250-6 v Rovers"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Top 10 Innings")));
    EXPECT_TRUE(lines.contains(QStringLiteral("     1. Ann Zed 45 (60)  (ave : 45.0)")));
    // Places are numbered right-aligned, so " 1." and "10." end in the same column; an empty place
    // prints only its number.
    EXPECT_TRUE(lines.contains(QStringLiteral("    10.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Misc")));
}

// Each wrong argument must exit with 2 and write nothing to standard output.
TEST_F(CliRecordsTest, WrongArgumentsAreRefused) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{QStringLiteral("--type"), QStringLiteral("8")}, 2},
        {{QStringLiteral("--games"), QStringLiteral("home")}, 2},
        {{QStringLiteral("--player"), QStringLiteral("1")}, 2},
        {{QStringLiteral("extra")}, 2},
    };
    for (const Case& c : cases) {
        const CliRun run = records(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // A database path that does not exist is a different failure, exit code 1, not a usage error.
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH),
                  {QStringLiteral("records"), QStringLiteral("--db"),
                   db.db.path() + QStringLiteral(".missing")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
}
