/*
 * Builds a club's record tables from the match database for a records page: team totals, match
 * aggregates, per-wicket partnerships, head-to-head results, player records and top-ten lists.
 * RecordsData offers the filter choices, the players to consider and the qualifying thresholds
 * from settings. compute opens the database when needed, then hands everything to a Computation,
 * which fills one ClubRecords value section by section in a fixed order. Player figures are
 * fetched once in playerRecords and read again through figures() by the later top-ten and
 * top-innings sections, so those sections depend on that order.
 */
#include "views/records/RecordsData.h"

#include "model/BoundSql.h"
#include "model/PlayerMatchScope.h"
#include "model/PlayerMatchStats.h"
#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

using Types = PlayerMatchScope::Types;
using Figures = PlayerMatchFigures;

// Formats with one decimal place, for example 12.345 gives "12.3".
QString oneDecimal(double value) { return QString::asprintf("%.1f", value); }
QString number(qint64 value) { return QString::number(value); }

// Codes 4 and 7 are the "First Class" and "FC Friendly" entries of filterChoices; these matches
// give each side two innings, so innings 1-2 and 3-4 are separate turns at the crease.
bool isFirstClass(int type) { return type == 4 || type == 7; }

// The team's name, or nothing when it is not stored.
std::optional<QString> teamName(TLRDB& db, int team) {
    // The result code decides; the name is used only when the lookup reports Ok.
    QString name;
    if (db.GetTeamName(team, name) != ResultCode::Ok)
        return std::nullopt;
    return name;
}

// "runs-wickets v opponent"; empty when the opponent's name is not stored.
QString score(TLRDB& db, qint64 runs, qint64 wickets, int opponent) {
    // For example 245 runs, 8 wickets against a stored opponent gives "245-8 v <name>".
    const std::optional<QString> name = teamName(db, opponent);
    if (!name)
        return {};
    return number(runs) + QLatin1Char('-') + number(wickets) + QStringLiteral(" v ") + *name;
}

// The ten scores at the fall of wickets 1 to 10 and the batting positions of the batsmen out
// (0: the wicket did not fall) from the stored lists; what is missing or no number counts 0.
std::array<int, 10> tenNumbers(const QString& list) {
    // For example " 12,30,x" yields 12, 30, then 0 for "x" and every missing slot; entries past
    // the tenth are ignored.
    std::array<int, 10> values{};
    const QStringList parts = list.split(QLatin1Char(','));
    for (int i = 0; i < 10 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].trimmed().toInt(&ok);
        values[size_t(i)] = ok ? value : 0;
    }
    return values;
}

// Teams in the order of their first count, with their counts.
class Tally {
public:
    // A linear search keeps the teams in first-seen order, which top() relies on for its tie rule.
    void count(int team) {
        const auto found = std::find_if(m_counts.begin(), m_counts.end(),
                                        [team](const auto& c) { return c.first == team; });
        if (found == m_counts.end())
            m_counts.emplace_back(team, 1);
        else
            ++found->second;
    }
    // The team with the highest count; on equal counts the one counted first.
    std::optional<std::pair<int, int>> top() const {
        // The strict comparison keeps the earlier team on a tie: with counts A 2, B 3, C 3 the
        // result is B with 3.
        std::optional<std::pair<int, int>> best;
        for (const auto& c : m_counts) {
            if (!best || c.second > best->second)
                best = c;
        }
        return best;
    }

private:
    std::vector<std::pair<int, int>> m_counts;
};

// One player record: the holder changes only when a later player is strictly better, so the
// first player in list order keeps a tie.
template <typename Value, typename Better>
struct Record {
    // Starts at the value given to record(); holder stays null until some candidate strictly beats
    // it, so when nobody beats the start value the record has no holder and nothing is written for
    // it.
    Value best;
    Better better;
    const RecordsData::Player* holder = nullptr;

    void offer(const RecordsData::Player& player, Value candidate) {
        if (better(candidate, best)) {
            best = candidate;
            // The holder points into the caller's player list, so that list must outlive the
            // record.
            holder = &player;
        }
    }
};

template <typename Value, typename Better>
Record<Value, Better> record(Value start, Better better) {
    // Aggregate initialisation: best takes the start value and better the comparison; holder stays
    // null.
    return Record<Value, Better>{start, better};
}

class Computation {
public:
    // m_team is read from m_scope in the initialiser list, which works because m_scope is declared
    // before m_team among the members.
    Computation(TLRDB& db, const PlayerStatsFilter& filter, const RecordsData::Players& players,
                const RecordsData::Thresholds& thresholds)
        : m_db(db), m_filter(filter), m_scope(db, filter), m_team(m_scope.team()),
          m_players(players), m_thresholds(thresholds) {
        // The set of listed ids lets partnerships be checked against the players list without a
        // scan for each batsman.
        for (const RecordsData::Player& p : players)
            m_listed.insert(p.id);
    }

