#include "storage/DatePair.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace DatePair {

namespace {
constexpr qint64 UnixEpochJulianDay = 2440588; // 1970-01-01
constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 MSecsPerSecond = 1000;
} // namespace

qint64 toSeconds(const QDate& date, const QTime& time) {
    if (!date.isValid())
        return Undated;
    const qint64 msecOfDay = time.isValid() ? time.msecsSinceStartOfDay() : 0;
    const qint64 seconds = (date.toJulianDay() - UnixEpochJulianDay) * SecondsPerDay +
                           msecOfDay / MSecsPerSecond;
    const qint64 rest = msecOfDay % MSecsPerSecond;
    if (rest > 500 || (rest == 500 && (seconds % 2 != 0)))
        return seconds + 1;
    return seconds;
}

qint64 toSeconds(const QDateTime& local) {
    // date() and time() give the reading even of a local value that falls in a summer-time gap.
    return toSeconds(local.date(), local.time());
}

qint64 toSeconds(const QDate& date) {
    return toSeconds(date, QTime(0, 0));
}

QDateTime fromSeconds(qint64 seconds) {
    // Floor division, so that moments before 1970 get the day they fall in.
    qint64 days = seconds / SecondsPerDay;
    qint64 rest = seconds % SecondsPerDay;
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    const QDate date = QDate::fromJulianDay(UnixEpochJulianDay + days);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(rest * MSecsPerSecond));
    const QDateTime local(date, time);
    if (local.isValid())
        return local;
    // The hour skipped when summer time begins has no local moment; the UTC time spec holds
    // the same reading and keeps it valid.
    return QDateTime(date, time, QTimeZone::utc());
}

QString timeFormat() {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return format.trimmed();
}

QString displayText(const QDateTime& local) {
    const QLocale locale;
    QString text = locale.toString(local.date(), QLocale::ShortFormat);
    if (local.time().isValid() && local.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(local.time(), timeFormat());
    return text;
}

QString displayText(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString trainingText(const QDateTime& local) {
    if (!local.date().isValid())
        return {};
    const QTime time = local.time().isValid() ? local.time() : QTime(0, 0);
    return local.date().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
           time.toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace DatePair
