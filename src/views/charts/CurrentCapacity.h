#pragma once

#include "storage/TLRDB.h"

// The ground's current capacities by kind, as the ground planner reads them for the club. Kept
// behind this one function so that the charts follow wherever the planner takes them from.
namespace CurrentCapacity {
// All 0 when the club or its ground is not stored. Throws DbError.
GroundCapacity read(TLRDB& db, int team);
} // namespace CurrentCapacity
