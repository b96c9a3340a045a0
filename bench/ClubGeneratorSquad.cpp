/*
 * Simulates a club squad from one seeded mt19937, with every random draw going through Between and
 * Chance, so the same seed and the same order of calls always give the same players. StartSeason
 * builds the squad in season one and later ages, retires, releases and recruits players. PlayWeek
 * trains each player, moves form and fitness, and now and then lets one player go, brings one in
 * or swaps two shirts. NewPlayer draws a player around an age-based skill level, and UpdateValue
 * recomputes rating and wage after any change. Adding or reordering a draw shifts every later
 * result.
 */
#include "ClubGeneratorSquad.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Names as the game shows them: apostrophes, accents and letters of other scripts included.
constexpr const char* FirstNames[] = {
    "James",
    "Sean",
    "Rahul",
    "Kofi",
    "Jean-Luc",
    "Zo\u00eb",
    "Pieter",
    "Andrew",
    "Imran",
    "Liam",
    "Tane",
    "Se\u00e1n",
    "\u0141ukasz",
    "\u00c9tienne",
    "Jo\u00e3o",
    "Nikolai",
    "Dimitris",
    "\u0394\u03b7\u03bc\u03ae\u03c4\u03c1\u03b7\u03c2",
    "\u0410\u043d\u0434\u0440\u0435\u0439",
    "\u0930\u093e\u0939\u0941\u0932",
    "Kane",
    "Mitchell",
};
constexpr const char* LastNames[] = {
    "O'Neill",
    "D'Souza",
    "Smith",
    "N'Diaye",
    "van der Merwe",
    "O'Brien",
    "Kowalski",
    "M\u00fcller",
    "Patel",
    "Ngata",
    "Fern\u00e1ndez",
    "D'Arcy",
    "MacAllister",
    "Khan",
    "Papadopoulos",
    "\u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2",
    "\u0418\u0432\u0430\u043d\u043e\u0432",
    "\u0936\u0930\u094d\u092e\u093e",
    "Wi\u015bniewski",
    "\u00d3 S\u00e9",
    "Taylor",
    "Jayawardene",
};

// Bowling types a player may have: right-arm pace is common, wrist spin rare.
constexpr int BowlingTypes[] = {4, 4, 4, 6, 6, 8, 3, 5, 7, 2, 10, 10, 9, 12, 11, 1};

} // namespace

ClubGeneratorSquad::ClubGeneratorSquad(quint32 seed) : m_random(seed) {}

// Both ends are included, so low must not exceed high.
int ClubGeneratorSquad::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool ClubGeneratorSquad::Chance(double probability) {
    return std::bernoulli_distribution(probability)(m_random);
}

QString ClubGeneratorSquad::NewName() {
    const QString first = QString::fromUtf8(FirstNames[Between(0, int(std::size(FirstNames)) - 1)]);
    const QString last = QString::fromUtf8(LastNames[Between(0, int(std::size(LastNames)) - 1)]);
    return first + QLatin1Char(' ') + last;
}

