/*
 * Turns the stored "Last_Date" text into Unix seconds, then decides from the whole days elapsed
 * since then whether an exchange is due.
 */
#include "service/ServiceSchedule.h"

namespace {

constexpr qint64 SecondsPerDay = 86400;

} // namespace

qint64 ServiceSchedule::lastDate(const QString& stored, const QDateTime& now) {
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return QDateTime(QDate(2007, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    if (text.contains(QLatin1Char('/'))) {
        QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        if (!moment.isValid())
            moment = QDateTime(QDate::fromString(text, QStringLiteral("yyyy/MM/dd")), QTime(0, 0));
        return moment.isValid() ? moment.toSecsSinceEpoch() : now.toSecsSinceEpoch();
    }
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    return ok ? seconds : now.toSecsSinceEpoch();
}

bool ServiceSchedule::due(int frequency, qint64 lastDate, qint64 now) {
    // Whole days, truncated: 36 hours elapsed gives 1, so Daily is due but Weekly waits for 7 full
    // days. A last date in the future gives zero or fewer days, so only OnStart is then due.
    const qint64 days = (now - lastDate) / SecondsPerDay;
    switch (frequency) {
    case OnStart:
        return true;
    case Daily:
        return days >= 1;
    case Weekly:
        return days >= 7;
    case Monthly:
        return days >= 30;
    default:
        return false;
    }
}
