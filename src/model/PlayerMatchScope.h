#pragma once

#include "model/BoundSql.h"
#include "model/PlayerStatsFilter.h"

#include <QString>

#include <optional>
#include <vector>

class TLRDB;

// The filters of a player's statistics made ready for SQL: the season turned into its dates,
// the manager's team read, and the pieces of statement text the statistics queries share.
class PlayerMatchScope {
public:
    // Which match types a query takes.
    enum class Types {
        Filter,  // the filter's game type: one type, or every type but 0 when it is 0
        AllKnown, // every type but 0, whatever the filter says
        Any       // no condition on the match type
    };

    // Reads the starts of the filter's season and the next one (when either is not stored the
    // season is not applied) and the manager's team ("TeamNumber"). Throws DbError.
    PlayerMatchScope(TLRDB& db, const PlayerStatsFilter& filter);
    // With both read already.
    PlayerMatchScope(const PlayerStatsFilter& filter, int team,
                     std::optional<std::pair<qint64, qint64>> seasonDates);

    const PlayerStatsFilter& filter() const { return m_filter; }
    int team() const { return m_team; }
    bool seasonApplied() const { return m_season.has_value(); }

    // " and ..." conditions on LRMatches columns: the match type (as `types` says), home or
    // away, pitch, team orders, weather and season.
    BoundSql matchConditions(Types types) const;
    // "(select distinct LRM_MatchID as mid, LRM_MatchType as mtype from LRMatches where ...)"
    // for a join on mid; with keepers also the two wicket keepers as hw and aw.
    BoundSql matchSet(Types types, bool keepers = false) const;
    // " and ..." on a batting line of the alias: batting position and batting orders.
    BoundSql battingLineFilter(const QString& alias) const;
    // " and ..." on a bowling line of the alias: bowling position and bowling orders.
    BoundSql bowlingLineFilter(const QString& alias) const;
    // From the start of the season up to the start of the next, as stored date integers;
    // nothing for season 0 or when either start is not stored.
    static std::optional<std::pair<qint64, qint64>> seasonDates(TLRDB& db, int season);
    // " in (...)" over the players, as one bound list.
    static BoundSql inPlayers(const std::vector<int>& players);

private:
    PlayerStatsFilter m_filter;
    int m_team = 0;
    std::optional<std::pair<qint64, qint64>> m_season;
};