ClubGeneratorSquad::Player ClubGeneratorSquad::NewPlayer(int minAge, int maxAge) {
    Player p;
    p.id = m_nextId;
    m_nextId += Between(1, 37); // the game's IDs are not consecutive
    p.name = NewName();
    p.age = Between(minAge, maxAge);
    p.batHand = Chance(0.25) ? 2 : 1;
    p.bowlingType = BowlingTypes[Between(0, int(std::size(BowlingTypes)) - 1)];
    p.batAggression = Between(1, 5);
    p.bowlAggression = Between(1, 5);
    // The upper bound grows with age: at 26 it is 4 + 9/3 = 7, so leadership is 0 to 7.
    p.leadership = Between(0, 4 + (p.age - 17) / 3);
    // At 25 this is 0–2 plus 8/2 = 4, giving 4 to 6, with a cap of 20 for the oldest.
    p.experience = std::min(20, Between(0, 2) + (p.age - 17) / 2);
    p.preference = Chance(0.4) ? Between(1, 15) : 0;
    p.trait = Chance(0.4) ? Between(1, 17) : 0;
    // A batsman, a bowler, an all-rounder or a keeper, better the older he is.
    const int base = 2 + std::min(8, (p.age - 17) / 2);
    // Each skill starts at the age base plus or minus 2, kept within 0–20. The base is 2 at 17 and
    // reaches its cap of 10 at 33.
    for (int s = 0; s < SkillCount; ++s)
        p.skills[s] = std::clamp(base + Between(-2, 2), 0, 20);
    const int role = Between(0, 3);
    const Skill primary = role == 0 ? Batting : role == 1 ? Bowling : role == 2 ? Fielding : Wicket;
    // The role's skill gets 2 to 5 more: at base 10 with a +2 draw, 12 becomes 14 to 17.
    p.skills[primary] = std::min(20, p.skills[primary] + Between(2, 5));
    // Stamina starts at most 10, so only training reaches MaximumStamina.
    p.skills[Stamina] = std::min(10, p.skills[Stamina]);
    for (double& progress : p.progress)
        progress = std::uniform_real_distribution<double>(0, 0.9)(m_random);
    // The second focus is Concentration or Consistency, but a keeper's is Batting. The extra draw
    // happens only for non-keepers, which changes every later number.
    p.focus = {primary, role == 3 ? Batting : Between(0, 1) ? Concentration : Consistency};
    UpdateValue(p);
    return p;
}

// Starts at 1, so the 0 worn by players without a number never blocks a shirt. Returns 0 when 1 to
// 99 are all taken.
int ClubGeneratorSquad::FreeShirt() const {
    for (int number = 1; number <= 99; ++number) {
        if (std::none_of(m_players.begin(), m_players.end(),
                         [number](const Player& p) { return p.shirt == number; }))
            return number;
    }
    return 0;
}

void ClubGeneratorSquad::Join(int minAge, int maxAge) {
    Player player = NewPlayer(minAge, maxAge);
    // Now and then a newcomer waits for his number.
    player.shirt = Chance(0.1) ? 0 : FreeShirt();
    m_players.push_back(player);
}

void ClubGeneratorSquad::Leave(size_t index) {
    m_players.erase(m_players.begin() + qsizetype(index));
}

// An old player is marked down 60 per year past 30: rating 900 at 33 counts as 720. Ties keep the
// earlier player, and an empty squad gives 0.
size_t ClubGeneratorSquad::LeastValued() const {
    size_t least = 0;
    double lowest = 1e18;
    for (size_t i = 0; i < m_players.size(); ++i) {
        const Player& p = m_players[i];
        const double value = p.rating - 60.0 * std::max(0, p.age - 30);
        if (value < lowest) {
            lowest = value;
            least = i;
        }
    }
    return least;
}

void ClubGeneratorSquad::StartSeason(int season) {
    if (season == 1 || m_players.empty()) {
        // The first squad holds 37 to 43 players.
        const int size = Between(MinPlayers + 2, MaxPlayers - 2);
        while (int(m_players.size()) < size)
            Join(17, 33);
        return;
    }
    for (Player& p : m_players)
        ++p.age;
    // Players retire at 37; a few more are released or sold, and newcomers fill the squad.
    std::erase_if(m_players, [](const Player& p) { return p.age >= 37; });
    // Releases stop as soon as the squad is down to MinPlayers. Four in five releases take the
    // least valued player, the rest a random one.
    for (int leaving = Between(2, 5); leaving > 0 && int(m_players.size()) > MinPlayers; --leaving)
        Leave(Chance(0.8) ? LeastValued() : size_t(Between(0, int(m_players.size()) - 1)));
    // Keeps joining past the drawn count while the squad is below MinPlayers, but never above
    // MaxPlayers. Newcomers are 17–18 or, three times in ten, 17–28.
    for (int joining = Between(3, 6);
         (joining > 0 || int(m_players.size()) < MinPlayers) && int(m_players.size()) < MaxPlayers;
         --joining)
        Join(17, Chance(0.7) ? 18 : 28);
}

