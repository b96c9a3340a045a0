/*
 * Imports match pages through the import window's pipeline and checks what reaches the database.
 * The fixture names team 4711 as the manager's own before any test runs. importMatch sets the
 * match type and the bot flag on the pipeline and then imports a page at a fixed moment, so every
 * option a page reads must be set before the call. count, rows and name read the stored rows back
 * for exact comparison. Refusals and failed writes are proven by taking a DatabaseDump snapshot
 * before the import and comparing it with one taken after.
 */
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/TMatchImport1.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

// Match pages through the pipeline of the import window: what a scorecard stores, what a
// refused or failed page leaves (nothing), and what a second import of the same match keeps.
namespace {

// The moment of import, eight days after the scorecard's own date of 16 Jan 2009; the stored match
// dates come from the page, not from this moment.
const QDateTime Evening(QDate(2009, 1, 24), QTime(20, 0));
using M = TMatchImport1;

// Each test gets a fresh fixture, so the team setting and the pipeline's options start anew in
// every test.
class MatchImportTest : public PageImportFixture {
protected:
    // Team 4711 is the home side of the one-day page; LRM_Orders, the club's batsmen and the
    // own-team warning all depend on this setting.
    MatchImportTest() { data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711")); }

    // The type and bot flag stay on the pipeline after the call, so each import states both; bot
    // defaults to false, which a reimport writes back as LRM_BotTeam 0.
    ImportOutcome importMatch(const char* relative, int type, bool bot = false) {
        // An int rather than a TMatchImport1 value, so tests can pass -1 for no chosen type.
        pipeline.SetMatchType(type);
        pipeline.SetBotOpponent(bot);
        return importPage(relative, Evening);
    }
    qint64 count(const char* table, int match) {
        // Picks the match-id column for the table; any name not among the first four falls through
        // to AMR_MatchID, the reporter table's column.
        const char* key = qstrcmp(table, "LRMatches") == 0        ? "LRM_MatchID"
                          : qstrcmp(table, "LRMatchInnings") == 0 ? "AMI_MatchID"
                          : qstrcmp(table, "LRMatchBat") == 0     ? "ABT_MatchID"
                          : qstrcmp(table, "LRMatchBowl") == 0    ? "ABO_MatchID"
                                                                  : "AMR_MatchID";
        // The first arg fills %1 and %2 with table and column, the second fills %3;
        // count("LRMatchBowl", 987654) runs "select count(*) from LRMatchBowl where ABO_MatchID =
        // 987654".
        return data.number(QStringLiteral("select count(*) from %1 where %2 = %3")
                               .arg(QLatin1String(table), QLatin1String(key))
                               .arg(match));
    }
    // Rows of the match in each match table: matches, innings, batting, bowling, reporter.
    QList<qint64> rows(int match) {
        // The order of tables is the order of the expected lists, e.g. {1, 2, 22, 12, 0}.
        QList<qint64> counts;
        for (const char* table :
             {"LRMatches", "LRMatchInnings", "LRMatchBat", "LRMatchBowl", "LRMatchReporter"})
            counts << count(table, match);
        return counts;
    }
    // Returns the first column of the row the query finds for that player.
    QString name(int player) {
        return row(QStringLiteral("select PLY_Name from LRPlayers where PLY_ID = %1").arg(player))
            .value(0);
    }
};

} // namespace

// clang-format off
TEST_F(MatchImportTest, AOneDayScorecardFillsEveryMatchTable) {
    // Imported with bot opponent set, which is why LRM_BotTeam is expected as 1 in the last column
    // below.
    ASSERT_TRUE(importMatch("match/one-day-friday.html", M::OneDay, true).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    // A page with the own team in it raises no prompt at all.
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_TRUE(pipeline.ImportedKinds()[ikMatch]);

    // The first three columns are built apart because the dates are derived: LRM_Date is
    // DatePair's display text and LRM_Date1 its seconds, both of 16 Jan 2009.
    EXPECT_EQ(row(QStringLiteral(
                  "select LRM_MatchType, LRM_Date, LRM_Date1, LRM_SeasonNo, LRM_Home, LRM_Away, "
                  "LRM_GroundID, LRM_Pitch, LRM_Pitch2, LRM_Pitch3, LRM_Weather, LRM_Weather2, "
                  "LRM_Weather3, LRM_Toss, LRM_TossDes, LRM_Standing, LRM_Uncovered, "
                  "LRM_Covered, LRM_Members, LRM_Orders, LRM_ResultID, LRM_Result, "
                  "LRM_HCaptain, LRM_HWicket, LRM_ACaptain, LRM_AWicket, LRM_BotTeam "
                  "from LRMatches where LRM_MatchID = 987654")),
              (QStringList{QStringLiteral("3"), DatePair::displayText(QDate(2009, 1, 16)),
                           QString::number(DatePair::toSeconds(QDate(2009, 1, 16)))} +
               texts({"3", "4711", "5150", "4711", "Green", "", "", "4", "0", "0", "5150", "1",
                      "1200", "1500", "1312", "500", "3", "5150", "Tigers CC won by 21 runs.",
                      "223344", "445566", "555001", "555003", "1"})));
    // One match row, two innings, 22 batting rows (eleven per innings), 12 bowling lines and no
    // reporter row, since the import writes none.
    EXPECT_EQ(rows(987654), (QList<qint64>{1, 2, 22, 12, 0}));
    // Innings 2 belongs to team 4711; the fall-of-wicket lists hold ten scores and the number of
    // the batsman out at each.
    EXPECT_EQ(row(QStringLiteral("select AMI_TeamID, AMI_Runs, AMI_Wickets, AMI_Overs, AMI_Byes, "
                                 "AMI_LegByes, AMI_Wides, AMI_NoBalls, AMI_FOW, AMI_FOWBat from "
                                 "LRMatchInnings where AMI_Innings = 2")),
              texts({"4711", "180", "10", "462", "5", "6", "3", "2",
                     "50,80,95,120,125,140,160,170,175,180", "2,3,1,4,5,6,7,8,9,10"}));
    // The opener of innings 1, with bowler and fielder ids taken from the page.
    EXPECT_EQ(row(QStringLiteral("select ABT_PlayerID, ABT_Order, ABT_HowOut, ABT_BowlerID, "
                                 "ABT_Runs, ABT_Balls, ABT_Four, ABT_Six, ABT_FielderID from "
                                 "LRMatchBat where ABT_Innings = 1 and ABT_BatNo = 1")),
              texts({"555001", "3", "1", "123456", "45", "60", "5", "1", "223344"}));
    // A batsman who did not bat.
    EXPECT_EQ(row(QStringLiteral("select ABT_PlayerID, ABT_HowOut, ABT_BowlerID, ABT_Runs from "
                                 "LRMatchBat where ABT_Innings = 1 and ABT_BatNo = 11")),
              texts({"555011", "7", "0", "0"}));
    // The sixth bowling line of innings 1; bowling rows are numbered by ABO_BowlNo.
    EXPECT_EQ(row(QStringLiteral("select ABO_PlayerID, ABO_Orders, ABO_Overs, ABO_Maidens, "
                                 "ABO_Runs, ABO_Wickets, ABO_NoBalls, ABO_Wides from LRMatchBowl "
                                 "where ABO_Innings = 1 and ABO_BowlNo = 6")),
              texts({"667788", "3", "32", "0", "8", "0", "0", "0"}));

    // Teams, the ground and every player named on the page, the names as the page shows them.
    EXPECT_EQ(row(QStringLiteral("select TM_Name, TM_GroundID from LRTeam where TM_ID = 4711")),
              texts({"Lions XI", "4711"}));
    // The opponent's ground stays 0, while team 4711 gets ground 4711 stored with its name.
    EXPECT_EQ(row(QStringLiteral("select TM_Name, TM_GroundID from LRTeam where TM_ID = 5150")),
              texts({"Tigers CC", "0"}));
    EXPECT_EQ(row(QStringLiteral("select GD_Name from LRGrounds where GD_ID = 4711")),
              texts({"Lions Park"}));
    // Every player named on the page is stored once: 22 rows for two sides of eleven.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers")), 22);
    // Apostrophes, accents, Greek letters and macrons must come back exactly as the page showed
    // them.
    EXPECT_EQ(name(223344), QStringLiteral("Sean O'Neill"));
    EXPECT_EQ(name(445566), QStringLiteral("Zoë D'Souza"));
    EXPECT_EQ(name(334455), QStringLiteral("Δημήτρης Παπαδόπουλος"));
    EXPECT_EQ(name(555004), QStringLiteral("Jürgen Müller"));
    EXPECT_EQ(name(555005), QStringLiteral("Kōji Ōtani"));
}
// clang-format on

// Whoever batted for the club belongs to it (PLY_TimeID), so that the lists of every player
// the club ever had find him; the opponents' players belong to no club of the manager's.
TEST_F(MatchImportTest, TheClubsBatsmenBelongToTheClub) {
    // The bot flag is set so this import matches the others of the same page.
    ASSERT_TRUE(importMatch("match/one-day-friday.html", M::OneDay, true).imported);
    // Counts batsmen of one innings whose PLY_TimeID is the club's 4711.
    const auto belonging = [this](int innings) {
        return data.number(QStringLiteral(
                               "select count(*) from LRPlayers where PLY_TimeID = 4711 and PLY_ID "
                               "in (select ABT_PlayerID from LRMatchBat where ABT_Innings = %1)")
                               .arg(innings));
    };
    // Innings 2 is batted by team 4711, so all eleven of its batsmen belong to the club.
    EXPECT_EQ(belonging(2), 11);
    // The opponents who batted in innings 1 get no club of the manager's.
    EXPECT_EQ(belonging(1), 0);
}

// A page as a browser serialises it (upper-case tags, unquoted values, no end tags of cells
// and rows) stores exactly the rows of the page it was made from.
// The rows are the same; each page is kept in the page archive, as its text differs.
TEST_F(MatchImportTest, ABrowserSerialisedScorecardStoresTheSameRows) {
    // Dumps every table but drops archive rows, since the two pages differ in text and are
    // archived apart.
    const auto rowsOfPages = [this] {
        QStringList dump = DatabaseDump::Dump(data.connection());
        dump.removeIf([](const QString& row) { return row.startsWith(QStringLiteral("LRPageArchive:")); });
        return dump;
    };
    // No bot flag on either import, so the two dumps differ only in the page text.
    ASSERT_TRUE(importMatch("match/one-day-friday.html", M::OneDay).imported);
    const QStringList fromSource = rowsOfPages();
    ASSERT_TRUE(importMatch("match/ie-serialised.html", M::OneDay).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    // The second import of the same match replaces its rows, so equal dumps show the serialised
    // page parsed to the same values.
    EXPECT_EQ(rowsOfPages(), fromSource);
    // Both pages are archived, because their texts differ.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPageArchive")), 2);
}

TEST_F(MatchImportTest, AFirstClassScorecardStoresFourInnings) {
    // Match 987800, imported with the first-class type.
    ASSERT_TRUE(importMatch("match/first-class-tuesday.html", M::FirstClass).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    // Four innings give 44 batting rows; 19 bowling lines over the four.
    EXPECT_EQ(rows(987800), (QList<qint64>{1, 4, 44, 19, 0}));
    // The first-class page shows no pitch, so LRM_Pitch is empty and LRM_Weather 0; LRM_Away 7001
    // is the opponent read from the page.
    EXPECT_EQ(row(QStringLiteral("select LRM_MatchType, LRM_ResultID, LRM_Result, LRM_Orders, "
                                 "LRM_Pitch, LRM_Weather, LRM_Away from LRMatches")),
              texts({"4", "4711", "Lions XI won by 6 wickets", "2", "", "0", "7001"}));
    EXPECT_EQ(row(QStringLiteral("select TM_Name from LRTeam where TM_ID = 7001")),
              texts({"St. Mary's XI"}));
    // As many fall-of-wicket cells as wickets fell, the rest 0.
    EXPECT_EQ(row(QStringLiteral("select AMI_FOW, AMI_FOWBat from LRMatchInnings where "
                                 "AMI_Innings = 4")),
              texts({"90,120,140,145,0,0,0,0,0,0", "1,2,3,4,0,0,0,0,0,0"}));
}

TEST_F(MatchImportTest, ATieWithoutAResultLineHasNoWinner) {
    // The tie page has no result line.
    ASSERT_TRUE(importMatch("match/tie-no-result.html", M::OneDay).imported);
    // A tie stores ResultID 0 with the tie text as the result; home side 6001 won the toss for...
    // no, 4711 won the toss here.
    EXPECT_EQ(row(QStringLiteral("select LRM_ResultID, LRM_Result, LRM_Home, LRM_Toss from "
                                 "LRMatches")),
              texts({"0", "Match was a Tie.", "6001", "4711"}));
}

// A team number the page does not name stores the match anyway, with a warning.
TEST_F(MatchImportTest, AMatchWithoutTheUsersTeamWarnsAndIsStored) {
    // Overrides the fixture's 4711 for this test only.
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("9999"));
    EXPECT_TRUE(importMatch("match/one-day-friday.html", M::OneDay).imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::OwnTeamNotInMatch()});
    // Orders is 0 here, against 3 when the own team plays, as in the first scorecard test.
    EXPECT_EQ(row(QStringLiteral("select LRM_Orders from LRMatches")), texts({"0"}));
}

namespace {
// One refusal: a label for failures, the page, the chosen type and the exact prompts expected.
struct RefusalCase {
    const char* what;
    const char* page;
    int type;
    QStringList messages;
};
} // namespace

// Every refusal says why and leaves every table exactly as it was.
TEST_F(MatchImportTest, ARefusedPageLeavesTheDatabaseAsItWas) {
    // A stored match first, so the snapshots compare a database with rows in it, not an empty one.
    ASSERT_TRUE(importMatch("match/tie-no-result.html", M::OneDay).imported);
    // A type that the page's innings, overs or result line contradict yields this message.
    const QString unknownType =
        ImportMessages::ImportProblem() + QStringLiteral("Unknown Match Type");
    // A page read under the wrong type, lacking a line that type needs, yields this one.
    const QString invalid = ImportMessages::ImportProblem() + ImportMessages::InvalidImportData();
    const RefusalCase cases[] = {
        {"two innings on a Friday as First Class", "match/one-day-friday.html", M::FirstClass,
         {unknownType}},
        {"two innings on a Friday as FC Friendly", "match/one-day-friday.html",
         M::FirstClassFriendly, {unknownType}},
        {"fewer than 50 overs and won by, as One Day", "match/twenty20-won-by.html", M::OneDay,
         {unknownType}},
        {"fewer than 50 overs and won by, as Twenty20", "match/twenty20-won-by.html", M::Twenty20,
         {unknownType}},
        {"fewer than 50 overs and won by, as Cup", "match/twenty20-won-by.html", M::Cup,
         {unknownType}},
        {"four innings read as One Day: no pitch line", "match/first-class-tuesday.html",
         M::OneDay, {invalid}},
        {"no type chosen", "match/one-day-friday.html", -1, {ImportMessages::SelectMatchType()}},
        {"type Unknown chosen", "match/one-day-friday.html", M::Unknown,
         {ImportMessages::SelectMatchType()}},
    };
    // Prompts are cleared and a fresh snapshot taken per case, so one case's messages or rows
    // cannot pass into the next.
    for (const RefusalCase& c : cases) {
        prompts.clear();
        const QStringList before = DatabaseDump::Dump(data.connection());
        EXPECT_FALSE(importMatch(c.page, c.type).imported) << c.what;
        EXPECT_EQ(prompts.texts, c.messages) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
    }
}

// A date the calendar does not have is named in the refusal; the page is not stored undated.
TEST_F(MatchImportTest, ADateTheCalendarDoesNotHaveRefusesThePage) {
    // The scorecard is read once; each case edits a copy of its text.
    const QString scorecard = page("match/one-day-friday.html");
    const QString invalid = ImportMessages::ImportProblem() + ImportMessages::InvalidImportData();
    struct Case {
        const char* date;
        bool stored;
    };
    // Only a real calendar day is stored; 29 Feb 2008 also lands on a Friday, which the one-day
    // page needs.
    const Case cases[] = {
        {"31/02/2009", false},
        {"29/02/2009", false}, // not a leap year
        {"00/01/2009", false},
        {"16/13/2009", false},
        {"29/02/2008", true}, // a leap day, and a Friday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // A fresh copy per case, so each replacement starts from the original date.
        QString text = scorecard;
        // The page's date and time text is replaced, keeping the time 14:00.
        text.replace(QStringLiteral("16/01/2009 14:00"), QLatin1String(c.date) + QStringLiteral(" 14:00"));
        prompts.clear();
        const QStringList before = DatabaseDump::Dump(data.connection());
        // importText takes no type, so the type is set on the pipeline directly.
        pipeline.SetMatchType(M::OneDay);
        EXPECT_EQ(importText(text, Evening).imported, c.stored);
        // The stored case checks the date in seconds and skips the refusal checks with continue.
        if (c.stored) {
            EXPECT_EQ(row(QStringLiteral("select LRM_Date1 from LRMatches where LRM_MatchID = "
                                         "987654")),
                      QStringList{QString::number(DatePair::toSeconds(QDate(2008, 2, 29)))});
            continue;
        }
        // For "31/02/2009" the prompt ends with ' (the date "31/02/2009 14:00" is not a date)'.
        EXPECT_EQ(prompts.texts, QStringList{invalid + QStringLiteral(" (the date \"") +
                                             QLatin1String(c.date) +
                                             QStringLiteral(" 14:00\" is not a date)")});
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
    }
}

// A write that fails half-way (here: the first bowling line) takes the whole page back.
TEST_F(MatchImportTest, AWriteThatFailsHalfWayLeavesNothingBehind) {
    // A stored match, so the first loop page is a reimport that deletes its rows before writing.
    ASSERT_TRUE(importMatch("match/tie-no-result.html", M::OneDay).imported);
    // A temporary trigger aborts each insert into LRMatchBowl with the text 'no bowling today'.
    data.connection().exec(QStringLiteral(
        "create temp trigger refuse before insert on LRMatchBowl "
        "begin select raise(abort, 'no bowling today'); end"));
    // The snapshot is taken after the trigger exists, so only the failed imports could change it.
    const QStringList before = DatabaseDump::Dump(data.connection());
    prompts.clear();
    // The same match again (its old rows are deleted first) and a new one.
    for (const char* page : {"match/tie-no-result.html", "match/one-day-friday.html"}) {
        prompts.clear();
        // Matches and innings are written before bowling fails; the failure must take them back
        // too.
        EXPECT_FALSE(importMatch(page, M::OneDay).imported) << page;
        ASSERT_EQ(prompts.texts.size(), 1) << page;
        EXPECT_TRUE(prompts.texts[0].startsWith(ImportMessages::ImportProblem())) << page;
        EXPECT_TRUE(prompts.texts[0].contains(QLatin1String("no bowling today")))
            << prompts.texts[0].toStdString();
        // For the reimported match, the deletion of its old rows is undone as well.
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << page;
    }
}

TEST_F(MatchImportTest, TheSameMatchImportedTwiceLeavesOneSetOfRows) {
    // Bot flag set on both imports, so nothing the options carry differs between them.
    ASSERT_TRUE(importMatch("match/one-day-friday.html", M::OneDay, true).imported);
    const QStringList first = DatabaseDump::Dump(data.connection());
    ASSERT_TRUE(importMatch("match/one-day-friday.html", M::OneDay, true).imported);
    // An equal dump also shows that the same page text adds no second archive row.
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), first);
    EXPECT_EQ(rows(987654), (QList<qint64>{1, 2, 22, 12, 0}));

