/*
 * Plans a ground's four kinds of places. kinds gives each kind's per-place figures, and balance
 * keeps the four shares of the target adding up to 100 as one is edited. calculate turns members,
 * a multiplier item, shares, capacities and attendances into the places to build or remove, their
 * revenue, maintenance and construction cost, and an eight-slice pie of used and free places. The
 * functions keep no state; Slices runs in the same kind order as kinds.
 */
#include "views/ground/StadiumPlan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int MaxShare = 100;

constexpr int colourStandingUsed = 32768;     // green
constexpr int colourStandingFree = 255;       // red
constexpr int colourUncoveredUsed = 65535;    // yellow
constexpr int colourUncoveredFree = 16711680; // blue
constexpr int colourCoveredUsed = 16777215;   // white
constexpr int colourCoveredFree = 8421504;    // grey
constexpr int colourMembersUsed = 16711935;   // fuchsia
constexpr int colourMembersFree = 32896;      // olive

// Pie captions and colours for one kind: the used slice, then the free one.
struct SliceInfo {
    const char* used;
    int usedColour;
    const char* free;
    int freeColour;
};
constexpr SliceInfo Slices[StadiumPlan::KindCount] = {
    {"OD Standing", colourStandingUsed, "Standing avail", colourStandingFree},
    {"OD UnCovered", colourUncoveredUsed, "UnCovered avail", colourUncoveredFree},
    {"OD Covered", colourCoveredUsed, "Covered avail", colourCoveredFree},
    {"OD Members", colourMembersUsed, "Members avail", colourMembersFree},
};

// Sums any fixed-size array from a zero of its element type, so qint64 counts and double figures
// alike.
template <typename T, std::size_t N> T sum(const std::array<T, N>& values) {
    return std::accumulate(values.begin(), values.end(), T{});
}

} // namespace

const std::array<StadiumPlan::KindInfo, StadiumPlan::KindCount>& StadiumPlan::kinds() {
    // Built once on the first call; indexed by kind like Shares and every per-kind array of
    // Result.
    static const std::array<KindInfo, KindCount> table = {{
        {"Standing Room", 5, 1, 15, 45},
        {"Uncovered Seats", 7.5, 1.6, 25, 40},
        {"Covered Seats", 10, 2.2, 30, 11},
        {"Members Seats", 25, 5, 100, 4},
    }};
    return table;
}

int StadiumPlan::multiplierItemFor(std::optional<int> confidence) {
    // No confidence, or one outside 0 to ConfidenceCount - 1, gives the fixed item instead. With
    // confidence 5, calculate multiplies the members by 15.
    if (!confidence || *confidence < 0 || *confidence >= ConfidenceCount)
        return NoConfidenceMultiplierItem;
    // Confidence c multiplies the members by 10 + c.
    return 10 + *confidence - FirstMultiplier;
}

double StadiumPlan::occupancy(qint64 attendance, qint64 capacity) {
    if (capacity <= 0)
        return 0;
    // Truncates to two decimals: 1 of 3 places gives 3333.33, cut to 3333, so 33.33. No capacity
    // gives 0 instead of dividing.
    return std::trunc(double(attendance) / double(capacity) * 10000.0) / 100.0;
}

StadiumPlan::Shares StadiumPlan::balance(Shares shares, Kind changed, int value) {
    // The new value is held to 0..100 first.
    shares[changed] = std::clamp(value, 0, MaxShare);
    // A full share leaves nothing for the others.
    if (shares[changed] == MaxShare) {
        for (int k = 0; k < KindCount; ++k) {
            if (k != changed)
                shares[k] = 0;
        }
        return shares;
    }
    // Standing absorbs every edit but its own, which Uncovered absorbs.
    const int balancing = changed == Standing ? Uncovered : Standing;
    int others = 0;
    for (int k = 0; k < KindCount; ++k) {
        if (k != balancing)
            others += shares[k];
    }
    // Example: Standing 40, Uncovered 60, Covered 0, Members 0, Covered set to 80: Standing would
    // be 100 - 140 = -40, so it becomes 0 and Uncovered gives the 40, ending at 0, 20, 80, 0.
    shares[balancing] = MaxShare - others;
    // The balancing share alone cannot absorb the excess: the rest comes from the other
    // shares, the changed one excepted, so the four always add up to 100.
    int excess = -shares[balancing];
    if (excess > 0) {
        shares[balancing] = 0;
        for (int k = 0; k < KindCount && excess > 0; ++k) {
            if (k == changed || k == balancing)
                continue;
            const int taken = std::min(shares[k], excess);
            shares[k] -= taken;
            excess -= taken;
        }
    }
    return shares;
}

