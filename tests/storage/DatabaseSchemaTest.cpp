/*
 * Checks DatabaseSchema, which builds and upgrades the program's SQLite file through numbered
 * steps: tables and columns, lookup indexes, reference seed rows and repairs of older data. Most
 * tests use the StorageTest fixture's file, schema, db, settings and prompts. They call create()
 * once to make a fresh file, change rows or settings with exec or SetSetting, then call create()
 * again to see what a later start keeps, restores or asks. Other cases build their own
 * TempDatabase or DbConnection, or add a trigger that makes a seed fail. These show that a foreign
 * or non-database file is refused unchanged, and that no transaction is open while a prompt waits.
 */
#include "StorageTestSupport.h"

#include "storage/PitchChangePlans.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"

#include <QDir>
#include <QFile>

namespace {

// The exact text of the training question; prompts.count matches it to count how often it was
// asked.
const QString TrainingQuestion = QStringLiteral(
    "The Training Info has been changed do you wish to update yours to the latest values?");

// Turns C string literals into a QStringList, reading each as UTF-8.
QStringList list(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result << QString::fromUtf8(item);
    return result;
}

// Every table of a fresh file with its columns and declared types, as the file must hold them.
struct ExpectedTable {
    const char* name;
    // Column name and declared type as one string each, in table order. The comparison is exact,
    // so the declared type's spelling and case count, as in Integer against integer.
    QStringList columns;
};

// Built on the first call and shared by every test; its 25 entries are the whole set of tables a
// fresh file must hold.
const QList<ExpectedTable>& expectedTables() {
    static const QList<ExpectedTable> tables = {
        {"LRCountry", list({"CTY_ID integer", "CTY_Name varchar(50)", "CTY_Abbr varchar(10)",
                            "CTY_NetsDay integer", "CTY_NetsTime time", "CTY_FinDay integer",
                            "CTY_FinTime time", "CTY_RVDiff integer", "CTY_Matches time",
                            "CTY_ODDay Integer", "CTY_FRDDay Integer", "CTY_FC1Day Integer",
                            "CTY_Friendlies time", "CTY_DailyUpdates time", "CTY_Image varchar(50)"})},
        {"LRGrounds", list({"GD_ID integer", "GD_Name varchar(100)", "GD_Stand integer",
                            "GD_Uncovered integer", "GD_Covered integer", "GD_Members integer"})},
        {"LRMatchBat", list({"ABT_MatchID Integer", "ABT_PlayerID Integer", "ABT_Innings Integer",
                             "ABT_Order Integer", "ABT_HowOut Integer", "ABT_BowlerID Integer",
                             "ABT_Runs Integer", "ABT_Balls Integer", "ABT_Four Integer",
                             "ABT_Six Integer", "ABT_BatNo Integer", "ABT_FielderID Integer"})},
        {"LRMatchBowl", list({"ABO_MatchID Integer", "ABO_PlayerID Integer", "ABO_Innings Integer",
                              "ABO_Orders Integer", "ABO_Overs Integer", "ABO_Maidens Integer",
                              "ABO_Runs Integer", "ABO_Wickets Integer", "ABO_NoBalls Integer",
                              "ABO_Wides Integer", "ABO_BowlNo Integer"})},
        {"LRMatchComm", list({"ACM_MatchID Integer", "ACM_Comm BLOB"})},
        {"LRMatches",
         list({"LRM_MatchID Integer", "LRM_MatchType Integer", "LRM_Date VARCHAR",
               "LRM_Date1 Integer", "LRM_SeasonNo Integer", "LRM_Home Integer", "LRM_Away Integer",
               "LRM_GroundID Integer", "LRM_Pitch VARCHAR", "LRM_Pitch2 VARCHAR",
               "LRM_Pitch3 VARCHAR", "LRM_Weather Integer", "LRM_Weather2 Integer",
               "LRM_Weather3 Integer", "LRM_Toss Integer", "LRM_TossDes Integer",
               "LRM_Standing Integer", "LRM_Uncovered Integer", "LRM_Covered Integer",
               "LRM_Members Integer", "LRM_Orders Integer", "LRM_ResultID Integer",
               "LRM_Result VARCHAR (100)", "LRM_HCaptain Integer", "LRM_HWicket Integer",
               "LRM_ACaptain Integer", "LRM_AWicket Integer", "LRM_BotTeam integer"})},
        {"LRMatchInnings",
         list({"AMI_MatchID Integer", "AMI_Innings Integer", "AMI_TeamID Integer",
               "AMI_Runs Integer", "AMI_Wickets Integer", "AMI_Overs Integer", "AMI_Byes Integer",
               "AMI_LegByes Integer", "AMI_Wides Integer", "AMI_NoBalls Integer", "AMI_FOW Text",
               "AMI_FOWBat Text"})},
        {"LRMatchReporter",
         list({"AMR_MatchID Integer", "AMR_HTopOrder Integer", "AMR_HMiddleOrder Integer",
               "AMR_HLowerOrder Integer", "AMR_HSeam Integer", "AMR_HSpin Integer",
               "AMR_HFielding Integer", "AMR_ATopOrder Integer", "AMR_AMiddleOrder Integer",
               "AMR_ALowerOrder Integer", "AMR_ASeam Integer", "AMR_ASpin Integer",
               "AMR_AFielding Integer", "AMR_MOTM Integer"})},
        {"LRPitches", list({"LRP_From varchar (30)", "LRP_To varchar (30)",
                            "LRP_Current varchar (30)", "LRP_Day1 varchar (30)",
                            "LRP_Day2 varchar (30)", "LRP_Day3 varchar (30)",
                            "LRP_Day4 varchar (30)", "LRP_Day5 varchar (30)"})},
        {"LRPlayers",
         list({"PLY_ID integer", "PLY_Name varchar(100)", "PLY_age integer", "PLY_BatType integer",
               "PLY_BowlType integer", "PLY_leadership integer", "PLY_nationality integer",
               "PLY_nationality2 integer", "PLY_Wages integer", "PLY_TimeID integer",
               "PLY_aggresion integer", "PLY_SquadNo integer", "PLY_TeamID integer",
               "PLY_BowlAggression integer", "PLY_Preference integer", "PLY_Trait integer"})},
        {"LRPlayerTraining",
         list({"PTN_Date date", "PTN_Date1 INTEGER", "PTN_PlayerID integer",
               "PTN_Experience integer", "PTN_Stamina integer", "PTN_Batting integer",
               "PTN_Conc integer", "PTN_Bowling integer", "PTN_Cons integer", "PTN_Field integer",
               "PTN_Wicket integer", "PTN_BatForm integer", "PTN_BowlForm integer",
               "PTN_PFL integer", "PTN_NetsStamina integer", "PTN_NetsBat integer",
               "PTN_NetsBowl integer", "PTN_NetsField integer", "PTN_NetsWicket integer",
               "PTN_RVR integer", "PTN_Season integer", "PTN_Week integer"})},
        {"LRRegion", list({"RGN_ID integer", "RGN_Name varchar(100)", "RGN_CountryID integer"})},
        {"LRRegistry", list({"REG_Name varchar(250)", "REG_Data varchar(250)"})},
        {"LRSeason", list({"SN_Number integer", "SN_ODLeague varchar(50)", "SN_ODLeagueID integer",
                           "SN_RV20 varchar(100)", "SN_RV20ID integer", "SN_FC varchar(100)",
                           "SN_FCID integer"})},
        {"LRSystemSettings", list({"SYS_TeamID integer"})},
        {"LRTeam",
         list({"TM_ID integer", "TM_Name varchar(100)", "TM_GeneralManager varchar(100)",
               "TM_CountryID integer", "TM_RegionID integer", "TM_GroundID integer",
               "TM_Money integer", "TM_Members integer", "TM_MembersConf integer",
               "TM_SponsersConf integer", "TM_Staff_Bat integer", "TM_Staff_Bowl integer",
               "TM_Staff_Field integer", "TM_Staff_WK integer", "TM_Staff_Fitness integer",
               "TM_Staff_PR integer", "TM_Staff_Phychs integer", "TM_Staff_FA integer"})},
        {"LRTeamData",
         list({"TD_TeamID integer", "TD_Fitness integer", "TD_Morale integer", "TD_YACond integer",
               "TD_YAInvest integer", "TD_SponsersConf integer", "TD_MembersConf integer",
               "TD_ITS integer", "TD_ClubMembers integer", "TD_Date VARCHAR", "TD_Date1 INTEGER",
               "TD_NationalRank integer", "TD_GlobalRank integer", "TD_ODPos integer",
               "TD_FCPos integer", "TD_TTPos integer"})},
        {"LRTraining", list({"LRT_Age Integer", "LRT_Type Integer", "LRT_Weeks NUMERIC"})},
        {"LRMessages", list({"MSG_ID Integer", "MSG_Hdr VARCHAR", "MSG_Desc Varchar",
                             "MSG_Date Varchar", "MSG_Date1 INTEGER", "MSG_Type INTEGER"})},
        {"LRSeasonData",
         list({"SD_SeasonNum INTEGER", "SD_StartDate VARCHAR", "SD_StartDate1 INTEGER"})},
        {"LRPlayerNotes",
         list({"APN_PlayerID INTEGER", "APN_Stamina INTEGER", "APN_Batting INTEGER",
               "APN_Bowling INTEGER", "APN_Concentration INTEGER", "APN_Consistancy INTEGER",
               "APN_Fielding INTEGER", "APN_Wicket INTEGER", "APN_General Text"})},
        {"LRPlayerStart",
         list({"APS_PlayerID Integer", "APS_Stamina Integer", "APS_Batting Integer",
               "APS_Bowling Integer", "APS_Conc Integer", "APS_Cons Integer",
               "APS_Fielding Integer", "APS_Wicket Integer"})},
        {"LRPlayerBidding",
         list({"APB_PlayerID Integer", "APB_TeamID Integer", "APB_ImportDate Integer",
               "APB_ImportDate1 Varchar", "APB_DeadLineDate Integer", "APB_DeadLineDate1 Varchar",
               "APB_AskingPrice Integer", "APB_CurrentBid Integer", "APB_Notify Integer",
               "APB_MinutesBefore Integer", "APB_Experience integer", "APB_Stamina integer",
               "APB_Batting integer", "APB_Conc integer", "APB_Bowling integer", "APB_Cons integer",
               "APB_Field integer", "APB_Wicket integer", "APB_BatForm integer",
               "APB_BowlForm integer", "APB_PFL integer", "APB_RVR integer"})},
        {"LRPartnerships",
         list({"APS_MatchID Integer", "APS_TeamID Integer", "APS_Innings Integer",
               "APS_Bat1 Integer", "APS_Bat2 Integer", "APS_BatID1 Integer", "APS_BatID2 Integer",
               "APS_Runs Integer", "APS_FOW Integer"})},
        {"LROrderDefaults",
         list({"AOD_MatchType integer", "AOD_Row integer", "AOD_PlayerID integer",
               "AOD_BatOrders integer", "AOD_BowlOrders integer", "AOD_Captain integer",
               "AOD_Wicket integer", "AOD_B1 integer", "AOD_B2 integer", "AOD_B3 integer",
               "AOD_B4 integer", "AOD_B5 integer", "AOD_Priority integer", "AOD_MaxOS integer",
               "AOD_MinOS integer", "AOD_MaxRRS integer", "AOD_TeamOrders integer",
               "AOD_Preset integer"})},
    };
    return tables;
}

class DatabaseSchemaTest : public StorageTest {};

} // namespace

