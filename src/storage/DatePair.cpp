#include "storage/DatePair.h"

#include <QLocale>
#include <QTimeZone>

namespace DatePair {

qint64 toSeconds(const QDateTime& local) {
    if (!local.isValid())
        return Undated;
    // The wall-clock reading is taken as if it were UTC: the stored value has no zone.
    const QDateTime wall(local.date(), local.time(), QTimeZone::utc());
    const qint64 msecs = wall.toMSecsSinceEpoch();
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    if (rest < 0) {
        rest += 1000;
        seconds -= 1;
    }
    if (rest > 500 || (rest == 500 && (seconds % 2 != 0)))
        seconds += 1;
    return seconds;
}

qint64 toSeconds(const QDate& date) {
    return toSeconds(QDateTime(date, QTime(0, 0)));
}

QDateTime fromSeconds(qint64 seconds) {
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return QDateTime(wall.date(), wall.time());
}

QString displayText(const QDateTime& local) {
    const QLocale locale;
    QString text = locale.toString(local.date(), QLocale::ShortFormat);
    if (local.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(local.time(), QLocale::LongFormat);
    return text;
}

QString displayText(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString trainingText(const QDateTime& local) {
    return local.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.zzz"));
}

} // namespace DatePair
