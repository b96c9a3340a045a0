/*
 * Runs the program's chart subcommand against a model database and reads the series it prints. The
 * fixture stores the team setting, a batsman and a bowler, three matches of types 3, 4 and 3 in
 * date order, one batting line per match for the batsman, one bowling spell, and a standing of 500
 * on the first match. chart puts the subcommand and the database path in front of each call.
 * series adds --json and returns the "series" array, and ys pulls the y values out of one series,
 * so each test compares plain numbers traced from the fixture.
 */
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

// The series of the charts through longroom-cli chart: the JSON and the table, the filters
// reaching them, and the exit codes of a wrong player, chart or filter.
namespace {

// Player ids shared by the fixture rows and the --player arguments.
constexpr int Batsman = 10;
constexpr int Bowler = 20;

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.setSetting("TeamNumber", MatchRows::Team);
        db.addPlayer({.id = Batsman, .name = QStringLiteral("Ann Zed")});
        db.addPlayer({.id = Bowler, .name = QStringLiteral("Bob Young")});
        rows.match({.id = 1, .type = 3, .date = QDate(2009, 3, 2)});
        rows.match({.id = 2, .type = 4, .date = QDate(2009, 3, 9)});
        rows.match({.id = 3, .type = 3, .date = QDate(2009, 3, 16)});
        rows.bat({.match = 1, .player = Batsman, .runs = 20, .howOut = 8});
        rows.bat({.match = 2, .player = Batsman, .runs = 30, .howOut = 4});
        rows.bat({.match = 3, .player = Batsman, .runs = 10, .howOut = 8});
        rows.bowl({.match = 1, .player = Bowler, .overs = 10, .runs = 12, .wickets = 1});
        // Set through SQL after the match rows exist, so the ground chart has a standing other
        // than zero to show.
        db.exec(QStringLiteral("update LRMatches set LRM_Standing = 500 where LRM_MatchID = 1"));
    }

    CliRun chart(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(LONGROOM_CLI_PATH),
                      QStringList{QStringLiteral("chart"), QStringLiteral("--db"), db.db.path()} +
                          arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Output that is missing or not an object yields an empty array, so a size of 0 means either
    // no series or unreadable output. The exit code check tells the two apart.
    QJsonArray series(const QStringList& arguments) {
        const CliRun run = chart(arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8())
            .object()
            .value(QLatin1String("series"))
            .toArray();
    }

    // A point without "y" reads as 0.
    static std::vector<double> ys(const QJsonValue& series) {
        std::vector<double> v;
        for (const QJsonValue& point : series.toObject().value(QLatin1String("points")).toArray())
            v.push_back(point.toObject().value(QLatin1String("y")).toDouble());
        return v;
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

TEST_F(CliChartTest, BattingSeriesAsJson) {
    const QJsonArray s =
        series({QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman)});
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].toObject().value(QLatin1String("name")).toString(), QStringLiteral("Runs"));
    EXPECT_EQ(s[1].toObject().value(QLatin1String("name")).toString(), QStringLiteral("Average"));
    // Runs are each match's score, in date order.
    EXPECT_EQ(ys(s[0]), (std::vector<double>{20, 30, 10}));
    // The average is cumulative runs over dismissals: 20/1 = 20, then 50/1 = 50 with the second
    // innings counting no dismissal, then 60/2 = 30.
    EXPECT_EQ(ys(s[1]), (std::vector<double>{20, 50, 30}));
    const QJsonObject first =
        s[0].toObject().value(QLatin1String("points")).toArray()[0].toObject();
    EXPECT_EQ(first.value(QLatin1String("x")).toDouble(), 0);
    // The date in the short form of the command's locale.
    EXPECT_TRUE(first.value(QLatin1String("label")).toString().contains(QLatin1String("2009")));
    // "Normal" bars take the chart's colour: the data sets none.
    EXPECT_FALSE(first.contains(QLatin1String("colour")));
}

TEST_F(CliChartTest, BarColoursAndFiltersReachTheSeries) {
    // With this setting on, the bars carry their own colour in the data, unlike the plain case
    // above.
    db.setSetting("Batting_Graph", 1);
    const QJsonArray s =
        series({QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman),
                QStringLiteral("--type"), QStringLiteral("3")});
    // --type 3 keeps matches 1 and 3 only, so match 2's 30 drops out.
    EXPECT_EQ(ys(s[0]), (std::vector<double>{20, 10}));
    const QJsonArray points = s[0].toObject().value(QLatin1String("points")).toArray();
    EXPECT_EQ(points[0].toObject().value(QLatin1String("colour")).toString(),
              QStringLiteral("#ff0000"));
    // The range 4-7 is accepted, while 2-5 is a usage error below; here it yields no series at
    // all.
    EXPECT_EQ(
        series({QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman),
                QStringLiteral("--batting-position"), QStringLiteral("4-7")})
            .size(),
        0);
}

