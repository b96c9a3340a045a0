/*
 * Computes the club's match and toss record per match type for the team views. labels gives the
 * eight rows with their type codes. One set of conditions built by conditions is then shared by
 * two statements: countMatches counts results and tosses in one grouped pass over LRMatches, and
 * innings takes the club's highest and lowest totals from LRMatchInnings. Both add a group's
 * figures to the "All" row and to the row of its type, so the labels must be in place before
 * either runs. The Row methods turn a row into table cells in the order of the column captions.
 */
#include "views/team/TeamMatchInfo.h"

#include "model/BoundSql.h"
#include "model/PlayerMatchScope.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <algorithm>

namespace {

struct RowInfo {
    int type;
    const char* label;
    const char* hint;
};
// Row order is display order. type is the LRM_MatchType code a row collects; the "All" row has 0
// and collects every type.
const RowInfo RowInfos[TeamMatchInfo::RowCount] = {
    {0, "All", "All Games"},
    {3, "OD", "One Day Games"},
    {4, "FC", "First Class Games"},
    {5, "RV20", "Ravelin Twenty20 Games"},
    {1, "Friend", "Friendly Games"},
    {2, "Cup", "Cup Games"},
    {6, "RV20Frd", "Ravelin Twenty20 Friendly Games"},
    {7, "FCFrd", "First Class Friendly Games"},
};

QStringList texts(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* text : list)
        out.append(QLatin1String(text));
    return out;
}

// " and ..." on LRMatches columns for the filter; the match type is grouped on, not filtered.
BoundSql conditions(TLRDB& db, int team, const TeamMatchFilter& f) {
    PlayerStatsFilter stats;
    stats.games = f.games;
    stats.pitch = f.pitch;
    stats.weather = f.weather;
    stats.teamOrders = f.teamOrders;
    stats.season = f.season;
    return PlayerMatchScope(stats, team, PlayerMatchScope::seasonDates(db, f.season))
        .matchConditions(PlayerMatchScope::Types::Any);
}

// The rows a (match type) group counts in: "All" and the row of its type.
template <typename Apply> void eachRow(TeamMatchInfo::Rows& rows, qint64 type, Apply apply) {
    // rows[0] is the "All" row and takes every group; a type that no other row has counts only
    // there. Example: a group of type 4 with 3 matches adds 3 to "All" and 3 to "FC".
    apply(rows[0]);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].matchType == type)
            apply(rows[i]);
    }
}

void countMatches(TLRDB& db, int team, const BoundSql& where, TeamMatchInfo::Rows& rows) {
    // Each count is the documented one, as a sum over the matches of its group: a comparison
    // with an empty value counts nowhere, as in a where clause.
    const char* const counts[] = {
        "LRM_ResultID = club.id",                                                // wins
        "LRM_ResultID <> club.id and LRM_ResultID <> 0",                         // losses
        "LRM_ResultID = 0",                                                      // draws
        "LRM_Toss = club.id",                                                    // toss won
        "LRM_Toss <> club.id",                                                   // toss lost
        "LRM_ResultID = club.id and LRM_Toss = club.id",                         // won, won
        "LRM_ResultID <> club.id and LRM_ResultID <> 0 and LRM_Toss = club.id",  // won, lost
        "LRM_ResultID = 0 and LRM_Toss = club.id",                               // won, drawn
        "LRM_ResultID = club.id and LRM_Toss <> club.id",                        // lost, won
        "LRM_ResultID <> club.id and LRM_Toss <> club.id and LRM_ResultID <> 0", // lost, lost
        "LRM_ResultID = 0 and LRM_Toss <> club.id",                              // lost, drawn
    };
    BoundSql sql;
    // The club id is bound once, through the one-row club table that every count refers to; a
    // cross join with a single row does not multiply the matches.
    sql.add(QStringLiteral("with club(id) as (select ?) select LRM_MatchType, count(*)"),
            qint64(team));
    // Each count adds one column, so column 1 is the match count and columns 2 to 12 are the
    // counts in the order of the array.
    for (const char* count : counts)
        sql.add(QStringLiteral(", sum(case when ") + QLatin1String(count) +
                QStringLiteral(" then 1 else 0 end)"));
    // Only the club's own matches are its results: a stored scorecard of two other clubs (an
    // opponent scouted) would otherwise count as a match lost and a toss lost.
    sql.add(QStringLiteral(" from LRMatches cross join club where (LRM_Home = club.id or "
                           "LRM_Away = club.id)"));
    sql.add(where);
    sql.add(QStringLiteral(" group by LRM_MatchType"));
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    while (query.step()) {
        // value[0] is count(*), and value[1] to value[11] follow the counts array; the assignments
        // below must keep that order.
        int value[12];
        for (int i = 0; i < 12; ++i)
            value[i] = int(query.integer(i + 1));
        eachRow(rows, query.integer(0), [&value](TeamMatchInfo::Row& r) {
            r.matches += value[0];
            r.wins += value[1];
            r.losses += value[2];
            r.draws += value[3];
            r.tossWins += value[4];
            r.tossLosses += value[5];
            r.tossWinWins += value[6];
            r.tossWinLosses += value[7];
            r.tossWinDraws += value[8];
            r.tossLossWins += value[9];
            r.tossLossLosses += value[10];
            r.tossLossDraws += value[11];
        });
    }
}

