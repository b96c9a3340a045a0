/*
 * Simulates matches ball by ball from one seeded random engine. The constructor builds a fixed
 * pool of opponents. Each Play call then picks an opponent, ground, toss and crowd, selects both
 * elevens, and plays either two limited-overs innings or up to four first-class ones. PlayInnings
 * runs every over, choosing bowlers through NextBowler and drawing each ball from the format's
 * wicket chance and run weights, then appends an Innings to the match. Every draw comes from
 * m_random, so results depend on the seed and on the exact order of calls, including the draws
 * made while building opponents and any made by callers through Between and Chance.
 */
#include "ClubGeneratorMatch.h"

#include <algorithm>
#include <numeric>

namespace {

// Opponents and their people carry the names a real league shows: apostrophes, accents, Greek,
// Cyrillic and Japanese letters. None holds a word the scorecard reader looks for.
const char* const TeamNames[] = {
    "O'Connell's Rovers", "K\u014dbe Kingfishers", "\u0141\u00f3d\u017a Wanderers",
    "\u0391\u03b8\u03b7\u03bd\u03b1\u03ca\u03ba\u03cc\u03c2 CC", "Z\u00fcrich Lakers",
    "D'Arcy Park XI", "Ng\u0101 Toa", "S\u00f8ndre Strand CC", "S\u00e3o Paulo Ravens",
    "Krak\u00f3w Colts", "Malm\u00f6 Mariners", "\u014csaka Owls", "D\u00fan Laoghaire Gulls",
    "\u010ce\u0161t\u00ed Lvi", "Ta'if Hawks", "Caf\u00e9 de Paris XI",
    "\u041a\u0438\u0435\u0432 Falcons", "St Brigid's Hurlers", "Reykjav\u00edk Puffins",
    "Chennai Kings"};
// Number of opponents: BuildOpponents makes one team per name, and Play draws its opponent index
// from 0 to this minus one.
constexpr int TeamCount = int(std::size(TeamNames));

// Cycled by team index, so team 7 gets the same word as team 1 (7 % 6 == 1).
const char* const GroundWords[] = {"Park", "Oval", "Road", "Meadows", "Green", "Stadion"};

const char* const FirstNames[] = {
    "Se\u00e1n", "Zo\u00eb", "Dmitri", "K\u014dji", "\u0141ukasz", "S\u00f8ren", "Jos\u00e9",
    "Ngaio", "\u0391\u03bb\u03ad\u03be\u03b7\u03c2", "\u0418\u0432\u0430\u043d", "Bj\u00f6rn",
    "Aoife", "Ra\u00fal", "Chlo\u00e9", "Tom\u00e1s", "Priya", "Mat\u011bj", "Ciar\u00e1n",
    "Hiroshi", "Ren\u00e9e"};
const char* const Surnames[] = {
    "O'Neill", "D'Souza", "M\u00fcller", "\u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5"
                                         "\u03bb\u03bf\u03c2",
    "\u014ctani", "Kowalczyk", "\u00d3 Briain", "Nguy\u1ec5n", "\u0418\u0432\u0430\u043d\u043e\u0432",
    "\u00c5berg", "N'Diaye", "Fern\u00e1ndez", "N\u00ed Bhriain", "McAllister", "Ferreira",
    "Yamamoto", "Dvo\u0159\u00e1k", "O'Sullivan", "Singh", "Gr\u00fcnewald"};

// Normal appears three times, so a uniform draw picks it three times in seven; the same list also
// supplies each bowler's orders.
const char* const BattingOrders[] = {"Very Defensive", "Defensive", "Normal", "Normal",
                                     "Normal", "Attacking", "Very Attacking"};
const char* const TeamOrders[] = {"Take It Easy", "Play as Normal", "Go For It!"};
const char* const Pitches[] = {"Green", "Dry", "Normal", "Hard", "Dusty", "Cracked", "Flat"};

// How a format is played: the chance of a wicket and the runs of a legal ball.
struct Format {
    // Chance that a legal ball takes a wicket, before PlayInnings scales it by the bowler against
    // batsman gap.
    double wicket;
    // Weights for a std::discrete_distribution, matched by position to RunValues in PlayInnings;
    // each row shown sums to 1.0.
    std::array<double, 6> runs; // 0, 1, 2, 3, 4, 6
};

constexpr Format TwentyOver{0.05, {0.36, 0.34, 0.10, 0.02, 0.12, 0.06}};
constexpr Format OneDayFormat{0.033, {0.53, 0.30, 0.07, 0.02, 0.07, 0.01}};
constexpr Format Long{0.021, {0.62, 0.24, 0.05, 0.01, 0.07, 0.01}};

// Both Twenty20 codes use the twenty-over row and both first-class codes the long row; every other
// code, cup, one-day, friendly or unknown, uses the one-day row.
const Format& formatOf(int type) {
    if (type == ClubGeneratorMatch::Twenty20 || type == ClubGeneratorMatch::Twenty20Friendly)
        return TwentyOver;
    return ClubGeneratorMatch::IsFirstClass(type) ? Long : OneDayFormat;
}

// The batting order, the keeper and the captain of an eleven.
ClubGeneratorMatch::Side arrange(std::vector<ClubGeneratorMatch::Cricketer> eleven) {
    using C = ClubGeneratorMatch::Cricketer;
    // Stable sort puts the best batsmen first and keeps the incoming order for equal ratings;
    // keeper and captain are found afterwards, so they are positions in this batting order.
    std::stable_sort(eleven.begin(), eleven.end(),
                     [](const C& a, const C& b) { return a.batting > b.batting; });
    ClubGeneratorMatch::Side side;
    side.eleven = std::move(eleven);
    // Position of the largest value of the given member; max_element returns the first of equal
    // maxima, so a tie goes to the player higher in the order.
    const auto best = [&side](auto member) {
        return int(std::max_element(side.eleven.begin(), side.eleven.end(),
                                    [member](const C& a, const C& b) {
                                        return a.*member < b.*member;
                                    }) -
                   side.eleven.begin());
    };
    side.keeper = best(&C::keeping);
    side.captain = best(&C::leadership);
    return side;
}

} // namespace

