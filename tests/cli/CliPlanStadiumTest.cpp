/*
 * plan() runs plan stadium with the given options. json() adds --json, requires exit 0 and parses
 * the output. figure() and cost() pull single numbers out of the nested tables and give -1 when a
 * key is missing. Worked is the baseline of members, confidence, seat shares and ground sizes.
 * Tests append options after it and rely on a repeated option's later value to win. The last test
 * stores a team, its ground and one home match in a model database and reads them back through
 * --db.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

// The ground planner through longroom-cli plan stadium: the worked ground as JSON and as text,
// the stored ground and latest home one-day crowd with --db, the page's clamps said on standard
// error, and the exit codes of wrong arguments.
namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Prepends plan stadium, so callers pass only its options.
CliRun plan(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH),
                  QStringList{QStringLiteral("plan"), QStringLiteral("stadium")} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QJsonObject json(const QStringList& arguments, CliRun* run = nullptr) {
    const CliRun result = plan(arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    if (run)
        *run = result;
    return QJsonDocument::fromJson(result.out.toUtf8()).object();
}

// Looks up table, then row name, then column name, for example Details, Total, Total.
double figure(const QJsonObject& root, const char* table, const char* row, const char* column) {
    return root.value(QLatin1String(table))
        .toObject()
        .value(QLatin1String(row))
        .toObject()
        .value(QLatin1String(column))
        .toDouble(-1);
}

// Construction Costs is one level shallower: the row name leads straight to a number, and row
// names keep their trailing colon.
double cost(const QJsonObject& root, const char* row) {
    return root.value(QStringLiteral("Construction Costs"))
        .toObject()
        .value(QLatin1String(row))
        .toDouble(-1);
}

// The first part of --ground is standing room: 5000 standing here.
const QStringList Worked{QStringLiteral("--members"),    QStringLiteral("1000"),
                         QStringLiteral("--confidence"), QStringLiteral("happy"),
                         QStringLiteral("--shares"),     QStringLiteral("45/40/11/4"),
                         QStringLiteral("--ground"),     QStringLiteral("5000/4000/1000/300")};

} // namespace

// Happy confidence gives a multiplier of 14, so the target ground is 14 × 1000 members = 14000.
// The current ground is 5000+4000+1000+300 = 10300, leaving 3700 to add. Standing room's 45% share
// is 6300, which is 1300 more than now.
TEST(CliPlanStadiumTest, WorkedGroundAsJson) {
    const QJsonObject root = json(Worked + QStringList{QStringLiteral("--dont-demolish")});
    EXPECT_EQ(root.value(QStringLiteral("Multiplier")).toInt(), 14);
    EXPECT_EQ(root.value(QStringLiteral("Current Ground Capacity")).toInt(), 10300);
    EXPECT_EQ(figure(root, "Details", "Standing Room", "Additional"), 1300);
    EXPECT_EQ(figure(root, "Details", "Total", "Additional"), 3700);
    EXPECT_EQ(figure(root, "Details", "Total", "Total"), 14000);
    EXPECT_EQ(figure(root, "Revenue at full capacity", "Total", "Total"), 102900);
    EXPECT_EQ(cost(root, "Total:"), 121700);
    EXPECT_EQ(cost(root, "Fixed Value:"), 20000);
    EXPECT_EQ(figure(root, "Game Information", "Standing Room", "Free"), 5000);
}

// Standing room costs 15 a seat whether it grows or, without --dont-demolish, shrinks: -1700 seats
// cost 25500, 1750 cost 26250 and 3100 cost 46500. With the option ticked, the 8000 standing above
// the 6300 target is left alone at no cost.
TEST(CliPlanStadiumTest, DontDemolishAndNoConfidence) {
    struct Case {
        const char* what;
        QStringList extra;
        double standingAdditional;
        double standingCost;
        int multiplier;
    } cases[] = {
        {"ticked", {QStringLiteral("--ground"), QStringLiteral("8000/4000/1000/300"),
                    QStringLiteral("--dont-demolish")}, 0, 0, 14},
        {"not ticked", {QStringLiteral("--ground"), QStringLiteral("8000/4000/1000/300")},
         -1700, 25500, 14},
        {"no confidence: the shown 15 x members", {QStringLiteral("--confidence"),
                                                   QStringLiteral("none")}, 1750, 26250, 15},
        {"a confidence by its number", {QStringLiteral("--confidence"), QStringLiteral("8")},
         3100, 46500, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Later flags win over the worked ones.
        const QJsonObject root = json(Worked + c.extra);
        EXPECT_EQ(root.value(QStringLiteral("Multiplier")).toInt(), c.multiplier);
        EXPECT_EQ(figure(root, "Details", "Standing Room", "Additional"), c.standingAdditional);
        EXPECT_EQ(cost(root, "Standing Room:"), c.standingCost);
    }
}

// The text form labels the current capacity and the multiplier, and separates cost rows with " |
// ", with pound amounts in thousands.
TEST(CliPlanStadiumTest, TextShowsThePageTables) {
    const CliRun run = plan(Worked);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Current Ground Capacity (10300)")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Multiplier: 14 x Members")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Total: | ") + QChar(0x00A3) +
                                 QStringLiteral("121,700.00")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Standing avail: 100")));
}

// Bad values are held in range, noted on standard error, and the run still exits 0. -5 members
// gives a target of 0. Confidence 12 is held at the highest multiplier, 18 × 1000 = 18000.
TEST(CliPlanStadiumTest, OutOfRangeValuesAreHeldAndSaid) {
    struct Case {
        QStringList arguments;
        const char* note;
        const char* table;
        const char* row;
        const char* column;
        double expected;
    } cases[] = {
        {{QStringLiteral("--members"), QStringLiteral("-5")}, "--members -5 is out of range",
         "Details", "Total", "Total", 0},
        // Set members' seats first, as a load does: each later share takes its place.
        {{QStringLiteral("--shares"), QStringLiteral("45/40/80/4")}, "--shares add up to 169",
         "Details", "Covered Seats", "Percentage", 51},
        {{QStringLiteral("--shares"), QStringLiteral("45/40/11/400")}, "out of range (0 to 100)",
         "Details", "Members Seats", "Percentage", 55},
        {{QStringLiteral("--confidence"), QStringLiteral("12")}, "--confidence 12 is out of range",
         "Details", "Total", "Total", 18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        CliRun run;
        const QJsonObject root = json(Worked + c.arguments, &run);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.note))) << run.err.toStdString();
        EXPECT_DOUBLE_EQ(figure(root, c.table, c.row, c.column), c.expected);
    }
    // A member count beyond int range is held at 2147483647, the largest int.
    CliRun run;
    const QJsonObject root =
        json({QStringLiteral("--members"), QStringLiteral("99999999999999999999999")}, &run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("out of range"))) << run.err.toStdString();
    EXPECT_EQ(root.value(QStringLiteral("Club Members")).toDouble(), 2147483647.0);
}

// An unparsable number, a missing value, three shares instead of four, a non-numeric ground part,
// an unknown confidence word and an unknown option are all usage errors: exit 2 and no output.
TEST(CliPlanStadiumTest, WrongArgumentsAreUsageErrors) {
    const QStringList cases[] = {
        {QStringLiteral("--members"), QStringLiteral("abc")},
        {QStringLiteral("--members")},
        {QStringLiteral("--shares"), QStringLiteral("45/40/15")},
        {QStringLiteral("--ground"), QStringLiteral("1/2/x/4")},
        {QStringLiteral("--confidence"), QStringLiteral("grumpy")},
        {QStringLiteral("--colour"), QStringLiteral("red")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = plan(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("error: "))) << run.err.toStdString();
    }
    // An unknown plan subcommand also exits 2. plan() cannot be used for this check, because it
    // always adds stadium.
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH),
                  {QStringLiteral("plan"), QStringLiteral("everything")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    // A database that does not exist is a run-time failure (exit 1), not a usage error.
    EXPECT_EQ(plan({QStringLiteral("--db"), QStringLiteral("/nonexistent/x.db3")}).exitCode, 1);
}

// Stores team 900 with 1000 members, confidence 4, and ground 77 sized 3/4000/1000/300, plus one
// home match of type 3 against team 5.
TEST(CliPlanStadiumTest, DatabaseGivesWhatIsNotTyped) {
    ModelDatabase db;
    db.setSetting("TeamNumber", 900);
    TeamRecord team;
    team.id = 900;
    team.name = QStringLiteral("Ravens");
    team.groundId = 77;
    team.members = 1000;
    team.membersConf = 4;
    ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
    ASSERT_EQ(db.lr.InsertGround(77, QStringLiteral("Nest"), {3, 4000, 1000, 300}), ResultCode::Ok);
    db.exec(QStringLiteral("insert into LRMatches(LRM_MatchID, LRM_MatchType, LRM_Date1, LRM_Home, "
                           "LRM_Away, LRM_Standing, LRM_Uncovered, LRM_Covered, LRM_Members) "
                           "values(1, 3, 100, 900, 5, 2, 4000, 500, 400)"));
    const QStringList base{QStringLiteral("--db"), db.db.path()};

    // Everything comes from the database. Confidence 4 reads as happy. Standing in the home match
    // was 2 of 3 places, 66.66%. 400 members came for 300 member seats, giving -100 free.
    QJsonObject root = json(base);
    EXPECT_EQ(root.value(QStringLiteral("Club Members")).toInt(), 1000);
    EXPECT_EQ(root.value(QStringLiteral("Members confidence")).toString(), QStringLiteral("happy"));
    EXPECT_EQ(figure(root, "Game Information", "Standing Room", "Percentage"), 66.66);
    EXPECT_EQ(figure(root, "Game Information", "Members Seats", "Free"), -100);
    // The chart shows 0 member seats available where the table shows -100 free.
    EXPECT_EQ(root.value(QStringLiteral("Game Information chart"))
                  .toObject()
                  .value(QStringLiteral("Members avail"))
                  .toDouble(-1),
              0);

    // A typed --members overrides the stored 1000. The target becomes 14 × 2000 = 28000, against
    // the stored ground's 3+4000+1000+300 = 5303.
    root = json(base + QStringList{QStringLiteral("--members"), QStringLiteral("2000")});
    EXPECT_EQ(figure(root, "Details", "Total", "Current"), 5303);
    EXPECT_EQ(figure(root, "Details", "Total", "Total"), 28000);
}
