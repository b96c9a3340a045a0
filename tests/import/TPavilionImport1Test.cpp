#include "import/TPavilionImport1.h"
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/PageCleaner.h"
#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

namespace {

// Every field the importer reads, in one comparable value.
QStringList fields(const TPavilionImport1& p) {
    return {p.TeamName,
            p.TeamID,
            p.ManagerName,
            p.CountryID,
            p.CountryName,
            p.RegionID,
            p.RegionName,
            p.ODLeagueID,
            p.ODLeagueName,
            QString::number(p.ODPosition),
            p.FCLeagueID,
            p.FCLeagueName,
            QString::number(p.FCPosition),
            p.RV20LeagueID,
            p.RV20LeagueName,
            QString::number(p.RV20Position),
            p.GroundID,
            p.GroundName,
            QString::number(p.NationalRank),
            QString::number(p.GlobalRank)};
}

int readPage(TPavilionImport1& importer, const QString& text) {
    importer.PageText = PageCleaner::Clean(text);
    return importer.Import();
}

const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0)); // filed under Saturday 13 March
const QDateTime NextWednesday = Wednesday.addDays(7);

qint64 weekKey(const QDateTime& moment) {
    return DatePair::toSeconds(QDate(moment.date().addDays(-4)));
}

class PavilionImportTest : public PageImportFixture {};

} // namespace

TEST(TPavilionImport1, ReadsEveryFieldOfThePage) {
    struct Case {
        const char* page;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        // Quoted lower-case markup; "3rd" is position 3; "leagueID=12&amp;x=5" joins its
        // digits into 125; the name keeps the blank before "(".
        {"pavilion/own-pavilion.html",
         texts({"Lions XI ", "4711", "J. Bloggs", "3", "England", "17", "Yorkshire", "125",
                "Division 2.1", "3", "40", "FC Division 3.2", "5", "77", "RV20 North", "1",
                "4711", "Lions Park", "125", "3410"})},
        // Upper-case tags, unquoted values, entities, a line break inside a name and no
        // first-class league (ID "0", no name, position 0).
        {"pavilion/ie-serialised.html",
         texts({"O'Brien's Larks ", "5150", "Se\u00e1n O'Brien", "21", "Ireland", "305",
                "Munster & Leinster", "88", "Division 4.7", "12", "0", "", "0", "91",
                "RV20 South", "2", "5150", "P\u00e1irc na Larks", "1024", "12345"})},
    };
    // clang-format on
    for (const Case& c : cases) {
        TPavilionImport1 importer;
        ASSERT_EQ(readPage(importer, dataPage(c.page)), ResultCode::Ok)
            << c.page << ": " << importer.ErrorText.toStdString();
        EXPECT_EQ(fields(importer), c.expected) << c.page;
        EXPECT_TRUE(importer.ErrorText.isEmpty());
    }
}

TEST(TPavilionImport1, RefusesPagesThatLackWhatItNeeds) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        QString message; // empty: the page is read
    };
    const QString invalid = ImportMessages::InvalidImportData();
    const Case cases[] = {
        {"a pavilion of another team", "<div id=\"logo\"></div>",
         "<a href=\"challenge.asp?teamID=4711\">Challenge Team</a>",
         QStringLiteral("You are trying to import another managers pavilion")},
        {"no team heading", "subheadernew", "subheader", invalid},
        {"no manager link", "myoffice.asp?userID=99", "office.asp", invalid},
        {"no country link", "countryID=3", "id=3", invalid},
        {"no region label", "Region:", "Area:", invalid},
        {"no one-day league", "One Day League:", "One Day Cup:", invalid},
        {"no first-class league", "First Class League:", "Friendlies:", QString()},
        {"no twenty-over league", "RV20:", "T20 Cup:", QString()},
        {"no ground link", "groundID=4711", "ground=4711", invalid},
        {"no ranking", "Team Ranking:", "Ranking", invalid},
        {"no line break between the ranks", "<br />", " / ", invalid},
    };
    const QString own = dataPage("pavilion/own-pavilion.html");
    for (const Case& c : cases) {
        QString text = own;
        ASSERT_TRUE(text.contains(QLatin1String(c.from))) << c.what;
        text.replace(QLatin1String(c.from), QLatin1String(c.to));
        TPavilionImport1 importer;
        const int rc = readPage(importer, text);
        EXPECT_EQ(importer.ErrorText, c.message) << c.what;
        EXPECT_EQ(rc, c.message.isEmpty() ? ResultCode::Ok : ResultCode::ZeroArgument) << c.what;
    }

    // Nothing of an earlier page survives the next Import, not even without a page.
    TPavilionImport1 importer;
    ASSERT_EQ(readPage(importer, own), ResultCode::Ok);
    importer.PageText.clear();
    EXPECT_EQ(importer.Import(), ResultCode::Ok);
    EXPECT_EQ(fields(importer), texts({"", "", "",  "", "", "",  "", "", "",  "0",
                                       "", "", "0", "", "", "0", "", "", "0", "0"}));
}

