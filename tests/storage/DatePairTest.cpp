#include "storage/DatePair.h"
#include "storage/TrainingWeekDate.h"
#include "support/LocalZone.h"

#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The default locale for one test, restored after.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

const char* const Zones[] = {"Europe/London", "America/New_York", "Australia/Sydney", "UTC"};

} // namespace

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
    EXPECT_EQ(DatePair::displayText(QDateTime(QDate(2010, 1, 9), QTime(14, 5, 6))),
              QStringLiteral("09/01/2010 14:05:06"));
    EXPECT_EQ(DatePair::trainingText(QDateTime(QDate(2010, 1, 9), QTime(14, 5, 6, 7))),
              QStringLiteral("2010/01/09 14:05:06.007"));
}

// The stored time belongs to no zone, so its text names none, in any locale and any zone, and
// whether the value came from the clock (local) or from the database (read back).
TEST(DatePair, TextFormNamesNoTimeZone) {
    struct Case {
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "09/01/2010 10:30:00"},
        {QLocale::c(), "9 Jan 2010 10:30:00"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1/9/10 10:30:00 AM"},
        {QLocale(QLocale::German, QLocale::Germany), "09.01.10 10:30:00"},
    };
    const QDateTime moment(QDate(2010, 1, 9), QTime(10, 30));
    for (const char* zone : Zones) {
        LocalZone local(zone);
        for (const Case& c : cases) {
            DefaultLocale locale(c.locale);
            const QString expected = QString::fromUtf8(c.text);
            EXPECT_EQ(DatePair::displayText(moment), expected) << zone;
            EXPECT_EQ(DatePair::displayText(DatePair::fromSeconds(DatePair::toSeconds(moment))),
                      expected) << zone;
        }
    }
}

// Every calendar reading converts both ways in every zone, the hour skipped when summer time
// begins and the hour repeated when it ends included.
TEST(DatePair, EveryWallClockReadingConvertsInEveryZone) {
    struct Case {
        QDate date;
        QTime time;
        const char* note;
    };
    const Case cases[] = {
        {QDate(2010, 3, 28), QTime(1, 30), "skipped in London"},
        {QDate(2010, 3, 14), QTime(2, 30), "skipped in New York"},
        {QDate(2010, 10, 3), QTime(2, 30), "skipped in Sydney"},
        {QDate(2010, 10, 31), QTime(1, 30), "repeated in London"},
        {QDate(2010, 11, 7), QTime(1, 30), "repeated in New York"},
        {QDate(2010, 4, 4), QTime(2, 30), "repeated in Sydney"},
        {QDate(2010, 1, 9), QTime(0, 0), "season 15 starts"},
        {QDate(2010, 7, 3), QTime(23, 59, 59), "summer evening"},
        {QDate(1899, 12, 30), QTime(0, 0), "the undated mark"},
        {QDate(1969, 12, 31), QTime(23, 0), "before 1970"},
    };
    for (const char* zone : Zones) {
        LocalZone local(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + ", " + c.note);
            const qint64 expected = QDateTime(c.date, c.time, QTimeZone::utc()).toSecsSinceEpoch();
            EXPECT_EQ(DatePair::toSeconds(QDateTime(c.date, c.time)), expected);
            EXPECT_EQ(DatePair::toSeconds(c.date, c.time), expected);
            const QDateTime back = DatePair::fromSeconds(expected);
            EXPECT_TRUE(back.isValid());
            EXPECT_EQ(back.date(), c.date);
            EXPECT_EQ(back.time(), c.time);
            EXPECT_EQ(DatePair::toSeconds(back), expected);
        }
        // The values seen in London.
        EXPECT_EQ(DatePair::toSeconds(QDateTime(QDate(2010, 3, 28), QTime(1, 30))), 1269739800);
        EXPECT_EQ(DatePair::fromSeconds(1269739800).time(), QTime(1, 30));
        EXPECT_EQ(DatePair::toSeconds(QDateTime()), DatePair::Undated);
    }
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