    ClubRecords run() {
        // Each call starts from the empty record set, and the sections run in this order:
        // playerRecords loads m_figures, which every later section reads, and partnershipTexts is
        // called inside aggregatesAndPartnerships once every innings has been seen.
        m_records = ClubRecords::empty();
        teamTotals();
        aggregatesAndPartnerships();
        results();
        playerRecords();
        battingTopTen();
        bowlingTopTen();
        battingTopInnings();
        bowlingTopInnings();
        appearances();
        return std::move(m_records);
    }

private:
    // " and LRM_MatchID ..." over the matches of the filters; the match type as the caller says.
    BoundSql matchesWhere(const BoundSql& typeCondition) const {
        // The caller writes the column name before this fragment; "where 1 = 1" lets the type
        // condition and every scope condition begin with " and". The scope is asked with
        // Types::Any because the caller supplies the type condition itself.
        BoundSql sql;
        sql.add(QStringLiteral(" in (select LRM_MatchID from LRMatches where 1 = 1"));
        sql.add(typeCondition);
        sql.add(m_scope.matchConditions(Types::Any));
        sql.add(QStringLiteral(")"));
        return sql;
    }
    // Game type 0 ("All") adds no condition, so every type is included.
    BoundSql filterType() const {
        BoundSql sql;
        if (m_filter.gameType > 0)
            sql.add(QStringLiteral(" and LRM_MatchType = ?"), qint64(m_filter.gameType));
        return sql;
    }

    // For home 3, away 9 and club 9 this gives 3; when the club is not the home side it gives the
    // home side.
    int opponent(qint64 home, qint64 away) const { return int(home == m_team ? away : home); }

    void teamTotals() {
        // With "All" (0) firstClass is false, so only innings 1 counts as batting first and
        // innings 2 as batting second, even in first-class matches.
        const bool firstClass = isFirstClass(m_filter.gameType);
        const QString first = firstClass ? QStringLiteral(" and (AMI_Innings = 1 or AMI_Innings = 2)")
                                         : QStringLiteral(" and AMI_Innings = 1");
        const QString second = firstClass
                                   ? QStringLiteral(" and (AMI_Innings = 3 or AMI_Innings = 4)")
                                   : QStringLiteral(" and AMI_Innings = 2");
        // On equal runs the highest-score query picks the innings with more wickets, and the
        // lowest-score query the one with fewer.
        const QString highest = QStringLiteral(" order by AMI_Runs desc, AMI_Wickets desc limit 1");
        const QString lowest = QStringLiteral(" order by AMI_Runs asc, AMI_Wickets asc limit 1");
        // With every game type, the highest second innings leaves the first class matches out:
        // their second innings is the side's second turn at the crease.
        BoundSql notFirstClass;
        // A chosen game type is applied as it is; only "All" gets the explicit exclusion of types
        // 4 and 7.
        if (m_filter.gameType > 0)
            notFirstClass = filterType();
        else
            notFirstClass.add(QStringLiteral(" and LRM_MatchType <> 4 and LRM_MatchType <> 7"));
        // Each total is written only when a matching innings exists and the opponent's name is
        // stored; otherwise the caption keeps its empty value.
        teamTotal("Highest Score Batting 1st", first, filterType(), highest);
        teamTotal("Highest Score Batting 2nd", second, notFirstClass, highest);
        teamTotal("Lowest Score Batting 1st", first, filterType(), lowest);
        teamTotal("Lowest Score Batting 2nd", second, filterType(), lowest);
    }

    void teamTotal(const char* caption, const QString& innings, const BoundSql& type,
                   const QString& order) {
        // Placeholders are positional, so the parts are added in query order: the team first, then
        // the type and scope values from matchesWhere; bindTo binds them in that same order.
        BoundSql sql;
        sql.add(QStringLiteral("select AMI_Runs, AMI_Wickets, LRM_Home, LRM_Away from "
                               "LRMatchInnings inner join LRMatches on AMI_MatchID = LRM_MatchID "
                               "where AMI_TeamID = ?"),
                qint64(m_team));
        sql.add(innings);
        sql.add(QStringLiteral(" and AMI_MatchID"));
        sql.add(matchesWhere(type));
        sql.add(order);
        DbStatement query(m_db.connection(), sql.text());
        sql.bindTo(query);
        // No innings of the club under the filters leaves the caption as it was.
        if (!query.step())
            return;
        m_records.setText(ClubRecords::TeamTab, QLatin1String(caption),
                          score(m_db, query.integer(QStringLiteral("AMI_Runs")),
                                query.integer(QStringLiteral("AMI_Wickets")),
                                opponent(query.integer(QStringLiteral("LRM_Home")),
                                         query.integer(QStringLiteral("LRM_Away")))));
    }

    // Runs and wickets summed over every innings of one match, both sides included.
    struct Aggregate {
        qint64 runs = 0;
        qint64 wickets = 0;
        int opponent = 0;
    };

