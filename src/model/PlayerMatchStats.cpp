/*
 * Computes players' career figures from stored scorecards. forPlayers and byGameType build a
 * PlayerMatchScope from the filter and hand it to a Collector. The Collector runs five queries
 * (batting, fielding, bowling, captaincies, awards) over the same match set and adds each result
 * row into per-player slots: slot 0 for all lines, and slots 1 to 7 by match type when splitting
 * by type. Bowling lines arrive one at a time in match and innings order and go through a
 * BowlingTally, which relies on that order to count matches and sum a match's innings. Once all
 * queries have run, each slot's finish derives averages, rates, fifties and best figures.
 */
#include "model/PlayerMatchStats.h"

#include "model/PlayerMatchScope.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"

#include <optional>

namespace {

using Types = PlayerMatchScope::Types;

// How bowling lines make up best match figures and ten-wicket matches.
enum class BowlingMode {
    OneInnings, // a match is one innings: the best match is the best innings
    PerMatch,   // two-innings types and all types together: the lines of a match are summed
    Neither     // a type the game does not know: no match figures
};

// Types 0, 4 and 7 sum the lines of a match; 1 to 3, 5 and 6 take a match as one innings; any
// other value gives no match figures.
BowlingMode bowlingMode(int gameType) {
    switch (gameType) {
    case 0:
    case 4:
    case 7:
        return BowlingMode::PerMatch;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        return BowlingMode::OneInnings;
    default:
        return BowlingMode::Neither;
    }
}

// Figures are best when they have more wickets, or as many for fewer runs. A bowler without a
// wicket thus gets his cheapest innings or match.
struct Figures {
    int wickets = 0;
    // Starting runs this high lets the first wicketless line win: {0, 35} beats {0, 999999}.
    // finish writes best figures only after at least one line, so the start value never shows.
    int runs = 999999;
    bool beats(const Figures& best) const {
        return wickets > best.wickets || (wickets == best.wickets && runs < best.runs);
    }
};

struct BowlingLineValues {
    qint64 match = 0;
    int overs = 0; // overs x 10 plus the balls of an unfinished over
    int maidens = 0;
    int runs = 0;
    int wickets = 0;
    int noBalls = 0;
    int wides = 0;
};

// The bowling lines of one player in one slot, taken in match and innings order.
class BowlingTally {
public:
    explicit BowlingTally(BowlingMode mode = BowlingMode::Neither) : m_mode(mode) {}

    void add(const BowlingLineValues& line) {
        // In PerMatch mode a new match id closes the sum of the previous match and starts a fresh
        // one, while lines of the same match are summed. This works only when a player's lines
        // arrive grouped by match.
        if (m_mode == BowlingMode::PerMatch) {
            if (!m_summed || *m_summed != line.match) {
                closeMatch();
                m_summed = line.match;
                m_sum = {line.wickets, line.runs};
            } else {
                m_sum.wickets += line.wickets;
                m_sum.runs += line.runs;
            }
        }
        // A match is counted when the id differs from the previous line's; the bowling query's
        // order by player and match keeps this from counting a match twice.
        if (!m_previous || *m_previous != line.match)
            ++m_matches;
        m_previous = line.match;
        // For example, overs stored as 43 give 43 / 10 * 6 + 43 % 10 = 24 + 3 = 27 balls.
        m_balls += (line.overs / 10) * 6 + line.overs % 10;
        m_maidens += line.maidens;
        m_runs += line.runs;
        m_wickets += line.wickets;
        m_noBalls += line.noBalls;
        m_wides += line.wides;
        // Five-wicket innings count per line in every mode. Ten-wicket matches count per line only
        // in OneInnings mode; PerMatch counts them when a summed match closes, and Neither never
        // counts them.
        if (line.wickets >= 5)
            ++m_five;
        if (line.wickets >= 10 && m_mode == BowlingMode::OneInnings)
            ++m_ten;
        const Figures innings{line.wickets, line.runs};
        if (innings.beats(m_bestInnings))
            m_bestInnings = innings;
    }

