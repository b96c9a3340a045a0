/*
 * Runs the stats command for one player as a child process and checks the figures it prints, as an
 * aligned table or as JSON. SetUp enters two players and three matches: Batsman only bats and
 * Bowler only bowls, so every figure belongs to one of them and each filter shows up in which
 * matches still count. stats() starts the program with --db and the test's arguments and collects
 * the exit code and both streams; json() adds --json, expects exit code 0 and parses standard
 * output. The failure tests check exit codes 1 and 2 and that standard output stays empty.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

// A player's statistics through longroom-cli stats: the figures as a table and as JSON, the
// filters reaching them, and the exit codes of a wrong player or filter.
namespace {

// Player ids passed to --player; the table heading shows them as "Player 10".
constexpr int Batsman = 10;
constexpr int Bowler = 20;

// The outcome of one run, filled by stats() from the finished process.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliStatsTest : public ::testing::Test {
protected:
    // Batsman scores 45 + 120 + 67 = 232; the expected average of 232 / 3 shows all three innings
    // count as dismissals, and 120 and 67 give one hundred and one fifty.
    void SetUp() override {
        db.setSetting("TeamNumber", MatchRows::Team);
        db.addPlayer({.id = Batsman, .name = QStringLiteral("Ann Zed")});
        db.addPlayer({.id = Bowler, .name = QStringLiteral("Bob Young")});
        // Two one-day matches at home and a first-class match away.
        rows.match({.id = 1, .type = 3});
        rows.match({.id = 2, .type = 3});
        rows.match({.id = 3, .type = 4, .home = 902, .away = MatchRows::Team});
        rows.bat({.match = 1, .player = Batsman, .runs = 45, .balls = 60, .fours = 6});
        rows.bat({.match = 2, .player = Batsman, .runs = 120, .balls = 130, .howOut = 1,
                  .sixes = 2});
        rows.bat({.match = 3, .player = Batsman, .runs = 67, .balls = 70, .howOut = 2});
        // Overs are written with the balls as the last digit: 100 is 10.0 and 94 is 9.4, so the
        // four spells are 60 + 58 + 90 + 72 = 280 balls.
        rows.bowl({.match = 1, .player = Bowler, .overs = 100, .runs = 30, .wickets = 4});
        rows.bowl({.match = 2, .player = Bowler, .overs = 94, .runs = 25, .wickets = 4});
        rows.bowl({.match = 3, .player = Bowler, .overs = 150, .runs = 60, .wickets = 6,
                   .innings = 1});
        rows.bowl({.match = 3, .player = Bowler, .overs = 120, .runs = 41, .wickets = 5,
                   .innings = 3});
        // Gives Batsman the award in match 2, the manOfTheMatch count of 1.
        rows.manOfTheMatch(2, Batsman);
    }

    // Waits up to 60 seconds; a timeout fails the test through EXPECT but still returns the run.
    CliRun stats(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(LONGROOM_CLI_PATH),
                      QStringList{QStringLiteral("stats"), QStringLiteral("--db"), db.db.path()} +
                          arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Unlike the JSON test below, no parse error is checked here: a bad document yields an empty
    // object and the value checks fail instead.
    QJsonObject json(const QStringList& arguments) {
        const CliRun run = stats(arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

// QJsonObject::keys() is sorted, so the expected names are sorted before comparing; an extra or
// missing key fails the test.
TEST_F(CliStatsTest, JsonHoldsEveryFigureUnderItsName) {
    const CliRun run = stats({QStringLiteral("--player"), QString::number(Batsman),
                              QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const char* const keys[] = {
        "matches", "innings", "notOuts", "runs", "fours", "sixes", "ballsFaced", "catches",
        "keeperCatches", "stumpings", "hundreds", "fifties", "highest", "battingAverage",
        "battingStrikeRate", "ducks", "bowlingMatches", "overs", "maidens", "runsConceded",
        "wickets", "noBalls", "wides", "bowlingAverage", "bowlingStrikeRate", "economy",
        "bestInningsWickets", "bestInningsRuns", "bestInnings", "bestMatchWickets",
        "bestMatchRuns", "bestMatch", "fiveWicketInnings", "tenWicketMatches", "captaincies",
        "manOfTheMatch"};
    QStringList sorted;
    for (const char* key : keys)
        sorted << QLatin1String(key);
    sorted.sort();
    EXPECT_EQ(object.keys(), sorted);
    EXPECT_EQ(object.value(QStringLiteral("runs")).toInt(), 232);
    EXPECT_EQ(object.value(QStringLiteral("fours")).toInt(), 6);
    EXPECT_EQ(object.value(QStringLiteral("hundreds")).toInt(), 1);
    EXPECT_EQ(object.value(QStringLiteral("fifties")).toInt(), 1);
    EXPECT_DOUBLE_EQ(object.value(QStringLiteral("battingAverage")).toDouble(), 232.0 / 3);
    EXPECT_EQ(object.value(QStringLiteral("manOfTheMatch")).toInt(), 1);
    // Batsman never bowled, so his best innings is an empty string, not a missing key.
    EXPECT_EQ(object.value(QStringLiteral("bestInnings")).toString(), QString());
    // Whole numbers are written as integers, the texts as strings.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"runs\": 232,"))) << run.out.toStdString();
    // The expected text has a space after each colon, as indented JSON output writes it.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"bestMatch\": \"\""))) << run.out.toStdString();
}

TEST_F(CliStatsTest, FiltersReachTheFigures) {
    const QString bowler = QString::number(Bowler);
    const QJsonObject all = json({QStringLiteral("--player"), bowler});
    // The 280 balls make 46.4 overs, reported as the 46 whole overs.
    EXPECT_EQ(all.value(QStringLiteral("overs")).toInt(), 46); // 280 balls
    EXPECT_EQ(all.value(QStringLiteral("bestInnings")).toString(), QStringLiteral("6-60"));
    // Match 3's two innings add up: 6 + 5 wickets for 60 + 41 runs, which is also the single
    // ten-wicket match.
    EXPECT_EQ(all.value(QStringLiteral("bestMatch")).toString(), QStringLiteral("11-101"));
    EXPECT_EQ(all.value(QStringLiteral("tenWicketMatches")).toInt(), 1);

    const QJsonObject oneDay = json({QStringLiteral("--player"), bowler, QStringLiteral("--type"),
                                     QStringLiteral("3")});
    // Under --type 3 both innings take 4 wickets; 4-25 beats 4-30 on fewer runs, and with one
    // innings per match the best match is the same figure.
    EXPECT_EQ(oneDay.value(QStringLiteral("bestInnings")).toString(), QStringLiteral("4-25"));
    EXPECT_EQ(oneDay.value(QStringLiteral("bestMatch")).toString(), QStringLiteral("4-25"));
    EXPECT_EQ(oneDay.value(QStringLiteral("bestMatchRuns")).toInt(), 25);

    const QJsonObject away = json({QStringLiteral("--player"), QString::number(Batsman),
                                   QStringLiteral("--games"), QStringLiteral("2")});
    // --games 2 keeps only match 3, the away game, so only its 67 counts.
    EXPECT_EQ(away.value(QStringLiteral("runs")).toInt(), 67);
    const QJsonObject pitch = json({QStringLiteral("--player"), QString::number(Batsman),
                                    QStringLiteral("--pitch"), QStringLiteral("Green")});
    // No match has the pitch Green, which gives zero matches rather than an error.
    EXPECT_EQ(pitch.value(QStringLiteral("matches")).toInt(), 0);
}

TEST_F(CliStatsTest, TableShowsTheFiguresReadably) {
    const CliRun run = stats({QStringLiteral("--player"), QString::number(Batsman)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Player 10: Ann Zed\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\n  Runs +232\n"))))
        << run.out.toStdString();
    // 232 / 3 = 77.33 is printed with one decimal; the "+" allows any padding before the value.
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\n  Average +77\\.3\n"))))
        << run.out.toStdString();
}

// Exit code 1 is a valid request for a player who does not exist; 2 is a usage or value error.
// Each message is matched as a part of standard error.
TEST_F(CliStatsTest, WrongPlayerOrFilterValues) {
    struct Case {
        std::vector<const char*> arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"--player", "99"}, 1, "there is no player 99"},
        {{}, 2, "usage"},
        {{"--player", "ten"}, 2, "--player takes"},
        {{"--player", "0"}, 2, "--player takes"},
        {{"--player", "10", "--type", "8"}, 2, "--type takes a whole number from 0 to 7"},
        {{"--player", "10", "--type", "-1"}, 2, "--type takes"},
        {{"--player", "10", "--season", "-3"}, 2, "--season takes"},
        {{"--player", "10", "--weather", "6"}, 2, "--weather takes"},
        {{"--player", "10", "--team-orders", "4"}, 2, "--team-orders takes"},
        {{"--player", "10", "--games", "3"}, 2, "--games takes"},
        {{"--player", "10", "--bowling-order", "6"}, 2, "--bowling-order takes"},
        {{"--player", "10", "--batting-order", "x"}, 2, "--batting-order takes"},
        {{"--player", "10", "--season"}, 2, "--season needs a value"},
    };
    // The arguments are held as C strings so cases like "--player" "ten" read plainly, and are
    // turned into a QStringList here.
    for (const Case& c : cases) {
        QStringList arguments;
        for (const char* argument : c.arguments)
            arguments << QLatin1String(argument);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = stats(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A plain test without the fixture: no database is made, and a file in a folder that does not
// exist fails with exit code 1.
TEST(CliStats, MissingDatabaseIsAFailure) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH),
                  {QStringLiteral("stats"), QStringLiteral("--db"),
                   QStringLiteral("/nonexistent/Longroom.db3"), QStringLiteral("--player"),
                   QStringLiteral("10")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
}

} // namespace