    // What the window's options carry is written anew.
    ASSERT_TRUE(importMatch("match/one-day-friday.html", M::Twenty20, false).imported);
    // Type 5 and bot 0 are written over the first import's values.
    EXPECT_EQ(row(QStringLiteral("select LRM_MatchType, LRM_BotTeam from LRMatches")),
              texts({"5", "0"}));
    // The rows are replaced, not added to.
    EXPECT_EQ(rows(987654), (QList<qint64>{1, 2, 22, 12, 0}));
}

namespace {
// A page, its type and match id, and the pitch and weather columns expected after the reimport.
struct KeepCase {
    const char* page;
    int type;
    int match;
    QStringList pitchesAfter; // the three pitches and the three weathers
};
} // namespace

// The reporter's row and the pitch and weather that the scorecard does not show survive a
// second import of the match; what the scorecard shows is written anew.
TEST_F(MatchImportTest, AReimportKeepsWhatTheScorecardDoesNotCarry) {
    // After each case's first import, the pitches are set by hand to Dusty, Cracked, Slow with
    // weathers 1, 2, 3.
    const KeepCase cases[] = {
        // A first-class scorecard shows no pitch or weather at all.
        {"match/first-class-tuesday.html", M::FirstClass, 987800,
         texts({"Dusty", "Cracked", "Slow", "1", "2", "3"})},
        // A one-day scorecard shows those of day 1.
        {"match/one-day-friday.html", M::OneDay, 987654,
         texts({"Green", "Cracked", "Slow", "4", "2", "3"})},
    };
    // Reporter values chosen so home and away differ and can be told apart after the reimport.
    MatchReporter reporter;
    reporter.home = {9, 8, 7, 6, 5, 4};
    reporter.away = {3, 2, 1, 10, 11, 12};
    reporter.manOfTheMatch = 123456;
    // Cases run in turn in one fixture, each on its own match id.
    for (const KeepCase& c : cases) {
        ASSERT_TRUE(importMatch(c.page, c.type).imported) << c.page;
        // The storage object behind the fixture, used to write what no scorecard carries.
        TLRDB& db = data.db();
        // Reporter and pitches are saved after the first import, so the reimport meets them
        // already stored.
        ASSERT_EQ(db.SaveMatchReporter(c.match, reporter), ResultCode::Ok);
        ASSERT_EQ(db.UpdateMatchPitches(c.match,
                                        {QStringLiteral("Dusty"), QStringLiteral("Cracked"),
                                         QStringLiteral("Slow")},
                                        {1, 2, 3}),
                  ResultCode::Ok);
        // Something the scorecard carries, changed by hand, is written anew.
        data.connection().exec(QStringLiteral("update LRMatchBat set ABT_Runs = 999 where "
                                              "ABT_MatchID = %1; update LRMatches set "
                                              "LRM_Result = 'edited' where LRM_MatchID = %1")
                                   .arg(c.match));

        // Reimported with the bot flag now true, so LRM_BotTeam must change to 1.
        ASSERT_TRUE(importMatch(c.page, c.type, true).imported) << c.page;
        MatchReporter kept;
        // The reporter row read back after the reimport must match the one saved before it.
        ASSERT_EQ(db.GetMatchReporter(c.match, kept), ResultCode::Ok) << c.page;
        EXPECT_EQ(kept.home, reporter.home) << c.page;
        EXPECT_EQ(kept.away, reporter.away) << c.page;
        EXPECT_EQ(kept.manOfTheMatch, reporter.manOfTheMatch) << c.page;
        EXPECT_EQ(row(QStringLiteral("select LRM_Pitch, LRM_Pitch2, LRM_Pitch3, LRM_Weather, "
                                     "LRM_Weather2, LRM_Weather3 from LRMatches where "
                                     "LRM_MatchID = %1")
                          .arg(c.match)),
                  c.pitchesAfter)
            << c.page;
        // The second column is a comparison: 0 means the hand-edited result was rewritten from the
        // page.
        EXPECT_EQ(row(QStringLiteral("select LRM_BotTeam, LRM_Result = 'edited' from LRMatches "
                                     "where LRM_MatchID = %1")
                          .arg(c.match)),
                  texts({"1", "0"}))
            << c.page;
        // No batting row keeps the hand-set 999 runs; the batting rows come from the page again.
        EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRMatchBat where "
                                             "ABT_Runs = 999 and ABT_MatchID = %1")
                                  .arg(c.match)),
                  0)
            << c.page;
        // One reporter row remains, neither deleted nor doubled.
        EXPECT_EQ(count("LRMatchReporter", c.match), 1) << c.page;
    }
}
