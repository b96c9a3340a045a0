/*
 * The program's database schema, held as constant data: the 25 tables with each column's name and
 * declared type, and the 11 indexes with their table and key columns. all() and indexes() hand out
 * these arrays as spans, table() finds one table by name, and the two createStatement overloads
 * turn an entry into the statement that makes it. Each array's order is the order the columns are
 * declared in, and SchemaCheck compares a file's tables against this same data. Type texts are
 * written out exactly as given, spaces and case included, so a made table's stored SQL keeps
 * "varchar (30)" or "VARCHAR (100)".
 */
#include "storage/SchemaTables.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// SQLite accepts any type name here. "time" contains none of the words SQLite's affinity rules
// look for, so these columns get NUMERIC affinity.
constexpr SchemaColumn Country[] = {
    {"CTY_ID", "integer"},       {"CTY_Name", "varchar(50)"},   {"CTY_Abbr", "varchar(10)"},
    {"CTY_NetsDay", "integer"},  {"CTY_NetsTime", "time"},      {"CTY_FinDay", "integer"},
    {"CTY_FinTime", "time"},     {"CTY_RVDiff", "integer"},     {"CTY_Matches", "time"},
    {"CTY_ODDay", "Integer"},    {"CTY_FRDDay", "Integer"},     {"CTY_FC1Day", "Integer"},
    {"CTY_Friendlies", "time"},  {"CTY_DailyUpdates", "time"},  {"CTY_Image", "varchar(50)"},
};

// GD_ID is the key RebuildCarryOver uses to find ground rows that no page made again.
constexpr SchemaColumn Grounds[] = {
    {"GD_ID", "integer"},        {"GD_Name", "varchar(100)"}, {"GD_Stand", "integer"},
    {"GD_Uncovered", "integer"}, {"GD_Covered", "integer"},   {"GD_Members", "integer"},
};

// ABT_MatchID, ABT_Innings and ABT_BatNo together are the LRIdx_MatchBat key. The player, bowler
// and fielder id columns each get their own index below.
constexpr SchemaColumn MatchBat[] = {
    {"ABT_MatchID", "Integer"},  {"ABT_PlayerID", "Integer"}, {"ABT_Innings", "Integer"},
    {"ABT_Order", "Integer"},    {"ABT_HowOut", "Integer"},   {"ABT_BowlerID", "Integer"},
    {"ABT_Runs", "Integer"},     {"ABT_Balls", "Integer"},    {"ABT_Four", "Integer"},
    {"ABT_Six", "Integer"},      {"ABT_BatNo", "Integer"},    {"ABT_FielderID", "Integer"},
};

// ABO_MatchID, ABO_Innings and ABO_BowlNo are the LRIdx_MatchBowl key, in that order.
constexpr SchemaColumn MatchBowl[] = {
    {"ABO_MatchID", "Integer"}, {"ABO_PlayerID", "Integer"}, {"ABO_Innings", "Integer"},
    {"ABO_Orders", "Integer"},  {"ABO_Overs", "Integer"},    {"ABO_Maidens", "Integer"},
    {"ABO_Runs", "Integer"},    {"ABO_Wickets", "Integer"},  {"ABO_NoBalls", "Integer"},
    {"ABO_Wides", "Integer"},   {"ABO_BowlNo", "Integer"},
};

// With BLOB affinity, the commentary is stored as written, with no conversion of its type.
constexpr SchemaColumn MatchComm[] = {
    {"ACM_MatchID", "Integer"},
    {"ACM_Comm", "BLOB"},
};

// LRM_BotTeam is added by its upgrade.
constexpr SchemaColumn Matches[] = {
    {"LRM_MatchID", "Integer"},   {"LRM_MatchType", "Integer"}, {"LRM_Date", "VARCHAR"},
    {"LRM_Date1", "Integer"},     {"LRM_SeasonNo", "Integer"},  {"LRM_Home", "Integer"},
    {"LRM_Away", "Integer"},      {"LRM_GroundID", "Integer"},  {"LRM_Pitch", "VARCHAR"},
    {"LRM_Pitch2", "VARCHAR"},    {"LRM_Pitch3", "VARCHAR"},    {"LRM_Weather", "Integer"},
    {"LRM_Weather2", "Integer"},  {"LRM_Weather3", "Integer"},  {"LRM_Toss", "Integer"},
    {"LRM_TossDes", "Integer"},   {"LRM_Standing", "Integer"},  {"LRM_Uncovered", "Integer"},
    {"LRM_Covered", "Integer"},   {"LRM_Members", "Integer"},   {"LRM_Orders", "Integer"},
    {"LRM_ResultID", "Integer"},  {"LRM_Result", "VARCHAR (100)"}, {"LRM_HCaptain", "Integer"},
    {"LRM_HWicket", "Integer"},   {"LRM_ACaptain", "Integer"},  {"LRM_AWicket", "Integer"},
};

