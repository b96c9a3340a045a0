#pragma once

#include <QString>
#include <array>
#include <random>
#include <vector>

// The squad of a synthetic club as it changes week by week: players age each season, train
// their skills level by level, gain experience, change form and fitness, and come and go (at the
// start of a season mostly, now and then during one). Everything follows from the seed, so a
// run can be repeated exactly.
class ClubGeneratorSquad {
public:
    // Skill positions in Player::skills, in the order the squad page lists them.
    enum Skill { Stamina, Wicket, Batting, Concentration, Bowling, Consistency, Fielding };
    static constexpr int SkillCount = 7;
    static constexpr int MinPlayers = 35;
    static constexpr int MaxPlayers = 45;
    // Stored stamina above the page's scale: the page shows 10 with the "Maximum" mark.
    static constexpr int MaximumStamina = 11;

    struct Player {
        int id = 0;
        QString name;
        int shirt = 0; // 0: no number
        int age = 17;
        int batHand = 1;     // 1 right, 2 left
        int bowlingType = 4; // BowlerTypeShort code
        int batAggression = 3;
        int bowlAggression = 3;
        int leadership = 0;
        int experience = 0;
        int preference = 0;
        int trait = 0;
        int batForm = 5;
        int bowlForm = 5;
        int fitness = 6; // FitnessWords code; 11 a changeable fitness
        std::array<int, SkillCount> skills{};
        std::array<double, SkillCount> progress{}; // inside the level, 0 to 1
        std::array<int, 2> focus{};                // the two skills the manager trains
        double experienceProgress = 0;
        int wage = 0;
        int rating = 0;
    };

    explicit ClubGeneratorSquad(quint32 seed);

    // A new season: the first builds the squad, later ones age every player by a year and let
    // the oldest and weakest go and young players come in.
    void StartSeason(int season);
    // One week of training, matches and the odd transfer.
    void PlayWeek();

    const std::vector<Player>& Players() const { return m_players; }
    std::mt19937& Random() { return m_random; }
    // A number from low to high, both included.
    int Between(int low, int high);
    bool Chance(double probability);

private:
    Player NewPlayer(int minAge, int maxAge);
    QString NewName();
    void Join(int minAge, int maxAge);
    void Leave(size_t index);
    // The player whose release the club misses least: old and weak.
    size_t LeastValued() const;
    int FreeShirt() const;
    void Train(Player& player);
    void UpdateValue(Player& player);

    std::mt19937 m_random;
    std::vector<Player> m_players;
    int m_nextId = 120001;
};
