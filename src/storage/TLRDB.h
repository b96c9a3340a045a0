#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <climits>
#include <functional>
#include <initializer_list>

class Clock;
class DbConnection;
class DbStatement;
class Prompts;

// The seven markers (number 1 to 5 of an entry of the marker list, 0 none) of a player's notes.
struct PlayerMarkers {
    int stamina = 0;
    int batting = 0;
    int bowling = 0;
    int concentration = 0;
    int consistency = 0;
    int fielding = 0;
    int wicket = 0;
};

// Start progress of a player's skills, whole percent of a level.
struct PlayerStart {
    int stamina = 0;
    int batting = 0;
    int bowling = 0;
    int conc = 0;
    int cons = 0;
    int fielding = 0;
    int wicket = 0;
};

// A player on the transfer list the manager follows, with his values at the time of the import.
struct PlayerBidding {
    int player = 0;
    int team = 0; // the selling team
    QDateTime importDate;
    QDateTime deadline;
    int askingPrice = 0;
    int currentBid = 0;
    bool notify = false;
    int minutesBefore = 0;
    int experience = 0;
    int stamina = 0;
    int batting = 0;
    int conc = 0;
    int bowling = 0;
    int cons = 0;
    int field = 0;
    int wicket = 0;
    int batForm = 0;
    int bowlForm = 0;
    int pfl = 0;
    int rvr = 0;
};

// Nets taken by the whole squad in one week, per area.
struct NetsTotals {
    int stamina = 0;
    int batting = 0;
    int bowling = 0;
    int fielding = 0;
    int wicket = 0;
};

// A country with its weekly timetable (weekday numbers 1 Sunday to 7 Saturday, times hh:mm:ss).
struct CountryRecord {
    int id = 0;
    QString name;
    QString abbr;
    int netsDay = 0;
    QString netsTime;
    int finDay = 0;
    QString finTime;
    int rvDiff = 0;
    QString matches;
    int odDay = 0;
    int frdDay = 0;
    int fc1Day = 0;
    QString friendlies;
    QString dailyUpdates;
    QString image;
};

// The stored part of a pitch change plan besides its key (from, to): the kind at the start and
// after each of up to five days (empty when the plan is shorter).
struct PitchPlan {
    QString current;
    std::array<QString, 5> days;
};

// A team row as InsertTeam writes it. The balance (TM_Money) is not part of it: a new team
// always starts at 0, and only UpdateTeamMoney writes it.
struct TeamRecord {
    int id = 0;
    QString name;
    QString generalManager;
    int countryId = 0;
    int regionId = 0;
    int groundId = 0;
    int members = 0;
    int membersConf = 0;
    int sponsorsConf = 0;
    int staffBat = 0;
    int staffBowl = 0;
    int staffField = 0;
    int staffWK = 0;
    int staffFitness = 0;
    int staffPR = 0;
    int staffPsychs = 0;
    int staffFA = 0;
};

// The five kinds of coach a club employs.
struct TeamCoaches {
    int batting = 0;
    int bowling = 0;
    int fielding = 0;
    int wicketKeeping = 0;
    int fitness = 0;
};

// Places of a ground by kind.
struct GroundCapacity {
    int standing = 0;
    int uncovered = 0;
    int covered = 0;
    int members = 0;
};

// Shares in percent of each kind of place that the stadium planner works with.
struct StadiumShares {
    int standing = 0;
    int uncovered = 0;
    int covered = 0;
    int members = 0;
};

// What the stadium planner starts from: the club's members, their confidence, its ground with
// the capacities and the stored shares.
struct TeamStadium {
    int members = 0;
    int membersConf = 0;
    int groundId = 0;
    GroundCapacity capacity;
    StadiumShares shares;
};

