#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The ground planner's arithmetic: from the club's members and the multiplier a target
// capacity, split over the four kinds of places by the manager's shares and compared with the
// current ground; revenue of a full house, maintenance and construction cost of the change; and
// how full each part of the ground was at the latest one-day home match.
class StadiumPlan {
public:
    // Rows 1 to 4 of every table, in this order.
    enum Kind { Standing = 0, Uncovered, Covered, Members, KindCount };

    struct KindInfo {
        const char* label;      // "Standing Room"
        double revenue;         // per place of a full house
        double maintenance;     // per place
        double construction;    // per place added or removed
        int defaultShare;       // percent
    };
    static const std::array<KindInfo, KindCount>& kinds();

    static constexpr double FixedConstruction = 20000;
    static constexpr int FirstMultiplier = 5;
    static constexpr int MultiplierCount = 21;
    // The multiplier item for each members' confidence 0 ("desolate") to 8 ("over the moon"),
    // and the one with no confidence chosen.
    static constexpr int ConfidenceCount = 9;
    static constexpr int NoConfidenceMultiplierItem = 10;
    static int multiplierItemFor(std::optional<int> confidence);

    using PerKind = std::array<qint64, KindCount>;
    using Shares = std::array<int, KindCount>;

    struct Inputs {
        qint64 members = 0;
        // The multiplier chooser's item; the multiplier is item + 5.
        int multiplierItem = NoConfidenceMultiplierItem;
        bool dontDemolish = true;
        PerKind capacity{};
        Shares shares{45, 40, 11, 4};
        // Attendance of the latest one-day home match, by kind (0 without one).
        PerKind attendance{};
    };

    struct PieSlice {
        const char* label;
        double value;
        int colour; // 0x00BBGGRR
    };

    struct Result {
        qint64 target = 0;
        PerKind current{};
        PerKind additional{};
        PerKind fresh{}; // the ground after the change
        qint64 currentTotal = 0;
        qint64 additionalTotal = 0;
        qint64 freshTotal = 0;
        std::array<double, KindCount> percentage{};
        double percentageTotal = 0;
        // Money per kind: current, additional and new ground.
        std::array<std::array<double, 3>, KindCount> revenue{};
        std::array<double, 3> revenueTotal{};
        std::array<std::array<double, 3>, KindCount> maintenance{};
        std::array<double, 3> maintenanceTotal{};
        std::array<double, KindCount> construction{};
        double fixedConstruction = 0;
        double constructionTotal = 0;
        // The latest one-day home match.
        PerKind attendance{};
        qint64 attendanceTotal = 0;
        PerKind freePlaces{};
        qint64 freeTotal = 0;
        std::array<double, KindCount> occupancy{};
        double occupancyTotal = 0;
        std::array<PieSlice, 2 * KindCount> pie{};
    };

    static Result calculate(const Inputs& inputs);

    // A share changed to `value`: kept between 0 and 100, and the others moved so that the four
    // add up to 100. The balancing share (standing room, or uncovered seats when standing room
    // changed) takes the difference; when that is not enough it stops at 0 and the rest of the
    // excess comes from the other shares in row order.
    static Shares balance(Shares shares, Kind changed, int value);
    // Sets the four shares one after the other, members' seats first, each through the
    // balancing rule, as a load does.
    static Shares balancedLoad(const Shares& stored);

    // Cut to two decimals, not rounded: 2 of 3 places is 66.66.
    static double occupancy(qint64 attendance, qint64 capacity);
};
