/*
 * Reads and writes the team's money, advisors, members and officers through the database, keeping
 * every value in the range the page and the tables accept. Loading and saving both skip the
 * database when the team is 0. Saving returns a reason text for input it refuses and an empty
 * string when stored.
 */
#include "views/finances/FinanceStore.h"

#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "views/finances/FinancePlan.h"

#include <algorithm>
#include <limits>

namespace {

int stored(qint64 value) {
    // A qint64 beyond int's range is cut to int's nearest limit before it is passed on, so it
    // keeps its sign.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

int staff(int value) {
    // Staff counts are held to 0..10 on both load and save, so a typed 99 is stored as 10.
    return std::clamp(value, 0, FinancePlan::MaxStaff);
}

} // namespace

FinanceStore::Values FinanceStore::load(int team) {
    Values values;
    if (team == 0)
        return values;
    int money = 0, advisors = 0, members = 0, confidence = 0, officers = 0;
    m_db.GetTeamMoney(team, money, advisors);
    m_db.GetTeamMembers(team, members, confidence, officers);
    values.balance = money;
    values.advisors = staff(advisors);
    // A negative member count read from the database comes back as 0.
    values.members = std::max(0, members);
    values.officers = staff(officers);
    return values;
}

QString FinanceStore::saveMembers(int team, qint64 members, int officers) {
    if (team == 0)
        return QStringLiteral("Nothing was saved: there is no team to save for.");
    if (members <= 0)
        return QStringLiteral("Nothing was saved: the members must be above 0.");
    // Any result but ResultCode::Ok is reported as a refusal; exceptions thrown by the database
    // call are not caught here and reach the caller.
    if (m_db.UpdateTeamMembersPR(team, stored(members), staff(officers)) != ResultCode::Ok)
        return QStringLiteral("The members could not be saved: the team is not stored.");
    return {};
}

QString FinanceStore::saveFinances(int team, qint64 balance, int advisors) {
    if (team == 0)
        return QStringLiteral("Nothing was saved: there is no team to save for.");
    if (balance <= 0)
        return QStringLiteral("Nothing was saved: only a balance above 0 can be saved.");
    if (m_db.UpdateTeamMoney(team, stored(balance), staff(advisors)) != ResultCode::Ok)
        return QStringLiteral("The balance could not be saved: the team is not stored.");
    return {};
}