StadiumPlan::Shares StadiumPlan::balancedLoad(const Shares& stored) {
    Shares shares{0, 0, 0, 0};
    // Passing the stored shares one by one through balance makes the result add up to 100 even
    // when the stored ones do not. All 0 stored ends with Uncovered at 100, because setting
    // Standing last hands the whole rest to Uncovered.
    for (Kind kind : {Members, Covered, Uncovered, Standing})
        shares = balance(shares, kind, stored[kind]);
    return shares;
}

StadiumPlan::Result StadiumPlan::calculate(const Inputs& in) {
    Result r;
    const qint64 members = std::max<qint64>(0, in.members);
    const int item = std::clamp(in.multiplierItem, 0, MultiplierCount - 1);
    // Items outside the list take its nearest end. Example: 2000 members with confidence 5
    // (multiplier 15) give a target of 30000 places; a share of 50 makes 15000 of one kind.
    r.target = members * (item + FirstMultiplier);
    bool building = false;
    for (int k = 0; k < KindCount; ++k) {
        const KindInfo& info = kinds()[k];
        // Truncated to whole places.
        const qint64 target = qint64(std::trunc(double(r.target) * (in.shares[k] / 100.0)));
        r.current[k] = std::max<qint64>(0, in.capacity[k]);
        // Example: 10000 current against 15000 wanted adds 5000. A negative count means places to
        // remove, unless dontDemolish turns it to 0.
        r.additional[k] = target - r.current[k];
        if (in.dontDemolish && r.additional[k] < 0)
            r.additional[k] = 0;
        building = building || r.additional[k] != 0;
        r.fresh[k] = r.current[k] + r.additional[k];
        // Each triple holds the current places, the change and the places after it, in that order.
        r.revenue[k] = {r.current[k] * info.revenue, r.additional[k] * info.revenue,
                        r.fresh[k] * info.revenue};
        r.maintenance[k] = {r.current[k] * info.maintenance, r.additional[k] * info.maintenance,
                            r.fresh[k] * info.maintenance};
        // The absolute value charges removal at the same per-place cost as building.
        r.construction[k] = std::abs(double(r.additional[k]) * info.construction);
    }
    r.currentTotal = sum(r.current);
    r.additionalTotal = sum(r.additional);
    r.freshTotal = sum(r.fresh);
    for (int k = 0; k < KindCount; ++k) {
        // Each kind's part of the planned total, 0 when nothing is planned.
        r.percentage[k] = r.freshTotal == 0 ? 0 : double(r.fresh[k]) / double(r.freshTotal) * 100;
        for (int c = 0; c < 3; ++c) {
            r.revenueTotal[c] += r.revenue[k][c];
            r.maintenanceTotal[c] += r.maintenance[k][c];
        }
    }
    r.percentageTotal = sum(r.percentage);
    // The fixed part is the cost of starting a construction: nothing built, nothing charged.
    r.fixedConstruction = building ? FixedConstruction : 0;
    r.constructionTotal = sum(r.construction) + r.fixedConstruction;

    for (int k = 0; k < KindCount; ++k) {
        r.attendance[k] = std::max<qint64>(0, in.attendance[k]);
        // Negative when the crowd is above the capacity.
        r.freePlaces[k] = r.current[k] - r.attendance[k];
        r.occupancy[k] = occupancy(r.attendance[k], r.current[k]);
        // A crowd above the capacity fills its slice; the free slice cannot go below 0.
        r.pie[2 * k] = {Slices[k].used, std::max(0.0, r.occupancy[k]), Slices[k].usedColour};
        r.pie[2 * k + 1] = {Slices[k].free, std::max(0.0, 100 - r.occupancy[k]),
                            Slices[k].freeColour};
    }
    r.attendanceTotal = sum(r.attendance);
    r.freeTotal = r.currentTotal - r.attendanceTotal;
    // Unlike each kind's occupancy, the total is not cut to two decimals.
    r.occupancyTotal =
        r.currentTotal == 0 ? 0 : double(r.attendanceTotal) / double(r.currentTotal) * 100;
    return r;
}