// The seed is multiplied and offset in 32-bit unsigned arithmetic, wrapping on overflow, before
// seeding the engine; BuildOpponents then takes the first draws, so one seed always gives the same
// opponents.
ClubGeneratorMatch::ClubGeneratorMatch(quint32 seed, const Club& club)
    : m_random(seed * 2654435761u + 97u), m_club(club) {
    BuildOpponents();
}

int ClubGeneratorMatch::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool ClubGeneratorMatch::Chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(m_random) < probability;
}

QString ClubGeneratorMatch::PersonName() {
    return QString::fromUtf8(FirstNames[Between(0, int(std::size(FirstNames)) - 1)]) +
           QLatin1Char(' ') + QString::fromUtf8(Surnames[Between(0, int(std::size(Surnames)) - 1)]);
}

void ClubGeneratorMatch::BuildOpponents() {
    for (int t = 0; t < TeamCount; ++t) {
        Opponent o;
        // Team ids step by 7 and ground ids by 3, so team 2 gets 6015 and ground 8007.
        o.id = 6001 + t * 7;
        o.name = QString::fromUtf8(TeamNames[t]);
        o.groundId = 8001 + t * 3;
        // section(' ', 0, 0) keeps the text before the first space, which is joined to a ground
        // word.
        o.groundName = o.name.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') +
                       QLatin1String(GroundWords[t % int(std::size(GroundWords))]);
        // Fourteen players, three more than an eleven, so OpponentSide can leave some out.
        for (int k = 0; k < 14; ++k) {
            Cricketer c;
            c.id = 500000 + t * 100 + k;
            c.name = PersonName();
            c.batting = Between(2, 17);
            c.bowling = Between(2, 17);
            // Only the first player gets keeping 10 to 16 against 0 to 6 for the rest, which makes
            // index 0 the specialist keeper that OpponentSide never shuffles out.
            c.keeping = k == 0 ? Between(10, 16) : Between(0, 6);
            c.leadership = Between(0, 10);
            o.players.push_back(c);
        }
        m_opponents.push_back(std::move(o));
    }
}

