/*
 * Builds the batting chart in one pass over the player's batting lines joined to their matches,
 * oldest first. Each row adds to the run total and the dismissal count. A did-not-bat row still
 * adds its runs but draws no point. Every drawn innings gets a bar and the running integer average
 * at the next x. In dismissal mode a bar's colour comes from dismissalColour, and an unlisted code
 * keeps the previous bar's colour; in fifties mode it comes from scoreColour.
 */
#include "views/charts/BattingChartData.h"

#include "model/PlayerMatchScope.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "views/charts/ChartDate.h"

namespace {

// Only the how-out codes this file tests by name; the other codes appear as bare numbers in
// dismissalColour.
enum HowOut { NoCode = 0, Caught = 1, NotOut = 4, DidNotBat = 7 };

// The colours of the dismissal pies, as red, green and blue.
constexpr ChartSeries::Colour Black = 0x000000;
constexpr ChartSeries::Colour Yellow = 0xffff00;
constexpr ChartSeries::Colour Green = 0x008000;
constexpr ChartSeries::Colour Grey = 0x808080;
constexpr ChartSeries::Colour White = 0xffffff;
constexpr ChartSeries::Colour Purple = 0x800080;
constexpr ChartSeries::Colour Lime = 0x00ff00;
constexpr ChartSeries::Colour Blue = 0x0000ff;
constexpr ChartSeries::Colour Red = 0xff0000;
constexpr ChartSeries::Colour Fuchsia = 0xff00ff;
constexpr ChartSeries::Colour Teal = 0x008080;

// Columns are read by position in compute: how out, runs, fielder, the two keeper ids, date.
// Ordering by date and then innings keeps both innings of a match in play order.
BoundSql linesQuery(const PlayerMatchScope& scope, int playerId) {
    BoundSql sql;
    sql.add(QStringLiteral("select b.ABT_HowOut, b.ABT_Runs, b.ABT_FielderID, m.LRM_HWicket, "
                           "m.LRM_AWicket, m.LRM_Date1 from LRMatchBat b join LRMatches m "
                           "on m.LRM_MatchID = b.ABT_MatchID where b.ABT_PlayerID = ?"),
            qint64(playerId));
    // The alias passed to the scope must match the "b" of the select, or its filter names no
    // table.
    sql.add(scope.battingLineFilter(QStringLiteral("b")));
    sql.add(scope.matchConditions(PlayerMatchScope::Types::Filter));
    sql.add(QStringLiteral(" order by m.LRM_Date1, b.ABT_Innings asc"));
    return sql;
}

} // namespace

// Code 1 splits on the keeper test, and 10 to 13 share one colour. Every other code, including 0
// and did-not-bat, returns `before`. For example, before = Purple with code 0 gives Purple.
ChartSeries::Colour BattingChartData::dismissalColour(int howOut, bool keeperCatch, ChartSeries::Colour before) {
    switch (howOut) {
    case Caught:
        return keeperCatch ? Yellow : Green;
    case 2:
        return Grey;
    case 3:
        return White;
    case NotOut:
        return Purple;
    case 5:
        return Lime;
    case 6:
        return Blue;
    case 8:
        return Red;
    case 9:
        return Fuchsia;
    case 10:
    case 11:
    case 12:
    case 13:
        return Teal;
    default:
        return before;
    }
}

// For example 49 gives Green, 50 and 99 give Lime, and 100 gives Yellow.
ChartSeries::Colour BattingChartData::scoreColour(int runs) {
    if (runs >= 100)
        return Yellow;
    return runs >= 50 ? Lime : Green;
}

ChartSeriesList BattingChartData::compute(TLRDB& db, int playerId, const PlayerStatsFilter& filter,
                                          int barColours) {
    // Both series are named before the player check, so player 0 still gets two named, empty
    // series.
    ChartSeriesList series(2);
    series[Runs].name = QStringLiteral("Runs");
    series[Runs].style = ChartSeries::Style::Bar;
    series[Average].name = QStringLiteral("Average");
    if (playerId == 0)
        return series;
    const PlayerMatchScope scope(db, filter);
    const BoundSql sql = linesQuery(scope, playerId);
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    // Set for every row, did-not-bat rows too, so the series are hidden only when the query
    // returns nothing.
    bool anyLine = false;
    int runTotal = 0;
    int dismissals = 0;
    int x = 0;
    ChartSeries::Colour before = Black;
    while (query.step()) {
        anyLine = true;
        const int howOut = int(query.integer(0));
        const int runs = int(query.integer(1));
        const qint64 fielder = query.integer(2);
        // Every code except 0, not out and did not bat counts as a dismissal.
        if (howOut != NoCode && howOut != NotOut && howOut != DidNotBat)
            ++dismissals;
        // Added before the did-not-bat skip, so such a row's runs still enter the average.
        runTotal += runs;
        if (howOut == DidNotBat)
            continue;
        // Integer division, and until the first dismissal the average is the run total. For
        // example, 45 runs over 2 dismissals gives 22, and 30 runs never out gives 30.
        const int average = dismissals > 0 ? runTotal / dismissals : runTotal;
        const QString label = ChartDate::label(query.integer(5));
        // x advances only for drawn innings, so a did-not-bat row leaves no gap on the axis.
        ChartSeries::Point bar{double(x), double(runs), label, std::nullopt};
        if (barColours == Dismissal) {
            // A fielder of 0 never counts as a keeper catch, even when a keeper column holds 0.
            const bool keeper =
                fielder != 0 && (fielder == query.integer(3) || fielder == query.integer(4));
            before = dismissalColour(howOut, keeper, before);
            bar.colour = before;
        } else if (barColours == FiftiesAndHundreds) {
            bar.colour = scoreColour(runs);
        }
        series[Runs].points.push_back(bar);
        series[Average].points.push_back({double(x), double(average), label, std::nullopt});
        ++x;
    }
    // Hidden only when no row at all was read.
    for (ChartSeries& s : series)
        s.hidden = !anyLine;
    return series;
}
