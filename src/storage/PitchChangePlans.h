#pragma once

#include <array>

// One plan of the game for changing the pitch from one kind to another: the kind at the start
// and the kind after each of up to five days ("" when the plan is shorter). The current kind
// always equals the "from" kind, and the last day that is not empty equals the "to" kind.
struct PitchChangePlan {
    const char* from;
    const char* to;
    const char* current;
    std::array<const char*, 5> days;
};

constexpr int PitchChangePlanCount = 42;

// Every ordered pair of the seven pitch kinds, in the order the pitch plan table (LRPitches) is
// seeded with them, column for column.
extern const std::array<PitchChangePlan, PitchChangePlanCount> PitchChangePlans;
