#pragma once

#include <QStringList>

// `longroom-cli plan pitch` and `plan countries`: the pitch changer and the countries'
// timetable from a database, without a window.
namespace PlanPitches {
int runPitch(const QStringList& arguments);
int runCountries(const QStringList& arguments);
} // namespace PlanPitches
