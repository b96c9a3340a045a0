#pragma once

#include "views/common/PlannerTable.h"

#include <QLocale>
#include <QString>

class DbConnection;

// The game's weekly timetable per country: daily update, nets, financial update and match
// times, shown in the user's locale (weekday names, 12- or 24-hour clock as the locale writes
// time). The stored values are read as they are.
class CountryTimetable {
public:
    static constexpr const char* Caption =
        "Please Note : All times represented in this list are RV times and as such are not "
        "related to the actual countries' times.";

    explicit CountryTimetable(DbConnection& connection) : m_connection(connection) {}

    // One row per country (by name), the manager's country highlighted.
    PlannerTable load(int team, const QLocale& locale = QLocale());
    // The name of the team's country; empty when unknown.
    QString teamCountry(int team);

    // A stored "hh:mm:ss" as the locale shows a time: "08:30 pm" on a 12-hour clock, "20:30" on
    // a 24-hour one. A part that is not a number counts as 0.
    static QString time(const QString& stored, const QLocale& locale);
    // Day 1 Sunday to 7 Saturday; empty for another number.
    static QString dayName(int day, const QLocale& locale, QLocale::FormatType format);
    // The day two days later, Saturday running on to Monday.
    static int twoDaysLater(int day);

private:
    DbConnection& m_connection;
};
