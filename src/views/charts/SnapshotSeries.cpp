/*
 * Builds snapshot line series. It finds the drawn range's start as the later of the season start
 * and `notBefore`. For each column it looks up the newest real value before that start to seed it.
 * It then reads every column and the date in one ascending query. Each row replaces a column's
 * carried value only when the row holds a real value; otherwise the carried value repeats. A point
 * is added only once a value is known.
 */
#include "views/charts/SnapshotSeries.h"

#include "model/BoundSql.h"
#include "model/PlayerMatchScope.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/charts/ChartDate.h"

#include <algorithm>

namespace {

// The newest value of the column before `start` that is not the stand-in.
std::optional<int> newestBefore(TLRDB& db, int team, const SnapshotSeries::Column& column,
                                qint64 start) {
    const QString sql = QStringLiteral("select %1 from LRTeamData where TD_TeamID = ? and "
                                       "TD_Date1 < ? and %1 <> ? order by TD_Date1 desc limit 1")
                            .arg(QLatin1String(column.column));
    DbStatement query(db.connection(), sql);
    query.bind(1, team).bind(2, start).bind(3, column.standIn);
    // With no earlier real value the seed stays empty, and that column draws nothing until a real
    // value appears.
    if (!query.step())
        return std::nullopt;
    return int(query.integer(0));
}

} // namespace

ChartSeriesList SnapshotSeries::build(TLRDB& db, const std::vector<Column>& columns, int season,
                                      std::optional<qint64> notBefore) {
    // One named series per column, even when no snapshot is read.
    ChartSeriesList series(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        series[i].name = QLatin1String(columns[i].name);
    const int team = SettingsStore(db.connection()).integer(SettingsKeys::TeamNumber);
    const auto seasonDates = PlayerMatchScope::seasonDates(db, season);

    // For example, a season start of 100 with notBefore 150 gives 150, and with no notBefore gives
    // 100. Without season dates only notBefore applies, and when that is empty too there is no
    // lower bound and no seed.
    std::optional<qint64> start = notBefore;
    if (seasonDates)
        start = std::max(seasonDates->first, notBefore.value_or(seasonDates->first));
    std::vector<std::optional<int>> before(columns.size());
    if (start) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            before[i] = newestBefore(db, team, columns[i], *start);
    }

    BoundSql sql;
    QString names;
    for (const Column& column : columns)
        names += QLatin1String(column.column) + QStringLiteral(", ");
    // Each name is followed by ", ", so the date comes last, at index columns.size().
    sql.add(QStringLiteral("select ") + names +
                QStringLiteral("TD_Date1 from LRTeamData where TD_TeamID = ?"),
            qint64(team));
    if (start)
        sql.add(QStringLiteral(" and TD_Date1 >= ?"), *start);
    // The next season's start is excluded, so the range ends just before it.
    if (seasonDates)
        sql.add(QStringLiteral(" and TD_Date1 < ?"), seasonDates->second);
    sql.add(QStringLiteral(" order by TD_Date1 asc"));
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    const int dateColumn = int(columns.size());
    // x advances for every row, even one that adds no point, so every series keeps the same x for
    // a given snapshot.
    for (int x = 0; query.step(); ++x) {
        const QString label = ChartDate::label(query.integer(dateColumn));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int value = int(query.integer(int(i)));
            if (value != columns[i].standIn)
                before[i] = value;
            if (before[i])
                series[i].points.push_back({double(x), double(*before[i]), label, std::nullopt});
        }
    }
    return series;
}
