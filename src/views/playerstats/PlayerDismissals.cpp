/*
 * Counts a player's dismissals per competition from two grouped SQL queries: one over his own
 * batting lines, and one over the batting lines that name him as bowler. Each result row holds a
 * match type, a how-out code, whether the catcher was one of the match's keepers, whether no run
 * was scored, and the number of such lines. read passes every row to add, which folds it into the
 * Counts for that match type.
 */
#include "views/playerstats/PlayerDismissals.h"

#include "model/PlayerMatchScope.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"

#include <optional>

namespace {

using Types = PlayerMatchScope::Types;

// How-out codes of the batting lines.
enum HowOut {
    Caught = 1,
    Lbw = 2,
    Stumped = 3,
    NotOut = 4,
    RunOut = 5,
    CaughtAndBowled = 6,
    DidNotBat = 7,
    Bowled = 8,
    HitWicket = 9,
    HandledBall = 10,
    Obstructing = 11,
    HitTwice = 12
};

// Adds `count` lines of one how-out code. keeper: the catcher kept wicket in that match for
// either side; null when a keeper is not known, which counts the catch in neither column.
void add(PlayerDismissals::Counts& c, int howOut, std::optional<bool> keeper, bool noRun,
         int count) {
    // Every positive code except "not out" and "did not bat" counts as a dismissal, and a
    // dismissal with no run is also a duck. For example, a row of Caught with keeper true, no run
    // and count 3 adds 3 to dismissals, 3 to ducks and 3 to caughtKeeper.
    const bool dismissal = howOut > 0 && howOut != NotOut && howOut != DidNotBat;
    if (dismissal) {
        c.dismissals += count;
        if (noRun)
            c.ducks += count;
    }
    switch (howOut) {
    case Caught:
        if (keeper.has_value())
            (*keeper ? c.caughtKeeper : c.caughtFielder) += count;
        break;
    case Lbw:
        c.lbw += count;
        break;
    case Stumped:
        c.stumped += count;
        break;
    case NotOut:
        c.notOut += count;
        break;
    case RunOut:
        c.runOut += count;
        break;
    case CaughtAndBowled:
        c.caughtBowled += count;
        break;
    case Bowled:
        c.bowled += count;
        break;
    case HitWicket:
        c.hitWicket += count;
        break;
    case HandledBall:
    case Obstructing:
    case HitTwice:
        c.other += count;
        break;
    default:
        break;
    }
}

void read(TLRDB& db, const BoundSql& sql, PlayerDismissals::ByGameType& table) {
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    while (query.step()) {
        const int type = int(query.integer(0));
        // Rows whose match type falls outside 1 to 7 have no slot in the table and are skipped.
        if (type < 1 || type > 7)
            continue;
        // The keeper column is null when SQL cannot decide the comparison, for instance when the
        // line records no fielder.
        const std::optional<bool> keeper =
            query.isNull(2) ? std::nullopt : std::optional<bool>(query.integer(2) != 0);
        add(table[std::size_t(type)], int(query.integer(1)), keeper, query.integer(3) != 0,
            int(query.integer(4)));
    }
}

// The columns every count is grouped by: competition, how out, caught by a keeper, no run.
const char* const Grouped =
    "select m.mtype, b.ABT_HowOut, (b.ABT_FielderID = m.hw or b.ABT_FielderID = m.aw), "
    "b.ABT_Runs = 0, count(*) from LRMatchBat b join ";
// Grouping by the first four selected columns makes count(*) the number of lines that share all
// four values.
const char* const GroupBy = " group by 1, 2, 3, 4";

} // namespace

PlayerDismissals::Tables PlayerDismissals::compute(int playerId, const PlayerStatsFilter& filter) {
    const PlayerMatchScope scope(m_db, filter);
    Tables tables;

    BoundSql batting;
    batting.add(QLatin1String(Grouped));
    batting.add(scope.matchSet(Types::AllKnown, true));
    batting.add(QStringLiteral(" m on m.mid = b.ABT_MatchID where b.ABT_PlayerID = ?"),
                qint64(playerId));
    batting.add(scope.battingLineFilter(QStringLiteral("b")));
    batting.add(QLatin1String(GroupBy));
    read(m_db, batting, tables.batting);

    BoundSql bowling;
    bowling.add(QLatin1String(Grouped));
    bowling.add(scope.matchSet(Types::AllKnown, true));
    bowling.add(QStringLiteral(" m on m.mid = b.ABT_MatchID where b.ABT_BowlerID = ?"),
                qint64(playerId));
    // The subquery is left open so that the bowling line filter, written against alias o, narrows
    // which matches qualify. The closing bracket is added right after that filter.
    bowling.add(QStringLiteral(" and b.ABT_MatchID in (select o.ABO_MatchID from LRMatchBowl o "
                               "where o.ABO_PlayerID = ?"),
                qint64(playerId));
    bowling.add(scope.bowlingLineFilter(QStringLiteral("o")));
    bowling.add(QStringLiteral(")"));
    bowling.add(QLatin1String(GroupBy));
    read(m_db, bowling, tables.bowling);
    return tables;
}
