/*
 * Builds the per-country timetable, turning stored "hh:mm" times and Sunday-based day numbers into
 * the locale's clock and weekday names. load asks teamCountry for the manager's country once, then
 * formats each country's columns with time and dayName, in name order, and records which row
 * carries that country.
 */
#include "views/pitches/CountryTimetable.h"

#include "storage/DbStatement.h"

#include <QRegularExpression>

namespace {

constexpr int DaysInWeek = 7;
constexpr int HoursOnClock = 12;

// Falls back to 0 whenever the text is not a whole number, including empty text when the stored
// time is shorter than expected.
int part(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// A locale whose short time format carries a morning/afternoon marker keeps a 12-hour clock.
bool twelveHourClock(const QLocale& locale) {
    // Quoted parts of the format are literal text, not fields.
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(quoted);
    return format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString CountryTimetable::time(const QString& stored, const QLocale& locale) {
    // Only the hour and minute fields are read: for "20:30:00" hours is 20 and minutes 30, and the
    // seconds are ignored.
    const int hours = part(stored.mid(0, 2));
    const int minutes = part(stored.mid(3, 2));
    if (!twelveHourClock(locale))
        return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes);
    // Hours 12 to 23 count as afternoon; taking hours modulo 24 first puts a value such as 25 on
    // the morning side.
    const bool afternoon = hours % 24 >= HoursOnClock;
    QString marker = afternoon ? locale.pmText() : locale.amText();
    // Some locales carry no markers: the clock still needs one.
    if (marker.isEmpty())
        marker = afternoon ? QStringLiteral("pm") : QStringLiteral("am");
    // Midnight and noon show as 12 rather than 0: 20 gives 8 pm, 0 gives 12 am, 12 gives 12 pm.
    const int shown = hours % HoursOnClock == 0 ? HoursOnClock : hours % HoursOnClock;
    return twoDigits(shown) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(' ') +
           marker.toLower();
}

QString CountryTimetable::dayName(int day, const QLocale& locale, QLocale::FormatType format) {
    if (day < 1 || day > DaysInWeek)
        return {};
    // Stored days count from Sunday; the locale's from Monday.
    const int isoDay = day == 1 ? DaysInWeek : day - 1;
    return locale.dayName(isoDay, format);
}

int CountryTimetable::twoDaysLater(int day) {
    // Adds two and wraps within 1 to 7: 5 gives 7, 6 gives 1, 7 gives 2.
    return (day + 1) % DaysInWeek + 1;
}

QString CountryTimetable::teamCountry(int team) {
    DbStatement query(m_connection,
                      QStringLiteral("Select CTY_Name from LRCountry join LRTeam on "
                                     "TM_CountryID = CTY_ID Where TM_ID = ?"));
    query.bind(1, team);
    // Only the first matching row is used; no row gives an empty name.
    return query.step() ? query.text(QStringLiteral("CTY_Name")) : QString();
}

PlannerTable CountryTimetable::load(int team, const QLocale& locale) {
    // The highlighted index starts at -1 and stays there when no row matches the manager's
    // country.
    PlannerTable table{QLatin1String(Caption),
                       {QStringLiteral("Country"), QStringLiteral("Daily Update"),
                        QStringLiteral("Nets"), QStringLiteral("Financial"),
                        QStringLiteral("OD Matches"), QStringLiteral("FC Matches"),
                        QStringLiteral("Cup / Friendlies")},
                       {},
                       -1};
    const QString own = teamCountry(team);
    // Countries with an id of 0 or below are left out.
    DbStatement query(m_connection, QStringLiteral("Select * from LRCountry where CTY_ID > 0 "
                                                   "order by CTY_Name Asc"));
    const auto at = [&](const char* timeColumn, const char* dayColumn) -> QString {
        return time(query.text(QLatin1String(timeColumn)), locale) + QLatin1Char(' ') +
               dayName(int(query.integer(QLatin1String(dayColumn))), locale,
                       QLocale::LongFormat);
    };
    while (query.step()) {
        const QString name = query.text(QStringLiteral("CTY_Name"));
        // The first-class day is kept so the cell can show it and the day two days after as a span
        // of short names, for example Thursday to Saturday.
        const int fc = int(query.integer(QStringLiteral("CTY_FC1Day")));
        const QString matches = time(query.text(QStringLiteral("CTY_Matches")), locale);
        const QStringList texts{
            time(query.text(QStringLiteral("CTY_DailyUpdates")), locale) +
                QStringLiteral(" Every Day"),
            at("CTY_NetsTime", "CTY_NetsDay"),
            at("CTY_FinTime", "CTY_FinDay"),
            matches + QLatin1Char(' ') +
                dayName(int(query.integer(QStringLiteral("CTY_ODDay"))), locale,
                        QLocale::LongFormat),
            matches + QLatin1Char(' ') + dayName(fc, locale, QLocale::ShortFormat) +
                QStringLiteral(" - ") + dayName(twoDaysLater(fc), locale, QLocale::ShortFormat),
            at("CTY_Friendlies", "CTY_FRDDay")};
        PlannerTable::Row row{name, {}};
        for (const QString& text : texts)
            row.cells.append({text, 0});
        // The index is taken before the append, so it points at this row; an empty own name never
        // highlights, and a later row with the same name replaces an earlier one.
        if (!own.isEmpty() && name == own)
            table.highlighted = int(table.rows.size());
        table.rows.append(row);
    }
    return table;
}
