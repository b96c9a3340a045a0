#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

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
    // Teams, club snapshots, grounds, regions, countries, pitch plans and messages. The
    // countries, regions and pitch plans that the reference seeds need are here; the other
    // operations of this area are added below.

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

protected:
    // Every operation first makes sure the connection is open.
    bool ensureOpen();

private:
    // Prepares and runs an insert, update or delete with the values that bind gives it: 0, or
    // failureCode when it fails or, with requireChange, when it changes no row.
    int runWrite(const QString& sql, const std::function<void(DbStatement&)>& bind,
                 int failureCode, bool requireChange);
    // Makes sure the selling team of a bid is stored under its name.
    int saveBiddingTeam(int team, const QString& name);

    DbConnection& m_connection;
    Prompts& m_prompts;
};