// The club's highest and lowest innings totals in the filtered matches of each type.
void innings(TLRDB& db, int team, const BoundSql& where, TeamMatchInfo::Rows& rows) {
    BoundSql sql;
    // The subquery reduces the filtered matches to one row per match id with its type, so the join
    // does not repeat an innings; "where 1 = 1" lets the filter's " and ..." conditions attach.
    sql.add(QStringLiteral("select m.mtype, max(i.AMI_Runs), min(i.AMI_Runs) from LRMatchInnings i "
                           "join (select distinct LRM_MatchID as mid, LRM_MatchType as mtype "
                           "from LRMatches where 1 = 1"));
    sql.add(where);
    // Only the innings the club batted count.
    sql.add(QStringLiteral(") m on m.mid = i.AMI_MatchID where i.AMI_TeamID = ?"), qint64(team));
    sql.add(QStringLiteral(" group by m.mtype"));
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    // seen tells whether a row has a value yet: rows start at 0, and a min against that 0 would
    // keep every lowest at 0.
    std::array<bool, TeamMatchInfo::RowCount> seen{};
    while (query.step()) {
        // A group whose runs are all empty has no maximum and is skipped.
        if (query.isNull(1))
            continue;
        const int highest = int(query.integer(1));
        const int lowest = int(query.integer(2));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i != 0 && rows[i].matchType != query.integer(0))
                continue;
            // Example: groups of type 3 (250, 120) and type 4 (410, 90) give "All" 410 and 90,
            // "OD" 250 and 120, and "FC" 410 and 90; rows without innings keep 0.
            rows[i].highest = seen[i] ? std::max(rows[i].highest, highest) : highest;
            rows[i].lowest = seen[i] ? std::min(rows[i].lowest, lowest) : lowest;
            seen[i] = true;
        }
    }
}

} // namespace

QString TeamMatchInfo::Row::winLossText() const {
    // Without losses there is nothing to divide by: 5 wins give "5.0"; 7 wins and 2 losses give
    // "3.5".
    if (losses == 0)
        return QString::number(wins) + QStringLiteral(".0");
    return QString::number(double(wins) / losses, 'f', 1);
}

QStringList TeamMatchInfo::Row::matchCells() const {
    // The cells follow matchColumns: matches, wins, losses, draws, W/L, highest and lowest.
    return {QString::number(matches), QString::number(wins), QString::number(losses),
            QString::number(draws),   winLossText(),         QString::number(highest),
            QString::number(lowest)};
}

QStringList TeamMatchInfo::Row::tossCells() const {
    QStringList cells;
    // The cells follow the order of tossColumns.
    for (int value : {matches, tossWins, tossLosses, tossWinWins, tossWinLosses, tossWinDraws,
                      tossLossWins, tossLossLosses, tossLossDraws})
        cells.append(QString::number(value));
    return cells;
}

TeamMatchInfo::Rows TeamMatchInfo::labels() {
    Rows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].matchType = RowInfos[i].type;
        rows[i].label = QLatin1String(RowInfos[i].label);
        rows[i].hint = QLatin1String(RowInfos[i].hint);
    }
    return rows;
}

QStringList TeamMatchInfo::matchColumns() {
    return texts({"Matches", "Wins", "Losses", "Draws", "W/L", "HSI", "LSI"});
}

QStringList TeamMatchInfo::matchColumnHints() {
    return texts({"Number of Matches", "Number of Wins", "Number of Losses", "Number of Draws",
                  "Win to Loss ratio", "Highest Score in an Innings",
                  "Lowest Score in an Innings"});
}

QStringList TeamMatchInfo::tossColumns() {
    return texts({"Matches", "Wins", "Losses", "Win/Win", "Win/Loss", "Win/Draw", "Loss/Win",
                  "Loss/Loss", "Loss/Draw"});
}

QStringList TeamMatchInfo::tossColumnHints() {
    return texts({"Number of Matches", "Number of Toss Wins", "Number of Toss Losses",
                  "Number of Toss Wins with Match Wins", "Number of Toss Wins with Match Losses",
                  "Number of Toss Wins with Match Draws", "Number of Toss Losses with Match Wins",
                  "Number of Toss Losses with Match Losses",
                  "Number of Toss Losses with Match Draws"});
}

TeamMatchInfo::Rows TeamMatchInfo::compute(TLRDB& db, const TeamMatchFilter& filter) {
    // The team is the "TeamNumber" setting, read again on each call.
    return compute(db, SettingsStore(db.connection()).integer(SettingsKeys::TeamNumber), filter);
}

TeamMatchInfo::Rows TeamMatchInfo::compute(TLRDB& db, int team, const TeamMatchFilter& filter) {
    Rows rows = labels();
    const BoundSql where = conditions(db, team, filter);
    // Both statements use the same conditions, so the two tables describe the same filtered
    // matches.
    countMatches(db, team, where, rows);
    innings(db, team, where, rows);
    return rows;
}
