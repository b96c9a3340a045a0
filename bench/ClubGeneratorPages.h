#pragma once

#include "ClubGeneratorMatch.h"
#include "ClubGeneratorSquad.h"

#include <QString>
#include <vector>

// Writes the pages the game would show for the synthetic club: the pavilion, the squad details
// and the scorecards of its matches, either as the site serves them (lower-case tags, quoted
// values, entities, scripts, comments and the menu bar) or as a browser serialises them
// (upper-case tags, unquoted simple values, characters written plainly).
class ClubGeneratorPages {
public:
    enum class Style { Served, Serialised };

    // The club's identity and its standing at one moment of a season.
    struct Pavilion {
        int teamId = 0;
        QString teamName;
        QString manager;
        int countryId = 0;
        QString countryName;
        int regionId = 0;
        QString regionName;
        int groundId = 0;
        QString groundName;
        int odLeague = 0;
        int odPosition = 0;
        int fcLeague = 0; // 0: the team plays no first-class league this season
        int fcPosition = 0;
        int rv20League = 0;
        int rv20Position = 0;
        int season = 0;
        int nationalRank = 0;
        int globalRank = 0;
    };

    static QString PavilionPage(const Pavilion& pavilion, Style style);
    static QString SquadPage(const std::vector<ClubGeneratorSquad::Player>& players,
                             const QString& teamName, Style style);
    // The match information page of a played match: heading, date, ground, the pitch and
    // weather (one-day types) or the result line (first-class types), the toss, every innings'
    // scorecard with its fall of wickets and bowling, and the crowd.
    static QString MatchPage(const ClubGeneratorMatch::Match& match, Style style);
};