TEST_F(DatabaseSchemaTest, FreshFileHasEveryTableWithItsColumnsInOrder) {
    QList<int> steps;
    // The progress callback must see each step from 1 to StepCount exactly once, in order.
    ASSERT_EQ(schema.CreateDatabase([&](int step) { steps << step; }), ResultCode::Ok);
    QList<int> expectedSteps;
    for (int step = 1; step <= DatabaseSchema::StepCount; ++step)
        expectedSteps << step;
    EXPECT_EQ(steps, expectedSteps);

    QStringList expectedNames;
    for (const ExpectedTable& table : expectedTables())
        expectedNames << QString::fromUtf8(table.name);
    // The expectation is kept in schema order, so it is sorted by name before the whole lists are
    // compared.
    expectedNames.sort();
    EXPECT_EQ(tableNames(), expectedNames);
    EXPECT_EQ(tableNames().size(), 25);
    for (const ExpectedTable& table : expectedTables())
        EXPECT_EQ(columns(QString::fromUtf8(table.name)), table.columns) << table.name;
    // No keys or constraints; the only indexes are the program's own lookup indexes.
    EXPECT_EQ(integer("select count(*) from sqlite_master where type <> 'table' and not (type = "
                      "'index' and name like 'LRIdx\\_%' escape '\\')"),
              0);
}