// The first pavilion fixes the team for good; later pavilions rename and move it but never
// change the stored team number.
TEST_F(PavilionImportTest, TheFirstImportFixesTheTeamNumber) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(data.setting(QStringLiteral("TeamNumber")), QStringLiteral("4711"));
    EXPECT_EQ(row(QStringLiteral("select TM_ID, TM_Name, TM_GeneralManager, TM_CountryID, "
                                 "TM_RegionID, TM_GroundID from LRTeam")),
              texts({"4711", "Lions XI ", "J. Bloggs", "3", "17", "4711"}));
    EXPECT_EQ(row(QStringLiteral("select RGN_Name, RGN_CountryID from LRRegion where RGN_ID = 17")),
              texts({"Yorkshire", "3"}));
    EXPECT_EQ(row(QStringLiteral("select GD_Name from LRGrounds where GD_ID = 4711")),
              texts({"Lions Park"}));
    EXPECT_EQ(row(QStringLiteral("select SN_ODLeague, SN_ODLeagueID, SN_FC, SN_FCID, SN_RV20, "
                                 "SN_RV20ID from LRSeason where SN_Number = 3")),
              texts({"Division 2.1", "125", "FC Division 3.2", "40", "RV20 North", "77"}));
    EXPECT_EQ(row(QStringLiteral("select TD_Date1, TD_TeamID, TD_NationalRank, TD_GlobalRank, "
                                 "TD_ODPos, TD_FCPos, TD_TTPos from LRTeamData")),
              QStringList{QString::number(weekKey(Wednesday))} +
                  texts({"4711", "125", "3410", "3", "5", "1"}));

    // A week later a page with another team number (and no first-class league) arrives.
    ASSERT_TRUE(importPage("pavilion/ie-serialised.html", NextWednesday).imported);
    EXPECT_EQ(data.setting(QStringLiteral("TeamNumber")), QStringLiteral("4711"));
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRTeam")), 1);
    EXPECT_EQ(row(QStringLiteral("select TM_ID, TM_Name, TM_GeneralManager, TM_CountryID, "
                                 "TM_RegionID, TM_GroundID from LRTeam")),
              texts({"4711", "O'Brien's Larks ", "Se\u00e1n O'Brien", "21", "305", "5150"}));
    EXPECT_EQ(row(QStringLiteral("select SN_ODLeague, SN_ODLeagueID, SN_FC, SN_FCID, SN_RV20, "
                                 "SN_RV20ID from LRSeason where SN_Number = 3")),
              texts({"Division 4.7", "88", "", "0", "RV20 South", "91"}));
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRSeason")), 1);
    EXPECT_EQ(row(QStringLiteral("select TD_TeamID, TD_NationalRank, TD_GlobalRank, TD_ODPos, "
                                 "TD_FCPos, TD_TTPos from LRTeamData where TD_Date1 = ") +
                  QString::number(weekKey(NextWednesday))),
              texts({"4711", "1024", "12345", "12", "0", "2"}));
}

TEST_F(PavilionImportTest, OneSnapshotRowPerTrainingWeek) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    // Friday is still the same training week: the row of that week is updated.
    ASSERT_TRUE(importPage("pavilion/ie-serialised.html", Wednesday.addDays(2)).imported);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRTeamData")), 1);
    EXPECT_EQ(row(QStringLiteral("select TD_Date1, TD_NationalRank, TD_GlobalRank, TD_FCPos "
                                 "from LRTeamData")),
              QStringList{QString::number(weekKey(Wednesday))} + texts({"1024", "12345", "0"}));
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", NextWednesday).imported);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRTeamData")), 2);
}

// The page does not show the ground's capacities: saving the team keeps what the ground
// import stored, even when the team's country is not among the stored countries.
TEST_F(PavilionImportTest, KeepsTheGroundCapacities) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    ASSERT_EQ(data.db().UpdateGroundCapacity(4711, {5000, 4000, 1100, 400}), ResultCode::Ok);
    for (bool countryStored : {true, false}) {
        if (!countryStored)
            data.connection().exec(QStringLiteral("delete from LRCountry where CTY_ID = 3"));
        ASSERT_TRUE(importPage("pavilion/own-pavilion.html", NextWednesday).imported);
        EXPECT_EQ(row(QStringLiteral("select GD_Name, GD_Stand, GD_Uncovered, GD_Covered, "
                                     "GD_Members from LRGrounds where GD_ID = 4711")),
                  texts({"Lions Park", "5000", "4000", "1100", "400"}))
            << "country stored: " << countryStored;
    }
}