// A match's innings are keyed by AMI_MatchID and AMI_Innings. The fall-of-wicket columns hold
// text, not numbers.
constexpr SchemaColumn MatchInnings[] = {
    {"AMI_MatchID", "Integer"}, {"AMI_Innings", "Integer"}, {"AMI_TeamID", "Integer"},
    {"AMI_Runs", "Integer"},    {"AMI_Wickets", "Integer"}, {"AMI_Overs", "Integer"},
    {"AMI_Byes", "Integer"},    {"AMI_LegByes", "Integer"}, {"AMI_Wides", "Integer"},
    {"AMI_NoBalls", "Integer"}, {"AMI_FOW", "Text"},        {"AMI_FOWBat", "Text"},
};

// AMR_MOTM is one of the columns a rebuild fills from the old database where the pages leave it
// empty.
constexpr SchemaColumn MatchReporter[] = {
    {"AMR_MatchID", "Integer"},      {"AMR_HTopOrder", "Integer"}, {"AMR_HMiddleOrder", "Integer"},
    {"AMR_HLowerOrder", "Integer"},  {"AMR_HSeam", "Integer"},     {"AMR_HSpin", "Integer"},
    {"AMR_HFielding", "Integer"},    {"AMR_ATopOrder", "Integer"}, {"AMR_AMiddleOrder", "Integer"},
    {"AMR_ALowerOrder", "Integer"},  {"AMR_ASeam", "Integer"},     {"AMR_ASpin", "Integer"},
    {"AMR_AFielding", "Integer"},    {"AMR_MOTM", "Integer"},
};

// The eight columns follow the fields of PitchChangePlan: from, to, current, then the five days in
// order.
constexpr SchemaColumn Pitches[] = {
    {"LRP_From", "varchar (30)"}, {"LRP_To", "varchar (30)"},   {"LRP_Current", "varchar (30)"},
    {"LRP_Day1", "varchar (30)"}, {"LRP_Day2", "varchar (30)"}, {"LRP_Day3", "varchar (30)"},
    {"LRP_Day4", "varchar (30)"}, {"LRP_Day5", "varchar (30)"},
};

// PLY_BowlAggression, PLY_Preference and PLY_Trait are added by their upgrade.
constexpr SchemaColumn Players[] = {
    {"PLY_ID", "integer"},          {"PLY_Name", "varchar(100)"},   {"PLY_age", "integer"},
    {"PLY_BatType", "integer"},     {"PLY_BowlType", "integer"},    {"PLY_leadership", "integer"},
    {"PLY_nationality", "integer"}, {"PLY_nationality2", "integer"}, {"PLY_Wages", "integer"},
    {"PLY_TimeID", "integer"},      {"PLY_aggresion", "integer"},   {"PLY_SquadNo", "integer"},
    {"PLY_TeamID", "integer"},
};

// Each week's row carries its date twice: as text in PTN_Date and as an integer in PTN_Date1.
// RebuildCarryOver keys rows by PTN_PlayerID with PTN_Date1 and compares PTN_Date1 against the
// first page's moment.
constexpr SchemaColumn PlayerTraining[] = {
    {"PTN_Date", "date"},           {"PTN_Date1", "INTEGER"},       {"PTN_PlayerID", "integer"},
    {"PTN_Experience", "integer"},  {"PTN_Stamina", "integer"},     {"PTN_Batting", "integer"},
    {"PTN_Conc", "integer"},        {"PTN_Bowling", "integer"},     {"PTN_Cons", "integer"},
    {"PTN_Field", "integer"},       {"PTN_Wicket", "integer"},      {"PTN_BatForm", "integer"},
    {"PTN_BowlForm", "integer"},    {"PTN_PFL", "integer"},         {"PTN_NetsStamina", "integer"},
    {"PTN_NetsBat", "integer"},     {"PTN_NetsBowl", "integer"},    {"PTN_NetsField", "integer"},
    {"PTN_NetsWicket", "integer"},  {"PTN_RVR", "integer"},         {"PTN_Season", "integer"},
    {"PTN_Week", "integer"},
};

