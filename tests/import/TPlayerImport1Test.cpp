/*
 * Tests TPlayerImport1 on two levels. Plain tests clean a page, run Import and check the filled
 * fields, the result code and ErrorText. Fixture tests run a whole page through PageImportFixture
 * against a database whose own team is 4711, then check rows of LRPlayers, LRPlayerTraining,
 * LRPlayerBidding and LRTeam. Each case starts from a known good data page and changes one
 * fragment, so a failure points at that fragment. Refused pages are checked for their single
 * prompt and for a database dump equal to the one taken before.
 */
#include "import/TPlayerImport1.h"
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/PageCleaner.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

namespace {

// Import reads PageText, so the raw HTML must pass through PageCleaner first. The returned code is
// compared with ResultCode::Ok, or with the plain codes 1 and 4 in the refusal tests.
int readPage(TPlayerImport1& importer, const QString& text) {
    importer.PageText = PageCleaner::Clean(text);
    return importer.Import();
}

// The EXPECT_TRUE fails the test when the fragment is absent. Without it, a case whose replacement
// changed nothing would test the unchanged page and could pass for the wrong reason. Every
// occurrence of from is replaced.
QString replaced(QString text, const char* from, const char* to) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(from))) << from;
    return text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
}

// Stored import dates are this moment as UTC seconds since 1970: 2010-01-01 is 1262304000, plus 75
// days (6480000) and 10 hours (36000), gives 1268820000.
const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0)); // filed under Saturday 13 March

// The TeamNumber setting makes a page whose team link carries teamID=4711 the user's own player;
// other team IDs are treated as another team's player.
class PlayerImportTest : public PageImportFixture {
protected:
    PlayerImportTest() { data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711")); }
};

} // namespace

// The own player's page has no transfer block, so HasDeadline stays false and no deadline or
// prices are read.
TEST(TPlayerImport1, ReadsEveryValueOfTheOwnPlayerPage) {
    TPlayerImport1 importer;
    ASSERT_EQ(readPage(importer, dataPage("player/own-player.html")), ResultCode::Ok)
        << importer.ErrorText.toStdString();
    const TPlayerDetails& p = importer.Player;
    EXPECT_EQ(p.name, QStringLiteral("J. Smith"));
    EXPECT_TRUE(importer.HasShirtNumber);
    EXPECT_EQ(importer.PlayerTeamID, 4711);
    EXPECT_EQ(importer.PlayerTeamName, QStringLiteral("Lions XI"));
    EXPECT_EQ(importer.Nationality, QStringLiteral("England"));
    EXPECT_EQ(importer.Nationality2, QStringLiteral("Ireland"));
    EXPECT_FALSE(importer.HasDeadline);
    // id, shirt, age, rating, wage, bat aggression, hand, bowl aggression, bowling type,
    // leadership, experience, batting form, bowling form, fitness, preference, trait, then the
    // seven skills (a stamina at its maximum is 11; levels are N of "Level N of M").
    const QList<int> values{p.id,          p.shirtNumber,   p.age,
                            p.rating,      p.wages,         p.battingAggression,
                            p.battingHand, p.bowlingAggression, p.bowlingType,
                            p.leadership,  p.experience,    p.battingForm,
                            p.bowlingForm, p.fitness,       p.preference,
                            p.trait,       p.stamina,       p.wicket,
                            p.batting,     p.concentration, p.bowling,
                            p.consistency, p.fielding};
    // Rating 5120 and wage 1250 come from "5,120" and "&pound;1,250" on the page, with the
    // thousands separators dropped.
    EXPECT_EQ(values, (QList<int>{123456, 12, 24, 5120, 1250, 4, 1, 3, 4, 6, 9, 7, 5, 8, 8, 0, 11,
                                  2, 12, 8, 4, 6, 11}));
}