// The best (lowest positive) national and global ranks a team ever had and the date each was
// first reached. NoRank (the largest 32-bit integer) with a null date when none was stored.
// Also the newest positive ranks: a snapshot from a page without ranks (club information,
// fitness) holds 0, which is no rank.
struct BestRanks {
    static constexpr int NoRank = INT_MAX;
    int national = NoRank;
    QDateTime nationalDate;
    int global = NoRank;
    QDateTime globalDate;
    int newestNational = 0; // 0: none stored
    int newestGlobal = 0;
};

// One club snapshot (LRTeamData): a team's values at one date, with its best ranks.
struct TeamData {
    int team = 0;
    int fitness = 0;
    int morale = 0;
    int yaCond = 0;
    int sponsorsConf = 0;
    int membersConf = 0;
    int its = 0;
    int yaInvest = 0;
    int clubMembers = 0;
    int nationalRank = 0;
    int globalRank = 0;
    int odPos = 0;
    int fcPos = 0;
    int ttPos = 0;
    QDateTime date;
    BestRanks best;
};

// A message of the maker's message service as the host thread stored it.
struct ServiceMessage {
    QString id; // MSG_ID as text; empty when there is no message
    QString header;
    QString description;
    int type = 0;
};

// One match (LRMatches). The three names are not columns: GetMatch reads them from the team
// and ground rows, and SaveMatch stores them there.
struct MatchRecord {
    int id = 0;
    int type = 0;
    QDateTime date;
    int season = 0;
    int home = 0;
    int away = 0;
    int ground = 0;
    std::array<QString, 3> pitch;   // pitch kind of days 1 to 3; empty when unknown
    std::array<int, 3> weather{};   // weather code of days 1 to 3
    int toss = 0;                   // the team that won the toss
    int tossDecision = 0;
    int standing = 0;
    int uncovered = 0;
    int covered = 0;
    int members = 0;
    int orders = 0;                 // the user's team orders
    int winner = 0;                 // 0 when no side won
    QString result;
    int homeCaptain = 0;
    int homeKeeper = 0;
    int awayCaptain = 0;
    int awayKeeper = 0;
    bool botTeam = false;
    QString homeName;
    QString awayName;
    QString groundName;
};

// One innings of a match (LRMatchInnings); the team name is read with it, not stored in it.
struct InningsRecord {
    int match = 0;
    int innings = 0;
    int team = 0;
    QString teamName;
    int runs = 0;
    int wickets = 0;
    int overs = 0; // whole overs x 10 plus the balls of an unfinished over
    int byes = 0;
    int legByes = 0;
    int wides = 0;
    int noBalls = 0;
    QStringList fow;    // the score at each fall of wicket
    QStringList fowBat; // the batting position of the batsman out at each wicket
};

// One batting line (LRMatchBat), identified by match, innings and position. The names are
// those of the players named on the line.
struct BattingLine {
    int match = 0;
    int innings = 0;
    int position = 0; // ABT_BatNo, 1 to 11
    int player = 0;
    int order = 0;
    int howOut = 0;
    int bowler = 0;
    int runs = 0;
    int balls = 0;
    int fours = 0;
    int sixes = 0;
    int fielder = 0;
    QString playerName;
    QString bowlerName;
    QString fielderName;
};

// One bowling line (LRMatchBowl), identified by match, innings and position.
struct BowlingLine {
    int match = 0;
    int innings = 0;
    int position = 0; // ABO_BowlNo
    int player = 0;
    int orders = 0;
    int overs = 0; // as InningsRecord::overs
    int maidens = 0;
    int runs = 0;
    int wickets = 0;
    int noBalls = 0;
    int wides = 0;
    QString playerName;
};

// The match reporter's verdicts: top, middle and lower order, seam, spin and fielding of each
// side (skill levels), and the man of the match.
struct MatchReporter {
    std::array<int, 6> home{};
    std::array<int, 6> away{};
    int manOfTheMatch = 0;
};

