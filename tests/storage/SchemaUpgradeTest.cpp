// Each upgrade starts from a small file of the old layout, made with the statements older
// versions of the program used, and checks that the data survives.
#include "StorageTestSupport.h"

#include "storage/ResultCode.h"

namespace {

// The fixture adds nothing to StorageTest and builds no tables first, so each test lays out its
// old table before create() runs the upgrade.
class SchemaUpgradeTest : public StorageTest {};

// Turns UTF-8 literals into a QStringList so that column lists compare directly with EXPECT_EQ.
QStringList names(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result << QString::fromUtf8(item);
    return result;
}

} // namespace

TEST_F(SchemaUpgradeTest, MatchesWithoutSecondAndThirdDaysGetThem) {
    // The table has 23 columns, an old layout without the second- and third-day pitch and weather
    // or the bot team. The inserts set only four of them; the rest stay NULL.
    exec("CREATE TABLE LRMatches (LRM_MatchID Integer, LRM_MatchType Integer, LRM_Date VARCHAR, "
         "LRM_Date1 Integer, LRM_SeasonNo Integer, LRM_Home Integer, LRM_Away Integer, "
         "LRM_GroundID Integer, LRM_Pitch VARCHAR, LRM_Weather Integer, LRM_Toss Integer, "
         "LRM_TossDes Integer, LRM_Standing Integer, LRM_Uncovered Integer, LRM_Covered Integer, "
         "LRM_Members Integer, LRM_Orders Integer, LRM_ResultID Integer, "
         "LRM_Result VARCHAR (100), LRM_HCaptain Integer, LRM_HWicket Integer, "
         "LRM_ACaptain Integer, LRM_AWicket Integer)");
    exec("insert into LRMatches (LRM_MatchID, LRM_Pitch, LRM_Weather, LRM_Result) "
         "values (101, 'Green', 4, 'Won by 3 wickets')");
    exec("insert into LRMatches (LRM_MatchID, LRM_Pitch, LRM_Weather, LRM_Result) "
         "values (102, 'Dusty', 2, 'Match drawn')");
    ASSERT_EQ(create(), ResultCode::Ok);

    const QStringList columns = columnNames(QStringLiteral("LRMatches"));
    // The new columns are appended at the end: the 23 old columns plus these 5 give the 28 checked
    // next.
    EXPECT_EQ(columns.mid(columns.size() - 5),
              names({"LRM_Pitch2", "LRM_Pitch3", "LRM_Weather2", "LRM_Weather3", "LRM_BotTeam"}));
    EXPECT_EQ(columns.size(), 28);
    // The concatenation would be NULL if any new column were NULL. The expected 'text||0|0|0'
    // therefore proves the pitches were filled with empty text and the weathers and bot team with
    // 0.
    DbStatement rows(file.connection(),
                     QStringLiteral("select LRM_MatchID, LRM_Pitch, LRM_Weather, LRM_Result, "
                                    "typeof(LRM_Pitch2) || LRM_Pitch2 || '|' || LRM_Pitch3 || '|' || "
                                    "LRM_Weather2 || '|' || LRM_Weather3 || '|' || LRM_BotTeam "
                                    "from LRMatches order by LRM_MatchID"));
    ASSERT_TRUE(rows.step());
    // The four old values of each row must survive the upgrade unchanged.
    EXPECT_EQ(rows.integer(0), 101);
    EXPECT_EQ(rows.text(1), QStringLiteral("Green"));
    EXPECT_EQ(rows.integer(2), 4);
    EXPECT_EQ(rows.text(3), QStringLiteral("Won by 3 wickets"));
    EXPECT_EQ(rows.text(4), QStringLiteral("text||0|0|0"));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(1), QStringLiteral("Dusty"));
    EXPECT_EQ(rows.text(4), QStringLiteral("text||0|0|0"));
    EXPECT_FALSE(rows.step());
}

