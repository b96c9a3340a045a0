#pragma once

#include "support/ImportTestDatabase.h"

#include <QString>
#include <QStringList>

// The hand-made scorecards of tests/data/match stored as the import window stores them: through
// the import pipeline, pasted and confirmed with OK. The database gets season 3 and the user's
// team 4711 (Lions XI), which plays in both matches.
namespace StoredMatches {

// Lions XI v Tigers CC, a one-day match of Friday 16/01/2009 at Lions Park (pitch "Green",
// weather "sunny"); no reporter row.
constexpr int OneDay = 987654;
// Lions XI v St. Mary's XI, a first-class match of four innings begun Tuesday 20/01/2009; the
// scorecard shows no pitch or weather; no reporter row.
constexpr int FirstClass = 987800;

// Imports one page of tests/data as a scorecard of the given match type; true when stored.
bool import(ImportTestDatabase& data, const QString& relative, int matchType);
// Prepares the settings and stores both matches above (as One Day and First Class).
void storeBoth(ImportTestDatabase& data);

// LRM_Pitch, LRM_Pitch2, LRM_Pitch3, LRM_Weather, LRM_Weather2 and LRM_Weather3 of the match.
QStringList pitchRow(ImportTestDatabase& data, int match);
// The twelve ratings of the reporter's row in their column order and AMR_MOTM; empty when the
// match has no reporter row.
QStringList reporterRow(ImportTestDatabase& data, int match);

} // namespace StoredMatches