    void finish(PlayerMatchFigures& f) {
        // The last match is still open after the final add; closeMatch clears it, so it is counted
        // once.
        if (m_mode == BowlingMode::PerMatch)
            closeMatch();
        f.bowlingMatches = m_matches;
        f.maidens = m_maidens;
        f.runsConceded = m_runs;
        f.wickets = m_wickets;
        f.noBalls = m_noBalls;
        f.wides = m_wides;
        f.fiveWicketInnings = m_five;
        f.tenWicketMatches = m_ten;
        int balls = m_balls;
        // Average and strike rate stay 0 without a wicket.
        if (m_matches > 0) {
            if (m_wickets > 0) {
                f.bowlingAverage = double(m_runs) / m_wickets;
                f.bowlingStrikeRate = double(balls) / m_wickets;
            }
            f.bestInningsWickets = m_bestInnings.wickets;
            f.bestInningsRuns = m_bestInnings.runs;
            f.bestInnings = text(m_bestInnings);
            if (m_mode != BowlingMode::Neither) {
                // OneInnings takes the best innings as the best match; PerMatch takes the best
                // summed match.
                const Figures best = m_mode == BowlingMode::OneInnings ? m_bestInnings : m_bestMatch;
                f.bestMatchWickets = best.wickets;
                f.bestMatchRuns = best.runs;
                f.bestMatch = text(best);
            }
        }
        // Part of an over counts as an over, for the economy too.
        if (balls > 0 && balls < 6)
            balls = 6;
        // Integer division drops an unfinished over unless the total is under six balls: 27 balls
        // and 30 runs give 4 overs and an economy of 7.5, while 4 balls are raised to one over.
        if (balls > 0)
            f.economy = double(m_runs) / (balls / 6);
        f.overs = balls / 6;
    }

private:
    static QString text(const Figures& figures) {
        return QString::number(figures.wickets) + QLatin1Char('-') + QString::number(figures.runs);
    }

    void closeMatch() {
        if (!m_summed)
            return;
        // For example, lines of 6-40 and 4-30 in one match sum to 10-70, which competes for best
        // match and counts as a ten-wicket match.
        if (m_sum.beats(m_bestMatch))
            m_bestMatch = m_sum;
        if (m_sum.wickets >= 10)
            ++m_ten;
        // The reset makes the next add start a new sum and makes a second closeMatch do nothing.
        m_summed.reset();
    }

    BowlingMode m_mode;
    std::optional<qint64> m_previous;
    std::optional<qint64> m_summed;
    Figures m_sum;
    Figures m_bestInnings;
    Figures m_bestMatch;
    int m_matches = 0;
    int m_balls = 0;
    int m_maidens = 0;
    int m_runs = 0;
    int m_wickets = 0;
    int m_noBalls = 0;
    int m_wides = 0;
    int m_five = 0;
    int m_ten = 0;
};

// One player's figures in one slot while the queries run.
struct Slot {
    PlayerMatchFigures figures;
    int fiftiesOrMore = 0;
    BowlingTally bowling;

