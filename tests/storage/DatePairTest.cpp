#include "storage/DatePair.h"
#include "storage/TrainingWeekDate.h"

#include <gtest/gtest.h>

TEST(DatePair, EncodesLocalWallClockWithoutZone) {
    struct Case {
        QDateTime local;
        qint64 seconds;
    };
    const Case cases[] = {
        {QDateTime(QDate(2010, 1, 9), QTime(0, 0)), 1262995200},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), DatePair::Undated},
        {QDateTime(QDate(1970, 1, 1), QTime(0, 0)), 0},
        {QDateTime(QDate(2009, 1, 17), QTime(13, 45, 10)), 1232199910},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatePair::toSeconds(c.local), c.seconds) << c.local.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DatePair::fromSeconds(c.seconds), c.local);
    }
}

TEST(DatePair, HalfSecondsRoundToEven) {
    const QDate day(1970, 1, 1);
    EXPECT_EQ(DatePair::toSeconds(QDateTime(day, QTime(0, 0, 0, 500))), 0);
    EXPECT_EQ(DatePair::toSeconds(QDateTime(day, QTime(0, 0, 1, 500))), 2);
    EXPECT_EQ(DatePair::toSeconds(QDateTime(day, QTime(0, 0, 1, 499))), 1);
    EXPECT_EQ(DatePair::toSeconds(QDateTime(day, QTime(0, 0, 1, 501))), 2);
    // Before 1970 the remainder is negative: -0.5 s rounds to 0, -1.5 s to -2.
    EXPECT_EQ(DatePair::toSeconds(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500))), 0);
    EXPECT_EQ(DatePair::toSeconds(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 58, 500))), -2);
}

TEST(DatePair, TextFormShowsTimeOnlyWhenNotMidnight) {
    EXPECT_EQ(DatePair::displayText(QDateTime(QDate(2010, 1, 9), QTime(0, 0))), QStringLiteral("09/01/2010"));
    // The long time format of the locale may add a zone name after the time.
    EXPECT_TRUE(DatePair::displayText(QDateTime(QDate(2010, 1, 9), QTime(14, 5, 6)))
                    .startsWith(QStringLiteral("09/01/2010 14:05:06")));
    EXPECT_EQ(DatePair::trainingText(QDateTime(QDate(2010, 1, 9), QTime(14, 5, 6, 7))),
              QStringLiteral("2010/01/09 14:05:06.007"));
}

TEST(TrainingWeekDate, FilesEachDayUnderItsWeek) {
    struct Case {
        QDate day;
        QDate week;
    };
    const Case cases[] = {
        // After 2009-01-16: Saturday itself, Sunday the day before, weekdays the Saturday before.
        {QDate(2026, 12, 12), QDate(2026, 12, 12)}, // Saturday
        {QDate(2026, 12, 13), QDate(2026, 12, 12)}, // Sunday
        {QDate(2026, 12, 14), QDate(2026, 12, 12)}, // Monday
        {QDate(2026, 12, 18), QDate(2026, 12, 12)}, // Friday
        {QDate(2009, 1, 17), QDate(2009, 1, 17)},   // first day of the new rule (Saturday)
        {QDate(2009, 1, 19), QDate(2009, 1, 17)},   // Monday after it
        // 2009-01-16 and earlier: the Monday of the week.
        {QDate(2009, 1, 16), QDate(2009, 1, 12)},   // Friday
        {QDate(2009, 1, 11), QDate(2009, 1, 5)},    // Sunday
        {QDate(2009, 1, 12), QDate(2009, 1, 12)},   // Monday
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrainingWeekDate(QDateTime(c.day, QTime(15, 30))), c.week)
            << c.day.toString(Qt::ISODate).toStdString();
}