    // Rows come sorted by match and then innings, so the rows of one match are consecutive; the
    // grouping below depends on that.
    void aggregatesAndPartnerships() {
        BoundSql sql;
        sql.add(QStringLiteral(
            "select AMI_Runs, AMI_Wickets, AMI_Innings, AMI_MatchID, AMI_TeamID, LRM_Home, "
            "LRM_Away, AMI_FOW, AMI_FOWBat from LRMatchInnings inner join LRMatches on "
            "AMI_MatchID = LRM_MatchID where AMI_MatchID"));
        sql.add(matchesWhere(filterType()));
        sql.add(QStringLiteral(" order by AMI_MatchID, AMI_Innings"));
        DbStatement query(m_db.connection(), sql.text());
        sql.bindTo(query);

        // highest and lowest hold the best whole matches so far; current is the match being summed
        // and is empty between matches.
        std::optional<Aggregate> highest;
        std::optional<Aggregate> lowest;
        std::optional<Aggregate> current;
        qint64 currentMatch = 0;
        // Only whole matches are compared: a match ends when the next one begins and after the
        // last row, never before its first innings has been added.
        const auto endMatch = [&] {
            if (!current)
                return;
            // More runs wins; on equal runs fewer wickets wins, so 500-12 beats 500-15.
            if (!highest || current->runs > highest->runs ||
                (current->runs == highest->runs && current->wickets < highest->wickets))
                highest = current;
            // Fewer runs wins; on equal runs more wickets wins, so 150-20 is lower than 150-18.
            if (!lowest || current->runs < lowest->runs ||
                (current->runs == lowest->runs && current->wickets > lowest->wickets))
                lowest = current;
            current.reset();
        };
        while (query.step()) {
            const qint64 match = query.integer(QStringLiteral("AMI_MatchID"));
            const qint64 runs = query.integer(QStringLiteral("AMI_Runs"));
            const qint64 home = query.integer(QStringLiteral("LRM_Home"));
            const qint64 away = query.integer(QStringLiteral("LRM_Away"));
            if (!current || match != currentMatch) {
                endMatch();
                current = Aggregate{};
                currentMatch = match;
                // The side that is not the manager's club; the away side when neither is.
                current->opponent = int(home == m_team ? away : away == m_team ? home : away);
            }
            current->runs += runs;
            current->wickets += query.integer(QStringLiteral("AMI_Wickets"));
            // The aggregate counts both sides, but partnerships are taken only from the club's own
            // innings.
            if (query.integer(QStringLiteral("AMI_TeamID")) == m_team)
                partnerships(int(match), int(query.integer(QStringLiteral("AMI_Innings"))),
                             int(runs), query.text(QStringLiteral("AMI_FOW")),
                             query.text(QStringLiteral("AMI_FOWBat")));
        }
        // Closes the last match, which no following row would end.
        endMatch();
        if (highest)
            m_records.setText(ClubRecords::TeamTab, QStringLiteral("Highest Match Aggregate"),
                              score(m_db, highest->runs, highest->wickets, highest->opponent));
        if (lowest)
            m_records.setText(ClubRecords::TeamTab, QStringLiteral("Lowest Match Aggregate"),
                              score(m_db, lowest->runs, lowest->wickets, lowest->opponent));
        // Runs after every innings has been offered, because the per-wicket averages need the
        // final sums and counts.
        partnershipTexts();
    }

    // The player who batted at the position in the innings; 0 when there is no line.
    int batsmanAt(int match, int innings, int position) {
        // The statement is prepared on first use and kept in m_batsmanAt; each call resets it and
        // binds new values, so later lookups skip preparing it again.
        if (!m_batsmanAt)
            m_batsmanAt = std::make_unique<DbStatement>(
                m_db.connection(),
                QStringLiteral("select ABT_PlayerID from LRMatchBat where ABT_MatchID = ? and "
                               "ABT_Innings = ? and ABT_BatNo = ? limit 1"));
        DbStatement& query = *m_batsmanAt;
        query.reset();
        query.bind(1, match).bind(2, innings).bind(3, position);
        return query.step() ? int(query.integer(QStringLiteral("ABT_PlayerID"))) : 0;
    }

    // Makes the partnership of the two batsmen the best of the wicket when both are listed.
    void offerPartnership(ClubRecords::Partnership& best, int runs, int match, int innings,
                          int first, int second) {
        // Any batsman who has no line comes back as 0, which must then pass the listed check like
        // any other id.
        const int firstId = batsmanAt(match, innings, first);
        const int secondId = batsmanAt(match, innings, second);
        // A partnership involving an unlisted batsman is not recorded, even when it is larger; the
        // current best for that wicket stays.
        if (!m_listed.contains(firstId) || !m_listed.contains(secondId))
            return;
        best.runs = runs;
        best.recorded = true;
        best.firstId = firstId;
        best.secondId = secondId;
        best.match = match;
        best.team = m_team;
    }

