#pragma once

#include "views/ground/StadiumPlan.h"

#include <QStringList>

#include <optional>

class TLRDB;

// What the ground planner reads from the database and writes back: the club's members, their
// confidence, the ground's capacities and the four shares, and the crowd of the latest one-day
// home match.
class StadiumStore {
public:
    // The planner's inputs that come from the database (the multiplier follows the confidence).
    struct Values {
        qint64 members = 0;
        std::optional<int> confidence = DefaultConfidence;
        StadiumPlan::PerKind capacity{};
        StadiumPlan::Shares shares{};
        StadiumPlan::PerKind attendance{};
    };
    static constexpr int DefaultConfidence = 4; // "happy"

    // Where a save ended: what was stored and, for each part that was not, why.
    struct SaveOutcome {
        bool membersSaved = false;
        bool sharesSaved = false;
        bool groundSaved = false;
        QStringList problems;
        bool anything() const { return membersSaved || sharesSaved || groundSaved; }
    };

    explicit StadiumStore(TLRDB& db) : m_db(db) {}

    // The default shares (45/40/11/4) and confidence, then the team's stored members,
    // capacities, shares and confidence; the newest club snapshot's confidence wins over the
    // stored one when it holds one. Without the team's row the members and capacities keep the
    // values given. The crowd of the latest one-day home match in every case. False when the
    // team is not stored.
    bool load(int team, Values& values);
    // The stored shares and confidence only (the defaults when the team is not stored); members
    // and capacities stay.
    bool reloadShares(int team, Values& values);
    // The newest snapshot's confidence when it holds one (0 to 8), else the stored one; none
    // when neither is a confidence.
    std::optional<int> storedConfidence(int team, int stored);

    // Stores the members and their confidence, the shares and the ground's capacities, each
    // on its own, so a team without a stored ground still keeps its members and shares. With
    // no confidence chosen the stored confidence stays. Nothing is stored for no team or with
    // no members.
    SaveOutcome save(int team, qint64 members, std::optional<int> confidence,
                     const StadiumPlan::PerKind& capacity, const StadiumPlan::Shares& shares);

    // The crowd by kind at the latest one-day home match of the team; zeros without one.
    StadiumPlan::PerKind latestAttendance(int team);

private:
    TLRDB& m_db;
};
