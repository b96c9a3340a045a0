/*
 * Maps a moment to the date its weekly rows are filed under: up to 2009-01-16 the Monday of its
 * week, afterwards the Saturday on or before it.
 */
#include "storage/TrainingWeekDate.h"

QDate TrainingWeekDate(const QDateTime& moment) {
    const QDate date = moment.date();
    const int weekday = date.dayOfWeek(); // 1 Monday .. 7 Sunday
    const QDate monday = date.addDays(1 - weekday);
    if (date <= QDate(2009, 1, 16))
        return monday;
    if (weekday == Qt::Saturday)
        return date;
    if (weekday == Qt::Sunday)
        return date.addDays(-1);
    return monday.addDays(-2);
}
