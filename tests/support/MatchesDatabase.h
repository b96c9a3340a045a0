#pragma once

#include "support/StoredMatches.h"

// Four matches for the matches list: the one-day and first-class scorecards of StoredMatches and
// the friendly of tests/data/match, stored through the import pipeline, and a small hand-made
// twenty-over match against a bot team, stored through the data access operations. The user's
// team is 4711 (Lions XI).
namespace MatchesDatabase {

// Lions XI v Tigers CC, 16/01/2009, pitch "Green", "sunny", orders 3; Tigers CC won.
constexpr int OneDay = StoredMatches::OneDay;
// Lions XI v St. Mary's XI, 20/01/2009, no pitch or weather, orders 2; Lions XI won.
constexpr int FirstClass = StoredMatches::FirstClass;
// Rovers v Lions XI, a friendly of 23/01/2009, "Flat", "overcast and cold", orders 1; no
// winner.
constexpr int Friendly = 987700;
// Rovers v Lions XI, a twenty-over match of 10/06/2008 against a bot team, "Hard and Fast",
// "sunny", orders 3; Lions XI won. One innings of three batsmen (50 bowled, 40 not out, a
// duck) and one bowler.
constexpr int Twenty20 = 981000;

// The three January matches fall into season 11 of the seeded season starts (from 4 October
// 2008 to 7 February 2009), the twenty-over match into season 10.
constexpr int JanuarySeason = 11;
constexpr int JuneSeason = 10;

void store(ImportTestDatabase& data);

} // namespace MatchesDatabase
