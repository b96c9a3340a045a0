/*
 * Loads and saves a team, with its country, region, ground and the leagues of a season, through a
 * shared DbConnection. Load reads the LRTeam row, then country, region, ground and leagues,
 * stopping at the first step that does not return Ok. Save writes team, region, ground and leagues
 * in the same chained way, and the country table is not written. Each save step checks whether its
 * row exists, then inserts or updates it. An id of 0 means "not set" and gives the name "Unknown"
 * without a query. The name getters query again only while a name is still unloaded.
 */
#include "model/TTeamClass.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

namespace {
// Shared name for every zero id; RegionName also treats this value as not yet loaded.
const QString Unknown = QStringLiteral("Unknown");

// Runs an insert; a failure gives 70.
int runInsert(DbStatement& insert) {
    // Only DbError is turned into a result code; any other exception still reaches the caller.
    try {
        insert.execute();
        return ResultCode::Ok;
    } catch (const DbError&) {
        return ResultCode::InsertFailed;
    }
}

// Runs an update; a failure or no changed row gives 71.
int runUpdate(DbStatement& update) {
    try {
        // execute returns the changed row count. An update whose Where matches no row gives 71
        // even though no error was thrown.
        return update.execute() > 0 ? ResultCode::Ok : ResultCode::UpdateFailed;
    } catch (const DbError&) {
        return ResultCode::UpdateFailed;
    }
}

// True when the query gives at least one row. Errors here are not caught, so a DbError from the
// existence check escapes Save.
bool exists(DbConnection& connection, const QString& sql, qint64 key) {
    DbStatement query(connection, sql);
    query.bind(1, key);
    return query.step();
}
} // namespace

void TTeamClass::Clear() {
    *this = TTeamClass(*m_connection);
}

bool TTeamClass::ensureOpen() {
    // open is tried only when the connection is not already open.
    return m_connection->isOpen() || m_connection->open();
}

int TTeamClass::Load(int seasonNumber) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement team(*m_connection, QStringLiteral("Select * from LRTeam Where TM_ID = ?"));
    team.bind(1, id);
    // Without a team row the fields keep their previous values and nothing else is loaded.
    if (!team.step())
        return ResultCode::NoRow;
    name = team.text(QStringLiteral("TM_Name"));
    generalManager = team.text(QStringLiteral("TM_GeneralManager"));
    countryId = int(team.integer(QStringLiteral("TM_CountryID")));
    regionId = int(team.integer(QStringLiteral("TM_RegionID")));
    groundId = int(team.integer(QStringLiteral("TM_GroundID")));
    members = int(team.integer(QStringLiteral("TM_Members")));
    membersConfidence = int(team.integer(QStringLiteral("TM_MembersConf")));
    sponsorsConfidence = int(team.integer(QStringLiteral("TM_SponsersConf")));
    battingCoaches = int(team.integer(QStringLiteral("TM_Staff_Bat")));
    bowlingCoaches = int(team.integer(QStringLiteral("TM_Staff_Bowl")));
    fieldingCoaches = int(team.integer(QStringLiteral("TM_Staff_Field")));
    wicketKeepingCoaches = int(team.integer(QStringLiteral("TM_Staff_WK")));
    fitnessCoaches = int(team.integer(QStringLiteral("TM_Staff_Fitness")));
    prOfficers = int(team.integer(QStringLiteral("TM_Staff_PR")));
    financialAdvisors = int(team.integer(QStringLiteral("TM_Staff_FA")));
    psychologists = int(team.integer(QStringLiteral("TM_Staff_Phychs")));

    // A failing step skips the rest. For example, a country id with no LRCountry row returns
    // NoRow, and region, ground and leagues are left as they were.
    int rc = loadCountry();
    if (rc == ResultCode::Ok)
        rc = loadRegion();
    if (rc == ResultCode::Ok)
        rc = loadGround();
    if (rc == ResultCode::Ok)
        rc = loadLeagues(seasonNumber);
    return rc;
}

int TTeamClass::loadCountry() {
    if (countryId == 0) {
        countryName = Unknown;
        return ResultCode::Ok;
    }
    DbStatement query(*m_connection, QStringLiteral("Select CTY_Name from LRCountry Where CTY_ID = ?"));
    query.bind(1, countryId);
    if (!query.step())
        return ResultCode::NoRow;
    countryName = query.text(0);
    return ResultCode::Ok;
}

int TTeamClass::loadRegion() {
    if (regionId == 0) {
        regionName = Unknown;
        return ResultCode::Ok;
    }
    DbStatement query(*m_connection, QStringLiteral("Select RGN_Name from LRRegion Where RGN_ID = ?"));
    query.bind(1, regionId);
    // Unlike country and ground, a missing region row resets the name to Unknown. RegionName then
    // treats that as unloaded and queries again on each call.
    if (!query.step()) {
        regionName = Unknown;
        return ResultCode::NoRow;
    }
    regionName = query.text(0);
    return ResultCode::Ok;
}