TEST_F(CliChartTest, HiddenSeriesAreLeftOut) {
    // A one-over spell hides the bowling chart.
    EXPECT_EQ(
        series({QStringLiteral("bowling"), QStringLiteral("--player"), QString::number(Bowler)})
            .size(),
        0);
    // Raising the overs of the stored spell makes the bowling chart show.
    db.exec(QStringLiteral("update LRMatchBowl set ABO_Overs = 40"));
    const QJsonArray s =
        series({QStringLiteral("bowling"), QStringLiteral("--player"), QString::number(Bowler)});
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(ys(s[1]), (std::vector<double>{20}));
}

TEST_F(CliChartTest, TeamChartsAsJsonAndTable) {
    const QJsonArray ground = series({QStringLiteral("ground")});
    // The ground chart has ten series. The first holds the standing of 500 from match 1 and then
    // 0.
    ASSERT_EQ(ground.size(), 10);
    EXPECT_EQ(ys(ground[0]), (std::vector<double>{500, 0}));
    // --type 7 empties the first ground series of points, but the series itself is still printed.
    EXPECT_TRUE(series({QStringLiteral("ground"), QStringLiteral("--type"), QStringLiteral("7")})[0]
                    .toObject()
                    .value(QLatin1String("points"))
                    .toArray()
                    .isEmpty());
    EXPECT_EQ(series({QStringLiteral("last5")}).size(), 8);
    EXPECT_EQ(
        series({QStringLiteral("morale"), QStringLiteral("--season"), QStringLiteral("13")}).size(),
        3);
    EXPECT_EQ(series({QStringLiteral("members")}).size(), 1);
    EXPECT_EQ(series({QStringLiteral("ranking")}).size(), 2);

    // Without --json the output is a table: each series name on its own line, then its values, so
    // the average of 50 appears in it.
    const CliRun table =
        chart({QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman)});
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.out.startsWith(QStringLiteral("Runs\n"))) << table.out.toStdString();
    EXPECT_TRUE(table.out.contains(QStringLiteral("\nAverage\n")));
    EXPECT_TRUE(table.out.contains(QStringLiteral("50")));
}

TEST_F(CliChartTest, ExitCodesSayWhatWentWrong) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // An unknown player is a failure (exit 1). A missing player, an unknown chart, no arguments,
    // or an option or value the chart does not take is a usage error (exit 2).
    const Case cases[] = {
        {{QStringLiteral("batting"), QStringLiteral("--player"), QStringLiteral("999")}, 1},
        {{QStringLiteral("batting")}, 2},
        {{QStringLiteral("pies")}, 2},
        {{}, 2},
        {{QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman),
          QStringLiteral("--type"), QStringLiteral("8")},
         2},
        {{QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman),
          QStringLiteral("--games"), QStringLiteral("3")},
         2},
        {{QStringLiteral("batting"), QStringLiteral("--player"), QString::number(Batsman),
          QStringLiteral("--batting-position"), QStringLiteral("2-5")},
         2},
        {{QStringLiteral("bowling"), QStringLiteral("--player"), QString::number(Bowler),
          QStringLiteral("--batting-order"), QStringLiteral("1")},
         2},
        {{QStringLiteral("ground"), QStringLiteral("--type"), QStringLiteral("0")}, 2},
        {{QStringLiteral("morale"), QStringLiteral("--season"), QStringLiteral("-1")}, 2},
        {{QStringLiteral("members"), QStringLiteral("--player"), QString::number(Batsman)}, 2},
        {{QStringLiteral("ranking"), QStringLiteral("--colour")}, 2},
    };
    for (const Case& c : cases) {
        const CliRun run = chart(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        // Every failure explains itself on standard error.
        EXPECT_FALSE(run.err.isEmpty());
    }
}

// A database path in a folder that does not exist is a failure with exit code 1, not a usage
// error.
TEST(CliChartMissingDatabaseTest, NoDatabaseIsAFailure) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH),
                  {QStringLiteral("chart"), QStringLiteral("--db"),
                   QStringLiteral("/nonexistent/Longroom.db3"), QStringLiteral("members")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
}

} // namespace
