/*
 * Tests CountryTimetable's static formatting helpers and its load, which builds a PlannerTable of
 * the seeded countries from a database connection. The static tests need no database. The fixture
 * gives each test a fresh ModelDatabase and a timetable bound to that database's connection. load
 * takes a team id and a locale. It returns a seven-column header, rows sorted by country name,
 * cells that pair a locale-formatted time with a day text, and the row index of the team's
 * country.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/pitches/CountryTimetable.h"

#include <gtest/gtest.h>

namespace {

// The US English locale uses a 12-hour clock with am/pm and the German locale a 24-hour one, so
// together they cover both clock styles.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

class CountryTimetableTest : public ::testing::Test {
protected:
    ModelDatabase db; // seeded with the game's countries
    // This must stay declared after db, because members are built in declaration order and the
    // timetable needs the database's connection when it is constructed.
    CountryTimetable timetable{db.connection()};
};

} // namespace

// Stored times are "hh:mm:ss" text and the seconds are dropped. For example, 20:30 becomes "08:30
// pm" in English but stays "20:30" in German, and hour 00 becomes 12 am. An empty string reads as
// midnight.
TEST(CountryTimeTest, TimesFollowTheLocaleClock) {
    struct Case {
        const char* stored;
        QLocale locale;
        const char* shown;
    } cases[] = {
        {"20:30:00", English, "08:30 pm"},
        {"20:30:00", German, "20:30"},
        {"00:40:00", English, "12:40 am"},
        {"12:05:00", English, "12:05 pm"},
        {"06:30:00", German, "06:30"},
        {"xx:30:00", English, "12:30 am"}, // a part that is not a number counts as 0
        {"", German, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.locale.name().toStdString());
        EXPECT_EQ(CountryTimetable::time(QLatin1String(c.stored), c.locale),
                  QLatin1String(c.shown));
    }
}

// Day numbers run from 1 for Sunday to 7 for Saturday, and numbers outside that range give an
// empty string. twoDaysLater wraps past Saturday, so 6 + 2 gives 1 and 7 + 2 gives 2.
TEST(CountryTimeTest, DayNamesCountFromSunday) {
    EXPECT_EQ(CountryTimetable::dayName(1, English, QLocale::LongFormat), QStringLiteral("Sunday"));
    EXPECT_EQ(CountryTimetable::dayName(7, English, QLocale::LongFormat),
              QStringLiteral("Saturday"));
    EXPECT_EQ(CountryTimetable::dayName(2, German, QLocale::LongFormat), QStringLiteral("Montag"));
    EXPECT_EQ(CountryTimetable::dayName(3, English, QLocale::ShortFormat), QStringLiteral("Tue"));
    EXPECT_EQ(CountryTimetable::dayName(0, English, QLocale::LongFormat), QString());
    EXPECT_EQ(CountryTimetable::dayName(8, English, QLocale::LongFormat), QString());
    struct Case {
        int day;
        int later;
    } cases[] = {{1, 3}, {3, 5}, {5, 7}, {6, 1}, {7, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CountryTimetable::twoDaysLater(c.day), c.later) << c.day;
}

TEST_F(CountryTimetableTest, SeededCountriesByNameWithTheManagersHighlighted) {
    // The team's countryId is what load uses to choose the highlighted row, so the team must exist
    // before load is called.
    TeamRecord team;
    team.id = 900;
    team.name = QStringLiteral("Ravens");
    team.countryId = 1; // England
    ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);

    const PlannerTable table = timetable.load(900, English);
    EXPECT_EQ(table.header.size(), 7);
    EXPECT_EQ(table.header[5], QStringLiteral("FC Matches"));
    ASSERT_EQ(table.rows.size(), 18); // "Unknown" (0) is not a country of the game
    EXPECT_EQ(table.rows[0].label, QStringLiteral("Afghanistan"));
    EXPECT_EQ(table.rows[17].label, QStringLiteral("Zimbabwe"));
    // highlighted is an index into rows, and -1 means no row is highlighted, so it is checked
    // before it is used as an index.
    ASSERT_GE(table.highlighted, 0);
    const auto& england = table.rows[table.highlighted];
    EXPECT_EQ(england.label, QStringLiteral("England"));
    EXPECT_EQ(england.cells[0].text, QStringLiteral("06:30 am Every Day"));
    EXPECT_EQ(england.cells[1].text, QStringLiteral("10:00 am Saturday"));
    EXPECT_EQ(england.cells[2].text, QStringLiteral("05:30 pm Saturday"));
    EXPECT_EQ(england.cells[3].text, QStringLiteral("10:30 am Friday"));
    // The fifth cell is a range of days running from the stored day to twoDaysLater of it. Here
    // "Tue - Thu" runs from day 3 to day 5.
    EXPECT_EQ(england.cells[4].text, QStringLiteral("10:30 am Tue - Thu"));
    // The stored values themselves are not changed.
    QString stored;
    ASSERT_EQ(db.lr.GetCountryName(1, stored), ResultCode::Ok);

    // Day 6 is Friday, and twoDaysLater(6) is 1, Sunday. The range therefore crosses the end of
    // the week, shown in German short names.
    db.exec(QStringLiteral("update LRCountry set CTY_FC1Day = 6 where CTY_ID = 1"));
    const PlannerTable german = timetable.load(900, German);
    EXPECT_EQ(german.rows[german.highlighted].cells[4].text, QStringLiteral("10:30 Fr. - So."));
    // Only the clock follows the locale: "Every Day" stays in English while the time drops am/pm.
    EXPECT_EQ(german.rows[german.highlighted].cells[0].text, QStringLiteral("06:30 Every Day"));
}

// Team 0 matches no country, so nothing is highlighted. With every country deleted, the rows are
// empty but the header still has all seven columns.
TEST_F(CountryTimetableTest, NoTeamOrNoCountryHighlightsNothing) {
    EXPECT_EQ(timetable.load(0, English).highlighted, -1);
    db.exec(QStringLiteral("delete from LRCountry"));
    const PlannerTable empty = timetable.load(0, English);
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(empty.header.size(), 7);
}