// A region names its country through RGN_CountryID.
constexpr SchemaColumn Region[] = {
    {"RGN_ID", "integer"},
    {"RGN_Name", "varchar(100)"},
    {"RGN_CountryID", "integer"},
};

// Name and value pairs. A rebuild copies them over whole, both before and after the pages are
// read.
constexpr SchemaColumn Registry[] = {
    {"REG_Name", "varchar(250)"},
    {"REG_Data", "varchar(250)"},
};

// SN_Number is the key a rebuild uses to take over seasons that no page stored.
constexpr SchemaColumn Season[] = {
    {"SN_Number", "integer"},  {"SN_ODLeague", "varchar(50)"}, {"SN_ODLeagueID", "integer"},
    {"SN_RV20", "varchar(100)"}, {"SN_RV20ID", "integer"},     {"SN_FC", "varchar(100)"},
    {"SN_FCID", "integer"},
};

// A single column. The table is replaced whole from the old database at both steps of a rebuild.
constexpr SchemaColumn SystemSettings[] = {
    {"SYS_TeamID", "integer"},
};

// TM_Staff_Phychs is spelled as it stands here. RebuildCarryOver names it the same way, and
// SchemaCheck flags any other spelling as a foreign column.
constexpr SchemaColumn Team[] = {
    {"TM_ID", "integer"},             {"TM_Name", "varchar(100)"},    {"TM_GeneralManager", "varchar(100)"},
    {"TM_CountryID", "integer"},      {"TM_RegionID", "integer"},     {"TM_GroundID", "integer"},
    {"TM_Money", "integer"},          {"TM_Members", "integer"},      {"TM_MembersConf", "integer"},
    {"TM_SponsersConf", "integer"},   {"TM_Staff_Bat", "integer"},    {"TM_Staff_Bowl", "integer"},
    {"TM_Staff_Field", "integer"},    {"TM_Staff_WK", "integer"},     {"TM_Staff_Fitness", "integer"},
    {"TM_Staff_PR", "integer"},       {"TM_Staff_Phychs", "integer"}, {"TM_Staff_FA", "integer"},
};

// The rank and league position columns are added by their upgrade.
constexpr SchemaColumn TeamData[] = {
    {"TD_TeamID", "integer"},       {"TD_Fitness", "integer"},     {"TD_Morale", "integer"},
    {"TD_YACond", "integer"},       {"TD_YAInvest", "integer"},    {"TD_SponsersConf", "integer"},
    {"TD_MembersConf", "integer"},  {"TD_ITS", "integer"},         {"TD_ClubMembers", "integer"},
    {"TD_Date", "VARCHAR"},         {"TD_Date1", "INTEGER"},
};

// With NUMERIC affinity, LRT_Weeks keeps whole or fractional numbers as numbers.
constexpr SchemaColumn Training[] = {
    {"LRT_Age", "Integer"},
    {"LRT_Type", "Integer"},
    {"LRT_Weeks", "NUMERIC"},
};

// A message is dated both as text (MSG_Date) and as an integer (MSG_Date1).
constexpr SchemaColumn Messages[] = {
    {"MSG_ID", "Integer"},   {"MSG_Hdr", "VARCHAR"},   {"MSG_Desc", "Varchar"},
    {"MSG_Date", "Varchar"}, {"MSG_Date1", "INTEGER"}, {"MSG_Type", "INTEGER"},
};

// The start of a season is kept as text and as an integer, as in the other tables with two dates.
constexpr SchemaColumn SeasonData[] = {
    {"SD_SeasonNum", "INTEGER"},
    {"SD_StartDate", "VARCHAR"},
    {"SD_StartDate1", "INTEGER"},
};

// The user's notes on a player, one row per APN_PlayerID. They are copied whole on a rebuild,
// since no page writes them.
constexpr SchemaColumn PlayerNotes[] = {
    {"APN_PlayerID", "INTEGER"},      {"APN_Stamina", "INTEGER"},     {"APN_Batting", "INTEGER"},
    {"APN_Bowling", "INTEGER"},       {"APN_Concentration", "INTEGER"}, {"APN_Consistancy", "INTEGER"},
    {"APN_Fielding", "INTEGER"},      {"APN_Wicket", "INTEGER"},      {"APN_General", "Text"},
};