TEST_F(SchemaUpgradeTest, MatchesWithThreeDaysGetOnlyTheBotTeam) {
    exec("CREATE TABLE LRMatches (LRM_MatchID Integer, LRM_Pitch VARCHAR, LRM_Pitch2 VARCHAR, "
         "LRM_Pitch3 VARCHAR, LRM_Weather Integer, LRM_Weather2 Integer, LRM_Weather3 Integer)");
    exec("insert into LRMatches values (5, 'Flat', 'Flat', 'Dusty', 1, 2, 3)");
    ASSERT_EQ(create(), ResultCode::Ok);
    // Only LRM_BotTeam is appended when the day columns already exist.
    EXPECT_EQ(columnNames(QStringLiteral("LRMatches")),
              names({"LRM_MatchID", "LRM_Pitch", "LRM_Pitch2", "LRM_Pitch3", "LRM_Weather",
                     "LRM_Weather2", "LRM_Weather3", "LRM_BotTeam"}));
    // 'Dusty230' is Pitch3 'Dusty', Weather2 2 and Weather3 3 kept from the insert, followed by
    // the new bot team as 0.
    EXPECT_EQ(text("select LRM_Pitch3 || LRM_Weather2 || LRM_Weather3 || LRM_BotTeam from LRMatches"),
              QStringLiteral("Dusty230"));
}

TEST_F(SchemaUpgradeTest, PitchTableOfAnOldLayoutIsReplacedBySeededPlans) {
    exec("CREATE TABLE LRPitches (PIT_Start varchar (30), PIT_End varchar (30), PIT_Days integer)");
    exec("insert into LRPitches values ('Green', 'Flat', 2)");
    exec("insert into LRPitches values ('Flat', 'Dusty', 3)");
    ASSERT_EQ(create(), ResultCode::Ok);
    // The table is rebuilt in the LRP_ layout and holds 42 rows, the seeded plans.
    EXPECT_EQ(columnNames(QStringLiteral("LRPitches")),
              names({"LRP_From", "LRP_To", "LRP_Current", "LRP_Day1", "LRP_Day2", "LRP_Day3",
                     "LRP_Day4", "LRP_Day5"}));
    EXPECT_EQ(integer("select count(*) from LRPitches"), 42);
    // Day1 is Green and Day2 is Flat. Day3 is empty text rather than NULL, which would have made
    // the whole concatenation NULL.
    EXPECT_EQ(text("select LRP_Day1 || '|' || LRP_Day2 || '|' || LRP_Day3 from LRPitches "
                   "where LRP_From = 'Green' and LRP_To = 'Flat'"),
              QStringLiteral("Green|Flat|"));
}

TEST_F(SchemaUpgradeTest, PitchTableOfTheCurrentLayoutKeepsItsRows) {
    exec("CREATE TABLE LRPitches (LRP_From varchar (30), LRP_To varchar (30), LRP_Current "
         "varchar (30), LRP_Day1 varchar (30), LRP_Day2 varchar (30), LRP_Day3 varchar (30), "
         "LRP_Day4 varchar (30), LRP_Day5 varchar (30))");
    exec("insert into LRPitches values ('Slow', 'Slow', 'Slow', 'Slow', '', '', '', '')");
    ASSERT_EQ(create(), ResultCode::Ok);
    // 43 is the 42 seeded plans plus the kept row. The Slow to Slow pair occurs once, so seeding
    // added no second copy of it.
    EXPECT_EQ(integer("select count(*) from LRPitches"), 43);
    EXPECT_EQ(integer("select count(*) from LRPitches where LRP_From = 'Slow' and LRP_To = 'Slow'"), 1);
}