    void partnerships(int match, int innings, int total, const QString& fow,
                      const QString& fowBat) {
        // scores[i] is the total when wicket i+1 fell, or the innings total when it did not, and
        // scores[10] is the total. Example: fow "20,45", fowBat "1,2", total 60 gives 20, 45, then
        // 60 onward; the partnerships are 20 (batsmen 1 and 2), 25 (3 and 2) and an unbroken 15 (3
        // and 4).
        std::array<int, 11> scores{};
        const std::array<int, 10> fallen = tenNumbers(fowBat);
        const std::array<int, 10> atFall = tenNumbers(fow);
        for (size_t i = 0; i < 10; ++i)
            scores[i] = fallen[i] == 0 ? total : atFall[i];
        scores[10] = total;
        // first and second are the batting positions at the crease; next is the position who comes
        // in at the next wicket.
        int first = 1;
        int second = 2;
        int next = 3;
        // The first-wicket partnership is the whole score at the first fall.
        int partnership = scores[0];
        for (size_t i = 0; i < 10; ++i) {
            ClubRecords::Partnership& best = m_records.partnerships[i];
            // Sum and count take every partnership of the innings up to the unbroken one, listed
            // batsmen or not, so the average covers all partnerships for that wicket.
            best.sum += partnership;
            ++best.count;
            if (fallen[i] != 0) {
                // A fallen partnership equal to the best replaces it only while nothing is
                // recorded yet; an earlier equal partnership otherwise keeps the record.
                if (partnership > best.runs || (partnership == best.runs && !best.recorded))
                    offerPartnership(best, partnership, match, innings, first, second);
                // The position given out is replaced by the next batsman in; the partner stays.
                if (fallen[i] == first)
                    first = next++;
                else if (fallen[i] == second)
                    second = next++;
            } else {
                // An unbroken partnership needs strictly more runs; the innings ends here, so
                // later wickets get no sum or count from it.
                if (partnership > best.runs)
                    offerPartnership(best, partnership, match, innings, first, second);
                return;
            }
            // At i = 9 this reads scores[10], the total, and the loop then ends.
            partnership = scores[i + 1] - scores[i];
        }
    }

    QString shortName(int player) {
        QString name;
        // The result code is not checked; the name is whatever GetPlayerName leaves in it.
        m_db.GetPlayerName(player, true, name);
        return name;
    }

    // Every wicket line is written, including wickets with no recorded partnership, which then
    // show empty names and the stored runs.
    void partnershipTexts() {
        for (size_t i = 0; i < m_records.partnerships.size(); ++i) {
            ClubRecords::Partnership& p = m_records.partnerships[i];
            if (p.recorded) {
                p.firstName = shortName(p.firstId);
                p.secondName = shortName(p.secondId);
            }
            // For example a sum of 180 over 8 partnerships gives "(ave : 22.5)"; a wicket never
            // reached averages 0.0.
            const double average = p.count > 0 ? double(p.sum) / p.count : 0.0;
            m_records.tabs[ClubRecords::PartnershipsTab].lines[i].text =
                p.firstName + QStringLiteral(" & ") + p.secondName + QLatin1Char(' ') +
                number(p.runs) + QStringLiteral(" (ave : ") + oneDecimal(average) +
                QLatin1Char(')');
        }
    }

    // LRM_ResultID holds the winning team, or 0 for a draw.
    void results() {
        BoundSql sql;
        sql.add(QStringLiteral("select LRM_Home, LRM_Away, LRM_ResultID from LRMatches where "
                               "LRM_MatchID"));
        sql.add(matchesWhere(filterType()));
        sql.add(QStringLiteral(" order by LRM_MatchID"));
        DbStatement query(m_db.connection(), sql.text());
        sql.bindTo(query);
        Tally beaten;
        Tally lostTo;
        Tally drawn;
        while (query.step()) {
            const qint64 home = query.integer(QStringLiteral("LRM_Home"));
            const qint64 away = query.integer(QStringLiteral("LRM_Away"));
            // A stored scorecard of two other clubs (an opponent scouted) is no result of the
            // club: its winner did not beat the club, nor did its sides draw with it.
            if (home != m_team && away != m_team)
                continue;
            const int other = opponent(home, away);
            const qint64 winner = query.integer(QStringLiteral("LRM_ResultID"));
            // For example club 9 against team 5: result 9 counts a win over 5, result 5 counts a
            // loss to 5, result 0 a draw with 5.
            if (winner == m_team)
                beaten.count(other);
            else if (winner != 0)
                lostTo.count(int(winner));
            else
                drawn.count(other);
        }
        const std::pair<const char*, const Tally*> tallies[] = {
            {"Bunny", &beaten}, {"Nemisis", &lostTo}, {"Draws", &drawn}};
        for (const auto& [caption, tally] : tallies) {
            const auto top = tally->top();
            if (!top)
                continue;
            // When the top team's name is not stored, the caption is left as it was.
            const std::optional<QString> name = teamName(m_db, top->first);
            if (name)
                m_records.setText(ClubRecords::TeamTab, QLatin1String(caption),
                                  *name + QStringLiteral(" (") + number(top->second) +
                                      QLatin1Char(')'));
        }
    }