void ClubGeneratorSquad::PlayWeek() {
    for (Player& p : m_players) {
        Train(p);
        p.batForm = std::clamp(p.batForm + Between(-2, 2), 0, 10);
        p.bowlForm = std::clamp(p.bowlForm + Between(-2, 2), 0, 10);
        // Three weeks in a hundred the fitness is 11, the changeable code.
        p.fitness = Chance(0.03) ? 11 : Between(3, 10);
        UpdateValue(p);
    }
    if (Chance(0.08) && int(m_players.size()) > MinPlayers)
        Leave(size_t(Between(0, int(m_players.size()) - 1)));
    if (Chance(0.08) && int(m_players.size()) < MaxPlayers)
        Join(19, 30);
    // Two players swap their shirts.
    if (Chance(0.03) && m_players.size() > 2) {
        // Both picks may land on the same player, and then nothing changes.
        Player& a = m_players[size_t(Between(0, int(m_players.size()) - 1))];
        Player& b = m_players[size_t(Between(0, int(m_players.size()) - 1))];
        std::swap(a.shirt, b.shirt);
    }
}

// Trained skills take a level in some weeks, sooner for the young; others creep up slowly; the
// bodies of old players decline.
void ClubGeneratorSquad::Train(Player& p) {
    // Youth is 1.0 at 17 and 0.6 at 27. It reaches its 0.3 floor at 35.
    const double youth = std::max(0.3, 1.0 - 0.04 * (p.age - 17));
    for (int s = 0; s < SkillCount; ++s) {
        const bool focused = s == p.focus[0] || s == p.focus[1];
        const int cap = s == Stamina ? MaximumStamina : 20;
        if (p.skills[s] >= cap)
            continue;
        // A 17-year-old's focused skill at level 10 needs 6 + 5 = 11 weeks for a level; unfocused,
        // 45 + 5 = 50 weeks.
        const double weeks = (focused ? 6.0 : 45.0) + 0.5 * p.skills[s];
        p.progress[s] += youth / weeks;
        if (p.progress[s] >= 1.0) {
            p.progress[s] -= 1.0;
            ++p.skills[s];
        }
    }
    if (p.age > 31 && Chance(0.02))
        p.skills[Stamina] = std::max(0, p.skills[Stamina] - 1);
    // Adds a tenth each week, which gives roughly one experience point every ten weeks.
    p.experienceProgress += 0.1;
    if (p.experienceProgress >= 1.0) {
        p.experienceProgress -= 1.0;
        ++p.experience;
    }
    if (Chance(0.01))
        p.leadership = std::min(10, p.leadership + 1);
}

void ClubGeneratorSquad::UpdateValue(Player& p) {
    const auto& s = p.skills;
    // The best of batting, bowling and keeping counts 40 more on top of its share of the
    // 15-per-point sum.
    const double primary = std::max({s[Batting], s[Bowling], s[Wicket]});
    // With Bat 10, Bowl 8, Wicket 5, the other three at 9, Stamina 10, experience 4 and both forms
    // 5: 400 + 345 + 324 + 80 + 24 + 40 = 1213.
    p.rating = int(std::lround(40 * primary + 15 * (s[Batting] + s[Bowling] + s[Wicket]) +
                               12 * (s[Concentration] + s[Consistency] + s[Fielding]) +
                               8 * std::min(s[Stamina], 10) + 6 * p.experience +
                               4 * (p.batForm + p.bowlForm)));
    // With a best skill of 10: 10^2.6 ≈ 398, so the wage is 648.
    p.wage = 250 + int(std::lround(std::pow(primary, 2.6)));
}
