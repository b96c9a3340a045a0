#pragma once

#include <QDate>
#include <QDateTime>

// The date under which the weekly rows (player training, team data) of a moment are filed.
// From 2009-01-17 on, a week runs Saturday to Friday and is filed under its Saturday; before
// that, weeks were filed under their Monday.
QDate TrainingWeekDate(const QDateTime& moment);