// Ranks the squad by the better of batting and bowling, plus half of keeping (integer division),
// plus 0 to 4 at random. Batting 14, bowling 6 and keeping 9 rates 14 + 4 + draw, so 18 to 22. A
// squad of fewer than eleven fields everyone.
ClubGeneratorMatch::Side
ClubGeneratorMatch::ClubSide(const std::vector<ClubGeneratorSquad::Player>& squad) {
    using S = ClubGeneratorSquad;
    std::vector<std::pair<int, Cricketer>> ranked;
    for (const S::Player& p : squad) {
        Cricketer c{p.id, p.name, p.skills[S::Batting], p.skills[S::Bowling], p.skills[S::Wicket],
                    p.leadership};
        const int value = std::max(c.batting, c.bowling) + c.keeping / 2 + Between(0, 4);
        ranked.emplace_back(value, c);
    }
    // Stable sort, so equal ratings keep squad order before the cut to eleven.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    ranked.resize(std::min<size_t>(ranked.size(), 11));
    std::vector<Cricketer> eleven;
    for (const auto& [value, c] : ranked)
        eleven.push_back(c);
    Side side = arrange(std::move(eleven));
    side.id = m_club.id;
    side.name = m_club.name;
    return side;
}

ClubGeneratorMatch::Side ClubGeneratorMatch::OpponentSide(const Opponent& opponent) {
    // Copies the opponent's fourteen, so the pool itself is never reordered.
    std::vector<Cricketer> players = opponent.players;
    std::shuffle(players.begin() + 1, players.end(), m_random); // the keeper always plays
    players.resize(11);
    Side side = arrange(std::move(players));
    side.id = opponent.id;
    side.name = opponent.name;
    return side;
}

ClubGeneratorMatch::Match
ClubGeneratorMatch::Play(int type, const QDate& date,
                         const std::vector<ClubGeneratorSquad::Player>& squad) {
    Match match;
    // Ids run on from 31000001, one per Play call of this generator.
    match.id = m_nextMatchId++;
    match.type = type;
    match.date = date;
    match.start = IsFirstClass(type) ? QTime(10, 30) : QTime(Between(11, 19), 0);
    const Opponent& opponent = m_opponents[size_t(Between(0, TeamCount - 1))];
    const bool home = Chance(0.5);
    Side club = ClubSide(squad);
    club.orders = IsFirstClass(type) ? QStringLiteral("Play as Normal")
                                     : QLatin1String(TeamOrders[Between(0, 2)]);
    // sides[0] is always the home side; ClubSide has already drawn from m_random before
    // OpponentSide shuffles, whichever branch runs.
    match.sides = home ? std::array<Side, 2>{club, OpponentSide(opponent)}
                       : std::array<Side, 2>{OpponentSide(opponent), club};
    match.groundId = home ? m_club.groundId : opponent.groundId;
    match.groundName = home ? m_club.groundName : opponent.groundName;
    match.pitch = QLatin1String(Pitches[Between(0, int(std::size(Pitches)) - 1)]);
    match.weather = Between(1, 5);
    match.tossWinner = Between(0, 1);
    match.tossBat = Chance(0.6);
    // The four stands are drawn separately and the total is their sum, stored first: 1000 + 800 +
    // 500 + 100 gives 2400.
    const int standing = Between(200, 3000), uncovered = Between(200, 2500),
              covered = Between(100, 2000), members = Between(50, 500);
    match.attendance = {standing + uncovered + covered + members, standing, uncovered, covered,
                        members};
    if (IsFirstClass(type))
        PlayFirstClass(match);
    else
        PlayLimited(match, formatOf(type).wicket == TwentyOver.wicket ? 20 : 50);
    return match;
}

