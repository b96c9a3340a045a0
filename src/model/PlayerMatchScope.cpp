/*
 * Turns a player statistics filter into bound SQL pieces. The constructor resolves the season into
 * a pair of stored date integers and reads the manager's team. The methods then produce " and ..."
 * conditions or a subquery whose values all travel as bound marks. matchSet wraps matchConditions
 * in a distinct match subquery, and the line filters target an alias the caller names. inPlayers
 * passes a whole player list through a single mark.
 */
#include "model/PlayerMatchScope.h"

#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDateTime>

std::optional<std::pair<qint64, qint64>> PlayerMatchScope::seasonDates(TLRDB& db, int season) {
    // A season of 0 or below means no date condition.
    if (season <= 0)
        return std::nullopt;
    QDateTime start;
    QDateTime next;
    // A season ends where the next one starts, so both starts must be stored; if either read does
    // not return Ok, no date condition is applied.
    if (db.GetSeasonStart(season, start) != ResultCode::Ok ||
        db.GetSeasonStart(season + 1, next) != ResultCode::Ok)
        return std::nullopt;
    // The pair is half-open: matchConditions keeps dates from first up to but not including
    // second.
    return std::make_pair(DatePair::toSeconds(start), DatePair::toSeconds(next));
}

PlayerMatchScope::PlayerMatchScope(TLRDB& db, const PlayerStatsFilter& filter)
    : PlayerMatchScope(filter, SettingsStore(db.connection()).integer(SettingsKeys::TeamNumber),
                       seasonDates(db, filter.season)) {}

PlayerMatchScope::PlayerMatchScope(const PlayerStatsFilter& filter, int team,
                                   std::optional<std::pair<qint64, qint64>> seasonDates)
    : m_filter(filter), m_team(team), m_season(seasonDates) {}

BoundSql PlayerMatchScope::matchConditions(Types types) const {
    BoundSql sql;
    // For example, Filter with game type 3 adds "LRM_MatchType = ?" bound to 3; Filter with game
    // type 0 and AllKnown both add "<> 0"; Any adds nothing.
    if (types == Types::Filter && m_filter.gameType != 0)
        sql.add(QStringLiteral(" and LRM_MatchType = ?"), qint64(m_filter.gameType));
    else if (types != Types::Any)
        sql.add(QStringLiteral(" and LRM_MatchType <> 0"));
    // games 1 keeps matches where LRM_Home is the team and games 2 those where LRM_Away is; any
    // other value adds no condition.
    if (m_filter.games == 1)
        sql.add(QStringLiteral(" and LRM_Home = ?"), qint64(m_team));
    if (m_filter.games == 2)
        sql.add(QStringLiteral(" and LRM_Away = ?"), qint64(m_team));
    // An empty pitch means no pitch condition; team orders and weather of 0 or below add nothing.
    if (!m_filter.pitch.isEmpty())
        sql.add(QStringLiteral(" and LRM_Pitch = ?"), m_filter.pitch);
    if (m_filter.teamOrders > 0)
        sql.add(QStringLiteral(" and LRM_Orders = ?"), qint64(m_filter.teamOrders));
    if (m_filter.weather > 0)
        sql.add(QStringLiteral(" and LRM_Weather = ?"), qint64(m_filter.weather));
    if (m_season) {
        sql.add(QStringLiteral(" and LRM_Date1 >= ?"), m_season->first);
        sql.add(QStringLiteral(" and LRM_Date1 < ?"), m_season->second);
    }
    return sql;
}

BoundSql PlayerMatchScope::matchSet(Types types, bool keepers) const {
    BoundSql sql;
    // "where 1 = 1" lets every following condition start with " and"; distinct gives each selected
    // match row once to the join.
    sql.add(keepers ? QStringLiteral("(select distinct LRM_MatchID as mid, LRM_MatchType as mtype, "
                                     "LRM_HWicket as hw, LRM_AWicket as aw from LRMatches where 1 = 1")
                    : QStringLiteral("(select distinct LRM_MatchID as mid, LRM_MatchType as mtype "
                                     "from LRMatches where 1 = 1"));
    sql.add(matchConditions(types));
    sql.add(QStringLiteral(")"));
    return sql;
}

BoundSql PlayerMatchScope::battingLineFilter(const QString& alias) const {
    BoundSql sql;
    const int position = m_filter.battingPosition;
    // The two grouped positions add a fixed list with no bound value; any other positive position
    // matches that exact batting number, and 0 or below adds nothing.
    if (position == PlayerStatsFilter::TopOrder)
        sql.add(QStringLiteral(" and ") + alias + QStringLiteral(".ABT_BatNo in (1, 2, 3)"));
    else if (position == PlayerStatsFilter::MiddleOrder)
        sql.add(QStringLiteral(" and ") + alias + QStringLiteral(".ABT_BatNo in (4, 5, 6, 7)"));
    else if (position > 0)
        sql.add(QStringLiteral(" and ") + alias + QStringLiteral(".ABT_BatNo = ?"), qint64(position));
    if (m_filter.battingOrders > 0)
        sql.add(QStringLiteral(" and ") + alias + QStringLiteral(".ABT_Order = ?"),
                qint64(m_filter.battingOrders));
    return sql;
}

BoundSql PlayerMatchScope::bowlingLineFilter(const QString& alias) const {
    BoundSql sql;
    // Bowling position and orders of 0 or below add no condition.
    if (m_filter.bowlingPosition > 0)
        sql.add(QStringLiteral(" and ") + alias + QStringLiteral(".ABO_BowlNo = ?"),
                qint64(m_filter.bowlingPosition));
    if (m_filter.bowlingOrders > 0)
        sql.add(QStringLiteral(" and ") + alias + QStringLiteral(".ABO_Orders = ?"),
                qint64(m_filter.bowlingOrders));
    return sql;
}

BoundSql PlayerMatchScope::inPlayers(const std::vector<int>& players) {
    // The ids are joined into a JSON array such as "[12,7,30]" and bound as one string, which
    // json_each splits back into rows. The text thus has one mark whatever the list size; an empty
    // vector gives "[]" and matches no player.
    QString list = QStringLiteral("[");
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i > 0)
            list += QLatin1Char(',');
        list += QString::number(players[i]);
    }
    list += QLatin1Char(']');
    BoundSql sql;
    sql.add(QStringLiteral(" in (select value from json_each(?))"), list);
    return sql;
}