// The data access object of the user-interface thread: one named operation per question the
// program asks of the database and one per kind of row it writes. Every operation first makes
// sure the connection is open and returns one of the codes of ResultCode: a get gives 7 and the
// documented defaults when there is no row; a failing insert gives 70, an update that fails or
// changes no row 71, a failing delete 72. A failing prepare or step of a query throws DbError to
// the caller. Values are bound as parameters, so any text round-trips unchanged.
class TLRDB {
public:
    TLRDB(DbConnection& connection, Prompts& prompts);

    DbConnection& connection() { return m_connection; }
    Prompts& prompts() { return m_prompts; }

    // "Now" for the operations that need it (a team without snapshots). The system clock until
    // the owner sets another; the clock must outlive this object.
    void setClock(const Clock& clock) { m_clock = &clock; }
    const Clock& clock() const { return *m_clock; }

    // Closes the connection if open, then opens the database file: 0, or 4.
    int OpenDatabase();
    void CloseDatabase();

    // Shows "Error in Update : " when an update of the training weeks table fails.
    bool DiagnosticMode = false;

    // ---- Players (LRPlayers) ----

    // PLY_Name without trailing blanks; "Unknown" and 7 for player 0 or an unknown player. The
    // short form keeps the text after the first blank: always for players of the user's team,
    // for others only when that blank is past the third character. This overload takes the
    // user's team from the setting "TeamNumber".
    int GetPlayerName(int player, bool shortForm, QString& name);
    int GetPlayerName(int player, bool shortForm, QString& name, int userTeam);
    // A player met only in a scorecard: the name and 0 in every other column.
    int InsertPlayer(int player, const QString& name);
    // Records that the player belongs to the team (PLY_TimeID, kept after he leaves): 0, or 71
    // when the update fails. A player not stored is no failure.
    int setPlayerClub(int player, int team);
    // Gives the shirt number to the player, taking it from whoever holds it.
    int SetSquadNumber(int player, int number);
    // Player 0 does nothing.
    int UpdatePlayerNationality(int player, int country);
    int UpdatePlayerNationality2(int player, int country);
    int UpdatePlayerWages(int player, int wages);
    // The player left the user's team: PLY_TeamID becomes 0.
    int ReleasePlayer(int player);

    // ---- Notes and markers (LRPlayerNotes) ----
    // Skill numbers: 1 stamina, 2 batting, 3 concentration, 4 bowling, 5 consistency,
    // 6 fielding, 7 wicket keeping. Another skill number makes the marker update fail (71).

    int GetPlayerMarkers(int player, PlayerMarkers& markers);
    int GetPlayerNote(int player, QString& note);
    int InsertPlayerMarker(int player, int skill, int marker);
    int InsertPlayerNote(int player, const QString& note);
    // Player 0 does nothing.
    int UpdatePlayerMarker(int player, int skill, int marker);
    int UpdatePlayerNote(int player, const QString& note);
    int SavePlayerMarker(int player, int skill, int marker);
    int SavePlayerNote(int player, const QString& note);

    // ---- Start values (LRPlayerStart) ----

    int GetPlayerStart(int player, PlayerStart& start);
    int InsertPlayerStart(int player, const PlayerStart& start);
    int UpdatePlayerStart(int player, const PlayerStart& start);
    int SavePlayerStart(int player, const PlayerStart& start);

    // ---- Transfer bids (LRPlayerBidding) ----

    // No row: 7 and a record of zeros with null dates (its player set to the one asked for).
    int GetPlayerBidding(int player, PlayerBidding& bidding);
    int InsertPlayerBidding(const PlayerBidding& bidding);
    int UpdatePlayerBidding(const PlayerBidding& bidding);
    // Saves the bid, then makes sure the selling team is stored under that name.
    int SavePlayerBidding(const PlayerBidding& bidding, const QString& teamName);
    // Player 0: 1. No bid of the player: 7 and nothing is deleted.
    int DeletePlayerBidding(int player);

    // ---- Training rows (LRPlayerTraining) ----
    // Weeks are identified by the integer form of their date (see TrainingWeekDate).