TEST_F(DatabaseSchemaTest, SecondRunChangesNothing) {
    ASSERT_EQ(create(), ResultCode::Ok);
    // Some data of the user's, which the second run must leave alone.
    exec("insert into LRPlayers (PLY_ID, PLY_Name, PLY_TeamID) values (7, 'Joe Root', 3)");
    exec("insert into LRPitches values ('Flat', 'Flat', 'Flat', '', '', '', '', '')");
    exec("insert into LRCountry (CTY_ID, CTY_Name) values (40, 'Italy')");
    const QStringList before = dump();
    // Cleared so that the check below sees only what the second run asked.
    prompts.clear();
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(DatabaseSchemaTest, SeedsTheReferenceRows) {
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRCountry"), 19);
    EXPECT_EQ(integer("select count(*) from LRPitches"), 42);
    EXPECT_EQ(integer("select count(*) from LRRegion"), 1);
    // One row per age and kind: ages 17 to 35 are 19, kinds 0 to 16 are 17, giving 323 rows.
    EXPECT_EQ(integer("select count(*) from LRTraining"), 19 * 17);
    EXPECT_EQ(integer("select count(*) from LRSeasonData"), 30);

    // Countries in their seed order, with the shared weekdays.
    EXPECT_EQ(text("select group_concat(CTY_ID) from LRCountry"),
              QStringLiteral("0,1,2,3,4,7,5,8,6,9,10,11,12,13,14,15,16,17,18"));
    // The five weekday columns are joined with no separator, so 77613 reads NetsDay 7, FinDay 7,
    // ODDay 6, FRDDay 1 and FC1Day 3. In SQLite a NULL anywhere in a || chain makes the result
    // NULL, so the match also proves every column, down to the empty image, is non-null.
    EXPECT_EQ(text("select CTY_Name || '|' || CTY_Abbr || '|' || CTY_NetsDay || CTY_FinDay || "
                   "CTY_ODDay || CTY_FRDDay || CTY_FC1Day || '|' || CTY_NetsTime || '|' || "
                   "CTY_FinTime || '|' || CTY_Matches || '|' || CTY_Friendlies || '|' || "
                   "CTY_DailyUpdates || '|' || CTY_RVDiff || '|' || CTY_Image "
                   "from LRCountry where CTY_ID = 4"),
              QStringLiteral("New Zealand|NZ|77613|22:00:00|06:30:00|05:00:00|05:00:00|18:00:00|0|"));

    // The pitch plans, column for column and in their table order.
    DbStatement pitches(file.connection(), QStringLiteral("select * from LRPitches order by rowid"));
    // Rows are read by rowid, one per plan in PitchChangePlans, so the plans must be stored in
    // their declared order.
    for (const PitchChangePlan& plan : PitchChangePlans) {
        ASSERT_TRUE(pitches.step());
        EXPECT_EQ(pitches.text(0), QLatin1String(plan.from));
        EXPECT_EQ(pitches.text(1), QLatin1String(plan.to));
        EXPECT_EQ(pitches.text(2), QLatin1String(plan.current));
        for (int day = 0; day < 5; ++day)
            EXPECT_EQ(pitches.text(3 + day), QLatin1String(plan.days[day]));
    }

    EXPECT_EQ(text("select RGN_ID || '|' || RGN_Name || '|' || RGN_CountryID from LRRegion"),
              QStringLiteral("0|Unknown|0"));
}

TEST_F(DatabaseSchemaTest, TrainingWeeksSeed) {
    ASSERT_EQ(create(), ResultCode::Ok);
    struct Case {
        int kind;
        int age;
        double weeks;
    };
    const Case cases[] = {{0, 17, 11.1}, {2, 23, 12.6}, {2, 24, 0.0},  {2, 35, 0.0},
                          {7, 30, 6.0},  {8, 17, 4.0},  {16, 35, 0.3}, {9, 17, 15.2},
                          {0, 35, 34.4}, {12, 22, 6.0}};
    for (const Case& c : cases) {
        // Starting at -1 makes a call that leaves the value unset fail instead of passing as 0.0.
        double weeks = -1;
        EXPECT_EQ(db.GetTrainingWeeks(c.kind, c.age, weeks), ResultCode::Ok);
        EXPECT_DOUBLE_EQ(weeks, c.weeks) << c.kind << " " << c.age;
    }
}

TEST_F(DatabaseSchemaTest, SeasonStartsCarryBothDateForms) {
    ASSERT_EQ(create(), ResultCode::Ok);
    // Both forms name 9 January 2010: 1262995200 is 14618 days of 86400 seconds after 1970, that
    // day at midnight UTC.
    EXPECT_EQ(integer("select SD_StartDate1 from LRSeasonData where SD_SeasonNum = 15"), 1262995200);
    EXPECT_EQ(text("select SD_StartDate from LRSeasonData where SD_SeasonNum = 15"),
              DatePair::displayText(QDate(2010, 1, 9)));
    QDateTime start;
    ASSERT_EQ(db.GetSeasonStart(1, start), ResultCode::Ok);
    // Season 1 starts at midnight on 2 April 2005.
    EXPECT_EQ(start, QDateTime(QDate(2005, 4, 2), QTime(0, 0)));
    // From season 16 on, each season starts 16 weeks after the one before.
    for (int season = 16; season <= 30; ++season) {
        QDateTime previous;
        ASSERT_EQ(db.GetSeasonStart(season - 1, previous), ResultCode::Ok);
        ASSERT_EQ(db.GetSeasonStart(season, start), ResultCode::Ok);
        // 16 weeks is 112 calendar days between consecutive starts.
        EXPECT_EQ(previous.daysTo(start), 16 * 7) << season;
    }
}

TEST_F(DatabaseSchemaTest, ChangedSeedRowsAreRefreshedAsTheirRulesSay) {
    ASSERT_EQ(create(), ResultCode::Ok);
    exec("update LRCountry set CTY_Name = 'Oz', CTY_NetsTime = '01:02:03' where CTY_ID = 2");
    exec("insert into LRCountry (CTY_ID, CTY_Name) values (44, 'Nepal')");
    exec("update LRRegion set RGN_Name = 'Nowhere' where RGN_ID = 0");
    exec("update LRSeasonData set SD_StartDate1 = 5 where SD_SeasonNum = 3");
    // A changed day is put back; a changed current kind alone is kept.
    exec("update LRPitches set LRP_Day2 = 'Slow' where LRP_From = 'Cracked' and LRP_To = 'Dusty'");
    exec("update LRPitches set LRP_Current = 'Odd' where LRP_From = 'Green' and LRP_To = 'Flat'");
    // Training kinds up to 8 keep the user's values.
    exec("update LRTraining set LRT_Weeks = 99 where LRT_Type = 4 and LRT_Age = 20");
    ASSERT_EQ(create(), ResultCode::Ok);
    // Country 2 is a seed row, so its name and nets time go back to the seed; the user's added
    // country 44 stays.
    EXPECT_EQ(text("select CTY_Name || CTY_NetsTime from LRCountry where CTY_ID = 2"),
              QStringLiteral("Australia00:00:00"));
    EXPECT_EQ(text("select CTY_Name from LRCountry where CTY_ID = 44"), QStringLiteral("Nepal"));
    // Region 0 and season 3's start date are restored too.
    EXPECT_EQ(text("select RGN_Name from LRRegion where RGN_ID = 0"), QStringLiteral("Unknown"));
    EXPECT_EQ(integer("select SD_StartDate1 from LRSeasonData where SD_SeasonNum = 3"),
              DatePair::toSeconds(QDate(2006, 1, 14)));
    // Day 2 of the Cracked-to-Dusty plan is put back, while the Green-to-Flat plan keeps the
    // user's current kind.
    EXPECT_EQ(text("select LRP_Day2 from LRPitches where LRP_From = 'Cracked' and LRP_To = 'Dusty'"),
              QStringLiteral("Flat"));
    EXPECT_EQ(text("select LRP_Current from LRPitches where LRP_From = 'Green' and LRP_To = 'Flat'"),
              QStringLiteral("Odd"));
    EXPECT_EQ(integer("select LRT_Weeks from LRTraining where LRT_Type = 4 and LRT_Age = 20"), 99);
    // Refreshing replaces changed pitch rows rather than adding new ones, so the count stays at
    // 42.
    EXPECT_EQ(integer("select count(*) from LRPitches"), 42);
}

TEST_F(DatabaseSchemaTest, TrainingQuestionIsAskedOncePerFileAndNeverOfANewOne) {
    // A new file is seeded with the latest training weeks: nothing to ask.
    ASSERT_EQ(create(), ResultCode::Ok);
    // A fresh file is already marked 1, so no question is raised.
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(settings.text(SettingsKeys::UpdateTraining), QStringLiteral("1"));

    // A file of an earlier version that was never asked.
    settings.SetSetting(QStringLiteral("UpdateTraining"), QStringLiteral("0"));
    // The queued No answers the one question this run asks.
    prompts.queue(false);
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Confirmation);
    EXPECT_EQ(prompts.requests.first().buttons, PromptButtons::YesNo);
    EXPECT_EQ(settings.text(SettingsKeys::UpdateTraining), QStringLiteral("1"));
    // The answer marked the file with 1, so a third run asks nothing and the count stays at 1.
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
}