TEST_F(SchemaUpgradeTest, PlayersKeepTheirRowsAndGainTheNewColumns) {
    exec("CREATE TABLE LRPlayers (PLY_ID integer, PLY_Name varchar(100), PLY_age integer, "
         "PLY_BatType integer, PLY_BowlType integer, PLY_leadership integer, "
         "PLY_nationality integer, PLY_Wages integer, PLY_TimeID integer, "
         "PLY_aggresion integer, PLY_TeamID integer)");
    exec("insert into LRPlayers values (11, 'Ben Stokes', 29, 2, 4, 6, 1, 1500, 3, 3, 3)");
    // The doubled quote is SQL escaping; the non-ASCII letter checks that such names survive the
    // upgrade.
    exec("insert into LRPlayers values (12, 'Łukasz O''Brien', 19, 1, 0, 2, 12, 400, 3, 2, 0)");
    ASSERT_EQ(create(), ResultCode::Ok);
    const QStringList columns = columnNames(QStringLiteral("LRPlayers"));
    // mid(10) starts at PLY_TeamID, the eleventh and last old column, so the five new columns
    // follow it in this order.
    EXPECT_EQ(columns.mid(10),
              names({"PLY_TeamID", "PLY_nationality2", "PLY_SquadNo", "PLY_BowlAggression",
                     "PLY_Preference", "PLY_Trait"}));
    // Each row's five new columns read as 0, giving the trailing 00000.
    EXPECT_EQ(text("select group_concat(PLY_ID || ':' || PLY_Name || ':' || PLY_age || ':' || "
                   "PLY_Wages || ':' || PLY_TeamID || ':' || PLY_nationality2 || PLY_SquadNo || "
                   "PLY_BowlAggression || PLY_Preference || PLY_Trait, ';') from LRPlayers"),
              QStringLiteral("11:Ben Stokes:29:1500:3:00000;12:Łukasz O'Brien:19:400:0:00000"));
    // A clean upgrade raises no error prompt; any error's text goes into the failure message.
    for (const PromptRequest& request : prompts.requests)
        EXPECT_NE(request.kind, PromptKind::Error) << request.text.toStdString();
}

TEST_F(SchemaUpgradeTest, BowlingAggressionUpgradeReportsAColumnItCannotAdd) {
    // A file that already has the preference column but no bowling aggression.
    exec("CREATE TABLE LRPlayers (PLY_ID integer, PLY_Name varchar(100), PLY_nationality2 "
         "integer, PLY_SquadNo integer, PLY_TeamID integer, PLY_Preference integer)");
    exec("insert into LRPlayers values (21, 'Joe Root', 0, 66, 3, 5)");
    prompts.defaultAnswer = {false, false};
    ASSERT_EQ(create(), ResultCode::Ok);
    ASSERT_FALSE(prompts.requests.isEmpty());
    // Adding PLY_Preference to a table that already has it fails. That failure is the first
    // prompt, an Error whose text names the column.
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
    EXPECT_TRUE(prompts.texts.first().contains(QStringLiteral("PLY_Preference")))
        << prompts.texts.first().toStdString();
    // The upgrade still goes on: PLY_BowlAggression and PLY_Trait are appended after the existing
    // PLY_Preference.
    EXPECT_EQ(columnNames(QStringLiteral("LRPlayers")),
              names({"PLY_ID", "PLY_Name", "PLY_nationality2", "PLY_SquadNo", "PLY_TeamID",
                     "PLY_Preference", "PLY_BowlAggression", "PLY_Trait"}));
    EXPECT_EQ(text("select PLY_SquadNo || '|' || PLY_BowlAggression || PLY_Preference || PLY_Trait "
                   "from LRPlayers"),
              QStringLiteral("66|000"));
}

