/*
 * Reads and writes the ground planner's database values through the TLRDB reference. load first
 * sets the defaults in a Values and then replaces them with the team's stored row. reloadShares
 * refreshes only the shares and confidence. save writes the members with their confidence, the
 * shares as settings, and the ground capacities as three separate steps, recording a flag and a
 * message for each. Stored shares always pass through StadiumPlan::balancedLoad before reaching
 * the caller. Confidence comes from the newest club snapshot when it holds one in 0 to 8, and
 * otherwise from the team's stored value.
 */
#include "views/ground/StadiumStore.h"

#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <algorithm>
#include <limits>

namespace {

// Match kind passed to GetLatestMatch when looking up the latest home crowd; nothing else here
// uses it.
constexpr int OneDayMatch = 3;

// The defaults take the same balancedLoad path as stored shares, so a missing team and a stored
// one hand the page shares balanced the same way.
StadiumPlan::Shares defaultShares() {
    StadiumPlan::Shares shares{};
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        shares[k] = StadiumPlan::kinds()[k].defaultShare;
    return StadiumPlan::balancedLoad(shares);
}

// Only 0 to 8 count, since ConfidenceCount is 9; the preset -1 and any larger stored value mean no
// confidence.
bool isConfidence(int value) {
    return value >= 0 && value < StadiumPlan::ConfidenceCount;
}

// Fits a 64-bit count into the int columns: -5 becomes 0 and 3,000,000,000 becomes 2,147,483,647.
int stored(qint64 value) {
    return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

std::optional<int> StadiumStore::storedConfidence(int team, int storedValue) {
    TeamData data;
    data.membersConf = -1; // stays when there is no snapshot
    m_db.GetLatestTeamData(team, data);
    // The snapshot is checked before the stored value: snapshot 7 with stored 2 gives 7, snapshot
    // -1 with stored 2 gives 2, and both out of range gives no confidence.
    if (isConfidence(data.membersConf))
        return data.membersConf;
    if (isConfidence(storedValue))
        return storedValue;
    return std::nullopt;
}

// Any result other than Ok, including no such match, gives four zeros; otherwise the record's
// fields are read in the Kind row order.
StadiumPlan::PerKind StadiumStore::latestAttendance(int team) {
    MatchRecord match;
    if (m_db.GetLatestMatch(OneDayMatch, true, match, team) != ResultCode::Ok)
        return {};
    return {match.standing, match.uncovered, match.covered, match.members};
}

bool StadiumStore::load(int team, Values& values) {
    // The defaults are set before the lookup so a team that is not stored still leaves balanced
    // shares and DefaultConfidence, while members and capacities keep the caller's values.
    values.shares = defaultShares();
    values.confidence = DefaultConfidence;
    TeamStadium stadium;
    const bool found = m_db.GetTeamStadium(team, stadium) == ResultCode::Ok;
    if (found) {
        values.members = stadium.members;
        const GroundCapacity& c = stadium.capacity;
        values.capacity = {c.standing, c.uncovered, c.covered, c.members};
        const StadiumShares& s = stadium.shares;
        values.shares = StadiumPlan::balancedLoad({s.standing, s.uncovered, s.covered, s.members});
        values.confidence = storedConfidence(team, stadium.membersConf);
    }
    // Read whether or not the team row was found.
    values.attendance = latestAttendance(team);
    return found;
}

bool StadiumStore::reloadShares(int team, Values& values) {
    TeamStadium stadium;
    // On failure the shares fall back to the defaults but the caller's confidence stays untouched.
    if (m_db.GetTeamStadium(team, stadium) != ResultCode::Ok) {
        values.shares = defaultShares();
        return false;
    }
    const StadiumShares& s = stadium.shares;
    values.shares = StadiumPlan::balancedLoad({s.standing, s.uncovered, s.covered, s.members});
    values.confidence = storedConfidence(team, stadium.membersConf);
    return true;
}

StadiumStore::SaveOutcome StadiumStore::save(int team, qint64 members,
                                             std::optional<int> confidence,
                                             const StadiumPlan::PerKind& capacity,
                                             const StadiumPlan::Shares& shares) {
    SaveOutcome outcome;
    // Each guard returns before any write, so a refused save stores nothing at all.
    if (team == 0) {
        outcome.problems << QStringLiteral("Nothing was saved: there is no team to save for.");
        return outcome;
    }
    if (members <= 0) {
        outcome.problems << QStringLiteral("Nothing was saved: the club members must be above 0.");
        return outcome;
    }
    TeamStadium current;
    if (m_db.GetTeamStadium(team, current) != ResultCode::Ok) {
        outcome.problems << QStringLiteral("Nothing was saved: the team is not stored.");
        return outcome;
    }
    // No confidence chosen keeps the stored one rather than writing a value that is none.
    const int conf = confidence ? *confidence : current.membersConf;
    outcome.membersSaved = m_db.UpdateTeamMembers(team, stored(members), conf) == ResultCode::Ok;
    // A failed member update does not stop the shares and ground steps below.
    if (!outcome.membersSaved)
        outcome.problems << QStringLiteral("The club members could not be saved.");

    SettingsStore settings(m_db.connection());
    // Keys in the Kind row order, matching the shares array index by index.
    const SettingsKeys::Key keys[StadiumPlan::KindCount] = {
        SettingsKeys::standing_perc, SettingsKeys::uncovered_perc, SettingsKeys::covered_perc,
        SettingsKeys::members_perc};
    outcome.sharesSaved = true;
    // The setInteger call stands before the &&, so every key is attempted even after a failure;
    // with the operands swapped, a first failure would skip the remaining keys.
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        outcome.sharesSaved = settings.setInteger(keys[k], shares[k]) == ResultCode::Ok &&
                              outcome.sharesSaved;
    if (!outcome.sharesSaved)
        outcome.problems << QStringLiteral("The capacity percentages could not be saved.");

    QString groundName;
    // Reaching here means members and shares were already attempted, so a team without a named
    // ground still gets a partial save reported in the outcome.
    if (current.groundId == 0 ||
        m_db.GetGroundName(current.groundId, groundName) != ResultCode::Ok) {
        outcome.problems << QStringLiteral("The ground capacities were not saved: no ground is "
                                           "stored for the team (import the ground page).");
        return outcome;
    }
    // Each capacity is clamped into the int range the same way as the members.
    const GroundCapacity ground{stored(capacity[0]), stored(capacity[1]), stored(capacity[2]),
                                stored(capacity[3])};
    outcome.groundSaved = m_db.UpdateGroundCapacity(team, ground) == ResultCode::Ok;
    if (!outcome.groundSaved)
        outcome.problems << QStringLiteral("The ground capacities could not be saved.");
    return outcome;
}