    // Players without stored figures get one shared default-built Figures, so every lookup returns
    // a reference.
    const Figures& figures(const RecordsData::Player& player) const {
        static const Figures none;
        const auto found = m_figures.find(player.id);
        return found == m_figures.end() ? none : found->second;
    }

    void playerRecords() {
        std::vector<int> ids;
        ids.reserve(m_players.size());
        for (const RecordsData::Player& p : m_players)
            ids.push_back(p.id);
        // Only these filter fields are carried into the statistics filter.
        PlayerStatsFilter statsFilter;
        statsFilter.gameType = m_filter.gameType;
        statsFilter.season = m_filter.season;
        statsFilter.weather = m_filter.weather;
        statsFilter.teamOrders = m_filter.teamOrders;
        statsFilter.pitch = m_filter.pitch;
        statsFilter.games = m_filter.games;
        m_figures = PlayerMatchStats(m_db).forPlayers(ids, statsFilter);

        const auto more = [](auto a, auto b) { return a > b; };
        const auto less = [](auto a, auto b) { return a < b; };
        // Best figures: more wickets, or as many for fewer runs.
        const auto betterFigures = [](std::pair<int, int> a, std::pair<int, int> b) {
            // For example 5-40 beats 5-52, and 5-52 beats 4-10.
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        };
        // Lower-is-better records start at this value so that any real value beats it.
        constexpr double LowStart = 1000000000.0;
        // A zero value becomes 999999 so it does not win a lower-is-better record, while it still
        // beats LowStart and so can be the only holder.
        const auto orHigh = [](double v) { return v == 0 ? 999999.0 : v; };

        auto runs = record(0, more);
        auto average = record(0.0, more);
        auto highest = record(0, more);
        auto hundreds = record(0, more);
        auto fifties = record(0, more);
        auto sixes = record(0, more);
        auto fours = record(0, more);
        auto strikeRate = record(0.0, more);
        auto ducks = record(0, more);
        auto keeperCatches = record(0, more);
        auto stumpings = record(0, more);
        auto fielderCatches = record(0, more);
        auto manOfTheMatch = record(0, more);
        auto captain = record(0, more);
        auto wickets = record(0, more);
        auto bowlingAverage = record(LowStart, less);
        auto economy = record(LowStart, less);
        auto bowlingStrikeRate = record(LowStart, less);
        // Starting at 0 wickets for 1000000000 runs means even a bowler with 0 wickets for fewer
        // runs takes the record.
        auto bestMatch = record(std::pair<int, int>(0, 1000000000), betterFigures);
        auto bestInnings = record(std::pair<int, int>(0, 1000000000), betterFigures);
        auto fifers = record(0, more);
        auto conceded = record(0, more);

        for (const RecordsData::Player& p : m_players) {
            const Figures& f = figures(p);
            // The threshold must be exceeded: with a threshold of 10 a player needs 11 innings.
            if (f.innings > m_thresholds.innings) {
                runs.offer(p, f.runs);
                average.offer(p, f.battingAverage);
                highest.offer(p, f.highest);
                hundreds.offer(p, f.hundreds);
                fifties.offer(p, f.fifties);
                sixes.offer(p, f.sixes);
                fours.offer(p, f.fours);
                strikeRate.offer(p, f.battingStrikeRate);
                ducks.offer(p, f.ducks);
            }
            // Fielding, awards and captaincy records need no threshold.
            keeperCatches.offer(p, f.keeperCatches);
            stumpings.offer(p, f.stumpings);
            // Keeper catches are taken out, so this counts catches in the field only.
            fielderCatches.offer(p, f.catches - f.keeperCatches);
            manOfTheMatch.offer(p, f.manOfTheMatch);
            captain.offer(p, f.captaincies);
            if (f.wickets > m_thresholds.wickets) {
                wickets.offer(p, f.wickets);
                bowlingAverage.offer(p, orHigh(f.bowlingAverage));
                economy.offer(p, orHigh(f.economy));
                bowlingStrikeRate.offer(p, orHigh(f.bowlingStrikeRate));
                bestMatch.offer(p, {f.bestMatchWickets, f.bestMatchRuns});
                bestInnings.offer(p, {f.bestInningsWickets, f.bestInningsRuns});
                fifers.offer(p, f.fiveWicketInnings);
                conceded.offer(p, f.runsConceded);
            }
        }

        using Text = std::function<QString(const Figures&)>;
        // The text reads the holder's stored figures, so records offered through orHigh print the
        // real value, not 999999.
        const auto set = [this](ClubRecords::TabIndex tab, const char* caption,
                                const RecordsData::Player* holder, const Text& text) {
            if (holder)
                m_records.setText(tab, QLatin1String(caption),
                                  holder->name + QLatin1Char(' ') + text(figures(*holder)));
        };
        // Turns a pointer to a Figures field into a formatter that prints that field.
        const auto count = [](int Figures::*field) {
            return [field](const Figures& f) { return number(f.*field); };
        };
        const auto decimal = [](double Figures::*field) {
            return [field](const Figures& f) { return oneDecimal(f.*field); };
        };
        const auto bat = ClubRecords::BattingTab;
        const auto bowl = ClubRecords::BowlingTab;
        const auto misc = ClubRecords::MiscTab;
        set(bat, "Most Runs", runs.holder, [](const Figures& f) -> QString {
            return number(f.runs) + QStringLiteral(" (ave : ") + oneDecimal(f.battingAverage) +
                   QLatin1Char(')');
        });
        set(bat, "Highest Average", average.holder, decimal(&Figures::battingAverage));
        set(bat, "Highest Individual Score", highest.holder, count(&Figures::highest));
        set(bat, "Most Centuries", hundreds.holder, count(&Figures::hundreds));
        set(bat, "Most Fifties", fifties.holder, count(&Figures::fifties));
        set(bat, "Most Sixes", sixes.holder, count(&Figures::sixes));
        set(bat, "Most Fours", fours.holder, count(&Figures::fours));
        set(bat, "Best Strike Rate", strikeRate.holder, decimal(&Figures::battingStrikeRate));
        set(bat, "Most Ducks", ducks.holder, count(&Figures::ducks));
        set(misc, "Most Wicketkeeper Catches", keeperCatches.holder,
            count(&Figures::keeperCatches));
        set(misc, "Most Stumpings", stumpings.holder, count(&Figures::stumpings));
        set(misc, "Most Fielder Catches", fielderCatches.holder,
            [](const Figures& f) -> QString { return number(f.catches - f.keeperCatches); });
        set(misc, "Most Man of the Match", manOfTheMatch.holder, count(&Figures::manOfTheMatch));
        set(misc, "Most Matches as Captain", captain.holder, count(&Figures::captaincies));
        set(bowl, "Most Wickets", wickets.holder, [](const Figures& f) -> QString {
            return number(f.wickets) + QStringLiteral(" (ave : ") + oneDecimal(f.bowlingAverage) +
                   QLatin1Char(')');
        });
        set(bowl, "Best Average", bowlingAverage.holder, decimal(&Figures::bowlingAverage));
        set(bowl, "Best Economy Rate", economy.holder, decimal(&Figures::economy));
        set(bowl, "Best Strike Rate", bowlingStrikeRate.holder,
            decimal(&Figures::bowlingStrikeRate));
        set(bowl, "Best Figures (Match)", bestMatch.holder, [](const Figures& f) -> QString {
            return number(f.bestMatchWickets) + QLatin1Char('-') + number(f.bestMatchRuns);
        });
        set(bowl, "Best Figures (Innings)", bestInnings.holder, [](const Figures& f) -> QString {
            return number(f.bestInningsWickets) + QLatin1Char('-') + number(f.bestInningsRuns);
        });
        set(bowl, "Most Fifers", fifers.holder, count(&Figures::fiveWicketInnings));
        set(bowl, "Most Runs Conceded ", conceded.holder, count(&Figures::runsConceded));
    }