TEST_F(SchemaUpgradeTest, TeamDataKeepsItsRowsAndGainsClubInfoMembersAndRanks) {
    exec("CREATE TABLE LRTeamData (TD_TeamID integer, TD_Fitness integer, TD_Morale integer, "
         "TD_Date VARCHAR, TD_Date1 INTEGER)");
    exec("insert into LRTeamData values (3, 85, 6, '09/01/2010', 1262995200)");
    ASSERT_EQ(create(), ResultCode::Ok);
    // Five old columns plus eleven new ones give sixteen; the old columns stay first with their
    // values.
    EXPECT_EQ(columnNames(QStringLiteral("LRTeamData")),
              names({"TD_TeamID", "TD_Fitness", "TD_Morale", "TD_Date", "TD_Date1", "TD_YACond",
                     "TD_YAInvest", "TD_SponsersConf", "TD_MembersConf", "TD_ITS",
                     "TD_ClubMembers", "TD_NationalRank", "TD_GlobalRank", "TD_ODPos",
                     "TD_FCPos", "TD_TTPos"}));
    // The eleven zeros are the eleven new columns, each filled with 0.
    EXPECT_EQ(text("select TD_TeamID || ':' || TD_Fitness || ':' || TD_Morale || ':' || TD_Date "
                   "|| ':' || TD_Date1 || ':' || TD_YACond || TD_YAInvest || TD_SponsersConf || "
                   "TD_MembersConf || TD_ITS || TD_ClubMembers || TD_NationalRank || "
                   "TD_GlobalRank || TD_ODPos || TD_FCPos || TD_TTPos from LRTeamData"),
              QStringLiteral("3:85:6:09/01/2010:1262995200:00000000000"));
}

TEST_F(SchemaUpgradeTest, TeamDataWithClubInfoGetsMembersAndRanksOnly) {
    exec("CREATE TABLE LRTeamData (TD_TeamID integer, TD_Fitness integer, TD_Morale integer, "
         "TD_YACond integer, TD_YAInvest integer, TD_SponsersConf integer, "
         "TD_MembersConf integer, TD_ITS integer, TD_Date VARCHAR, TD_Date1 INTEGER)");
    exec("insert into LRTeamData values (3, 85, 6, 7, 2500, 8, 9, 4, '09/01/2010', 1262995200)");
    ASSERT_EQ(create(), ResultCode::Ok);
    // With the club info columns present, only the six member and rank columns are appended, after
    // the ten existing ones.
    EXPECT_EQ(columnNames(QStringLiteral("LRTeamData")).mid(10),
              names({"TD_ClubMembers", "TD_NationalRank", "TD_GlobalRank", "TD_ODPos", "TD_FCPos",
                     "TD_TTPos"}));
    // The five club values from the insert are kept, and the new TD_ClubMembers reads 0.
    EXPECT_EQ(text("select TD_YACond || ':' || TD_YAInvest || ':' || TD_SponsersConf || ':' || "
                   "TD_MembersConf || ':' || TD_ITS || ':' || TD_ClubMembers from LRTeamData"),
              QStringLiteral("7:2500:8:9:4:0"));
}

TEST_F(SchemaUpgradeTest, BiddingWithoutExperienceGetsTheColumn) {
    exec("CREATE TABLE LRPlayerBidding (APB_PlayerID Integer, APB_TeamID Integer, "
         "APB_ImportDate Integer, APB_ImportDate1 Varchar, APB_DeadLineDate Integer, "
         "APB_DeadLineDate1 Varchar, APB_AskingPrice Integer, APB_CurrentBid Integer, "
         "APB_Notify Integer, APB_MinutesBefore Integer, APB_Stamina integer, "
         "APB_Batting integer, APB_Conc integer, APB_Bowling integer, APB_Cons integer, "
         "APB_Field integer, APB_Wicket integer, APB_BatForm integer, APB_BowlForm integer, "
         "APB_PFL integer, APB_RVR integer)");
    exec("insert into LRPlayerBidding (APB_PlayerID, APB_AskingPrice) values (31, 20000)");
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(columnNames(QStringLiteral("LRPlayerBidding")).last(),
              QStringLiteral("APB_Experience"));
    PlayerBidding bidding;
    // Reading through the data access object checks that GetPlayerBidding works on the upgraded
    // table. The old asking price comes back and the new experience is 0.
    ASSERT_EQ(db.GetPlayerBidding(31, bidding), ResultCode::Ok);
    EXPECT_EQ(bidding.askingPrice, 20000);
    EXPECT_EQ(bidding.experience, 0);
}