    int GetNetsTotals(const QDateTime& week, NetsTotals& totals);
    // For each row of the week, and in each area in the order Stamina, Batting, Bowling,
    // Fielding, Wicket, one entry per net: the area word in areas, the player in players.
    int GetNetsAssignments(const QDateTime& week, QStringList& areas, QList<int>& players);

    // ---- Training weeks (LRTraining) ----
    // Weeks of training that one level takes, by training kind and age.

    // The age is clamped to 17 to 35; no row gives 11.1 and 7.
    int GetTrainingWeeks(int kind, int age, double& weeks);
    // Weeks are stored with one decimal.
    int InsertTrainingWeeks(int kind, int age, double weeks);
    // Inserts or updates the row, with two decimals.
    int UpdateTrainingWeeks(int kind, int age, double weeks);
    // An existing row is updated only when overwrite is set.
    int SaveTrainingWeeks(int kind, int age, bool overwrite, double weeks);

    // ---- Season starts (LRSeasonData) ----

    // No row: 7 and a null date.
    int GetSeasonStart(int season, QDateTime& start);
    int InsertSeasonStart(int season, const QDateTime& start);
    int UpdateSeasonStart(int season, const QDateTime& start);
    // An existing row is updated only when overwrite is set.
    int SaveSeasonStart(int season, bool overwrite, const QDateTime& start);

    // =====================================================================================
    // ---- Club and team operations ----
    // Teams, club snapshots, grounds, messages, countries, regions and pitch plans.

    // ---- Teams (LRTeam) ----
    // Team 0 makes every update of this group do nothing (0).

    // No row: "Unknown" and 7.
    int GetTeamName(int team, QString& name);
    // No row: zeros and 7.
    int GetTeamMembers(int team, int& members, int& membersConf, int& prOfficers);
    int GetTeamMoney(int team, int& money, int& financialAdvisors);
    // The team's members and ground, the ground's capacities (0 when the ground is not stored)
    // and the four shares from the settings. No team row: 7 and the record as it was.
    int GetTeamStadium(int team, TeamStadium& stadium);
    // Every column; the balance is written as 0.
    int InsertTeam(const TeamRecord& team);
    int UpdateTeamName(int team, const QString& name);
    int UpdateTeamMembers(int team, int members, int membersConf);
    int UpdateTeamMembersPR(int team, int members, int prOfficers);
    int UpdateTeamMembersStaff(int team, int members, int prOfficers, int financialAdvisors);
    int UpdateTeamPsychs(int team, int psychologists);
    int UpdateTeamMoney(int team, int money, int financialAdvisors);
    int UpdateTeamStaff(int team, const TeamCoaches& coaches);
    // The capacities of the team's home ground; a team without a row or without a ground
    // stores nothing (0).
    int UpdateGroundCapacity(int team, const GroundCapacity& capacity);
    // The ground's capacities, then the team's members and their confidence, then the shares
    // as settings. A team without a ground stores nothing at all (0).
    int SaveStadium(int team, const GroundCapacity& capacity, int members, int membersConf,
                    const StadiumShares& shares);

    // ---- Club snapshots (LRTeamData) ----
    // The three saves each bring one group of columns with the date of the page they were read
    // from. They update the team's newest row when it has that date, else they add a row. In an
    // update, a morale or confidence of 10 keeps the stored value.

    // The newest row's values and date, then the best ranks. No row: fitness 0, the date now
    // (from the clock), the team and the other values as the caller set them, and 0.
    int GetLatestTeamData(int team, TeamData& data);
    // Over every row of the team, oldest first.
    int GetBestRanks(int team, BestRanks& best);
    // Every column of data; TD_Date is the display text of the date.
    int InsertTeamData(const TeamData& data);
    int SaveTeamFitnessMorale(int team, int fitness, const QDateTime& date, int morale);
    int SaveTeamRanks(int team, const QDateTime& date, int nationalRank, int globalRank,
                      int odPos, int fcPos, int ttPos);
    int SaveTeamClubInfo(int team, const QDateTime& date, int yaCond, int sponsorsConf,
                         int membersConf, int its, int yaInvest, int clubMembers);

