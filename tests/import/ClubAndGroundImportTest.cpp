/*
 * Tests the club-information and ground importers twice: directly on a cleaned page, where every
 * parsed field is checked, and through the pipeline, where the rows in LRTeam, LRTeamData and
 * LRGrounds and the Pitch setting are checked. The ClubImportTest fixture first imports the user's
 * own pavilion, which stores team 4711 and its ground, so later pages have rows to update. Refused
 * pages are checked by their single prompt message and by a dump showing the database is
 * unchanged.
 */
#include "import/TClubInfoImport1.h"
#include "import/TGroundImport1.h"
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/PageCleaner.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

namespace {

// Expects the text to hold the fragment first, so an edit that misses fails loudly instead of
// quietly testing the unchanged page; every occurrence is replaced.
QString replaced(QString text, const char* from, const char* to) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(from))) << from;
    return text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
}

const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0)); // filed under Saturday 13 March

// The user's team 4711 (Lions XI) stored by its pavilion page, with its ground 4711.
class ClubImportTest : public PageImportFixture {
protected:
    // Every ClubImportTest test starts with the pavilion stored and no prompts left over.
    void SetUp() override {
        ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported)
            << prompts.texts.join(QLatin1Char('|')).toStdString();
        prompts.clear();
    }

    // The name and four of the ground's capacities; the overall capacity is not among them.
    QStringList groundRow() {
        return row(QStringLiteral("select GD_Name, GD_Stand, GD_Uncovered, GD_Covered, GD_Members "
                                  "from LRGrounds where GD_ID = 4711"));
    }

    // Refused pages: the message and a database as it was.
    void expectRefused(const QString& page, const QString& message) {
        // Dumps before and after show that a refused page changes no row; prompts are cleared so
        // that the refusal must be the one and only message.
        const QStringList before = DatabaseDump::Dump(data.connection());
        prompts.clear();
        EXPECT_FALSE(importText(page, Wednesday).imported) << message.toStdString();
        EXPECT_EQ(prompts.texts, QStringList{message});
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << message.toStdString();
    }
};

} // namespace

