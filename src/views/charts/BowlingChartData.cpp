/*
 * Builds the bowling chart in one pass over the player's bowling lines joined to their matches,
 * oldest first. Each line gives a runs bar, one marker per wicket stacked above the bar, and, once
 * any wicket has fallen, the running integer average. Whether any series is shown is decided only
 * after the loop. The weather choices come from a separate query over every match he bowled in.
 */
#include "views/charts/BowlingChartData.h"

#include "model/PlayerMatchScope.h"
#include "model/Vocabulary.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "views/charts/ChartDate.h"

namespace {

// Columns are read by position in compute: wickets, runs, overs, date. Ordering by date and then
// innings keeps the lines in play order.
BoundSql linesQuery(const PlayerMatchScope& scope, int playerId) {
    BoundSql sql;
    sql.add(QStringLiteral("select o.ABO_Wickets, o.ABO_Runs, o.ABO_Overs, m.LRM_Date1 "
                           "from LRMatchBowl o join LRMatches m on m.LRM_MatchID = o.ABO_MatchID "
                           "where o.ABO_PlayerID = ?"),
            qint64(playerId));
    sql.add(scope.bowlingLineFilter(QStringLiteral("o")));
    sql.add(scope.matchConditions(PlayerMatchScope::Types::Filter));
    sql.add(QStringLiteral(" order by m.LRM_Date1, o.ABO_Innings asc"));
    return sql;
}

} // namespace

ChartSeriesList BowlingChartData::compute(TLRDB& db, int playerId,
                                          const PlayerStatsFilter& filter) {
    ChartSeriesList series(3);
    series[Runs].name = QStringLiteral("Runs");
    series[Runs].style = ChartSeries::Style::Bar;
    series[Wickets].name = QStringLiteral("Wickets");
    series[Wickets].style = ChartSeries::Style::Marker;
    series[Average].name = QStringLiteral("Average");
    if (playerId == 0)
        return series;
    const PlayerMatchScope scope(db, filter);
    const BoundSql sql = linesQuery(scope, playerId);
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    // Overs are stored times ten, so only a stored value above 10 counts; exactly one over does
    // not.
    bool longerThanAnOver = false;
    int runTotal = 0;
    int wicketTotal = 0;
    int x = 0;
    while (query.step()) {
        const int wickets = int(query.integer(0));
        const int runs = int(query.integer(1));
        longerThanAnOver = longerThanAnOver || query.integer(2) > OneOver;
        runTotal += runs;
        wicketTotal += wickets;
        const QString label = ChartDate::label(query.integer(3));
        series[Runs].points.push_back({double(x), double(runs), label, std::nullopt});
        // For example, a line of 20 runs and 2 wickets puts markers at 28 and 36.
        for (int j = 0; j < wickets; ++j)
            series[Wickets].points.push_back(
                {double(x), double(runs + MarkerStep + MarkerStep * j), label, std::nullopt});
        // Lines before the first wicket get no average point, but x still advances for them. For
        // example, 75 runs over 2 wickets gives 37.
        if (wicketTotal > 0)
            series[Average].points.push_back(
                {double(x), double(runTotal / wicketTotal), label, std::nullopt});
        ++x;
    }
    // An empty result also leaves the flag false, so every series is hidden.
    for (ChartSeries& s : series)
        s.hidden = !longerThanAnOver;
    return series;
}

// Ignores the chart's filters: it lists the weather of every match the player bowled in, in the
// order the query returns them.
PlayerFilterChoices::Entries BowlingChartData::weatherChoices(TLRDB& db, int playerId) {
    PlayerFilterChoices::Entries entries{{QStringLiteral("All"), 0}};
    if (playerId == 0)
        return entries;
    DbStatement query(db.connection(),
                      QStringLiteral("select distinct LRM_Weather from LRMatches where "
                                     "LRM_MatchID in (select distinct ABO_MatchID from "
                                     "LRMatchBowl where ABO_PlayerID = ?)"));
    query.bind(1, playerId);
    while (query.step()) {
        const int code = int(query.integer(0));
        // Codes of 0 or below are skipped, so nothing duplicates the value 0 of the "All" entry.
        if (code > 0)
            entries.push_back({Vocabulary::word(Vocabulary::WeatherWords, code), code});
    }
    return entries;
}
