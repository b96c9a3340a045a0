/*
 * Each test runs longroom-cli plan with an argument list from finances() and reads the result
 * through json(). json() appends --json, expects exit 0 and parses standard output as one object.
 * cell() walks table, row number and column, and gives -1e12 when any step is missing, so an
 * absent figure cannot match a real one. The last test takes balance, advisors and members from a
 * model database and types only --officers.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

// The advisors and officers through longroom-cli plan finances: figures as JSON numbers, the
// page's clamps said on standard error, and the exit codes of wrong arguments.
namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Prepends the plan subcommand. Standard output and standard error are kept apart, so clamp notes
// on error do not spoil the JSON.
CliRun plan(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), QStringList{QStringLiteral("plan")} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// When run is given, it receives the whole result, so a test can also inspect standard error.
QJsonObject json(const QStringList& arguments, CliRun* run = nullptr) {
    const CliRun result = plan(arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    if (run)
        *run = result;
    return QJsonDocument::fromJson(result.out.toUtf8()).object();
}

// Rows are keyed by their number as a string, for example row 4 is "4".
double cell(const QJsonObject& root, const char* table, int row, const char* column) {
    return root.value(QLatin1String(table))
        .toObject()
        .value(QString::number(row))
        .toObject()
        .value(QLatin1String(column))
        .toDouble(-1e12);
}

// Values are passed exactly as typed, so invalid text also reaches the command.
QStringList finances(const char* balance, const char* advisors, const char* members,
                     const char* officers) {
    return {QStringLiteral("finances"),   QStringLiteral("--balance"), QLatin1String(balance),
            QStringLiteral("--advisors"), QLatin1String(advisors),     QStringLiteral("--members"),
            QLatin1String(members),       QStringLiteral("--officers"), QLatin1String(officers)};
}

} // namespace

// Balance 100000 with 2 advisors, 1000 members and 1 officer.
TEST(CliPlanFinancesTest, WorkedBalanceAndMembers) {
    const QJsonObject root = json(finances("100000", "2", "1000", "1"));
    // Each extra advisor adds 100 less interest than the one before: 950, 850, 750 and so on down
    // to 50, reaching 5000 at ten. 950 on 100000 is the 0.95 % of row 1.
    const double interests[] = {0, 950, 1800, 2550, 3200, 3750, 4200, 4550, 4800, 4950, 5000};
    for (int n = 0; n <= 10; ++n)
        EXPECT_DOUBLE_EQ(cell(root, "FA Helper", n, "Interest"), interests[n]) << n;
    EXPECT_DOUBLE_EQ(cell(root, "FA Helper", 10, "Profit"), -10000);
    EXPECT_DOUBLE_EQ(cell(root, "FA Helper", 1, "% Interest"), 0.95);
    const QJsonObject advice = root.value(QStringLiteral("FA Advice")).toObject();
    EXPECT_EQ(advice.value(QStringLiteral("Recommended FAs")).toInt(), 0);
    EXPECT_EQ(advice.value(QStringLiteral("Change in Profit")).toDouble(), 1200);
    EXPECT_EQ(advice.value(QStringLiteral("Cost in Firing")).toDouble(), 3000);
    // -1800 is the 1200 gained minus the 3000 cost of firing both advisors.
    EXPECT_EQ(advice.value(QStringLiteral("Profit if you change to recommended FAs")).toDouble(),
              -1800);
    // At 4 officers, profit is 6000 below sponsor income.
    EXPECT_DOUBLE_EQ(cell(root, "PR Helper", 4, "Sp Income"), 25679);
    EXPECT_DOUBLE_EQ(cell(root, "PR Helper", 4, "Profit"), 19679);
    EXPECT_EQ(root.value(QStringLiteral("Recommended PRs")).toInt(), 4);
}

TEST(CliPlanFinancesTest, CapsClampsAndText) {
    // With a large balance, ten advisors earn 80000, and no officer count is recommended.
    QJsonObject root = json(finances("4000000", "10", "0", "0"));
    EXPECT_DOUBLE_EQ(cell(root, "FA Helper", 10, "Interest"), 80000);
    EXPECT_EQ(root.value(QStringLiteral("Recommended PRs")).toInt(), 0);

    CliRun run;
    // Out-of-range counts are clamped and noted on standard error while the run still exits 0. 12
    // advisors become 10, and negative members and officers become 0.
    root = json(finances("-100000", "12", "-5", "-1"), &run);
    EXPECT_EQ(root.value(QStringLiteral("Current # of FAs")).toInt(), 10);
    EXPECT_EQ(root.value(QStringLiteral("Members")).toInt(), 0);
    EXPECT_EQ(root.value(QStringLiteral("Current # of PRs")).toInt(), 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--advisors 12 is out of range (0 to 10): 10 used")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("--members -5")));
    // A negative balance still produces figures, for example -5000 interest with no advisors.
    EXPECT_DOUBLE_EQ(cell(root, "FA Helper", 0, "Interest"), -5000);
    EXPECT_DOUBLE_EQ(cell(root, "FA Helper", 10, "Profit"), -15500);

    // Without --json, the same figures print as sentences, with pound amounts using thousands
    // separators and two decimals.
    const CliRun text = plan(finances("100000", "2", "1000", "1"));
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains(
        QStringLiteral("You will gain most money this week by having 4 PRs")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Cost in Firing 2 FAs: ") + QChar(0x00A3) +
                                  QStringLiteral("3,000.00")))
        << text.out.toStdString();

    // A non-numeric balance, or an option with no value, is a usage error: exit 2 and nothing on
    // standard output.
    for (const QStringList& wrong :
         {finances("lots", "2", "1000", "1"), QStringList{QStringLiteral("finances"),
                                                          QStringLiteral("--advisors")}}) {
        const CliRun bad = plan(wrong);
        EXPECT_EQ(bad.exitCode, 2) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(bad.out.isEmpty());
    }
}

// The team named by TeamNumber supplies the balance, advisors and members. Only --officers is
// typed.
TEST(CliPlanFinancesTest, DatabaseGivesWhatIsNotTyped) {
    ModelDatabase db;
    db.setSetting("TeamNumber", 900);
    TeamRecord team;
    team.id = 900;
    team.name = QStringLiteral("Ravens");
    team.members = 1000;
    ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
    // Stores balance 100000 and the 2 that is read back as Current # of FAs.
    ASSERT_EQ(db.lr.UpdateTeamMoney(900, 100000, 2), ResultCode::Ok);
    const QJsonObject root = json({QStringLiteral("finances"), QStringLiteral("--db"),
                                   db.db.path(), QStringLiteral("--officers"), QStringLiteral("3")});
    EXPECT_EQ(root.value(QStringLiteral("Current Balance")).toInt(), 100000);
    EXPECT_EQ(root.value(QStringLiteral("Current # of FAs")).toInt(), 2);
    EXPECT_EQ(root.value(QStringLiteral("Members")).toInt(), 1000);
    EXPECT_EQ(root.value(QStringLiteral("Current # of PRs")).toInt(), 3);
}
