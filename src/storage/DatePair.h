#pragma once

#include <QDateTime>
#include <QString>

// Every stored date is a pair: a text column for display and an integer column holding the
// local calendar date and time as Unix seconds, with no time zone conversion. Searching and
// ordering always use the integer.
namespace DatePair {

// The integer form of 1899-12-30 00:00, which marks an undated row.
constexpr qint64 Undated = -2209161600LL;

// Local date and time to the integer form; fractions of a second round half to even. A null
// moment is the zero date (Undated).
qint64 toSeconds(const QDateTime& local);
qint64 toSeconds(const QDate& date);
// The integer form back to a local date and time.
QDateTime fromSeconds(qint64 seconds);

// The text form: the short date, followed by the long time when the time is not midnight.
QString displayText(const QDateTime& local);
QString displayText(const QDate& date);

// The fixed text form of training rows, whatever the locale: yyyy/MM/dd hh:mm:ss.zzz
QString trainingText(const QDateTime& local);

} // namespace DatePair
