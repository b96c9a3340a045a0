/*
 * Runs stats --team as a child process and checks the team tables, as text and as JSON, under the
 * filters. SetUp makes two squad players, a former player on team 999 who batted once, and two
 * matches, a home win and an away loss. stats() always passes --team ahead of each test's
 * arguments, json() adds --json and checks the parse, and names() reduces the players table to
 * names so a test can compare who is listed. Expected figures are worked out from these few rows.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

// The team's tables through longroom-cli stats --team: the same figures as the team pages, as
// text and as JSON, under the filters; and the exit codes of wrong arguments.
namespace {

// Short names for the club and its opponent, used in every match row.
constexpr int Team = MatchRows::Team;
constexpr int Other = MatchRows::Opponent;

// The outcome of one run, filled by stats() from the finished process.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliTeamStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.setSetting("TeamNumber", Team);
        using P = ModelDatabase::Player;
        db.addPlayer(P{.id = 10,
                       .name = QStringLiteral("Zoe Carter"),
                       .age = 30,
                       .leadership = 6,
                       .wages = 2000,
                       .aggression = 2});
        db.addPlayer(P{.id = 20,
                       .name = QStringLiteral("Amy Brown"),
                       .age = 20,
                       .wages = 1000,
                       .aggression = 3});
        // Team 999 keeps him out of the squad; his 20 runs in match 1 are what bring him in under
        // --all-players.
        db.addPlayer(P{.id = 30, .name = QStringLiteral("Former Star"), .teamId = 999});
        rows.match({.id = 1, .type = 3, .toss = Team, .winner = Team});
        rows.match(
            {.id = 2, .type = 4, .home = Other, .away = Team, .toss = Other, .winner = Other});
        // The club's innings are 260 and 110, its highest and lowest; the opponent's 400 never
        // enters those columns.
        rows.innings(1, 1, Team, 260);
        rows.innings(2, 1, Other, 400);
        rows.innings(2, 2, Team, 110);
        // Zoe scores 101 + 9 = 110 with one hundred; Amy's one spell of 5 for 80 is her best
        // innings.
        rows.bat({.match = 1, .player = 10, .runs = 101, .balls = 90, .innings = 1});
        rows.bat({.match = 1, .player = 30, .runs = 20, .balls = 25, .position = 2, .innings = 1});
        rows.bat({.match = 2, .player = 10, .runs = 9, .balls = 12, .innings = 2});
        rows.bowl({.match = 2, .player = 20, .overs = 200, .runs = 80, .wickets = 5, .innings = 1});
    }

    CliRun stats(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(LONGROOM_CLI_PATH),
                      QStringList{QStringLiteral("stats"), QStringLiteral("--db"), db.db.path(),
                                  QStringLiteral("--team")} +
                          arguments);
        // Waits up to 60 seconds; a timeout fails the test through EXPECT but still returns the
        // run.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // With no arguments this asks for the whole team under no filter.
    QJsonObject json(const QStringList& arguments = {}) {
        const CliRun run = stats(arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return doc.object();
    }
    // Keeps the order the program wrote, so a comparison also checks the players are sorted by
    // name.
    static QStringList names(const QJsonObject& tables) {
        QStringList out;
        for (const QJsonValue& player : tables.value(QStringLiteral("players")).toArray())
            out << player.toObject().value(QStringLiteral("name")).toString();
        return out;
    }

    ModelDatabase db{Team};
    MatchRows rows{db.lr};
};

} // namespace

TEST_F(CliTeamStatsTest, JsonHoldsEveryTable) {
    const QJsonObject tables = json();
    const QJsonObject trivia = tables.value(QStringLiteral("trivia")).toObject();
    // Zoe: 20 x 7 x 10 + 6 x 10 x 70 = 5600; Amy 20 x 2 x 10 = 400.
    EXPECT_EQ(trivia.value(QStringLiteral("captain")).toString(),
              QStringLiteral("The best player to be captain would be Zoe Carter"));
    EXPECT_EQ(trivia.value(QStringLiteral("averageAge")).toString(),
              QStringLiteral("The average age of your squad is 25.0"));
    EXPECT_EQ(trivia.value(QStringLiteral("countries")).toArray().size(), 18);
    EXPECT_EQ(trivia.value(QStringLiteral("aggression"))
                  .toArray()
                  .at(1)
                  .toObject()
                  .value(QStringLiteral("players")),
              1);

    const QJsonArray matches = tables.value(QStringLiteral("matches")).toArray();
    // The first of the eight rows is "All", and the third is "FC".
    ASSERT_EQ(matches.size(), 8);
    const QJsonObject all = matches.at(0).toObject();
    EXPECT_EQ(all.value(QStringLiteral("row")).toString(), QStringLiteral("All"));
    EXPECT_EQ(all.value(QStringLiteral("matches")).toInt(), 2);
    EXPECT_EQ(all.value(QStringLiteral("wins")).toInt(), 1);
    EXPECT_EQ(all.value(QStringLiteral("losses")).toInt(), 1);
    // One win against one loss gives a win-loss ratio of 1.0, written as text.
    EXPECT_EQ(all.value(QStringLiteral("winLoss")).toString(), QStringLiteral("1.0"));
    EXPECT_EQ(all.value(QStringLiteral("highestInnings")).toInt(), 260);
    EXPECT_EQ(all.value(QStringLiteral("lowestInnings")).toInt(), 110);
    // The club won the toss and the match in match 1, and lost both in match 2.
    EXPECT_EQ(all.value(QStringLiteral("tossWinMatchWins")).toInt(), 1);
    EXPECT_EQ(all.value(QStringLiteral("tossLossMatchLosses")).toInt(), 1);
    EXPECT_EQ(matches.at(2).toObject().value(QStringLiteral("row")).toString(),
              QStringLiteral("FC"));

    // The squad, by name.
    EXPECT_EQ(names(tables),
              QStringList({QStringLiteral("Amy Brown"), QStringLiteral("Zoe Carter")}));
    // Index 1 is Zoe because the players come sorted by name, Amy first.
    const QJsonObject zoe = tables.value(QStringLiteral("players"))
                                .toArray()
                                .at(1)
                                .toObject()
                                .value(QStringLiteral("figures"))
                                .toObject();
    EXPECT_EQ(zoe.value(QStringLiteral("runs")).toInt(), 110);
    EXPECT_EQ(zoe.value(QStringLiteral("hundreds")).toInt(), 1);
    const QJsonObject amy = tables.value(QStringLiteral("players"))
                                .toArray()
                                .at(0)
                                .toObject()
                                .value(QStringLiteral("figures"))
                                .toObject();
    EXPECT_EQ(amy.value(QStringLiteral("bestInnings")).toString(), QStringLiteral("5-80"));
}

TEST_F(CliTeamStatsTest, FiltersReachEveryTable) {
    // --games 1 keeps the home match only, so the lowest innings rises to 260 and Zoe's runs fall
    // to 101.
    const QJsonObject home = json({QStringLiteral("--games"), QStringLiteral("1")});
    const QJsonObject all = home.value(QStringLiteral("matches")).toArray().at(0).toObject();
    EXPECT_EQ(all.value(QStringLiteral("matches")).toInt(), 1);
    EXPECT_EQ(all.value(QStringLiteral("lowestInnings")).toInt(), 260);
    const QJsonObject zoe = home.value(QStringLiteral("players")).toArray().at(1).toObject();
    EXPECT_EQ(zoe.value(QStringLiteral("figures")).toObject().value(QStringLiteral("runs")).toInt(),
              101);

    EXPECT_EQ(names(json({QStringLiteral("--all-players")})),
              QStringList({QStringLiteral("Amy Brown"), QStringLiteral("Former Star"),
                           QStringLiteral("Zoe Carter")}))
        << "the squad and everyone who batted for the club, former players too";

    // Season 20 holds no match.
    const QJsonObject empty = json({QStringLiteral("--season"), QStringLiteral("20")});
    // The row is still written with a zero count when the filter leaves no match.
    EXPECT_EQ(empty.value(QStringLiteral("matches"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("matches")),
              0);
}

TEST_F(CliTeamStatsTest, TextTablesAndUsage) {
    const CliRun text = stats({});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    for (const char* part :
         {"Trivia", "Country Information", "Aggression Information", "Match information",
          "Toss information", "Players", "The best player to be captain would be Zoe Carter"})
        EXPECT_TRUE(text.out.contains(QLatin1String(part))) << part;
    // The spacing is fixed, so a change in any column width fails this line.
    EXPECT_TRUE(
        text.out.contains(QStringLiteral("  All            2     1       1      0  1.0  260  110")))
        << text.out.toStdString();

    // --player is refused alongside --team, as are an out-of-range --games and a stray argument.
    EXPECT_EQ(stats({QStringLiteral("--player"), QStringLiteral("10")}).exitCode, 2);
    EXPECT_EQ(stats({QStringLiteral("--games"), QStringLiteral("3")}).exitCode, 2);
    EXPECT_EQ(stats({QStringLiteral("extra")}).exitCode, 2);
}
