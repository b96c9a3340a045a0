#pragma once

#include <QString>

class DbConnection;

// The manager's own team: identity, country, region, ground with its capacities, members and
// confidences, staff counts and the leagues of the current season. Saving spreads the values
// over LRTeam, LRRegion, LRGrounds and LRSeason.
class TTeamClass {
public:
    explicit TTeamClass(DbConnection& connection) : m_connection(&connection) {}

    // Back to 0 and empty strings everywhere.
    void Clear();

    // Reads every field for the current id and season: 0, 7 when the team (or a named
    // country, region or ground) is not stored, 4 when the database cannot be opened.
    int Load(int seasonNumber);
    // Writes team, region, ground and the season's leagues: 0, 70 or 71 at the first failure.
    int Save(int seasonNumber);

    // Names, loaded on first use when empty (the region also when it reads "Unknown").
    QString CountryName();
    QString RegionName();
    QString GroundName();

    // Setters used by the pavilion import.
    void SetCountry(int id, const QString& name);
    void SetGroundName(const QString& name);
    void SetRegionName(const QString& name);

    int id = 0;
    QString name;
    QString generalManager;
    int countryId = 0;
    QString countryName;
    int regionId = 0;
    QString regionName;
    int groundId = 0;
    QString groundName;
    int members = 0;
    int membersConfidence = 0;
    int sponsorsConfidence = 0;
    int odLeagueId = 0;
    QString odLeague;
    int rv20LeagueId = 0;
    QString rv20League;
    int fcLeagueId = 0;
    QString fcLeague;
    int battingCoaches = 0;
    int bowlingCoaches = 0;
    int fieldingCoaches = 0;
    int wicketKeepingCoaches = 0;
    int fitnessCoaches = 0;
    int prOfficers = 0;
    int financialAdvisors = 0;
    int psychologists = 0;
    int standing = 0;
    int uncoveredSeats = 0;
    int coveredSeats = 0;
    int membersSeats = 0;

private:
    bool ensureOpen();
    int loadCountry();
    int loadRegion();
    int loadGround();
    int loadLeagues(int seasonNumber);
    int saveTeam();
    int saveRegion();
    int saveGround();
    int saveLeagues(int seasonNumber);

    DbConnection* m_connection; // a pointer, so that Clear can assign a fresh object
};