    // The players sorted by the key, highest first; equal keys keep their list order.
    template <typename Key>
    std::vector<const RecordsData::Player*> sortedBy(Key key) const {
        // Sorting with ">" puts the highest key first, and stable_sort keeps list order for equal
        // keys; players without figures sort by the default values.
        std::vector<const RecordsData::Player*> sorted;
        for (const RecordsData::Player& p : m_players)
            sorted.push_back(&p);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const RecordsData::Player* a, const RecordsData::Player* b) {
                             return key(figures(*a)) > key(figures(*b));
                         });
        return sorted;
    }

    using LineText = std::function<std::optional<QString>(const Figures&)>;
    template <typename Key>
    void topTen(ClubRecords::TabIndex tab, const char* caption, Key key, const LineText& text) {
        // Fills slots from the top of the ranking up to the list's size; when text returns
        // nothing, that slot keeps its earlier content and the next player is not moved up into
        // it.
        ClubRecords::List& list = m_records.list(tab, QLatin1String(caption));
        const auto sorted = sortedBy(key);
        for (size_t k = 0; k < sorted.size() && k < list.lines.size(); ++k) {
            if (const std::optional<QString> line = text(figures(*sorted[k])))
                list.lines[k] = sorted[k]->name + QLatin1Char(' ') + *line;
        }
    }

    void battingTopTen() {
        // The batting ranking uses each player's highest score, not total runs.
        topTen(
            ClubRecords::BattingTab, "Top 10", [](const Figures& f) { return f.highest; },
            [](const Figures& f) -> std::optional<QString> {
                return number(f.highest) + QStringLiteral(" (ave : ") +
                       oneDecimal(f.battingAverage) + QLatin1Char(')');
            });
    }

    void bowlingTopTen() {
        // More wickets first, then fewer runs; no bowling at all ranks as 0 for 999999999.
        topTen(
            ClubRecords::BowlingTab, "Top 10",
            [](const Figures& f) {
                // Pairs compare wickets first, then negated runs, so 5 wickets for 40 ranks above
                // 5 for 52, and non-bowlers rank below any bowler.
                return f.bowlingMatches > 0
                           ? std::make_pair(f.bestMatchWickets, -qint64(f.bestMatchRuns))
                           : std::make_pair(0, -qint64(999999999));
            },
            [](const Figures& f) -> std::optional<QString> {
                // Non-bowlers still take ranking places; their slots are just left unwritten.
                if (f.bowlingMatches < 1)
                    return std::nullopt;
                return f.bestMatch + QStringLiteral(" (ave : ") + oneDecimal(f.bowlingAverage) +
                       QLatin1Char(')');
            });
    }

    void appearances() {
        topTen(
            ClubRecords::MiscTab, "Top 10 Appearances", [](const Figures& f) { return f.matches; },
            [](const Figures& f) -> std::optional<QString> {
                if (f.matches < 1)
                    return std::nullopt;
                QString text = number(f.matches) + QStringLiteral(" (bat ave : ") +
                               oneDecimal(f.battingAverage) + QLatin1Char(')');
                // The bowling average is shown only for players who bowled at least one over.
                if (f.overs >= 1)
                    text += QStringLiteral(" (bowl ave : ") + oneDecimal(f.bowlingAverage) +
                            QLatin1Char(')');
                return text;
            });
    }

    // Linear search in list order; null when the id is not among the players.
    const RecordsData::Player* listed(int id) const {
        for (const RecordsData::Player& p : m_players) {
            if (p.id == id)
                return &p;
        }
        return nullptr;
    }

    // The best single lines of the listed players under the filters (every known game type for
    // "All"), in the statement's order; each line's text from the row.
    void topInnings(ClubRecords::TabIndex tab, const QString& select, const QString& order,
                    const std::function<QString(const DbStatement&, const Figures&)>& text) {
        // The query keeps rows of the listed players in matches allowed by the scope, with the
        // game type applied by the scope itself, and expects the player id in column 0.
        std::vector<int> ids;
        for (const RecordsData::Player& p : m_players)
            ids.push_back(p.id);
        BoundSql sql;
        sql.add(select);
        sql.add(PlayerMatchScope::inPlayers(ids));
        // The batting query reads the batting table (ABT_), every other tab the bowling table
        // (ABO_).
        sql.add(QStringLiteral(" and ") + (tab == ClubRecords::BattingTab
                                                 ? QStringLiteral("ABT_MatchID")
                                                 : QStringLiteral("ABO_MatchID")) +
                QStringLiteral(" in (select LRM_MatchID from LRMatches where 1 = 1"));
        sql.add(m_scope.matchConditions(Types::Filter));
        sql.add(QStringLiteral(")"));
        sql.add(order);
        DbStatement query(m_db.connection(), sql.text());
        sql.bindTo(query);
        ClubRecords::List& list = m_records.list(tab, QStringLiteral("Top 10 Innings"));
        // Stops at the list's size or the last row, whichever comes first; a row whose player is
        // not listed leaves its slot unchanged.
        for (size_t k = 0; k < list.lines.size() && query.step(); ++k) {
            const RecordsData::Player* player = listed(int(query.integer(0)));
            if (player)
                list.lines[k] = player->name + QLatin1Char(' ') + text(query, figures(*player));
        }
    }

    void battingTopInnings() {
        // Highest runs first; rowid breaks ties so equal scores keep their stored order.
        topInnings(ClubRecords::BattingTab,
                   QStringLiteral("select ABT_PlayerID, ABT_Runs, ABT_Balls from LRMatchBat "
                                  "where ABT_PlayerID"),
                   QStringLiteral(" order by ABT_Runs desc, rowid limit 10"),
                   [](const DbStatement& row, const Figures& f) -> QString {
                       return number(row.integer(QStringLiteral("ABT_Runs"))) +
                              QStringLiteral(" (") +
                              number(row.integer(QStringLiteral("ABT_Balls"))) +
                              QStringLiteral(")  (ave : ") + oneDecimal(f.battingAverage) +
                              QLatin1Char(')');
                   });
    }

    void bowlingTopInnings() {
        // Most wickets first, then fewest runs, then rowid.
        topInnings(ClubRecords::BowlingTab,
                   QStringLiteral("select ABO_PlayerID, ABO_Wickets, ABO_Runs from LRMatchBowl "
                                  "where ABO_PlayerID"),
                   QStringLiteral(" order by ABO_Wickets desc, ABO_Runs, rowid limit 10"),
                   [](const DbStatement& row, const Figures& f) -> QString {
                       return number(row.integer(QStringLiteral("ABO_Wickets"))) +
                              QLatin1Char('-') +
                              number(row.integer(QStringLiteral("ABO_Runs"))) +
                              QStringLiteral(" (ave : ") + oneDecimal(f.bowlingAverage) +
                              QLatin1Char(')');
                   });
    }

    TLRDB& m_db;
    PlayerStatsFilter m_filter;
    PlayerMatchScope m_scope;
    int m_team;
    // A reference: the player list must outlive the Computation, and the records' holder pointers
    // point into it.
    const RecordsData::Players& m_players;
    RecordsData::Thresholds m_thresholds;
    std::unordered_set<int> m_listed;
    // Filled by playerRecords and keyed by player id; read by every later section.
    std::unordered_map<int, Figures> m_figures;
    std::unique_ptr<DbStatement> m_batsmanAt;
    ClubRecords m_records;
};

