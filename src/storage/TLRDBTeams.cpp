// TLRDB: teams, their grounds and the messages of the maker's message service.
#include "storage/TLRDB.h"

#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

#include <utility>

// ---- Teams ----

int TLRDB::GetTeamName(int team, QString& name) {
    // The placeholder is set before the open check, so both CannotOpen and NoRow leave the name as
    // "Unknown".
    name = QStringLiteral("Unknown");
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRTeam Where TM_ID = ?"));
    query.bind(1, team);
    if (!query.step())
        return ResultCode::NoRow;
    name = query.text(QStringLiteral("TM_Name"));
    return ResultCode::Ok;
}

int TLRDB::GetTeamMembers(int team, int& members, int& membersConf, int& prOfficers) {
    // All outputs are zeroed first, so every failure result comes with zeros.
    members = membersConf = prOfficers = 0;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRTeam Where TM_ID = ?"));
    query.bind(1, team);
    if (!query.step())
        return ResultCode::NoRow;
    members = int(query.integer(QStringLiteral("TM_Members")));
    membersConf = int(query.integer(QStringLiteral("TM_MembersConf")));
    prOfficers = int(query.integer(QStringLiteral("TM_Staff_PR")));
    return ResultCode::Ok;
}

int TLRDB::GetTeamMoney(int team, int& money, int& financialAdvisors) {
    // As in GetTeamMembers, failures leave both outputs at zero.
    money = financialAdvisors = 0;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRTeam Where TM_ID = ?"));
    query.bind(1, team);
    if (!query.step())
        return ResultCode::NoRow;
    money = int(query.integer(QStringLiteral("TM_Money")));
    financialAdvisors = int(query.integer(QStringLiteral("TM_Staff_FA")));
    return ResultCode::Ok;
}

// Each DbStatement lives in its own block, so the team query is finished before the ground query
// is prepared. Unlike the other getters, stadium is not cleared before the early returns, so
// CannotOpen or NoRow leave the caller's values in place.
int TLRDB::GetTeamStadium(int team, TeamStadium& stadium) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        DbStatement query(m_connection, QStringLiteral("Select * from LRTeam Where TM_ID = ?"));
        query.bind(1, team);
        if (!query.step())
            return ResultCode::NoRow;
        stadium.members = int(query.integer(QStringLiteral("TM_Members")));
        stadium.membersConf = int(query.integer(QStringLiteral("TM_MembersConf")));
        stadium.groundId = int(query.integer(QStringLiteral("TM_GroundID")));
    }
    // Capacity is cleared after the team read, so a ground id with no LRGrounds row gives zero
    // capacities and still returns Ok.
    stadium.capacity = {};
    {
        DbStatement query(m_connection, QStringLiteral("Select * from LRGrounds Where GD_ID = ?"));
        query.bind(1, stadium.groundId);
        if (query.step()) {
            stadium.capacity.standing = int(query.integer(QStringLiteral("GD_Stand")));
            stadium.capacity.uncovered = int(query.integer(QStringLiteral("GD_Uncovered")));
            stadium.capacity.covered = int(query.integer(QStringLiteral("GD_Covered")));
            stadium.capacity.members = int(query.integer(QStringLiteral("GD_Members")));
        }
    }
    // The shares come from the settings store on the same connection, not from the team row, so
    // every team reads the same four percentages.
    SettingsStore settings(m_connection);
    const auto share = [&settings](SettingsKeys::Key key) {
        return settings.integer(key);
    };
    stadium.shares.standing = share(SettingsKeys::standing_perc);
    stadium.shares.uncovered = share(SettingsKeys::uncovered_perc);
    stadium.shares.covered = share(SettingsKeys::covered_perc);
    stadium.shares.members = share(SettingsKeys::members_perc);
    return ResultCode::Ok;
}

int TLRDB::InsertTeam(const TeamRecord& t) {
    return runWrite(
        QStringLiteral("insert into LRTeam(TM_ID,TM_Name,TM_GeneralManager,TM_CountryID,"
                       "TM_RegionID,TM_GroundID,TM_Money,TM_Members,TM_MembersConf,"
                       "TM_SponsersConf,TM_Staff_Bat,TM_Staff_Bowl,TM_Staff_Field,TM_Staff_WK,"
                       "TM_Staff_Fitness,TM_Staff_PR,TM_Staff_Phychs,TM_Staff_FA) "
                       "values(?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, t.id).bind(2, t.name).bind(3, t.generalManager).bind(4, t.countryId);
            s.bind(5, t.regionId).bind(6, t.groundId).bind(7, t.members).bind(8, t.membersConf);
            s.bind(9, t.sponsorsConf).bind(10, t.staffBat).bind(11, t.staffBowl);
            s.bind(12, t.staffField).bind(13, t.staffWK).bind(14, t.staffFitness);
            s.bind(15, t.staffPR).bind(16, t.staffPsychs).bind(17, t.staffFA);
        },
        ResultCode::InsertFailed, false);
}