void ClubGeneratorMatch::PlayLimited(Match& match, int overs) {
    // The toss winner bats first if it chose to bat; otherwise the other side does.
    const int first = match.tossBat ? match.tossWinner : 1 - match.tossWinner;
    PlayInnings(match, first, overs, 0);
    // The chase target is one more than the first score, so the second innings stops the moment it
    // goes ahead.
    PlayInnings(match, 1 - first, overs, match.innings[0].runs + 1);
    const int a = match.innings[0].runs, b = match.innings[1].runs;
    // Equal scores leave winner at -1. No result line is set for limited matches.
    match.winner = a == b ? -1 : a > b ? first : 1 - first;
}

// Two innings each, or three when the side batting second wins by an innings. The first three
// innings end at 110 overs (a declaration); the fourth is a chase against the clock.
void ClubGeneratorMatch::PlayFirstClass(Match& match) {
    const int a = match.tossBat ? match.tossWinner : 1 - match.tossWinner;
    const int b = 1 - a;
    PlayInnings(match, a, 110, 0);
    PlayInnings(match, b, 110, 0);
    PlayInnings(match, a, 110, 0);
    // The first side's lead after three innings: 300 and 200 against 350 gives 150, so the fourth
    // innings chases 151. A negative lead means the second side is already ahead after one
    // innings.
    const int lead = match.innings[0].runs + match.innings[2].runs - match.innings[1].runs;
    if (lead < 0) {
        match.winner = b;
        match.result = match.sides[size_t(b)].name +
                       QStringLiteral(" won by an innings and %1 runs").arg(-lead);
        return;
    }
    // The chase gets 45 to 100 overs and stops on reaching the target.
    PlayInnings(match, b, Between(45, 100), lead + 1);
    const Innings& last = match.innings[3];
    if (last.runs > lead) {
        match.winner = b;
        match.result =
            match.sides[size_t(b)].name + QStringLiteral(" won by %1 wickets").arg(10 - last.wickets);
    } else if (last.wickets == 10 && last.runs == lead) {
        match.result = QStringLiteral("The match was tied.");
    } else if (last.wickets == 10) {
        match.winner = a;
        match.result =
            match.sides[size_t(a)].name + QStringLiteral(" won by %1 runs").arg(lead - last.runs);
    } else {
        match.result = QStringLiteral("The match was drawn.");
    }
}

namespace {

// The state of an innings while it is played.
struct Crease {
    // Positions in the batting order: the openers 0 and 1 start at the crease, and next is the
    // position of the batsman who comes in after a wicket.
    int striker = 0;
    int other = 1;
    int next = 2;
    void Swap() { std::swap(striker, other); }
};

// The five or six bowlers of the fielding side: its best, the keeper never.
std::vector<int> attack(const ClubGeneratorMatch::Side& field, int count) {
    // Stable sort by bowling rating over every position but the keeper's, so equal bowlers stay in
    // batting order before the cut to count.
    std::vector<int> positions(field.eleven.size());
    std::iota(positions.begin(), positions.end(), 0);
    positions.erase(positions.begin() + field.keeper);
    std::stable_sort(positions.begin(), positions.end(), [&field](int a, int b) {
        return field.eleven[size_t(a)].bowling > field.eleven[size_t(b)].bowling;
    });
    positions.resize(size_t(count));
    return positions;
}

} // namespace