// PlayerStart shares the APS_ prefix with Partnerships. Column names only have to be unique within
// their own table, so this causes no clash.
constexpr SchemaColumn PlayerStart[] = {
    {"APS_PlayerID", "Integer"}, {"APS_Stamina", "Integer"},  {"APS_Batting", "Integer"},
    {"APS_Bowling", "Integer"},  {"APS_Conc", "Integer"},     {"APS_Cons", "Integer"},
    {"APS_Fielding", "Integer"}, {"APS_Wicket", "Integer"},
};

// The integer date is in the column without "1" and the text date in the column with "1".
constexpr SchemaColumn PlayerBidding[] = {
    {"APB_PlayerID", "Integer"},      {"APB_TeamID", "Integer"},       {"APB_ImportDate", "Integer"},
    {"APB_ImportDate1", "Varchar"},   {"APB_DeadLineDate", "Integer"}, {"APB_DeadLineDate1", "Varchar"},
    {"APB_AskingPrice", "Integer"},   {"APB_CurrentBid", "Integer"},   {"APB_Notify", "Integer"},
    {"APB_MinutesBefore", "Integer"}, {"APB_Experience", "integer"},   {"APB_Stamina", "integer"},
    {"APB_Batting", "integer"},       {"APB_Conc", "integer"},         {"APB_Bowling", "integer"},
    {"APB_Cons", "integer"},          {"APB_Field", "integer"},        {"APB_Wicket", "integer"},
    {"APB_BatForm", "integer"},       {"APB_BowlForm", "integer"},     {"APB_PFL", "integer"},
    {"APB_RVR", "integer"},
};

// APS_MatchID is the match column RebuildCarryOver uses to carry a whole match's partnerships
// over.
constexpr SchemaColumn Partnerships[] = {
    {"APS_MatchID", "Integer"}, {"APS_TeamID", "Integer"}, {"APS_Innings", "Integer"},
    {"APS_Bat1", "Integer"},    {"APS_Bat2", "Integer"},   {"APS_BatID1", "Integer"},
    {"APS_BatID2", "Integer"},  {"APS_Runs", "Integer"},   {"APS_FOW", "Integer"},
};

// The default line-up of each match type, one row per batting position (LineUpDefaults).
constexpr SchemaColumn OrderDefaults[] = {
    {"AOD_MatchType", "integer"},  {"AOD_Row", "integer"},     {"AOD_PlayerID", "integer"},
    {"AOD_BatOrders", "integer"},  {"AOD_BowlOrders", "integer"}, {"AOD_Captain", "integer"},
    {"AOD_Wicket", "integer"},     {"AOD_B1", "integer"},      {"AOD_B2", "integer"},
    {"AOD_B3", "integer"},         {"AOD_B4", "integer"},      {"AOD_B5", "integer"},
    {"AOD_Priority", "integer"},   {"AOD_MaxOS", "integer"},   {"AOD_MinOS", "integer"},
    {"AOD_MaxRRS", "integer"},     {"AOD_TeamOrders", "integer"}, {"AOD_Preset", "integer"},
};

// The 25 in the type has to equal the number of entries. The order here is the order all() gives,
// so it is also the order tableProblems reports in.
constexpr std::array<SchemaTable, 25> Tables = {{
    {"LRCountry", Country},
    {"LRGrounds", Grounds},
    {"LRMatchBat", MatchBat},
    {"LRMatchBowl", MatchBowl},
    {"LRMatchComm", MatchComm},
    {"LRMatches", Matches},
    {"LRMatchInnings", MatchInnings},
    {"LRMatchReporter", MatchReporter},
    {"LRPitches", Pitches},
    {"LRPlayers", Players},
    {"LRPlayerTraining", PlayerTraining},
    {"LRRegion", Region},
    {"LRRegistry", Registry},
    {"LRSeason", Season},
    {"LRSystemSettings", SystemSettings},
    {"LRTeam", Team},
    {"LRTeamData", TeamData},
    {"LRTraining", Training},
    {"LRMessages", Messages},
    {"LRSeasonData", SeasonData},
    {"LRPlayerNotes", PlayerNotes},
    {"LRPlayerStart", PlayerStart},
    {"LRPlayerBidding", PlayerBidding},
    {"LRPartnerships", Partnerships},
    {"LROrderDefaults", OrderDefaults},
}};

