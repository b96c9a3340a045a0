/*
 * Builds the rows of the team player statistics. load picks the player ids (the club's current
 * squad, or with everyPlayer also everyone who batted in the club's innings), attaches their
 * names, and fills every row's figures with one PlayerMatchStats call over all the ids. cell
 * formats a figure by the kind TeamStatsColumns gives its column. compare and sort order rows by a
 * column, comparing names case-insensitively and best figures by wickets, then runs.
 */
#include "views/team/TeamPlayerStats.h"

#include "model/PlayerMatchScope.h"
#include "model/PlayerMatchStats.h"
#include "model/PlayerName.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/team/TeamStatsColumns.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The figure of a number column, as a real for comparing.
double number(const PlayerMatchFigures& f, int column) {
    // Column numbers not listed give 0; cell and compare answer the text and best-figures columns
    // without calling this.
    switch (column) {
    case 1:
        return f.matches;
    case 2:
        return f.innings;
    case 3:
        return f.notOuts;
    case 4:
        return f.runs;
    case 5:
        return f.highest;
    case 6:
        return f.battingAverage;
    case 7:
        return f.battingStrikeRate;
    case 8:
        return f.hundreds;
    case 9:
        return f.fifties;
    case 10:
        return f.catches;
    case 11:
        return f.stumpings;
    case 12:
        return f.overs;
    case 13:
        return f.maidens;
    case 14:
        return f.runsConceded;
    case 15:
        return f.wickets;
    case 16:
        return f.bowlingAverage;
    case 17:
        return f.bowlingStrikeRate;
    case 18:
        return f.economy;
    case 21:
        return f.fiveWicketInnings;
    case 22:
        return f.tenWicketMatches;
    case 23:
        return f.manOfTheMatch;
    default:
        return 0;
    }
}

template <typename T> int order(T a, T b) {
    // Three-way result of -1, 0 or 1; for example, order(2, 5) is -1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareFigures(int wicketsA, int runsA, int wicketsB, int runsB) {
    // More wickets rank higher; at equal wickets fewer runs rank higher, so runs are compared the
    // other way round: 5-40 ranks above 5-60.
    if (const int byWickets = order(wicketsA, wicketsB))
        return byWickets;
    return order(runsB, runsA);
}

const TeamStatsColumns& columns() {
    // Built once, on first use, and shared by every call.
    static const TeamStatsColumns table;
    return table;
}

} // namespace

std::vector<int> TeamPlayerStats::allPlayers(TLRDB& db, int team) {
    // The union drops duplicates, so a squad member who also batted appears once; the order is
    // whatever the database returns.
    DbStatement query(db.connection(),
                      QStringLiteral("select ABT_PlayerID from LRMatchBat "
                                     "inner join LRMatchInnings on ABT_MatchID = AMI_MatchID "
                                     "where AMI_TeamID = ? and ABT_Innings = AMI_Innings "
                                     "union select PLY_ID from LRPlayers where PLY_TeamID = ?"));
    query.bind(1, team).bind(2, team);
    std::vector<int> ids;
    while (query.step())
        ids.push_back(int(query.integer(0)));
    return ids;
}

std::vector<TeamPlayerStats::Row> TeamPlayerStats::load(TLRDB& db, const PlayerStatsFilter& filter,
                                                        bool allPlayers) {
    return load(db, SettingsStore(db.connection()).integer(SettingsKeys::TeamNumber), filter,
                allPlayers);
}

std::vector<TeamPlayerStats::Row>
TeamPlayerStats::load(TLRDB& db, int team, const PlayerStatsFilter& filter, bool everyPlayer) {
    std::vector<Row> rows;
    if (team == 0)
        return rows; // no team number yet: no squad, no innings of the club
    std::vector<int> ids;
    if (everyPlayer) {
        ids = allPlayers(db, team);
        std::unordered_map<int, QString> names;
        BoundSql sql;
        sql.add(QStringLiteral("select PLY_ID, PLY_Name from LRPlayers where PLY_ID"));
        sql.add(PlayerMatchScope::inPlayers(ids));
        DbStatement query(db.connection(), sql.text());
        sql.bindTo(query);
        while (query.step())
            names.emplace(int(query.integer(0)), query.text(1));
        // A player id without an LRPlayers row gets an empty name, because operator[] inserts one.
        for (int id : ids)
            rows.push_back({id, names[id], {}});
    } else {
        DbStatement query(
            db.connection(),
            QStringLiteral("select PLY_ID, PLY_Name from LRPlayers where PLY_TeamID = ?"));
        query.bind(1, team);
        while (query.step()) {
            rows.push_back({int(query.integer(0)), query.text(1), {}});
            ids.push_back(rows.back().playerId);
        }
    }
    // One call covers all the ids; each row then takes its figures by player id.
    auto figures = PlayerMatchStats(db).forPlayers(ids, filter);
    for (Row& row : rows)
        row.figures = figures[row.playerId];
    return rows;
}

QString TeamPlayerStats::cell(const Row& row, int column) {
    const PlayerMatchFigures& f = row.figures;
    switch (columns().at(column).kind) {
    case TeamStatsColumns::Kind::Text:
        return row.name;
    case TeamStatsColumns::Kind::Figures:
        // The two Figures columns show the figure text as it is held.
        return column == TeamStatsColumns::BestInnings ? f.bestInnings : f.bestMatch;
    case TeamStatsColumns::Kind::OneDecimal:
        // For example, 34.567 shows as "34.6".
        return QString::number(number(f, column), 'f', 1);
    case TeamStatsColumns::Kind::Whole:
        break;
    }
    // Whole columns are cut to an integer.
    return QString::number(qint64(number(f, column)));
}

int TeamPlayerStats::compare(const Row& a, const Row& b, int column, bool bySurname) {
    const PlayerMatchFigures& fa = a.figures;
    const PlayerMatchFigures& fb = b.figures;
    switch (column) {
    case TeamStatsColumns::Name: {
        const QString na = bySurname ? PlayerName::surnameFirst(a.name) : a.name;
        const QString nb = bySurname ? PlayerName::surnameFirst(b.name) : b.name;
        // order(..., 0) turns the string comparison into -1, 0 or 1.
        return order(na.compare(nb, Qt::CaseInsensitive), 0);
    }
    case TeamStatsColumns::BestInnings:
        return compareFigures(fa.bestInningsWickets, fa.bestInningsRuns, fb.bestInningsWickets,
                              fb.bestInningsRuns);
    case TeamStatsColumns::BestMatch:
        return compareFigures(fa.bestMatchWickets, fa.bestMatchRuns, fb.bestMatchWickets,
                              fb.bestMatchRuns);
    default:
        return order(number(fa, column), number(fb, column));
    }
}

void TeamPlayerStats::sort(std::vector<Row>& rows, int column, bool ascending, bool bySurname) {
    // A player without figures in a best-figures column (he did not bowl) has an empty cell,
    // not "0-0": he goes after every bowler in either direction, or a best-first sort would
    // put him ahead of the bowlers who took no wicket.
    const bool figures = column == TeamStatsColumns::BestInnings ||
                         column == TeamStatsColumns::BestMatch;
    const auto blank = [&](const Row& row) { return figures && cell(row, column).isEmpty(); };
    // The stable sort keeps rows that compare equal in their previous order.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        // When exactly one of the two rows is blank, the blank one goes last whatever the
        // direction.
        if (blank(a) != blank(b))
            return blank(b);
        // Descending order swaps the arguments rather than negating the result, so equal rows also
        // keep their order there.
        return ascending ? compare(a, b, column, bySurname) < 0
                         : compare(b, a, column, bySurname) < 0;
    });
}