TEST_F(DatabaseSchemaTest, TrainingAnswerDecidesWhetherLaterKindsAreRefreshed) {
    ASSERT_EQ(create(), ResultCode::Ok);
    // Sets every kind's weeks at age 20 to 50, so each kind then shows whether it was refreshed.
    const auto changeAll = [&] {
        exec("update LRTraining set LRT_Weeks = 50 where LRT_Age = 20");
    };
    // Reads a kind's weeks at age 20; the result code is ignored, so a missing row reads as 0.
    const auto weeks = [&](int kind) {
        double value = 0;
        db.GetTrainingWeeks(kind, 20, value);
        return value;
    };

    // No: every kind keeps the user's value.
    changeAll();
    settings.SetSetting(QStringLiteral("UpdateTraining"), QStringLiteral("0"));
    prompts.clear();
    prompts.queue(false);
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
    for (int kind = 0; kind <= 16; ++kind)
        EXPECT_DOUBLE_EQ(weeks(kind), 50.0) << kind;

    // Yes: kinds 9 to 16 get the latest values, kinds 0 to 8 keep the user's.
    settings.SetSetting(QStringLiteral("UpdateTraining"), QString());
    prompts.clear();
    prompts.queue(true);
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
    // The seeded weeks at age 20 for kinds 9 to 16, indexed by kind minus 9.
    const double latest[] = {13.4, 13.4, 12.4, 6.7, 6.7, 6.7, 4.5, 4.5};
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_DOUBLE_EQ(weeks(kind), 50.0) << kind;
    for (int kind = 9; kind <= 16; ++kind)
        EXPECT_DOUBLE_EQ(weeks(kind), latest[kind - 9]) << kind;
    EXPECT_EQ(settings.text(SettingsKeys::UpdateTraining), QStringLiteral("1"));
}

