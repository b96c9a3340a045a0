#pragma once

#include <QDateTime>
#include <QString>

// Every stored date is a pair: a text column for display and an integer column holding the
// local calendar date and time as Unix seconds, with no time zone conversion. Searching and
// ordering always use the integer.
//
// The conversions are plain calendar arithmetic on the date and the time of a value, never
// through a time zone. Values read back are local, as the program's other moments are; the one
// reading local time cannot hold (the hour skipped when summer time begins, invalid as a local
// QDateTime) comes back with the UTC time spec, so that it stays valid with its date and time.
namespace DatePair {

// The integer form of 1899-12-30 00:00, which marks an undated row.
constexpr qint64 Undated = -2209161600LL;

// Calendar date and time to the integer form; fractions of a second round half to even. A
// moment without a date is the zero date (Undated); a missing time is midnight.
qint64 toSeconds(const QDate& date, const QTime& time);
// The date and time of the value as they read, whatever its time spec.
qint64 toSeconds(const QDateTime& local);
qint64 toSeconds(const QDate& date);
// The integer form back to the calendar date and time (see above for its time spec).
QDateTime fromSeconds(qint64 seconds);

// The text form: the short date, followed by the time when it is not midnight. The time is the
// locale's long time without a zone name: the stored time belongs to no zone.
QString displayText(const QDateTime& local);
QString displayText(const QDate& date);
// The locale's long time format with any zone field taken out.
QString timeFormat();

// The fixed text form of training rows, whatever the locale: yyyy/MM/dd hh:mm:ss.zzz
QString trainingText(const QDateTime& local);

} // namespace DatePair