// The bowler of two overs ago mostly goes on with his spell. In a limited-overs innings the
// one with the most overs left comes on, so that the innings never runs out of bowlers before
// its last over; in a first-class innings anyone but the bowler of the last over.
int ClubGeneratorMatch::NextBowler(const std::vector<int>& overs, int perBowler, bool limited,
                                   int previous, int twoBefore) {
    int pick = -1;
    if (limited) {
        double best = -1;
        // Scores each bowler as overs left, plus 1.5 if he bowled two overs ago, plus a random
        // fraction. With quotas of 4, a bowler with 3 left coming back scores 4.5 to 5.5 against 4
        // to 5 for a fresh one. The last over's bowler and exhausted bowlers are skipped, and -1
        // means none is left.
        for (int candidate = 0; candidate < int(overs.size()); ++candidate) {
            const int left = perBowler - overs[size_t(candidate)];
            if (candidate == previous || left <= 0)
                continue;
            const double score = left + (candidate == twoBefore ? 1.5 : 0.0) +
                                 std::uniform_real_distribution<double>(0, 1)(m_random);
            if (score > best) {
                best = score;
                pick = candidate;
            }
        }
        return pick;
    }
    // In a first-class innings the spell goes on four times in five; otherwise the draw repeats
    // until it differs from the last over's bowler.
    if (twoBefore >= 0 && !Chance(0.2))
        return twoBefore;
    while (pick < 0 || pick == previous)
        pick = Between(0, int(overs.size()) - 1);
    return pick;
}