// Key columns of each index, in index order. SchemaCheck::isProgramsIndex requires a file's index
// to have exactly these columns in this sequence.
constexpr const char* PlayersIdx[] = {"PLY_ID"};
constexpr const char* PlayerTrainingIdx[] = {"PTN_PlayerID", "PTN_Date1"};
constexpr const char* MatchesIdx[] = {"LRM_MatchID"};
constexpr const char* MatchInningsIdx[] = {"AMI_MatchID", "AMI_Innings"};
constexpr const char* MatchBatIdx[] = {"ABT_MatchID", "ABT_Innings", "ABT_BatNo"};
constexpr const char* MatchBowlIdx[] = {"ABO_MatchID", "ABO_Innings", "ABO_BowlNo"};
constexpr const char* MatchReporterIdx[] = {"AMR_MatchID"};
constexpr const char* MatchBatPlayerIdx[] = {"ABT_PlayerID"};
constexpr const char* MatchBatFielderIdx[] = {"ABT_FielderID"};
constexpr const char* MatchBatBowlerIdx[] = {"ABT_BowlerID"};
constexpr const char* MatchBowlPlayerIdx[] = {"ABO_PlayerID"};

// Every index here is plain: not unique, not partial, ascending, with the default collation. Those
// are the only forms isProgramsIndex accepts, and a unique index would make writes of duplicate
// rows fail.
constexpr std::array<SchemaIndex, 11> Indexes = {{
    {"LRIdx_Players", "LRPlayers", PlayersIdx},
    {"LRIdx_PlayerTraining", "LRPlayerTraining", PlayerTrainingIdx},
    {"LRIdx_Matches", "LRMatches", MatchesIdx},
    {"LRIdx_MatchInnings", "LRMatchInnings", MatchInningsIdx},
    {"LRIdx_MatchBat", "LRMatchBat", MatchBatIdx},
    {"LRIdx_MatchBowl", "LRMatchBowl", MatchBowlIdx},
    {"LRIdx_MatchReporter", "LRMatchReporter", MatchReporterIdx},
    // A player's statistics read his lines as batsman, fielder, bowler of the batsman out and
    // bowler.
    {"LRIdx_MatchBatPlayer", "LRMatchBat", MatchBatPlayerIdx},
    {"LRIdx_MatchBatFielder", "LRMatchBat", MatchBatFielderIdx},
    {"LRIdx_MatchBatBowler", "LRMatchBat", MatchBatBowlerIdx},
    {"LRIdx_MatchBowlPlayer", "LRMatchBowl", MatchBowlPlayerIdx},
}};

} // namespace

namespace SchemaTables {

// The span views a static constexpr array, so it stays valid for the whole run.
std::span<const SchemaTable> all() {
    return Tables;
}

// A linear search by exact, case-sensitive name. For example, table("lrplayers") finds nothing,
// even though SQLite would accept that name.
const SchemaTable& table(const char* name) {
    for (const SchemaTable& table : Tables) {
        if (std::strcmp(table.name, name) == 0)
            return table;
    }
    // An unknown name can only come from the program's own code, so it is thrown as a logic_error
    // rather than reported as a data problem.
    throw std::logic_error(std::string("no such table: ") + name);
}

// For LRRegion this gives "CREATE TABLE LRRegion (RGN_ID integer, RGN_Name varchar(100),
// RGN_CountryID integer)". There is no IF NOT EXISTS, so running it against a file that already
// has the table fails.
QString createStatement(const SchemaTable& table) {
    QString sql = QStringLiteral("CREATE TABLE ") + QLatin1String(table.name) + QStringLiteral(" (");
    // Used to put the separator before every column except the first, so the list has no leading
    // or trailing comma.
    bool first = true;
    for (const SchemaColumn& column : table.columns) {
        if (!first)
            sql += QStringLiteral(", ");
        first = false;
        sql += QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(column.type);
    }
    return sql + QLatin1Char(')');
}

std::span<const SchemaIndex> indexes() {
    return Indexes;
}

// For LRIdx_PlayerTraining this gives "CREATE INDEX IF NOT EXISTS LRIdx_PlayerTraining ON
// LRPlayerTraining (PTN_PlayerID, PTN_Date1)". IF NOT EXISTS lets it run again without harm on a
// file that already has the index.
QString createStatement(const SchemaIndex& index) {
    QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS ") + QLatin1String(index.name) +
                  QStringLiteral(" ON ") + QLatin1String(index.table) + QStringLiteral(" (");
    bool first = true;
    for (const char* column : index.columns) {
        if (!first)
            sql += QStringLiteral(", ");
        first = false;
        // No ASC, DESC or COLLATE is added, so each key is ascending with the default collation,
        // the form isProgramsIndex checks for.
        sql += QLatin1String(column);
    }
    return sql + QLatin1Char(')');
}

} // namespace SchemaTables