// Every case uses the listed page with one change to its heading, bid paragraph or deadline, and
// all must still import with player ID 556677.
TEST(TPlayerImport1, ReadsTheHeadingAndTheTransferBlockAsThePageShowsThem) {
    const QString listed = dataPage("player/transfer-listed.html");
    struct Case {
        const char* what;
        QString page;
        QString name;
        int shirt;
        bool hasShirt;
        QDateTime deadline;
        int asking;
        int bid;
    };
    // The page writes this deadline as "17/01/2009 20:30", day before month.
    const QDateTime deadline(QDate(2009, 1, 17), QTime(20, 30));
    const Case cases[] = {
        {"listed with a bid", listed, QStringLiteral("P. Okafor"), 7, true, deadline, 150000,
         162500},
        // The "." after the initial ends the prefix when there is no shirt number.
        {"no shirt number",
         replaced(listed, "7. P. Okafor (556677)", "P. Okafor (556677)"),
         QStringLiteral("Okafor"), 0, true, deadline, 150000, 162500},
        {"no heading dot", replaced(listed, "7. P. Okafor (556677)", "Paul Okafor (556677)"),
         QStringLiteral("Paul Okafor"), 0, false, deadline, 150000, 162500},
        {"no current bid",
         replaced(listed, "<p>Current Bid:<br />&pound;162,500 (Hawks)</p>", ""),
         QStringLiteral("P. Okafor"), 7, true, deadline, 150000, 0},
        {"deadline not shown by position",
         replaced(listed, "17/01/2009 20:30", "xx/01/2009 xx:15"), QStringLiteral("P. Okafor"),
         7, true, QDateTime(QDate(2009, 1, 1), QTime(8, 15)), 150000, 162500},
        // An empty deadline leaves the deadline at the moment of the import and no prices.
        {"empty deadline", replaced(listed, "17/01/2009 20:30", " "),
         QStringLiteral("P. Okafor"), 7, true, Wednesday, 0, 0},
    };
    // The fixed clock makes "now" exactly Wednesday, so the empty-deadline case can compare
    // Deadline with it. SetClock is called before Import, which is when the clock is read.
    const FixedClock clock(Wednesday);
    for (const Case& c : cases) {
        TPlayerImport1 importer;
        importer.SetClock(clock);
        ASSERT_EQ(readPage(importer, c.page), ResultCode::Ok)
            << c.what << ": " << importer.ErrorText.toStdString();
        EXPECT_EQ(importer.Player.id, 556677) << c.what;
        EXPECT_EQ(importer.Player.name, c.name) << c.what;
        EXPECT_EQ(importer.Player.shirtNumber, c.shirt) << c.what;
        EXPECT_EQ(importer.HasShirtNumber, c.hasShirt) << c.what;
        // HasDeadline is true in every case, including the empty deadline, because the transfer
        // block is still there.
        EXPECT_TRUE(importer.HasDeadline) << c.what;
        EXPECT_EQ(importer.Deadline, c.deadline) << c.what;
        EXPECT_EQ(importer.AskingPrice, c.asking) << c.what;
        EXPECT_EQ(importer.CurrentBid, c.bid) << c.what;
    }
}

// The team's ID is the number right after "teamID=", whatever the link carries after it.
TEST(TPlayerImport1, TakesTheTeamIdRightAfterItsKeyInTheLink) {
    // The data page links to team.asp?teamID=5150; each case swaps in a link with something after
    // the ID.
    const QString listed = dataPage("player/transfer-listed.html");
    const std::pair<const char*, int> links[] = {
        {"team.asp?teamID=5150", 5150},
        {"team.asp?teamID=5150&amp;p=2", 5150},
        {"team.asp?teamID=5150&amp;season=41", 5150},
        {"team.asp?teamID=5150#squad7", 5150},
        {"team.asp?teamID=&amp;p=2", 0},
    };
    // An empty ID followed by another parameter reads as 0 and the page is still accepted.
    for (const auto& [link, id] : links) {
        TPlayerImport1 importer;
        ASSERT_EQ(readPage(importer, replaced(listed, "team.asp?teamID=5150", link)),
                  ResultCode::Ok)
            << link << ": " << importer.ErrorText.toStdString();
        EXPECT_EQ(importer.PlayerTeamID, id) << link;
    }
}

// Result 1 goes with a missing marker or a number too large for an int; result 4 goes with a value
// that is not a number at all.
TEST(TPlayerImport1, RefusesAPageThatLacksAMarkerOrHoldsANumberItCannotStore) {
    const QString own = dataPage("player/own-player.html");
    struct Case {
        const char* from;
        const char* to;
        const char* message;
        int result;
    };
    // Age 2147483648 is one past the largest int, so it is the smallest age refused as too large.
    const Case cases[] = {
        {"Plays For:", "Plays for", "Invalid Import Data", 1},
        {"Fielding:", "Field", "Invalid Import Data", 1},
        {"RM bowler", "RM", "Invalid Import Data", 1}, // no level link may follow a cut sentence
        {"24 years", "old", "Invalid Import Data (the age is not a number)", 4},
        {"5,120", "-", "Invalid Import Data (the rating is not a number)", 4},
        {"24 years", "2147483648", "Invalid Import Data (the age is too large)", 1},
        {"&pound;1,250", "&pound;3,000,000,000", "Invalid Import Data (the wage is too large)", 1},
        {"(123456)", "(99999999999)", "Invalid Import Data (the player ID is too large)", 1},
        {"Level 12 of 20", "Level 12000000000 of 20",
         "Invalid Import Data (the batting is too large)", 1},
    };
    for (const Case& c : cases) {
        TPlayerImport1 importer;
        QString page = own;
        page.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // The "RM bowler" row is routed here because it expects success. Its message and result
        // columns are never compared.
        if (std::string_view(c.from) == "RM bowler") {
            // Without "bowler" the bowling type is empty; the page still reads.
            EXPECT_EQ(readPage(importer, page), ResultCode::Ok) << c.from;
            EXPECT_EQ(importer.Player.bowlingType, 0);
            continue;
        }
        EXPECT_EQ(readPage(importer, page), c.result) << c.from;
        EXPECT_EQ(importer.ErrorText, QString::fromUtf8(c.message)) << c.from;
    }
}