    // ---- Grounds (LRGrounds) ----

    // No row: "Unknown" and 7.
    int GetGroundName(int ground, QString& name);
    int InsertGround(int ground, const QString& name, const GroundCapacity& capacity);
    int UpdateGroundName(int ground, const QString& name);

    // ---- Messages (LRMessages) ----

    // The number of distinct message identifiers.
    int CountMessages(int& count);
    // The message with the lowest identifier; no message: empty values and 0.
    int GetFirstMessage(ServiceMessage& message);
    // Every row with that identifier; "0" deletes nothing.
    int DeleteMessage(const QString& id);

    // ---- Countries, regions, pitch plans ----

    // No row: "Unknown" and 7.
    int GetCountryName(int country, QString& name);
    // The country of that exact name; no row: 0 and 7.
    int GetCountryId(const QString& name, int& country);
    int InsertCountry(const CountryRecord& country);
    // Every column but CTY_ID and CTY_FC1Day.
    int UpdateCountry(const CountryRecord& country);
    // An existing row is updated only when overwrite is set.
    int SaveCountry(const CountryRecord& country, bool overwrite);

    // No row: "Unknown", country 0 and 7.
    int GetRegion(int region, QString& name, int& country);
    int InsertRegion(int region, const QString& name, int country);
    int UpdateRegion(int region, const QString& name, int country);
    // Inserts when absent, else updates.
    int SaveRegion(int region, const QString& name, int country);

    // No row: an empty plan and 7.
    int GetPitch(const QString& from, const QString& to, PitchPlan& plan);
    // An empty from or to stores nothing (0).
    int InsertPitch(const QString& from, const QString& to, const PitchPlan& plan);
    int UpdatePitch(const QString& from, const QString& to, const PitchPlan& plan);
    // An existing plan is updated unless overwrite is off and its five days are the same.
    int SavePitch(const QString& from, const QString& to, bool overwrite, const PitchPlan& plan);

    // =====================================================================================
    // ---- Match operations ----
    // A match is identified by LRM_MatchID, an innings by match and innings number, a batting
    // line by match, innings and batting position, a bowling line by match, innings and
    // bowling position, the reporter row by match. Fall-of-wicket lists are stored as their
    // comma-separated text.

    // ---- Reading ----

    // Every column, and the names of teams and ground whose identifiers are above 0. No row:
    // an empty record (its id the one asked for) and 7.
    int GetMatch(int match, MatchRecord& record);
    // The newest match of a type, optionally only the user's home matches (the user's team
    // from the setting "TeamNumber"); days 2 and 3 are left empty. No match: 7.
    int GetLatestMatch(int type, bool ownHomeOnly, MatchRecord& record);
    int GetLatestMatch(int type, bool ownHomeOnly, MatchRecord& record, int userTeam);
    // The newest match of a type that the team played, at home or away, read as
    // GetLatestMatch reads it. No match: 7.
    int GetLatestTeamMatch(int type, int team, MatchRecord& record);
    // No row: type 0 and 7.
    int GetMatchType(int match, int& type);
    int GetMatchInnings(int match, int innings, InningsRecord& record);
    // The batsman at a position and his short name.
    int GetBatsmanAt(int match, int innings, int position, int& player, QString& name);
    // Every column, with the short names of batsman, bowler and fielder above 0.
    int GetBattingLine(int match, int innings, int position, BattingLine& line);
    int GetBowlingLine(int match, int innings, int position, BowlingLine& line);
    int GetMatchReporter(int match, MatchReporter& reporter);

    // ---- Writing ----