int TTeamClass::loadGround() {
    if (groundId == 0) {
        groundName = Unknown;
        return ResultCode::Ok;
    }
    DbStatement query(*m_connection, QStringLiteral("Select * from LRGrounds Where GD_ID = ?"));
    query.bind(1, groundId);
    if (!query.step())
        return ResultCode::NoRow;
    groundName = query.text(QStringLiteral("GD_Name"));
    standing = int(query.integer(QStringLiteral("GD_Stand")));
    uncoveredSeats = int(query.integer(QStringLiteral("GD_Uncovered")));
    coveredSeats = int(query.integer(QStringLiteral("GD_Covered")));
    membersSeats = int(query.integer(QStringLiteral("GD_Members")));
    return ResultCode::Ok;
}

int TTeamClass::loadLeagues(int seasonNumber) {
    // These checks use the ids held before the load. A season row, when found, overwrites ids and
    // names alike; a missing season row still returns Ok.
    if (odLeagueId == 0)
        odLeague = Unknown;
    if (rv20LeagueId == 0)
        rv20League = Unknown;
    if (fcLeagueId == 0)
        fcLeague = Unknown;
    DbStatement query(*m_connection, QStringLiteral("Select * from LRSeason Where SN_Number = ?"));
    query.bind(1, seasonNumber);
    if (query.step()) {
        odLeagueId = int(query.integer(QStringLiteral("SN_ODLeagueID")));
        odLeague = query.text(QStringLiteral("SN_ODLeague"));
        rv20LeagueId = int(query.integer(QStringLiteral("SN_RV20ID")));
        rv20League = query.text(QStringLiteral("SN_RV20"));
        fcLeagueId = int(query.integer(QStringLiteral("SN_FCID")));
        fcLeague = query.text(QStringLiteral("SN_FC"));
    }
    return ResultCode::Ok;
}

QString TTeamClass::CountryName() {
    // The result of loadCountry is ignored. After NoRow the name stays empty, so the next call
    // queries again.
    if (countryName.isEmpty() && ensureOpen())
        loadCountry();
    return countryName;
}

QString TTeamClass::RegionName() {
    // With regionId 0 this only sets Unknown again; with a nonzero id it retries a failed lookup.
    if ((regionName.isEmpty() || regionName == Unknown) && ensureOpen())
        loadRegion();
    return regionName;
}

QString TTeamClass::GroundName() {
    if (groundName.isEmpty() && ensureOpen())
        loadGround();
    return groundName;
}

void TTeamClass::SetCountry(int newId, const QString& newName) {
    // An empty name sets the id to 0 but leaves the name empty, not Unknown. CountryName then
    // calls loadCountry, which fills in Unknown for id 0.
    countryId = newName.isEmpty() ? 0 : newId;
    countryName = newName;
}

void TTeamClass::SetGroundName(const QString& newName) {
    // A non-empty name keeps the current groundId; only an empty name clears it.
    if (newName.isEmpty()) {
        groundId = 0;
        groundName = Unknown;
    } else {
        groundName = newName;
    }
}

void TTeamClass::SetRegionName(const QString& newName) {
    if (newName.isEmpty()) {
        regionId = 0;
        regionName = Unknown;
    } else {
        regionName = newName;
    }
}

int TTeamClass::Save(int seasonNumber) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // The team row is written first, so region, ground and leagues are saved only after the team
    // row is stored.
    int rc = saveTeam();
    if (rc == ResultCode::Ok)
        rc = saveRegion();
    if (rc == ResultCode::Ok)
        rc = saveGround();
    if (rc == ResultCode::Ok)
        rc = saveLeagues(seasonNumber);
    return rc;
}