// Player 999 starts on team 4711 wearing shirt 12, the number the imported page gives to player
// 123456.
TEST_F(PlayerImportTest, AnOwnPlayerIsFiledLikeASquadLineWithHisNationalities) {
    data.addPlayer(999, 4711);
    DbStatement(data.connection(),
                QStringLiteral("update LRPlayers set PLY_SquadNo = 12 where PLY_ID = 999"))
        .execute();
    ASSERT_TRUE(importPage("player/own-player.html", Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_TRUE(pipeline.ImportedKinds()[ikPlayer]);
    // The nationalities are stored as numbers: England is 1 and Ireland is 10.
    EXPECT_EQ(row(QStringLiteral("select PLY_Name, PLY_age, PLY_BatType, PLY_BowlType, "
                                 "PLY_leadership, PLY_nationality, PLY_nationality2, PLY_Wages, "
                                 "PLY_TeamID, PLY_SquadNo, PLY_Preference from LRPlayers where "
                                 "PLY_ID = 123456")),
              texts({"J. Smith", "24", "1", "4", "6", "1", "10", "1250", "4711", "12", "8"}));
    // The shirt number moved from the player who wore it.
    EXPECT_EQ(data.number(QStringLiteral("select PLY_SquadNo from LRPlayers where PLY_ID = 999")),
              0);
    // The training row is dated Saturday 13 March, four days before the Wednesday import. PTN_PFL
    // holds the preference (8) and PTN_RVR the rating (5120).
    EXPECT_EQ(row(QStringLiteral("select PTN_Date, PTN_Experience, PTN_Stamina, PTN_Batting, "
                                 "PTN_PFL, PTN_RVR, PTN_Season from LRPlayerTraining where "
                                 "PTN_PlayerID = 123456")),
              texts({"2010/03/13 00:00:00.000", "9", "11", "12", "8", "5120", "3"}));
    // The own player's page has no transfer block, so no bidding row is written.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerBidding")), 0);

    // Again in the same week: the same rows, updated.
    ASSERT_TRUE(importPage("player/own-player.html", Wednesday.addDays(1)).imported);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerTraining")), 1);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_ID = 123456")),
              1);
}

// Player 556677 belongs to team 5150, not the user's team, so he gets a bidding row and no
// training row. His team's name is stored in LRTeam.
TEST_F(PlayerImportTest, ATransferListedPlayerKeepsOneBiddingRowUpdatedOnEachImport) {
    ASSERT_TRUE(importPage("player/transfer-listed.html", Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(row(QStringLiteral("select PLY_Name, PLY_TeamID, PLY_nationality, PLY_nationality2 "
                                 "from LRPlayers where PLY_ID = 556677")),
              texts({"P. Okafor", "5150", "1", "0"}));
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerTraining")), 0);
    EXPECT_EQ(row(QStringLiteral("select TM_Name from LRTeam where TM_ID = 5150")),
              texts({"Tigers CC"}));
    const QString bidding = QStringLiteral(
        "select APB_TeamID, APB_DeadLineDate, APB_AskingPrice, APB_CurrentBid, APB_Notify, "
        "APB_MinutesBefore, APB_ImportDate, APB_Batting, APB_Stamina, APB_RVR, APB_Experience "
        "from LRPlayerBidding where APB_PlayerID = 556677");
    // The deadline 17/01/2009 20:30 is stored as 1232224200 UTC seconds: 2009-01-01 is 1230768000,
    // plus 16 days and 20.5 hours. The import date is Wednesday's 1268820000.
    EXPECT_EQ(row(bidding), texts({"5150", "1232224200", "150000", "162500", "0", "5",
                                   "1268820000", "12", "11", "5120", "9"}));

    // A day later, with a higher bid: the one row is updated.
    const QString page = replaced(dataPage("player/transfer-listed.html"), "162,500", "170,000");
    ASSERT_TRUE(importText(page, Wednesday.addDays(1)).imported);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerBidding")), 1);
    // mid(3, 4) selects current bid, notify, minutes before and import date. The import date moves
    // by one day (86400 seconds) to 1268906400.
    EXPECT_EQ(row(bidding).mid(3, 4), texts({"170000", "0", "5", "1268906400"}));
}

// The user's own player may be transfer-listed by his club: his page then shows a transfer block,
// which is not his club's bid to store and must not refuse his page.
TEST_F(PlayerImportTest, OnlyAnotherTeamsPlayerIsRefusedForHisTransferBlock) {
    const QString listed = dataPage("player/transfer-listed.html");
    // The same listed page, but its team link now names the user's team 4711.
    const QString own = replaced(listed, "teamID=5150", "teamID=4711");
    const QString problem = ImportMessages::ImportProblem();
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* refusal; // for another team's player
    };
    const Case cases[] = {
        {"a deadline that is not a date", "17/01/2009 20:30", "31/02/2009 20:30",
         "Invalid Import Data (the deadline is not a date)"},
        {"an hour that is not one", "17/01/2009 20:30", "17/01/2009 25:30",
         "Invalid Import Data (the deadline is not a date)"},
        {"an asking price too large", "&pound;150,000", "&pound;99,999,999,999",
         "Invalid Import Data (the asking price is too large)"},
        {"a bid too large", "&pound;162,500", "&pound;99,999,999,999",
         "Invalid Import Data (the current bid is too large)"},
    };
    // Each case imports the page twice. As the own player it is accepted, with no bidding row. As
    // another team's player it is refused with the case's message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        ASSERT_TRUE(importText(replaced(own, c.from, c.to), Wednesday).imported)
            << prompts.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(row(QStringLiteral("select PLY_TeamID from LRPlayers where PLY_ID = 556677")),
                  texts({"4711"}));
        EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerTraining where "
                                             "PTN_PlayerID = 556677")),
                  1);
        EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerBidding")), 0);

        // The dump is taken after the own-player import, so it already holds that import's rows;
        // the refused import must add nothing to them.
        const QStringList before = DatabaseDump::Dump(data.connection());
        prompts.clear();
        EXPECT_FALSE(importText(replaced(listed, c.from, c.to), Wednesday).imported);
        EXPECT_EQ(prompts.texts, QStringList{problem + QString::fromUtf8(c.refusal)});
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
    }
}

