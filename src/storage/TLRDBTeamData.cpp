// TLRDB: club snapshots (LRTeamData), one row per team and date.
#include "storage/TLRDB.h"

#include "core/Clock.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

#include <vector>

namespace {

// A morale or confidence of 10 on a page means the page did not say: the stored value stays.
constexpr int Keep = 10;

// Returns the stored value only when the page value equals Keep: keptOr(10, 7) gives 7, keptOr(4,
// 7) gives 4. A real 10 therefore can never replace a stored value through this helper.
int keptOr(int value, int stored) {
    return value == Keep ? stored : value;
}

// Binds the values to the parameters 1, 2, ... in order.
std::function<void(DbStatement&)> bindInOrder(std::vector<qint64> values) {
    // The vector is moved into the lambda, so the binder stays valid after the caller's list is
    // gone. Element i goes to parameter i + 1, each as qint64: {5, 9} binds 1 to 5 and 2 to 9.
    return [values = std::move(values)](DbStatement& s) {
        for (std::size_t i = 0; i < values.size(); ++i)
            s.bind(int(i) + 1, values[i]);
    };
}

} // namespace

// With the dates in descending order, the first step gives the newest row by TD_Date1. When the
// team has no row it returns false and leaves data untouched. It does not open the connection;
// every caller checks ensureOpen first.
bool TLRDB::readNewestTeamData(int team, TeamData& data) {
    DbStatement query(m_connection, QStringLiteral("Select * from LRTeamData Where TD_TeamID = ? "
                                                   "Order by TD_Date1 Desc"));
    query.bind(1, team);
    if (!query.step())
        return false;
    const auto value = [&](const char* column) { return int(query.integer(QLatin1String(column))); };
    data.team = value("TD_TeamID");
    data.fitness = value("TD_Fitness");
    data.morale = value("TD_Morale");
    data.yaCond = value("TD_YACond");
    data.sponsorsConf = value("TD_SponsersConf");
    data.membersConf = value("TD_MembersConf");
    data.its = value("TD_ITS");
    data.yaInvest = value("TD_YAInvest");
    data.clubMembers = value("TD_ClubMembers");
    data.nationalRank = value("TD_NationalRank");
    data.globalRank = value("TD_GlobalRank");
    data.odPos = value("TD_ODPos");
    data.fcPos = value("TD_FCPos");
    data.ttPos = value("TD_TTPos");
    // The date comes from the seconds column TD_Date1, the same key the save paths compare and
    // filter on; TD_Date is display text and is not read back.
    data.date = DatePair::fromSeconds(query.integer(QStringLiteral("TD_Date1")));
    return true;
}

// When the team has no row, only fitness and date are reset and the other fields keep what the
// caller passed in. The code returned is that of GetBestRanks, so a missing snapshot row is not
// reported as an error.
int TLRDB::GetLatestTeamData(int team, TeamData& data) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    if (!readNewestTeamData(team, data)) {
        data.fitness = 0;
        data.date = m_clock->now();
    }
    return GetBestRanks(team, data.best);
}

// best is reset before the open check, so a CannotOpen result still leaves defaults. Rows are read
// oldest first, so newestNational and newestGlobal end up holding the last positive rank seen.
int TLRDB::GetBestRanks(int team, BestRanks& best) {
    best = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRTeamData Where TD_TeamID = ? "
                                                   "Order by TD_Date1 Asc"));
    query.bind(1, team);
    while (query.step()) {
        const int national = int(query.integer(QStringLiteral("TD_NationalRank")));
        const int global = int(query.integer(QStringLiteral("TD_GlobalRank")));
        // A rank of 0 or below counts as no rank and never replaces a newest or best value.
        if (national > 0)
            best.newestNational = national;
        if (global > 0)
            best.newestGlobal = global;
        // Strictly lower: a rank held again later keeps the date it was first reached.
        if (national > 0 && national < best.national) {
            best.national = national;
            best.nationalDate = DatePair::fromSeconds(query.integer(QStringLiteral("TD_Date1")));
        }
        if (global > 0 && global < best.global) {
            best.global = global;
            best.globalDate = DatePair::fromSeconds(query.integer(QStringLiteral("TD_Date1")));
        }
    }
    return ResultCode::Ok;
}

// Parameters 1 to 14 follow the column list through bindInOrder. Parameter 15 is the display text
// for TD_Date and 16 is the seconds value for TD_Date1, which every lookup and update in this file
// matches on.
int TLRDB::InsertTeamData(const TeamData& d) {
    return runWrite(
        QStringLiteral("insert into LRTeamData(TD_TeamID,TD_Fitness,TD_Morale,TD_YACond,"
                       "TD_SponsersConf,TD_MembersConf,TD_ITS,TD_YAInvest,TD_ClubMembers,"
                       "TD_NationalRank,TD_GlobalRank,TD_ODPos,TD_FCPos,TD_TTPos,TD_Date,TD_Date1) "
                       "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            // bindInOrder builds the binder and calls it on s at once.
            bindInOrder({d.team, d.fitness, d.morale, d.yaCond, d.sponsorsConf, d.membersConf,
                         d.its, d.yaInvest, d.clubMembers, d.nationalRank, d.globalRank, d.odPos,
                         d.fcPos, d.ttPos})(s);
            s.bind(15, DatePair::displayText(d.date)).bind(16, DatePair::toSeconds(d.date));
        },
        ResultCode::InsertFailed, false);
}