int TTeamClass::saveTeam() {
    // A new team gets all its columns. An existing team gets only name, manager and the three ids.
    if (!exists(*m_connection, QStringLiteral("Select 1 From LRTeam Where TM_ID = ?"), id)) {
        DbStatement insert(*m_connection, QStringLiteral(
            "insert into LRTeam(TM_ID,TM_Name,TM_GeneralManager,TM_CountryID,TM_RegionID,"
            "TM_GroundID,TM_Members,TM_MembersConf,TM_SponsersConf,TM_Staff_Bat,TM_Staff_Bowl,"
            "TM_Staff_Field,TM_Staff_WK,TM_Staff_Fitness,TM_Staff_PR,TM_Staff_FA,TM_Staff_Phychs) "
            "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        insert.bind(1, id).bind(2, name).bind(3, generalManager).bind(4, countryId);
        insert.bind(5, regionId).bind(6, groundId).bind(7, members).bind(8, membersConfidence);
        insert.bind(9, sponsorsConfidence).bind(10, battingCoaches).bind(11, bowlingCoaches);
        insert.bind(12, fieldingCoaches).bind(13, wicketKeepingCoaches).bind(14, fitnessCoaches);
        insert.bind(15, prOfficers).bind(16, financialAdvisors).bind(17, psychologists);
        return runInsert(insert);
    }
    // Members, confidences and staff are kept up to date by the club imports, not here.
    DbStatement update(*m_connection, QStringLiteral(
        "UPDATE LRTeam Set TM_Name = ?, TM_GeneralManager = ?, TM_CountryID = ?, "
        "TM_RegionID = ?, TM_GroundID = ? Where TM_ID = ?"));
    update.bind(1, name).bind(2, generalManager).bind(3, countryId).bind(4, regionId);
    update.bind(5, groundId).bind(6, id);
    return runUpdate(update);
}

int TTeamClass::saveRegion() {
    // Nothing is written for a zero region, and Save goes on to the ground.
    if (regionId == 0) {
        regionName = Unknown;
        return ResultCode::Ok;
    }
    if (!exists(*m_connection, QStringLiteral("Select 1 from LRRegion Where RGN_ID = ?"), regionId)) {
        DbStatement insert(*m_connection, QStringLiteral(
            "insert into LRRegion (RGN_ID, RGN_Name, RGN_CountryID) values(?, ?, ?)"));
        // The region row records this team's countryId as its country.
        insert.bind(1, regionId).bind(2, regionName).bind(3, countryId);
        return runInsert(insert);
    }
    DbStatement update(*m_connection, QStringLiteral(
        "update LRRegion Set RGN_Name = ?, RGN_CountryID = ? Where RGN_ID = ?"));
    update.bind(1, regionName).bind(2, countryId).bind(3, regionId);
    return runUpdate(update);
}

int TTeamClass::saveGround() {
    if (groundId == 0) {
        groundName = Unknown;
        return ResultCode::Ok;
    }
    if (!exists(*m_connection, QStringLiteral("Select 1 from LRGrounds Where GD_ID = ?"), groundId)) {
        DbStatement insert(*m_connection, QStringLiteral(
            "insert into LRGrounds(GD_ID,GD_Name,GD_Stand,GD_Uncovered,GD_Covered,GD_Members) "
            "values(?,?,?,?,?,?)"));
        insert.bind(1, groundId).bind(2, groundName).bind(3, standing).bind(4, uncoveredSeats);
        insert.bind(5, coveredSeats).bind(6, membersSeats);
        return runInsert(insert);
    }
    DbStatement update(*m_connection, QStringLiteral(
        "update LRGrounds Set GD_Name = ?, GD_Stand = ?, GD_UnCovered = ?, GD_Covered = ?, "
        "GD_Members = ? Where GD_ID = ?"));
    update.bind(1, groundName).bind(2, standing).bind(3, uncoveredSeats).bind(4, coveredSeats);
    update.bind(5, membersSeats).bind(6, groundId);
    return runUpdate(update);
}

int TTeamClass::saveLeagues(int seasonNumber) {
    // The whole season row is skipped when the one-day league id is 0, even if the other league
    // ids are set.
    if (odLeagueId == 0) {
        odLeague = Unknown;
        return ResultCode::Ok;
    }
    if (!exists(*m_connection, QStringLiteral("Select 1 from LRSeason Where SN_Number = ?"),
                seasonNumber)) {
        DbStatement insert(*m_connection, QStringLiteral(
            "insert into LRSeason(SN_Number,SN_ODLeague,SN_ODLeagueID,SN_RV20,SN_RV20ID,SN_FC,"
            "SN_FCID) values(?,?,?,?,?,?,?)"));
        insert.bind(1, seasonNumber).bind(2, odLeague).bind(3, odLeagueId).bind(4, rv20League);
        insert.bind(5, rv20LeagueId).bind(6, fcLeague).bind(7, fcLeagueId);
        return runInsert(insert);
    }
    DbStatement update(*m_connection, QStringLiteral(
        "update LRSeason Set SN_ODLeague = ?, SN_ODLeagueID = ?, SN_RV20ID = ?, SN_RV20 = ?, "
        "SN_FCID = ?, SN_FC = ? Where SN_Number = ?"));
    // The binds follow the Set list, which orders the RV20 id before its name, unlike the insert.
    update.bind(1, odLeague).bind(2, odLeagueId).bind(3, rv20LeagueId).bind(4, rv20League);
    update.bind(5, fcLeagueId).bind(6, fcLeague).bind(7, seasonNumber);
    return runUpdate(update);
}