// Opens the database when it is not open yet; a database that cannot be opened is a failed
// read like any other, so the page keeps what it shows instead of showing nothing.
void ensureOpen(TLRDB& db) {
    // An open connection is used as it is; otherwise the database is opened and throws only when
    // that fails.
    if (db.connection().isOpen() || db.OpenDatabase() == ResultCode::Ok)
        return;
    const QString reason = db.connection().lastError();
    // Falls back to SQLITE_CANTOPEN when the connection reports code 0, and to a fixed message
    // when it gives no reason.
    throw DbError(db.connection().lastErrorCode() != 0 ? db.connection().lastErrorCode()
                                                       : SQLITE_CANTOPEN,
                  reason.isEmpty() ? QStringLiteral("the database cannot be opened") : reason);
}

} // namespace

RecordsData::FilterChoices RecordsData::filterChoices() {
    using Entry = PlayerFilterChoices::Entry;
    const Entry all{QStringLiteral("All"), 0};
    FilterChoices c;
    // The numbers are the stored match type codes; 0 ("All") adds no type condition.
    c.gameTypes = {all,
                   {QStringLiteral("One Day"), 3},
                   {QStringLiteral("First Class"), 4},
                   {QStringLiteral("RV20"), 5},
                   {QStringLiteral("Friendly"), 1},
                   {QStringLiteral("Cup"), 2},
                   {QStringLiteral("RV20 Friendly"), 6},
                   {QStringLiteral("FC Friendly"), 7}};
    c.games = {all, {QStringLiteral("Home"), 1}, {QStringLiteral("Away"), 2}};
    c.pitches = {all};
    DbStatement pitches(m_db.connection(),
                        QStringLiteral("select distinct LRP_Current from LRPitches"));
    while (pitches.step())
        c.pitches.push_back({pitches.text(0), int(c.pitches.size())});
    c.weather = {all};
    // Weather codes 1 to 5 and team order codes 1 to 3 take their words from Vocabulary.
    for (int code = 1; code <= 5; ++code)
        c.weather.push_back({Vocabulary::word(Vocabulary::WeatherWords, code), code});
    c.teamOrders = {all};
    for (int code = 1; code <= 3; ++code)
        c.teamOrders.push_back({Vocabulary::word(Vocabulary::TeamOrderWords, code), code});
    // Seasons come from the player filter choices with player id 0.
    c.seasons = PlayerFilterChoices::forPlayer(m_db, 0, PlayerFilterChoices::Positions::Single)
                    .seasons;
    return c;
}