    void finish() {
        PlayerMatchFigures& f = figures;
        // fiftiesOrMore counts every score above 49, hundreds included; scores of 55, 120 and 80
        // give 3 - 1 = 2 fifties.
        f.fifties = fiftiesOrMore - f.hundreds;
        // Without runs the average stays 0, even when there are dismissals. For example, 300 runs
        // in 10 innings with 2 not outs gives 300 / 8 = 37.5.
        if (f.runs > 0 && f.innings - f.notOuts > 0)
            f.battingAverage = double(f.runs) / (f.innings - f.notOuts);
        // For example, 150 runs off 200 balls gives 75.
        if (f.runs > 0 && f.ballsFaced > 0)
            f.battingStrikeRate = double(f.runs) / f.ballsFaced * 100.0;
        bowling.finish(f);
    }
};

using Slots = std::array<Slot, 8>;

// The column value is narrowed to int.
int number(const DbStatement& row, int column) {
    return int(row.integer(column));
}

// Runs the grouped queries for the players and fills their slots: slot 0 takes every line the
// match set lets through; with Types::AllKnown each line also goes to the slot of its type.
class Collector {
public:
    Collector(TLRDB& db, const PlayerMatchScope& scope, Types types,
              const std::vector<int>& players)
        : m_db(db), m_scope(scope), m_types(types), m_players(PlayerMatchScope::inPlayers(players)) {
        // With Types::Filter, slot 0 follows the filter's game type, so type 0 sums per match.
        // With AllKnown, slot 0 mixes every type and uses the mode of type 0. Slots 1 to 7 always
        // use their own type's mode.
        const int allMode = types == Types::Filter ? scope.filter().gameType : 0;
        for (int player : players) {
            // operator[] creates the slots of each listed player, and a repeated id shares the
            // same slots; each() drops rows for any other id.
            Slots& slots = m_slots[player];
            slots[0].bowling = BowlingTally(bowlingMode(allMode));
            for (int type = 1; type < 8; ++type)
                slots[type].bowling = BowlingTally(bowlingMode(type));
        }
    }

    std::unordered_map<int, Slots>& run() {
        // The order of the queries does not change the sums, but finish must come after all of
        // them, since it derives fifties, averages, rates and the bowling totals.
        batting();
        fielding();
        bowling();
        captaincies();
        awards();
        for (auto& [player, slots] : m_slots) {
            for (Slot& slot : slots)
                slot.finish();
        }
        return m_slots;
    }

private:
    // The slots a row of (player, match type) counts in.
    template <typename Apply>
    void each(int player, int type, Apply apply) {
        auto found = m_slots.find(player);
        if (found == m_slots.end())
            return;
        // A row always counts in slot 0. It also counts in its type's slot only when splitting by
        // type, so with Types::Filter slots 1 to 7 stay empty, and types outside 1 to 7 only ever
        // reach slot 0.
        apply(found->second[0]);
        if (m_types == Types::AllKnown && type >= 1 && type <= 7)
            apply(found->second[std::size_t(type)]);
    }

    template <typename Read>
    void query(const BoundSql& sql, Read read) {
        // Values are bound by position before the first step, so the pieces of a BoundSql must be
        // added in the order their marks appear in the text.
        DbStatement statement(m_db.connection(), sql.text());
        sql.bindTo(statement);
        while (statement.step())
            read(statement);
    }

    void batting() {
        BoundSql sql;
        // Lines of innings 1 or 2 count as matches and lines with a ball faced as innings. HowOut
        // 4 counts as not out, and a duck is a line with 0 runs whose HowOut is above 0 and is
        // neither 4 nor 7. Grouping by player and match type can give a player several rows, all
        // added into slot 0.
        sql.add(QStringLiteral(
            "select b.ABT_PlayerID, m.mtype, "
            "sum(case when b.ABT_Innings = 1 or b.ABT_Innings = 2 then 1 else 0 end), "
            "sum(case when b.ABT_Balls > 0 then 1 else 0 end), "
            "sum(case when b.ABT_HowOut = 4 then 1 else 0 end), "
            "sum(b.ABT_Runs), sum(b.ABT_Four), sum(b.ABT_Six), sum(b.ABT_Balls), "
            "sum(case when b.ABT_Runs > 49 then 1 else 0 end), "
            "sum(case when b.ABT_Runs > 99 then 1 else 0 end), "
            "max(b.ABT_Runs), "
            "sum(case when b.ABT_HowOut > 0 and b.ABT_HowOut <> 4 and b.ABT_HowOut <> 7 "
            "and b.ABT_Runs = 0 then 1 else 0 end) "
            "from LRMatchBat b join "));
        sql.add(m_scope.matchSet(m_types));
        // The join keeps only lines of matches that pass the match conditions; values bind in text
        // order: match set, then players, then line filters.
        sql.add(QStringLiteral(" m on m.mid = b.ABT_MatchID where b.ABT_PlayerID"));
        sql.add(m_players);
        sql.add(m_scope.battingLineFilter(QStringLiteral("b")));
        sql.add(QStringLiteral(" group by b.ABT_PlayerID, m.mtype"));
        query(sql, [this](const DbStatement& row) {
            each(number(row, 0), number(row, 1), [&row](Slot& slot) {
                PlayerMatchFigures& f = slot.figures;
                f.matches += number(row, 2);
                f.innings += number(row, 3);
                f.notOuts += number(row, 4);
                f.runs += number(row, 5);
                f.fours += number(row, 6);
                f.sixes += number(row, 7);
                f.ballsFaced += number(row, 8);
                slot.fiftiesOrMore += number(row, 9);
                f.hundreds += number(row, 10);
                // Each match type arrives as its own row, so the highest score is the largest
                // across the rows.
                f.highest = std::max(f.highest, number(row, 11));
                f.ducks += number(row, 12);
            });
        });
    }

