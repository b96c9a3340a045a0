#pragma once

#include "ClubGeneratorMatch.h"
#include "ClubGeneratorSquad.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

// Writes the club's other pages as the site serves them: club information, ground, nets, the
// player details of one of the club's players or of a player on the transfer list, and the
// match summary of a played match.
class ClubGeneratorOtherPages {
public:
    struct Club {
        int members = 0;
        int academyCondition = 0; // ConditionWords code
        int academyInvestment = 0;
        int intensiveTraining = 0;
        int sponsors = 0; // MoraleWords code; 10 shows as "Changeable"
        int morale = 0;
        int membersConfidence = 0;
        int bowlingCoaches = 0, battingCoaches = 0, fieldingCoaches = 0, keepingCoaches = 0,
            staminaCoaches = 0, psychologists = 0, prOfficers = 0, financialAdvisors = 0;
    };

    struct Ground {
        int standing = 0, uncovered = 0, covered = 0, members = 0;
        QString pitch; // the default pitch condition
    };

    // One training slot: its kind ("Fitness", "Batting", ...) and the player chosen, 0 none.
    struct NetSlot {
        QString kind;
        int player = 0;
    };

    // The transfer block of a player another club has listed.
    struct Transfer {
        QDateTime deadline;
        int askingPrice = 0;
        int currentBid = 0; // 0: no bid yet, and none shown
    };

    struct PlayerTeam {
        int id = 0;
        QString name;
        QString nationality;
        QString nationality2; // empty: none
    };

    // The reporter's verdicts (SkillWords codes), the man of the match and, for first-class
    // matches, each day's pitch and weather (WeatherWords codes).
    struct Report {
        std::array<int, 6> home{};
        std::array<int, 6> away{};
        int manOfTheMatch = 0; // 0: the summary names nobody
        std::array<QString, 3> pitch;
        std::array<int, 3> weather{};
    };

    static QString ClubPage(const Club& club);
    static QString GroundPage(const Ground& ground);
    static QString NetsPage(const std::vector<NetSlot>& slots,
                            const std::vector<ClubGeneratorSquad::Player>& squad);
    // transfer may be null for a player of the user's club.
    static QString PlayerPage(const ClubGeneratorSquad::Player& player, const PlayerTeam& team,
                              const Transfer* transfer);
    static QString SummaryPage(const ClubGeneratorMatch::Match& match, const Report& report);
};