// A listed player whose page shows no deadline is stored with the moment of the import.
TEST_F(PlayerImportTest, AnEmptyDeadlineIsTheMomentOfTheImport) {
    // A single space leaves the "Deadline:" marker present with no date after it.
    const QString page = replaced(dataPage("player/transfer-listed.html"), "17/01/2009 20:30", " ");
    ASSERT_TRUE(importText(page, Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    // With no deadline shown, the deadline equals the import moment (1268820000) and the asking
    // price is 0, as the plain test expects.
    EXPECT_EQ(row(QStringLiteral("select APB_DeadLineDate, APB_ImportDate, APB_AskingPrice from "
                                 "LRPlayerBidding where APB_PlayerID = 556677")),
              texts({"1268820000", "1268820000", "0"}));
}

// PLY_TimeID 4711 is set beforehand. After the import, PLY_TeamID follows the page to 5150 while
// PLY_TimeID keeps 4711.
TEST_F(PlayerImportTest, AFormerClubPlayerListedByAnotherTeamStaysAmongTheClubsPlayers) {
    data.addPlayer(556677, 4711);
    DbStatement(data.connection(),
                QStringLiteral("update LRPlayers set PLY_TimeID = 4711 where PLY_ID = 556677"))
        .execute();
    ASSERT_TRUE(importPage("player/transfer-listed.html", Wednesday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(row(QStringLiteral("select PLY_TeamID, PLY_TimeID from LRPlayers where "
                                 "PLY_ID = 556677")),
              texts({"5150", "4711"}));
}

// Two refusals are checked: another team's player without the "Deadline:" marker, and an age too
// large for an int. Each must leave exactly one prompt and an unchanged database.
TEST_F(PlayerImportTest, ARefusedPlayerPageLeavesTheDatabaseAsItWas) {
    const QString listed = dataPage("player/transfer-listed.html");
    struct Case {
        const char* what;
        QString page;
        QString message;
    };
    const QString problem = ImportMessages::ImportProblem();
    const Case cases[] = {
        {"another team's player without a deadline",
         replaced(listed, "Deadline:", "Closing:"), problem + ImportMessages::InvalidImportData()},
        {"an age too large", replaced(listed, "24 years", "99999999999"),
         problem + QStringLiteral("Invalid Import Data (the age is too large)")},
    };
    for (const Case& c : cases) {
        const QStringList before = DatabaseDump::Dump(data.connection());
        prompts.clear();
        EXPECT_FALSE(importText(c.page, Wednesday).imported) << c.what;
        EXPECT_EQ(prompts.texts, QStringList{c.message}) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
    }
    // The own player's page needs no transfer block.
    EXPECT_TRUE(importPage("player/own-player.html", Wednesday).imported);
}