RecordsData::Players RecordsData::recordPlayers(bool allPlayers) {
    Players players;
    ensureOpen(m_db);
    // The club's team number comes from settings and selects the players.
    const int team = SettingsStore(m_db.connection()).integer(SettingsKeys::TeamNumber);
    DbStatement query(m_db.connection(),
                      allPlayers
                          ? QStringLiteral("select PLY_ID, PLY_Name from LRPlayers where "
                                           "PLY_TimeID = ? order by rowid")
                          : QStringLiteral("select PLY_ID, PLY_Name from LRPlayers where "
                                           "PLY_TeamID = ? order by rowid"));
    query.bind(1, team);
    while (query.step()) {
        QString name = query.text(QStringLiteral("PLY_Name"));
        // Trailing spaces are removed so that names join cleanly into record lines.
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        // Rows come in rowid order, which becomes the list order that decides ties in records and
        // rankings.
        players.push_back({int(query.integer(QStringLiteral("PLY_ID"))), name});
    }
    return players;
}

RecordsData::Thresholds RecordsData::thresholds() {
    SettingsStore settings(m_db.connection());
    // Innings threshold first, then wickets.
    return {settings.integer(SettingsKeys::RecordsNumInnings),
            settings.integer(SettingsKeys::RecordsNumWickets)};
}

ClubRecords RecordsData::compute(const PlayerStatsFilter& filter, const Players& players,
                                 const Thresholds& thresholds) {
    // May throw DbError before any computing; each call builds a fresh Computation.
    ensureOpen(m_db);
    return Computation(m_db, filter, players, thresholds).run();
}