// The newest row is the only one compared: a page older than it adds a row of its own, even
// when a row of that date exists further back. A team without any row always gets a new row;
// comparing with "now" there could send the first snapshot to an update of nothing.
int TLRDB::saveTeamData(int team, const QDateTime& date,
                        const std::function<void(TeamData&)>& group,
                        const std::function<int(const TeamData&, qint64)>& update) {
    // Team 0 is skipped, and the call returns Ok without writing.
    if (team == 0)
        return ResultCode::Ok;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    TeamData newest;
    // Dates are compared as whole seconds, so two page times in the same second count as the same
    // snapshot.
    const qint64 dateKey = DatePair::toSeconds(date);
    if (readNewestTeamData(team, newest) && DatePair::toSeconds(newest.date) == dateKey)
        return update(newest, dateKey);
    TeamData row;
    row.team = team;
    // These four start at Keep, so on a new row a group that does not report them stores 10. For
    // example, a row first created by SaveTeamRanks has morale 10.
    row.morale = row.yaCond = row.sponsorsConf = row.membersConf = Keep;
    row.date = date;
    group(row);
    return InsertTeamData(row);
}

// On insert, morale is stored as given even when it is 10. On update, a morale of 10 keeps the
// stored value: with a newest morale of 6 and a page morale of 10, the row gets the new fitness
// and a morale of 6.
int TLRDB::SaveTeamFitnessMorale(int team, int fitness, const QDateTime& date, int morale) {
    return saveTeamData(
        team, date,
        [&](TeamData& row) {
            row.fitness = fitness;
            row.morale = morale;
        },
        [&](const TeamData& newest, qint64 dateKey) {
            // The WHERE clause matches every row of this team with that exact seconds value, not
            // only the one read as newest.
            return runWrite(QStringLiteral("Update LRTeamData Set TD_Fitness = ?, TD_Morale = ? "
                                           "Where TD_Date1 = ? And TD_TeamID = ?"),
                            bindInOrder({fitness, keptOr(morale, newest.morale), dateKey, team}),
                            ResultCode::UpdateFailed, true);
        });
}

// The update overwrites all five positions as given; the newest row is not consulted.
int TLRDB::SaveTeamRanks(int team, const QDateTime& date, int nationalRank, int globalRank,
                         int odPos, int fcPos, int ttPos) {
    return saveTeamData(
        team, date,
        [&](TeamData& row) {
            row.nationalRank = nationalRank;
            row.globalRank = globalRank;
            row.odPos = odPos;
            row.fcPos = fcPos;
            row.ttPos = ttPos;
        },
        [&](const TeamData&, qint64 dateKey) {
            return runWrite(
                QStringLiteral("Update LRTeamData Set TD_NationalRank = ?, TD_GlobalRank = ?, "
                               "TD_ODPos = ?, TD_FCPos = ?, TD_TTPos = ? "
                               "Where TD_Date1 = ? And TD_TeamID = ?"),
                bindInOrder({nationalRank, globalRank, odPos, fcPos, ttPos, dateKey, team}),
                ResultCode::UpdateFailed, true);
        });
}

// Only sponsorsConf and membersConf fall back to the stored value when they equal Keep. yaCond,
// its, yaInvest and clubMembers are written exactly as passed.
int TLRDB::SaveTeamClubInfo(int team, const QDateTime& date, int yaCond, int sponsorsConf,
                            int membersConf, int its, int yaInvest, int clubMembers) {
    return saveTeamData(
        team, date,
        [&](TeamData& row) {
            row.yaCond = yaCond;
            row.sponsorsConf = sponsorsConf;
            row.membersConf = membersConf;
            row.its = its;
            row.yaInvest = yaInvest;
            row.clubMembers = clubMembers;
        },
        [&](const TeamData& newest, qint64 dateKey) {
            return runWrite(
                QStringLiteral("Update LRTeamData Set TD_YACond = ?, TD_SponsersConf = ?, "
                               "TD_MembersConf = ?, TD_ITS = ?, TD_YAInvest = ?, "
                               "TD_ClubMembers = ? Where TD_Date1 = ? And TD_TeamID = ?"),
                bindInOrder({yaCond, keptOr(sponsorsConf, newest.sponsorsConf),
                             keptOr(membersConf, newest.membersConf), its, yaInvest, clubMembers,
                             dateKey, team}),
                ResultCode::UpdateFailed, true);
        });
}
