#pragma once

#include <QString>

#include <array>

class TPlayerClass;

// A player of the planner's list with what the estimate reads of him: his reporter's summary
// ratings under each team orders shift (-1, 0, +1), worked out once per refresh so that each
// recalculation is plain arithmetic.
struct PlannerPlayer {
    int id = 0;
    QString name;
    int bowlingType = 0;
    std::array<int, 3> batting{};  // index shift + 1
    std::array<int, 3> bowling{};
    std::array<int, 3> fielding{};

    static PlannerPlayer from(TPlayerClass& player);
    int battingAt(int shift) const { return batting[std::size_t(shift + 1)]; }
    int bowlingAt(int shift) const { return bowling[std::size_t(shift + 1)]; }
    int fieldingAt(int shift) const { return fielding[std::size_t(shift + 1)]; }
};
