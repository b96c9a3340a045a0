#pragma once

#include <QString>

// A player's career figures from the stored scorecards under one set of filters. Whole numbers
// unless said otherwise; a figure that cannot be computed (no innings, no wicket) is 0.
struct PlayerMatchFigures {
    // ---- Batting and fielding ----
    int matches = 0;    // lines of his side's first innings (1 or 2), one per match
    int innings = 0;    // lines with a ball faced
    int notOuts = 0;
    int runs = 0;
    int fours = 0;
    int sixes = 0;
    int ballsFaced = 0;
    int catches = 0;       // as fielder, and caught and bowled
    int keeperCatches = 0; // as fielder in matches where he kept wicket for either side
    int stumpings = 0;
    int hundreds = 0;
    int fifties = 0; // 50 to 99
    int highest = 0;
    double battingAverage = 0;    // runs / (innings - not outs)
    double battingStrikeRate = 0; // runs per 100 balls
    int ducks = 0;

    // ---- Bowling ----
    int bowlingMatches = 0;
    int overs = 0; // whole overs: the balls bowled div 6, a part of one over counting as one
    int maidens = 0;
    int runsConceded = 0;
    int wickets = 0;
    int noBalls = 0;
    int wides = 0;
    double bowlingAverage = 0;    // runs per wicket
    double bowlingStrikeRate = 0; // balls per wicket
    double economy = 0;           // runs per whole over
    int bestInningsWickets = 0;
    int bestInningsRuns = 0;
    QString bestInnings; // "5-22"; empty without bowling
    int bestMatchWickets = 0;
    int bestMatchRuns = 0;
    QString bestMatch;
    int fiveWicketInnings = 0;
    int tenWicketMatches = 0;

    // ---- Other ----
    int captaincies = 0;
    int manOfTheMatch = 0;

    bool operator==(const PlayerMatchFigures&) const = default;
};