TEST_F(DatabaseSchemaTest, UndatedTrainingRowsAreDeletedAtTheNextStart) {
    ASSERT_EQ(create(), ResultCode::Ok);
    // The row dated 30 December 1899, with its matching seconds, is the undated one and is
    // deleted; the 2010 row stays.
    exec("insert into LRPlayerTraining (PTN_Date, PTN_Date1, PTN_PlayerID) "
         "values ('1899/12/30 00:00:00.000', -2209161600, 5)");
    exec("insert into LRPlayerTraining (PTN_Date, PTN_Date1, PTN_PlayerID) "
         "values ('2010/01/09 00:00:00.000', 1262995200, 5)");
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(text("select group_concat(PTN_Date1) from LRPlayerTraining"),
              QStringLiteral("1262995200"));
}

// Files from before squad pages kept the club of players first met in a scorecard: the players
// of the current squad get it at the next start; past players of the club and other teams'
// players keep theirs.
TEST_F(DatabaseSchemaTest, PlayersOfTheCurrentSquadBelongToTheClubAtTheNextStart) {
    ASSERT_EQ(create(), ResultCode::Ok);
    settings.SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    exec("insert into LRPlayers (PLY_ID, PLY_TeamID, PLY_TimeID) values (1, 4711, 0)");
    exec("insert into LRPlayers (PLY_ID, PLY_TeamID, PLY_TimeID) values (2, 4711, null)");
    exec("insert into LRPlayers (PLY_ID, PLY_TeamID, PLY_TimeID) values (3, 0, 4711)");
    exec("insert into LRPlayers (PLY_ID, PLY_TeamID, PLY_TimeID) values (4, 900, 0)");
    ASSERT_EQ(create(), ResultCode::Ok);
    // Players 1 and 2 are in team 4711 with a time id of 0 or NULL and both get 4711. Player 3
    // already has 4711, and player 4, of team 900, keeps 0.
    EXPECT_EQ(text("select group_concat(PLY_ID || ':' || PLY_TimeID) from "
                   "(select * from LRPlayers order by PLY_ID)"),
              QStringLiteral("1:4711,2:4711,3:4711,4:0"));
}

