/*
 * Checks the two functions that decide when the next exchange is due. lastDate turns the stored
 * text of the last exchange into seconds since the epoch, and due compares those seconds with now
 * for a frequency. The tests fix the stored forms that are read, the fallbacks for empty and
 * unreadable text, and the whole-day threshold of each frequency.
 */
#include "service/ServiceSchedule.h"

#include "support/LocalZone.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30, 0));
// Thresholds are built as multiples of this, and one second less shows that each boundary is
// reached only at the full day count.
constexpr qint64 Day = 86400;

} // namespace

TEST(ServiceSchedule, LastDateIsReadInItsFixedFormsWhateverTheLocale) {
    const qint64 longPast = QDateTime(QDate(2007, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    struct Case {
        const char* stored;
        qint64 expected;
    };
    // Empty text reads as the 2007 date, so every frequency but Never is due. A day-first date and
    // free text both read as now, so a period-based frequency waits a full period.
    const Case cases[] = {
        {"", longPast},
        {"2007/01/01", longPast},
        {"2020/05/06 10:11:12", QDateTime(QDate(2020, 5, 6), QTime(10, 11, 12)).toSecsSinceEpoch()},
        {"1700000000", 1700000000},
        {" 1700000000 ", 1700000000},
        {"13/12/2026", Now.toSecsSinceEpoch()},
        {"soon", Now.toSecsSinceEpoch()},
    };
    // Locales whose short date is not year/month/day: the stored form must not depend on them.
    for (const char* locale : {"de_DE", "en_US", "fr_FR", "C"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        for (const Case& c : cases)
            EXPECT_EQ(ServiceSchedule::lastDate(QLatin1String(c.stored), Now), c.expected)
                << locale << " '" << c.stored << "'";
    }
    // Restores the default locale so that later tests in the same process do not run under the
    // last one set in the loop.
    QLocale::setDefault(QLocale::c());
}

TEST(ServiceSchedule, EachFrequencyDecidesByWholeDaysSinceTheLastExchange) {
    const qint64 now = Now.toSecsSinceEpoch();
    struct Case {
        int frequency;
        qint64 secondsAgo;
        bool due;
    };
    // Frequencies outside the named values, such as 5 and -1, are never due, even 1000 days on.
    const Case cases[] = {
        {ServiceSchedule::OnStart, 0, true},
        {ServiceSchedule::Daily, Day - 1, false},
        {ServiceSchedule::Daily, Day, true},
        {ServiceSchedule::Weekly, 3 * Day, false},
        {ServiceSchedule::Weekly, 7 * Day - 1, false},
        {ServiceSchedule::Weekly, 7 * Day, true},
        {ServiceSchedule::Monthly, 29 * Day, false},
        {ServiceSchedule::Monthly, 30 * Day, true},
        {ServiceSchedule::Never, 1000 * Day, false},
        {5, 1000 * Day, false},
        {-1, 1000 * Day, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceSchedule::due(c.frequency, now - c.secondsAgo, now), c.due)
            << "frequency " << c.frequency << ", " << c.secondsAgo << " s ago";
}

TEST(ServiceSchedule, AnAbsentLastDateIsADayLongPastForEveryFrequencyButNever) {
    const qint64 now = Now.toSecsSinceEpoch();
    const qint64 last = ServiceSchedule::lastDate(QString(), Now);
    for (int frequency : {0, 1, 2, 3})
        EXPECT_TRUE(ServiceSchedule::due(frequency, last, now)) << frequency;
    EXPECT_FALSE(ServiceSchedule::due(ServiceSchedule::Never, last, now));
}

TEST(ServiceSchedule, LastDateTextsAreInstantsNotWallClockSeconds) {
    // Five hours east of UTC, the local wall clock reads 09:30 when it is 04:30 UTC.
    LocalZone zone("XYZ-5");
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 30, 0));
    // The expected instant is built in UTC, so a result taken from local wall-clock seconds would
    // be off by 5 × 3600 = 18000.
    EXPECT_EQ(ServiceSchedule::lastDate(QStringLiteral("garbage"), now),
              QDateTime(QDate(2026, 12, 13), QTime(4, 30, 0), Qt::UTC).toSecsSinceEpoch());
}