// Nothing of a refused page, or of a page the writer cannot store, is left in the database.
TEST_F(PavilionImportTest, ARefusedOrUnstorablePageChangesNothing) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        QStringList messages;
    };
    const Case cases[] = {
        {"another team's pavilion",
         "<div id=\"logo\"></div>",
         "<p><a href=\"challenge.asp?teamID=4712\">Challenge Team</a></p>",
         {ImportMessages::ImportProblem() +
          QStringLiteral("You are trying to import another managers pavilion")}},
        // The writer cannot turn an ID without digits into a number: it says so, and the team
        // number it would have set is taken back with the rest.
        {"a ground link without an ID", "groundID=4711", "groundID=",
         {ImportMessages::ImportProblem() +
          QStringLiteral("Invalid Import Data (the ground ID is not a number)")}},
        {"a heading whose team ID is no number", "Lions XI (4711)", "Lions XI (North)",
         {ImportMessages::ImportProblem() +
          QStringLiteral("Invalid Import Data (the team ID is not a number)")}},
    };
    const QString own = page("pavilion/own-pavilion.html");
    for (const Case& c : cases) {
        const QStringList before = DatabaseDump::Dump(data.connection());
        QString text = own;
        text.replace(QLatin1String(c.from), QLatin1String(c.to));
        prompts.clear();
        const ImportOutcome outcome = importText(text, Wednesday);
        EXPECT_FALSE(outcome.imported) << c.what;
        EXPECT_EQ(prompts.texts, c.messages) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
        EXPECT_EQ(data.setting(QStringLiteral("TeamNumber")), QString()) << c.what;
    }
}

// A position, rank or ID larger than its column holds (an int) refuses the page, naming the
// field, instead of being stored as 0; so does a negative team ID. The largest int is read.
TEST(TPavilionImport1, RefusesNumbersThatDoNotFitTheirColumn) {
    struct Case {
        const char* from;
        const char* to;
        const char* message; // nullptr: read
    };
    const Case cases[] = {
        {"<td>3rd</td>", "<td>3000000000th</td>", "the one-day league position is too large"},
        {"<td>5th</td>", "<td>5000000000th</td>", "the first-class league position is too large"},
        {"<td>1st</td>", "<td>10000000001st</td>", "the twenty-over league position is too large"},
        {"125<br />", "99999999999<br />", "the national rank is too large"},
        {"3,410</td>", "3,000,000,000</td>", "the global rank is too large"},
        {"countryID=3\"", "countryID=30000000000\"", "the country ID is too large"},
        {"regionID=17", "regionID=17000000000", "the region ID is too large"},
        {"leagueID=40", "leagueID=40000000000", "the first-class league ID is too large"},
        {"groundID=4711", "groundID=47110000000", "the ground ID is too large"},
        {"Lions XI (4711)", "Lions XI (47110000000)", "the team ID is too large"},
        {"Lions XI (4711)", "Lions XI (-4711)", "the team ID is negative"},
        {"125<br />", "2147483647<br />", nullptr},
    };
    const QString page = dataPage("pavilion/own-pavilion.html");
    for (const Case& c : cases) {
        ASSERT_TRUE(page.contains(QString::fromUtf8(c.from))) << c.from;
        TPavilionImport1 importer;
        const int rc = readPage(
            importer, QString(page).replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to)));
        if (!c.message) {
            EXPECT_EQ(rc, ResultCode::Ok) << c.to << ": " << importer.ErrorText.toStdString();
            EXPECT_EQ(importer.NationalRank, 2147483647);
            continue;
        }
        EXPECT_EQ(rc, ResultCode::ZeroArgument) << c.to;
        EXPECT_EQ(importer.ErrorText, QStringLiteral("Invalid Import Data (") +
                                          QString::fromUtf8(c.message) + QLatin1Char(')'))
            << c.to;
    }
}

// The team ID is what the heading's last brackets hold: a name may have brackets of its own.
TEST_F(PavilionImportTest, ATeamNameWithBracketsIsImported) {
    QString text = page("pavilion/own-pavilion.html");
    text.replace(QLatin1String("Lions XI (4711)"), QLatin1String("Lions (North) XI (4711)"));
    ASSERT_TRUE(importText(text, Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(data.setting(QStringLiteral("TeamNumber")), QStringLiteral("4711"));
    EXPECT_EQ(row(QStringLiteral("select TM_Name from LRTeam where TM_ID = 4711")),
              texts({"Lions (North) XI "}));
}