TEST_F(DatabaseSchemaTest, StepPastTheLastIsAnInternalError) {
    ASSERT_EQ(create(), ResultCode::Ok);
    prompts.clear();
    // A step number past StepCount returns StepOverflow and raises exactly one error prompt.
    EXPECT_EQ(schema.RunStep(DatabaseSchema::StepCount + 1), ResultCode::StepOverflow);
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
    EXPECT_EQ(prompts.texts.first(), QStringLiteral("Statement Overflow in CreateDatabase"));
}

TEST_F(DatabaseSchemaTest, FailingSeedLeavesNoSeedBehind) {
    // A country table that refuses South Africa: the sixth country seed fails with 70.
    exec("CREATE TABLE LRCountry (CTY_ID integer, CTY_Name varchar(50), CTY_Abbr varchar(10), "
         "CTY_NetsDay integer, CTY_NetsTime time, CTY_FinDay integer, CTY_FinTime time, "
         "CTY_RVDiff integer, CTY_Matches time, CTY_ODDay Integer, CTY_FRDDay Integer, "
         "CTY_FC1Day Integer, CTY_Friendlies time, CTY_DailyUpdates time, CTY_Image varchar(50))");
    exec("CREATE TRIGGER refuse BEFORE INSERT ON LRCountry WHEN NEW.CTY_ID = 5 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QList<int> steps;
    EXPECT_EQ(schema.CreateDatabase([&](int step) { steps << step; }), ResultCode::InsertFailed);
    EXPECT_EQ(steps.last(), 58);
    // No country seeded before the refused one is left in the table.
    EXPECT_EQ(integer("select count(*) from LRCountry"), 0);
    // The tables made before the seeds stay.
    EXPECT_EQ(tableNames().size(), 25);
    // LRM_BotTeam is the last column of LRMatches in a fresh file, so the column steps also ran
    // before the failing seed.
    EXPECT_EQ(columnNames(QStringLiteral("LRMatches")).last(), QStringLiteral("LRM_BotTeam"));
}

TEST_F(DatabaseSchemaTest, ConnectionIsOpenedWhenClosed) {
    // CreateDatabase opens a closed connection itself before its steps.
    file.connection().close();
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_TRUE(file.connection().isOpen());
    EXPECT_EQ(tableNames().size(), 25);
}

TEST(DatabaseSchemaFile, FileThatIsNotADatabaseIsLeftUntouched) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Longroom.db3"));
    // Plain text and 5000 filler bytes; the file is later compared with these bytes exactly.
    QByteArray bytes("This is a letter to the club, not a database.\n");
    bytes.append(QByteArray(5000, 'x'));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    DbConnection connection(path);
    // SQLite rejects the file on open and the connection keeps an error text.
    EXPECT_FALSE(connection.open());
    EXPECT_FALSE(connection.lastError().isEmpty());

    FakePrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    DatabaseSchema schema(db, settings, prompts);
    // CreateDatabase gives up with CannotOpen, and neither the file nor a rollback journal beside
    // it is written.
    EXPECT_EQ(schema.CreateDatabase(), ResultCode::CannotOpen);

    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), bytes);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

