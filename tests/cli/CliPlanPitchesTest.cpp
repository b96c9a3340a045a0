/*
 * The tests run plan pitch and plan countries against a model database built by ModelDatabase,
 * passing its path with --db. json() appends --json, expects exit 0 and parses the output object.
 * plan() is used directly where the text or a failing exit code matters. The pitch test deletes
 * one stored change row to check the reply when no plan exists. The countries test inserts the
 * manager's team so that its country is highlighted.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

// The pitch changer and the countries' timetable through longroom-cli plan pitch and plan
// countries: the days of a change, the plans from the current pitch, the timetable with the
// manager's country, and the exit codes of wrong arguments.
namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Prepends plan, so callers pass only the subcommand and its options.
CliRun plan(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), QStringList{QStringLiteral("plan")} + arguments);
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

} // namespace

TEST(CliPlanPitchTest, DaysAndPlansFromTheCurrentPitch) {
    ModelDatabase db;
    struct Case {
        const char* from;
        const char* to;
        int days;
    } cases[] = {{"Cracked", "Slow", 4}, {"Cracked", "Hard and Fast", 1}, {"Dusty", "Dusty", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const QJsonObject root =
            json({QStringLiteral("pitch"), QStringLiteral("--db"), db.db.path(),
                  QStringLiteral("--from"), QLatin1String(c.from), QStringLiteral("--to"),
                  QLatin1String(c.to)});
        EXPECT_EQ(root.value(QStringLiteral("Days")).toInt(-1), c.days);
        // Every reply holds six Pitch Changer entries, whatever the target.
        EXPECT_EQ(root.value(QStringLiteral("Pitch Changer")).toArray().size(), 6);
    }
    const CliRun text = plan({QStringLiteral("pitch"), QStringLiteral("--db"), db.db.path(),
                              QStringLiteral("--from"), QStringLiteral("Cracked"),
                              QStringLiteral("--to"), QStringLiteral("Slow")});
    // The text form opens with the days sentence, followed by who the target pitch favours.
    EXPECT_TRUE(text.out.startsWith(QStringLiteral(
        "It Will Take 4 Days to change the Current Pitch to your Desired Pitch\nFavoured by: "
        "Seam Bowlers")))
        << text.out.toStdString();

    // With the Cracked to Slow row gone, the run still exits 0. Days becomes null and a message
    // explains why.
    db.exec(QStringLiteral("delete from LRPitches where LRP_From = 'Cracked' and LRP_To = 'Slow'"));
    const QJsonObject missing =
        json({QStringLiteral("pitch"), QStringLiteral("--db"), db.db.path(),
              QStringLiteral("--from"), QStringLiteral("Cracked"), QStringLiteral("--to"),
              QStringLiteral("Slow")});
    EXPECT_TRUE(missing.value(QStringLiteral("Days")).isNull());
    EXPECT_EQ(missing.value(QStringLiteral("Message")).toString(),
              QStringLiteral("No pitch change plan is stored for changing Cracked to Slow"));

    // An unknown pitch name, and missing --from and --to, are usage errors with exit 2.
    EXPECT_EQ(plan({QStringLiteral("pitch"), QStringLiteral("--db"), db.db.path(),
                    QStringLiteral("--from"), QStringLiteral("Sticky"), QStringLiteral("--to"),
                    QStringLiteral("Slow")})
                  .exitCode,
              2);
    EXPECT_EQ(plan({QStringLiteral("pitch"), QStringLiteral("--db"), db.db.path()}).exitCode, 2);
}

// Team 900 with country 1 becomes the manager's team through TeamNumber. Exactly one of the 18
// timetable rows, England, must be highlighted, and its first-class matches must end with Tue -
// Thu.
TEST(CliPlanCountriesTest, TimetableWithTheManagersCountry) {
    ModelDatabase db;
    db.setSetting("TeamNumber", 900);
    TeamRecord team;
    team.id = 900;
    team.name = QStringLiteral("Ravens");
    team.countryId = 1;
    ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
    const QJsonObject root =
        json({QStringLiteral("countries"), QStringLiteral("--db"), db.db.path()});
    const QJsonArray rows = root.value(QStringLiteral("Countries")).toArray();
    ASSERT_EQ(rows.size(), 18);
    int highlighted = 0;
    for (const auto& value : rows) {
        const QJsonObject row = value.toObject();
        if (!row.value(QStringLiteral("Highlighted")).toBool())
            continue;
        ++highlighted;
        EXPECT_EQ(row.value(QStringLiteral("Country")).toString(), QStringLiteral("England"));
        EXPECT_TRUE(row.value(QStringLiteral("FC Matches"))
                        .toString()
                        .endsWith(QStringLiteral("Tue - Thu")));
    }
    EXPECT_EQ(highlighted, 1);
    // A missing --db is a usage error (2). A database path that does not exist fails at run time
    // with exit 1.
    EXPECT_EQ(plan({QStringLiteral("countries")}).exitCode, 2);
    EXPECT_EQ(plan({QStringLiteral("countries"), QStringLiteral("--db"),
                    db.db.path() + QStringLiteral(".missing")})
                  .exitCode,
              1);
}