// The values follow the field order listed below; the edited pages show how words map to numbers:
// the linked "happy" reads as 4 for sponsors' confidence and "Changeable" as 10, while a word the
// importer does not know, such as "cheerful" in place of "hopeful", gives 0 instead of 3 and the
// import still succeeds.
TEST(TClubInfoImport1, ReadsEveryValueAndTheWordsOfItsCells) {
    const QString page = dataPage("club/club-information.html");
    struct Case {
        const char* what;
        QString text;
        QList<int> values;
    };
    const Case cases[] = {
        {"as shown", page, {9, 2000, 2, 4, 10, 3250, 3, 1, 2, 1, 0, 1, 1, 2, 1}},
        {"changeable sponsors",
         replaced(page, "<a href=\"showLevels.asp?t=sp\">happy</a>", "Changeable"),
         {9, 2000, 2, 10, 10, 3250, 3, 1, 2, 1, 0, 1, 1, 2, 1}},
        {"a word not in its table", replaced(page, ">hopeful<", ">cheerful<"),
         {9, 2000, 2, 4, 10, 3250, 0, 1, 2, 1, 0, 1, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        TClubInfoImport1 i;
        i.PageText = PageCleaner::Clean(c.text);
        ASSERT_EQ(i.Import(), ResultCode::Ok) << c.what << ": " << i.ErrorText.toStdString();
        EXPECT_EQ(QList<int>({i.YACondition, i.YAInvestment, i.IntensiveTraining,
                              i.SponsorsConfidence, i.ClubMorale, i.ClubMembers,
                              i.MembersConfidence, i.BowlingCoaches, i.BattingCoaches,
                              i.FieldingCoaches, i.KeepingCoaches, i.StaminaCoaches,
                              i.Psychologists, i.PROfficers, i.FinancialAdvisers}),
                  c.values)
            << c.what;
    }
}

TEST_F(ClubImportTest, FilesTheMembersStaffAndTheSnapshotOfTheWeek) {
    ASSERT_TRUE(importPage("club/club-information.html", Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pipeline.ImportedKinds()[ikClubInfo]);
    // Staff come from the parsed counts: PR officers 2, financial advisers 1, psychologists 1,
    // batting coaches 2, bowling 1, fielding 1, keeping 0 and stamina coaches 1 as
    // TM_Staff_Fitness.
    EXPECT_EQ(row(QStringLiteral("select TM_Members, TM_Staff_PR, TM_Staff_FA, TM_Staff_Phychs, "
                                 "TM_Staff_Bat, TM_Staff_Bowl, TM_Staff_Field, TM_Staff_WK, "
                                 "TM_Staff_Fitness from LRTeam where TM_ID = 4711")),
              texts({"3250", "2", "1", "1", "2", "1", "1", "0", "1"}));
    // The snapshot is keyed by team and date, and the date column holds the filing date, not the
    // day of the import.
    const QString snapshot = QStringLiteral(
        "select TD_Date1, TD_YACond, TD_SponsersConf, TD_MembersConf, TD_ITS, TD_YAInvest, "
        "TD_ClubMembers, TD_Fitness, TD_Morale, TD_NationalRank from LRTeamData where "
        "TD_TeamID = 4711");
    // The pavilion's ranks of the week share the row.
    const QStringList expected =
        texts({"1268438400", "9", "4", "3", "2", "2000", "3250", "0", "10", "125"});
    EXPECT_EQ(row(snapshot), expected);

    // Again in the same week: the same row.
    ASSERT_TRUE(importPage("club/club-information.html", Wednesday.addDays(2)).imported);
    // Two days later is Friday 19 March, which is still in the week already filed, so the row is
    // overwritten rather than added.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRTeamData")), 1);
    EXPECT_EQ(row(snapshot), expected);
}

TEST_F(ClubImportTest, AClubPageWithoutALineIsRefusedNamingIt) {
    const QString page = dataPage("club/club-information.html");
    const QString problem = ImportMessages::ImportProblem();
    // A missing label is refused with the label named; 3,000,000,000 members is more than the
    // largest int, 2,147,483,647, and is refused as too large.
    expectRefused(replaced(page, "Sports Psychologists:", "Psychologists"),
                  problem + QStringLiteral("Unable to Locate : Sports Psychologists"));
    expectRefused(replaced(page, "Club Morale:", "Morale"),
                  problem + QStringLiteral("Unable to Locate : Club Morale"));
    expectRefused(replaced(page, "<td>3,250</td>", "<td>3,000,000,000</td>"),
                  problem + QStringLiteral("Invalid Import Data (the club members are too large)"));
}

TEST(TGroundImport1, ReadsTheCapacitiesAndTheDefaultPitch) {
    TGroundImport1 ground;
    ground.PageText = PageCleaner::Clean(dataPage("ground/ground.html"));
    ASSERT_EQ(ground.Import(), ResultCode::Ok) << ground.ErrorText.toStdString();
    EXPECT_EQ(QList<int>({ground.Capacity, ground.StandingRoom, ground.UncoveredSeats,
                          ground.CoveredSeats, ground.MembersSeats}),
              QList<int>({12000, 5000, 4000, 2500, 500}));
    EXPECT_EQ(ground.DefaultPitch, QStringLiteral("Hard and Fast"));

    // The importer finds the groundsman through the staff.asp link; without it, Import fails with
    // ZeroArgument and names the groundsman.
    ground.PageText = PageCleaner::Clean(
        replaced(dataPage("ground/ground.html"), "staff.asp", "people.asp"));
    EXPECT_EQ(ground.Import(), ResultCode::ZeroArgument);
    EXPECT_EQ(ground.ErrorText, QStringLiteral("Invalid Import Data unable to find Groundsman"));
}

TEST_F(ClubImportTest, TheGroundKeepsItsCapacitiesAcrossRenamesAndSetsThePitch) {
    ASSERT_TRUE(importPage("ground/ground.html", Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    // Five of the six capacities are filed; the pitch goes into the Pitch setting instead of the
    // ground row.
    EXPECT_TRUE(pipeline.ImportedKinds()[ikGround]);
    EXPECT_EQ(groundRow(), texts({"Lions Park", "5000", "4000", "2500", "500"}));
    // The fifth of the pitch planner's current pitches.
    EXPECT_EQ(data.setting(QStringLiteral("Pitch")), QStringLiteral("4"));

    // The pavilion and a scorecard rename the ground; its capacities stay.
    ASSERT_TRUE(importText(replaced(page("pavilion/own-pavilion.html"), ">Lions Park<",
                                    ">Lions Oval<"),
                           Wednesday.addDays(7))
                    .imported);
    EXPECT_EQ(groundRow(), texts({"Lions Oval", "5000", "4000", "2500", "500"}));
    // The scorecard is imported with match type 3, set on the pipeline first.
    pipeline.SetMatchType(3);
    ASSERT_TRUE(importText(replaced(page("match/one-day-friday.html"), ">Lions Park<",
                                    ">Lions New Park<"),
                           Wednesday.addDays(7))
                    .imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(groundRow(), texts({"Lions New Park", "5000", "4000", "2500", "500"}));

    // A default pitch the planner does not list.
    ASSERT_TRUE(importText(replaced(page("ground/ground.html"), "SELECTED>Hard and Fast ",
                                    "SELECTED>Dry"),
                           Wednesday)
                    .imported);
    // A pitch the planner does not list is stored as -1, not left at its earlier value.
    EXPECT_EQ(data.setting(QStringLiteral("Pitch")), QStringLiteral("-1"));
}

// Uses the bare fixture: the team number is set but no pavilion has stored a team row, so the
// ground is refused with the pavilion-first message and nothing is written.
TEST_F(PageImportFixture, AGroundBeforeAnyTeamRowIsRefusedUntouched) {
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    const QStringList before = DatabaseDump::Dump(data.connection());
    EXPECT_FALSE(importPage("ground/ground.html", Wednesday).imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportProblem() +
                                         ImportMessages::ImportPavilionFirst(ikGround)});
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
}