namespace {

QByteArray fileBytes(const QString& path) {
    QFile in(path);
    // Empty when the file cannot be opened.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A write by another program on its own connection, as it happens while a question is on
// screen; false when the database stayed locked.
bool otherProgramWrites(const QString& path) {
    DbConnection other(path);
    // A lock held by the schema run makes the write wait at most 200 ms and then fail, returning
    // false.
    other.setBusyTimeout(200);
    if (!other.open())
        return false;
    return other.tryExec(QStringLiteral("CREATE TABLE IF NOT EXISTS OtherNotes (N text); "
                                        "insert into OtherNotes values ('written')"));
}

} // namespace

TEST_F(DatabaseSchemaTest, FilesOfOtherProgramsAreRefusedUntouched) {
    struct Case {
        const char* name;
        const char* tables; // what the file holds before CreateDatabase
        bool refused;
    };
    // Of these cases, only the file whose tables are all foreign is refused. A file with one LR
    // table, even in other case, or with no table at all is accepted.
    const Case cases[] = {
        {"another program's tables", "CREATE TABLE Invoices (Id integer, Total real); "
                                     "insert into Invoices values (1, 9.5)", true},
        {"names that differ only in case count as ours", "CREATE TABLE lrplayers (PLY_ID integer)",
         false},
        {"ours next to another's", "CREATE TABLE LRRegistry (REG_Name varchar(250), REG_Data "
                                   "varchar(250)); CREATE TABLE Invoices (Id integer)", false},
        {"an empty file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase other;
        // An empty tables string leaves a new, empty database file.
        if (*c.tables)
            other.connection().exec(QString::fromUtf8(c.tables));
        const QByteArray before = fileBytes(other.path());
        FakePrompts otherPrompts;
        TLRDB otherDb(other.connection(), otherPrompts);
        SettingsStore otherSettings(other.connection());
        DatabaseSchema otherSchema(otherDb, otherSettings, otherPrompts);
        QList<int> steps;
        const int rc = otherSchema.CreateDatabase([&](int step) { steps << step; });
        if (!c.refused) {
            EXPECT_EQ(rc, ResultCode::Ok);
            continue;
        }
        EXPECT_EQ(rc, ResultCode::CannotOpen);
        // A refused file stops after step 3, and those first steps must have written nothing,
        // since the bytes are compared below.
        EXPECT_EQ(steps, (QList<int>{1, 2, 3}));
        ASSERT_EQ(otherPrompts.requests.size(), 1);
        EXPECT_EQ(otherPrompts.requests.first().kind, PromptKind::Error);
        EXPECT_EQ(otherPrompts.texts.first(), DatabaseSchema::otherProgramsDatabaseText(other.path()));
        // The error text names the file with the platform's native separators.
        EXPECT_TRUE(otherPrompts.texts.first().contains(QDir::toNativeSeparators(other.path())));
        EXPECT_TRUE(otherPrompts.texts.first().contains(QStringLiteral("another program")));
        // The connection is closed before the file is read back.
        other.connection().close();
        EXPECT_EQ(fileBytes(other.path()), before);
    }
}

TEST_F(DatabaseSchemaTest, NoTransactionIsOpenWhileTheTrainingQuestionWaits) {
    // A file that has not been asked yet (a new one is never asked).
    ASSERT_EQ(create(), ResultCode::Ok);
    settings.SetSetting(QStringLiteral("UpdateTraining"), QStringLiteral("0"));
    // Stays false if the training question is never asked.
    bool wrote = false;
    // The hook runs while the question is pending. A successful write from another connection at
    // that moment shows the schema run holds no lock then.
    prompts.onAsk = [&](const PromptRequest& request) {
        if (request.text == TrainingQuestion)
            wrote = otherProgramWrites(file.path());
    };
    ASSERT_EQ(create(), ResultCode::Ok);
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
    EXPECT_TRUE(wrote);
    // The other program's row is still there after the run, so its write was committed and kept.
    EXPECT_EQ(text("select N from OtherNotes"), QStringLiteral("written"));
}

TEST_F(DatabaseSchemaTest, TrainingQuestionIsAskedAgainWhenTheSeedsDidNotCommit) {
    // A training table that refuses the rows of kind 12: the seeds stop after the question.
    exec("CREATE TABLE LRTraining (LRT_Age Integer, LRT_Type Integer, LRT_Weeks NUMERIC)");
    // Rows of kind 12 are refused, so the seeds fail after the question has been answered Yes.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON LRTraining WHEN NEW.LRT_Type = 12 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    prompts.queue(true);
    EXPECT_EQ(create(), ResultCode::InsertFailed);
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
    // The answer was not stored, and no seed such as the countries survived either, so the file
    // still counts as unasked.
    EXPECT_EQ(integer("select count(*) from LRRegistry where REG_Name = 'UpdateTraining'"), 0);
    EXPECT_EQ(integer("select count(*) from LRCountry"), 0);

    exec("DROP TRIGGER refuse");
    prompts.clear();
    prompts.queue(false);
    ASSERT_EQ(create(), ResultCode::Ok);
    // With nothing stored, the next run asks again and this time stores 1.
    EXPECT_EQ(prompts.count(TrainingQuestion), 1);
    EXPECT_EQ(settings.text(SettingsKeys::UpdateTraining), QStringLiteral("1"));
}

// The error box of a failing column upgrade comes after the table steps are committed, so it
// holds no lock either while it waits.
TEST_F(DatabaseSchemaTest, UpgradeErrorIsShownWithNoTransactionOpen) {
    // A view in place of the players table: its columns cannot be added.
    exec("CREATE VIEW LRPlayers AS SELECT 1 AS PLY_ID");
    QStringList errors;
    // Starts true and is combined with each error's write, so one failed write out of three fails
    // the test.
    bool wrote = true;
    prompts.onAsk = [&](const PromptRequest& request) {
        if (request.kind != PromptKind::Error)
            return;
        errors << request.text;
        wrote = wrote && otherProgramWrites(file.path());
    };
    ASSERT_EQ(create(), ResultCode::Ok);
    ASSERT_EQ(errors.size(), 3); // one per column of the upgrade
    EXPECT_TRUE(errors.first().contains(QStringLiteral("view"))) << errors.first().toStdString();
    EXPECT_TRUE(wrote);
    // A view is not a table, so it drops out of the count, and OtherNotes, made by
    // otherProgramWrites, takes its place.
    EXPECT_EQ(tableNames().size(), 25 - 1 + 1); // no players table, the other program's notes
}

// The lookups of the saves by the game's identifiers, and those of a player's statistics by his
// id, have indexes, on a new file and on one that had none; the tables themselves are as before.
TEST_F(DatabaseSchemaTest, LookupIndexesAreMadeOnNewAndExistingFiles) {
    ASSERT_EQ(create(), ResultCode::Ok);
    const char* const names =
        "select count(*) from sqlite_master where type = 'index' and name like 'LRIdx\\_%' escape '\\'";
    // A fresh file has eleven LRIdx_ indexes.
    EXPECT_EQ(integer(names), 11);
    exec("DROP INDEX LRIdx_MatchBat");
    exec("DROP INDEX LRIdx_Players");
    exec("DROP INDEX LRIdx_MatchBowlPlayer");
    ASSERT_EQ(create(), ResultCode::Ok);
    // The next run recreates the three dropped indexes, bringing the count back to eleven.
    EXPECT_EQ(integer(names), 11);
    // The index serves the batting line lookup of the match saves.
    EXPECT_EQ(integer("select count(*) from pragma_index_info('LRIdx_MatchBat')"), 3);
}