    int InsertMatch(const MatchRecord& record);
    int InsertMatchInnings(const InningsRecord& record);
    int InsertBattingLine(const BattingLine& line);
    int InsertBowlingLine(const BowlingLine& line);
    int InsertMatchReporter(int match, const MatchReporter& reporter);
    int UpdateMatchType(int match, int type);
    int UpdateMatchBotTeam(int match, bool bot);
    // The pitch and weather of day 1.
    int UpdateMatchPitch(int match, const QString& pitch, int weather);
    // The pitch and weather of all three days.
    int UpdateMatchPitches(int match, const std::array<QString, 3>& pitches,
                           const std::array<int, 3>& weathers);
    int UpdateMatchInnings(const InningsRecord& record);
    int UpdateBattingLine(const BattingLine& line);
    int UpdateBowlingLine(const BowlingLine& line);
    int UpdateManOfTheMatch(int match, int player);
    int UpdateMatchReporter(int match, const MatchReporter& reporter);
    // The match with its reporter row, innings, bowling and batting lines. Match 0 does
    // nothing; failures are ignored and the result is 0.
    int DeleteMatch(int match);

    // ---- Saving ----

    // Makes sure both teams and the ground are stored under the record's names (a new home
    // team gets the match's ground), then stores the match: a match already stored is deleted
    // with everything that hangs on it and inserted afresh. Identifiers 0 name no team or
    // ground and store none.
    int SaveMatch(const MatchRecord& record);
    int SaveMatchInnings(const InningsRecord& record);
    // Makes sure the batsman, and the bowler and fielder above 0, are stored (a player met
    // only here gets his name and 0 elsewhere); then inserts or updates the line.
    int SaveBattingLine(const BattingLine& line);
    int SaveBowlingLine(const BowlingLine& line);
    int SaveMatchReporter(int match, const MatchReporter& reporter);
    // A match without a reporter row gets one with every rating 0.
    int SaveManOfTheMatch(int match, int player);

protected:
    // Every operation first makes sure the connection is open.
    bool ensureOpen();

private:
    // Prepares and runs an insert, update or delete with the values that bind gives it: 0, or
    // failureCode when it fails or, with requireChange, when it changes no row.
    int runWrite(const QString& sql, const std::function<void(DbStatement&)>& bind,
                 int failureCode, bool requireChange);
    // An update of LRTeam whose statement takes the values in order and the team last: team 0
    // does nothing, no changed row gives 71.
    int updateTeam(int team, const QString& sql, std::initializer_list<qint64> values);
    // The home ground of a team; false when the team has no row or no ground.
    bool teamGround(int team, int& ground);
    // The newest snapshot row of the team into data; false (data untouched) when there is none.
    bool readNewestTeamData(int team, TeamData& data);
    // The rule the three snapshot saves share. When the team's newest row has another date (or
    // there is no row), a new row: `group` writes its columns into a record whose other
    // confidences and morale are 10 and everything else 0. Otherwise `update` changes the
    // newest row, given its values and the integer form of its date.
    int saveTeamData(int team, const QDateTime& date, const std::function<void(TeamData&)>& group,
                     const std::function<int(const TeamData& newest, qint64 dateKey)>& update);

    // The columns of a match row into record (names excepted).
    static void readMatchRow(const DbStatement& row, MatchRecord& record, bool allDays);
    // The names of the match's teams and ground whose identifiers are above 0.
    void readMatchNames(MatchRecord& record);
    // Whether a query with the given integer keys finds a row.
    bool exists(const QString& sql, std::initializer_list<qint64> keys);
    // Stores a player met on a scorecard when he is not stored yet; player 0 is nobody.
    int ensurePlayer(int player, const QString& name);
    // Stores a team under its name: inserted with the ground when new, renamed otherwise.
    int saveMatchTeam(int team, const QString& name, int ground);
    int saveMatchGround(int ground, const QString& name);
    // DeleteMatch's statements; the code of the first that fails (72), else 0.
    int deleteMatchRows(int match);

    DbConnection& m_connection;
    Prompts& m_prompts;
    const Clock* m_clock;
};
