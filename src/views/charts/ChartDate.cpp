/*
 * Turns a stored seconds value into its date's display text through DatePair.
 */
#include "views/charts/ChartDate.h"

#include "storage/DatePair.h"

QString ChartDate::label(qint64 storedSeconds) {
    return DatePair::displayText(DatePair::fromSeconds(storedSeconds).date());
}