// Binds values to parameters 1..n in order and the team to n + 1. The SQL must therefore end in
// "Where TM_ID = ?" and hold exactly n + 1 placeholders. For example, {members, membersConf} fills
// 1 and 2, and the team fills 3.
int TLRDB::updateTeam(int team, const QString& sql, std::initializer_list<qint64> values) {
    if (team == 0)
        return ResultCode::Ok;
    return runWrite(
        sql,
        [&](DbStatement& s) {
            int index = 1;
            for (const qint64 value : values)
                s.bind(index++, value);
            // After the loop, index is one past the last value, which is the TM_ID placeholder.
            s.bind(index, team);
        },
        ResultCode::UpdateFailed, true);
}

// The name is a QString, so this method binds directly instead of using updateTeam, whose values
// are qint64 only.
int TLRDB::UpdateTeamName(int team, const QString& name) {
    if (team == 0)
        return ResultCode::Ok;
    return runWrite(QStringLiteral("Update LRTeam Set TM_Name = ? Where TM_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, name).bind(2, team); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateTeamMembers(int team, int members, int membersConf) {
    return updateTeam(
        team, QStringLiteral("Update LRTeam Set TM_Members = ?, TM_MembersConf = ? Where TM_ID = ?"),
        {members, membersConf});
}

int TLRDB::UpdateTeamMembersPR(int team, int members, int prOfficers) {
    return updateTeam(
        team, QStringLiteral("Update LRTeam Set TM_Members = ?, TM_Staff_PR = ? Where TM_ID = ?"),
        {members, prOfficers});
}

int TLRDB::UpdateTeamMembersStaff(int team, int members, int prOfficers, int financialAdvisors) {
    return updateTeam(team,
                      QStringLiteral("Update LRTeam Set TM_Members = ?, TM_Staff_PR = ?, "
                                     "TM_Staff_FA = ? Where TM_ID = ?"),
                      {members, prOfficers, financialAdvisors});
}

int TLRDB::UpdateTeamPsychs(int team, int psychologists) {
    return updateTeam(team, QStringLiteral("Update LRTeam Set TM_Staff_Phychs = ? Where TM_ID = ?"),
                      {psychologists});
}

int TLRDB::UpdateTeamMoney(int team, int money, int financialAdvisors) {
    return updateTeam(
        team, QStringLiteral("Update LRTeam Set TM_Money = ?, TM_Staff_FA = ? WHERE TM_ID = ?"),
        {money, financialAdvisors});
}

int TLRDB::UpdateTeamStaff(int team, const TeamCoaches& c) {
    return updateTeam(team,
                      QStringLiteral("Update LRTeam Set TM_Staff_Bat = ?, TM_Staff_Bowl = ?, "
                                     "TM_Staff_Field = ?, TM_Staff_WK = ?, TM_Staff_Fitness = ? "
                                     "Where TM_ID = ?"),
                      {c.batting, c.bowling, c.fielding, c.wicketKeeping, c.fitness});
}

// Does not open the connection; callers run ensureOpen first. It returns false both when the team
// has no row and when its TM_GroundID is 0.
bool TLRDB::teamGround(int team, int& ground) {
    ground = 0;
    DbStatement query(m_connection, QStringLiteral("Select TM_GroundID From LRTEAM Where TM_ID = ?"));
    query.bind(1, team);
    if (query.step())
        ground = int(query.integer(QStringLiteral("TM_GroundID")));
    return ground != 0;
}

// The ground is found through the team. A team without a ground returns Ok and writes nothing.
int TLRDB::UpdateGroundCapacity(int team, const GroundCapacity& capacity) {
    if (team == 0)
        return ResultCode::Ok;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    int ground = 0;
    if (!teamGround(team, ground))
        return ResultCode::Ok;
    return runWrite(QStringLiteral("Update LRGrounds Set GD_Stand = ?, GD_Uncovered = ?, "
                                   "GD_Covered = ?, GD_Members = ? Where GD_ID = ?"),
                    [&](DbStatement& s) {
                        s.bind(1, capacity.standing).bind(2, capacity.uncovered);
                        s.bind(3, capacity.covered).bind(4, capacity.members).bind(5, ground);
                    },
                    ResultCode::UpdateFailed, true);
}

// The writes run in order: capacity, members, then each share. Each step runs only while every
// earlier one returned Ok, so the first failing code is returned and nothing after it is written.
int TLRDB::SaveStadium(int team, const GroundCapacity& capacity, int members, int membersConf,
                       const StadiumShares& shares) {
    if (team == 0)
        return ResultCode::Ok;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    int ground = 0;
    // Without a ground there is nothing the planner's values belong to: not even the shares
    // are kept.
    if (!teamGround(team, ground))
        return ResultCode::Ok;
    // UpdateGroundCapacity looks the ground up again itself; ground here only gates the whole
    // save.
    int rc = UpdateGroundCapacity(team, capacity);
    if (rc == ResultCode::Ok)
        rc = UpdateTeamMembers(team, members, membersConf);
    SettingsStore settings(m_connection);
    const std::pair<SettingsKeys::Key, int> values[] = {
        {SettingsKeys::standing_perc, shares.standing},
        {SettingsKeys::uncovered_perc, shares.uncovered},
        {SettingsKeys::covered_perc, shares.covered},
        {SettingsKeys::members_perc, shares.members}};
    // For example, if covered_perc fails to save, members_perc is not written and that failure
    // code is returned.
    for (const auto& [key, value] : values) {
        if (rc == ResultCode::Ok)
            rc = settings.setInteger(key, value);
    }
    return rc;
}

// ---- Grounds ----

int TLRDB::GetGroundName(int ground, QString& name) {
    // Same pattern as GetTeamName: "Unknown" on CannotOpen or NoRow.
    name = QStringLiteral("Unknown");
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRGrounds Where GD_ID = ?"));
    query.bind(1, ground);
    if (!query.step())
        return ResultCode::NoRow;
    name = query.text(QStringLiteral("GD_Name"));
    return ResultCode::Ok;
}

// The ground id is supplied by the caller and is not generated here.
int TLRDB::InsertGround(int ground, const QString& name, const GroundCapacity& capacity) {
    return runWrite(QStringLiteral("insert into LRGrounds(GD_ID,GD_Name,GD_Stand,GD_Uncovered,"
                                   "GD_Covered,GD_Members) values(?,?,?,?,?,?)"),
                    [&](DbStatement& s) {
                        s.bind(1, ground).bind(2, name).bind(3, capacity.standing);
                        s.bind(4, capacity.uncovered).bind(5, capacity.covered);
                        s.bind(6, capacity.members);
                    },
                    ResultCode::InsertFailed, false);
}

int TLRDB::UpdateGroundName(int ground, const QString& name) {
    // Unlike the team updates, there is no guard for id 0, so ground 0 reaches the statement.
    return runWrite(QStringLiteral("Update LRGrounds Set GD_Name = ? Where GD_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, name).bind(2, ground); },
                    ResultCode::UpdateFailed, true);
}

// ---- Messages ----

int TLRDB::CountMessages(int& count) {
    count = 0;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // An aggregate without GROUP BY yields one row, so an empty table gives a count of 0 with Ok.
    DbStatement query(m_connection, QStringLiteral("Select Count(Distinct MSG_ID) as "
                                                   "num_messages from LRMessages"));
    if (query.step())
        count = int(query.integer(QStringLiteral("num_messages")));
    return ResultCode::Ok;
}

// The message is reset first. On an empty table the result is Ok with the default message, so
// callers tell "none" apart by its empty fields, not by the code. Otherwise the row with the
// lowest MSG_ID is returned.
int TLRDB::GetFirstMessage(ServiceMessage& message) {
    message = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRMessages Order by MSG_ID"));
    if (!query.step())
        return ResultCode::Ok;
    message.id = query.text(QStringLiteral("MSG_ID"));
    message.header = query.text(QStringLiteral("MSG_HDR"));
    message.description = query.text(QStringLiteral("MSG_DESC"));
    message.type = int(query.integer(QStringLiteral("MSG_Type")));
    return ResultCode::Ok;
}

int TLRDB::DeleteMessage(const QString& id) {
    // The id "0" is treated as no message: the call returns Ok without a delete.
    if (id == QLatin1String("0"))
        return ResultCode::Ok;
    // The identifier is compared with MSG_ID's integer affinity, so "12" finds the row 12.
    return runWrite(QStringLiteral("Delete From LRMessages Where MSG_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, id); }, ResultCode::DeleteFailed, false);
}