    // Catches as fielder or as the bowler (caught and bowled), catches as one of the match's
    // wicket keepers, and stumpings. The batting line filters do not apply.
    void fielding() {
        BoundSql sql;
        // Two sources are joined with union all: the fielder of HowOut 1 or 3 and the bowler of
        // HowOut 6. Catches then count HowOut 1 and 6, keeper catches need HowOut 1 with the
        // fielder as hw or aw of the match, and stumpings count HowOut 3.
        sql.add(QStringLiteral(
            "select f.pid, m.mtype, "
            "sum(case when f.how = 1 or f.how = 6 then 1 else 0 end), "
            "sum(case when f.how = 1 and (m.hw = f.pid or m.aw = f.pid) then 1 else 0 end), "
            "sum(case when f.how = 3 then 1 else 0 end) "
            "from (select ABT_FielderID as pid, ABT_HowOut as how, ABT_MatchID as mid "
            "from LRMatchBat where (ABT_HowOut = 1 or ABT_HowOut = 3) and ABT_FielderID"));
        sql.add(m_players);
        sql.add(QStringLiteral(" union all select ABT_BowlerID, ABT_HowOut, ABT_MatchID "
                               "from LRMatchBat where ABT_HowOut = 6 and ABT_BowlerID"));
        sql.add(m_players);
        sql.add(QStringLiteral(") f join "));
        // keepers adds hw and aw for the keeper-catch test. The player list is bound twice, once
        // per branch, and the match set's values follow both lists.
        sql.add(m_scope.matchSet(m_types, true));
        sql.add(QStringLiteral(" m on m.mid = f.mid group by f.pid, m.mtype"));
        query(sql, [this](const DbStatement& row) {
            each(number(row, 0), number(row, 1), [&row](Slot& slot) {
                slot.figures.catches += number(row, 2);
                slot.figures.keeperCatches += number(row, 3);
                slot.figures.stumpings += number(row, 4);
            });
        });
    }

    void bowling() {
        BoundSql sql;
        // These rows are single lines rather than groups, ordered so that BowlingTally sees each
        // player's lines grouped by match and innings.
        sql.add(QStringLiteral(
            "select o.ABO_PlayerID, m.mtype, o.ABO_MatchID, o.ABO_Overs, o.ABO_Maidens, "
            "o.ABO_Runs, o.ABO_Wickets, o.ABO_NoBalls, o.ABO_Wides from LRMatchBowl o join "));
        sql.add(m_scope.matchSet(m_types));
        sql.add(QStringLiteral(" m on m.mid = o.ABO_MatchID where o.ABO_PlayerID"));
        sql.add(m_players);
        sql.add(m_scope.bowlingLineFilter(QStringLiteral("o")));
        sql.add(QStringLiteral(" order by o.ABO_PlayerID, o.ABO_MatchID, o.ABO_Innings, "
                               "o.ABO_BowlNo"));
        query(sql, [this](const DbStatement& row) {
            BowlingLineValues line;
            // The match id stays 64-bit, since it is only compared for equality.
            line.match = row.integer(2);
            line.overs = number(row, 3);
            line.maidens = number(row, 4);
            line.runs = number(row, 5);
            line.wickets = number(row, 6);
            line.noBalls = number(row, 7);
            line.wides = number(row, 8);
            each(number(row, 0), number(row, 1), [&line](Slot& slot) { slot.bowling.add(line); });
        });
    }