// Plays up to maxOvers for the batting side and appends the innings. A positive target ends it
// once runs reach it; zero means no target. It also ends at ten wickets or when NextBowler returns
// -1.
void ClubGeneratorMatch::PlayInnings(Match& match, int batting, int maxOvers, int target) {
    const Side& bat = match.sides[size_t(batting)];
    const Side& field = match.sides[size_t(1 - batting)];
    const Format& format = formatOf(match.type);
    const bool limited = !IsFirstClass(match.type);
    // Six bowlers in a limited-overs innings: their quotas leave room to rotate to the end.
    const std::vector<int> bowlers = attack(field, limited || Chance(0.5) ? 6 : 5);
    // The limited quota is a fifth of the overs rounded up: 20 overs give 4 each and 50 give 10,
    // so six bowlers cover 24 or 60. The first-class quota equals the innings length, so it never
    // limits anyone.
    const int perBowler = limited ? (maxOvers + 4) / 5 : maxOvers;
    std::discrete_distribution<int> runs(format.runs.begin(), format.runs.end());
    // Run values in the same order as Format::runs, indexed by the distribution's result.
    static constexpr int RunValues[] = {0, 1, 2, 3, 4, 6};

    Innings inn;
    inn.batting = batting;
    for (BattingLine& line : inn.lines)
        line.orders = QLatin1String(BattingOrders[Between(0, int(std::size(BattingOrders)) - 1)]);
    // Only the openers start as not out; the rest stay DidNotBat unless they come in.
    inn.lines[0].how = inn.lines[1].how = Out::NotOut;
    Crease crease;
    std::vector<int> overs(bowlers.size(), 0);
    int previous = -1, twoBefore = -1;
    bool done = false;
    for (int over = 0; over < maxOvers && !done; ++over) {
        const int pick = NextBowler(overs, perBowler, limited, previous, twoBefore);
        if (pick < 0)
            break;
        // A bowler starting a new spell reuses his line, so inn.bowling holds one line per bowler,
        // in the order each first came on.
        auto spell = std::find_if(inn.bowling.begin(), inn.bowling.end(), [&](const BowlingLine& l) {
            return l.bowler == bowlers[size_t(pick)];
        });
        if (spell == inn.bowling.end()) {
            BowlingLine line;
            line.bowler = bowlers[size_t(pick)];
            line.orders =
                QLatin1String(BattingOrders[Between(0, int(std::size(BattingOrders)) - 1)]);
            inn.bowling.push_back(line);
            spell = inn.bowling.end() - 1;
        }
        BowlingLine& bowler = *spell;
        const Cricketer& bowlerPlayer = field.eleven[size_t(bowler.bowler)];
        int legal = 0, conceded = 0;
        // Extras don't count toward the six, so an over lasts until six legal balls or the end of
        // the innings.
        while (legal < 6 && !done) {
            if (Chance(0.018) || Chance(0.008)) { // a wide or a no ball: one run, bowled again
                const bool wide = Chance(0.7);
                (wide ? inn.wides : inn.noBalls) += 1;
                (wide ? bowler.wides : bowler.noBalls) += 1;
                bowler.runs += 1;
                inn.runs += 1;
                conceded += 1;
                // An extra can also reach the target and end a chase.
                done = target > 0 && inn.runs >= target;
                continue;
            }
            ++legal;
            ++inn.balls;
            ++bowler.balls;
            BattingLine& striker = inn.lines[size_t(crease.striker)];
            const Cricketer& batsman = bat.eleven[size_t(crease.striker)];
            ++striker.balls;
            // The wicket chance is scaled by 5% per point of skill gap, clamped to 0.35 to 3.0.
            // Bowling 15 against batting 5 gives 1.5, so a twenty-over ball takes a wicket with
            // chance 0.075.
            const double edge = std::clamp(1 + (bowlerPlayer.bowling - batsman.batting) * 0.05,
                                           0.35, 3.0);
            if (Chance(format.wicket * edge)) {
                // Kind from a draw of 0 to 99: 25 bowled, 15 lbw, 5 caught and bowled, 43 caught,
                // 4 stumped and 8 run out.
                const int kind = Between(0, 99);
                striker.bowler = bowler.bowler;
                if (kind < 25) {
                    striker.how = Out::Bowled;
                } else if (kind < 40) {
                    striker.how = Out::Lbw;
                } else if (kind < 45) {
                    striker.how = Out::CaughtAndBowled;
                } else if (kind < 88) {
                    striker.how = Out::Caught;
                    // A catch goes to the keeper one time in five; otherwise it goes to any of the
                    // eleven, keeper included.
                    striker.fielder = Chance(0.2) ? field.keeper : Between(0, 10);
                } else if (kind < 92) {
                    striker.how = Out::Stumped;
                    striker.fielder = field.keeper;
                } else {
                    striker.how = Out::RunOut;
                    // A run out carries no bowler and is not credited to one.
                    striker.bowler = -1;
                    striker.fielder = Between(0, 10);
                }
                if (striker.how != Out::RunOut)
                    ++bowler.wickets;
                ++inn.wickets;
                // Each fall of wicket records the score and the 1-based position of the batsman
                // out.
                inn.fallRuns.push_back(inn.runs);
                inn.fallBatsman.push_back(crease.striker + 1);
                if (inn.wickets == 10) {
                    done = true;
                } else {
                    // The incoming batsman takes strike in place of the one dismissed; after the
                    // tenth wicket no one comes in.
                    crease.striker = crease.next++;
                    inn.lines[size_t(crease.striker)].how = Out::NotOut;
                }
                continue;
            }
            int scored = RunValues[runs(m_random)];
            // Byes split 40% byes and 60% leg byes. They reach the innings total but not conceded,
            // so the over can still be a maiden.
            if (scored == 0 && Chance(0.04)) { // byes and leg byes: the bowler is not charged
                (Chance(0.4) ? inn.byes : inn.legByes) += 1;
                inn.runs += 1;
                crease.Swap();
            } else {
                // The chance grows with batting: a rating of 16 turns a dot into a single with
                // chance 0.2.
                if (scored == 0 && Chance(batsman.batting / 80.0))
                    scored = 1; // a good batsman rotates the strike
                striker.runs += scored;
                striker.fours += scored == 4;
                striker.sixes += scored == 6;
                bowler.runs += scored;
                conceded += scored;
                inn.runs += scored;
                // Odd runs swap ends; even runs keep the striker.
                if (scored % 2 == 1)
                    crease.Swap();
            }
            done = target > 0 && inn.runs >= target;
        }
        // A maiden needs six legal balls with nothing conceded, and wides and no balls do count as
        // conceded.
        if (legal == 6 && conceded == 0)
            ++bowler.maidens;
        overs[size_t(pick)] += 1;
        // Shifting the history lets NextBowler skip the last over's bowler and favour the one
        // before.
        twoBefore = previous;
        previous = pick;
        // Ends change after every over, so the non-striker faces the next one.
        crease.Swap();
    }
    match.innings.push_back(std::move(inn));
}