    // Matches in which the player captained either side; a match counts once.
    void captaincies() {
        // The same conditions go into both branches, each bringing its own copies of the bound
        // values. The away branch skips a match where the same player captained both sides; "is
        // not" compares nulls as values.
        const BoundSql conditions = m_scope.matchConditions(m_types);
        BoundSql sql;
        sql.add(QStringLiteral("select c.pid, c.mtype, count(*) from (select LRM_HCaptain as pid, "
                               "LRM_MatchType as mtype from LRMatches where LRM_HCaptain"));
        sql.add(m_players);
        sql.add(conditions);
        sql.add(QStringLiteral(" union all select LRM_ACaptain, LRM_MatchType from LRMatches "
                               "where LRM_ACaptain is not LRM_HCaptain and LRM_ACaptain"));
        sql.add(m_players);
        sql.add(conditions);
        sql.add(QStringLiteral(") c group by c.pid, c.mtype"));
        query(sql, [this](const DbStatement& row) {
            each(number(row, 0), number(row, 1),
                 [&row](Slot& slot) { slot.figures.captaincies += number(row, 2); });
        });
    }

    void awards() {
        BoundSql sql;
        // The man-of-the-match id is the player column, and each reporter row counts once per
        // match type.
        sql.add(QStringLiteral("select r.AMR_MOTM, m.mtype, count(*) from LRMatchReporter r join "));
        sql.add(m_scope.matchSet(m_types));
        sql.add(QStringLiteral(" m on m.mid = r.AMR_MatchID where r.AMR_MOTM"));
        sql.add(m_players);
        sql.add(QStringLiteral(" group by r.AMR_MOTM, m.mtype"));
        query(sql, [this](const DbStatement& row) {
            each(number(row, 0), number(row, 1),
                 [&row](Slot& slot) { slot.figures.manOfTheMatch += number(row, 2); });
        });
    }

    TLRDB& m_db;
    const PlayerMatchScope& m_scope;
    Types m_types;
    BoundSql m_players;
    std::unordered_map<int, Slots> m_slots;
};

} // namespace

std::unordered_map<int, PlayerMatchFigures>
PlayerMatchStats::forPlayers(const std::vector<int>& players, const PlayerStatsFilter& filter) {
    std::unordered_map<int, PlayerMatchFigures> result;
    // An empty list returns an empty map without reading settings or running queries.
    if (players.empty())
        return result;
    const PlayerMatchScope scope(m_db, filter);
    Collector collector(m_db, scope, Types::Filter, players);
    // Only slot 0 is taken, since Types::Filter leaves the other slots empty.
    for (auto& [player, slots] : collector.run())
        result.emplace(player, std::move(slots[0].figures));
    return result;
}

PlayerMatchFigures PlayerMatchStats::forPlayer(int player, const PlayerStatsFilter& filter) {
    // The entry exists, because the collector makes slots for every listed player.
    return forPlayers({player}, filter)[player];
}

PlayerMatchStats::ByGameType PlayerMatchStats::byGameType(int player,
                                                          const PlayerStatsFilter& filter) {
    // The filter's game type is ignored here: AllKnown leaves out type 0, so slot 0 holds all
    // known types and slot n holds match type n.
    const PlayerMatchScope scope(m_db, filter);
    ByGameType result;
    Collector collector(m_db, scope, Types::AllKnown, {player});
    Slots& slots = collector.run()[player];
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = std::move(slots[i].figures);
    return result;
}
