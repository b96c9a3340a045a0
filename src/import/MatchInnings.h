#pragma once

#include <QString>

#include <array>
#include <vector>

// One batting line of a scorecard as the page shows it.
struct TBat {
    int position = 0; // 1 to 11
    int id = 0;
    QString name;
    int orders = 0; // OrderWords
    int runs = 0;
    int balls = 0;
    int fours = 0;
    int sixes = 0;
    int howOut = 0; // DismissalShort
    int bowlerId = 0;
    QString bowlerName;
    int fielderId = 0;
    QString fielderName;
};

// One bowling line of a scorecard.
struct TBowl {
    int position = 0;
    int id = 0;
    QString name;
    int orders = 0;
    int overs = 0; // whole overs x 10 plus the balls of an unfinished over
    int maidens = 0;
    int runs = 0;
    int wickets = 0;
    int noBalls = 0;
    int wides = 0;
};

// One innings of a scorecard: its team, totals, extras, fall of wickets, the eleven batting
// lines and up to eleven bowling lines.
struct MatchInnings {
    static constexpr int Players = 11;
    static constexpr int Wickets = 10;

    int teamId = 0;
    QString teamName;
    int teamOrders = 0; // TeamOrderWords, as the header of the innings shows them
    int runs = 0;
    int wickets = 0;
    int overs = 0;
    int extras = 0;
    int byes = 0;
    int legByes = 0;
    int wides = 0;
    int noBalls = 0;
    std::array<int, Wickets> fowRuns{};    // the score at each fall of wicket
    std::array<int, Wickets> fowBatsman{}; // the batting position of the batsman out
    std::array<TBat, Players> batting{};
    std::vector<TBowl> bowling;
    int captainId = 0; // the batsmen marked "(*)" and "(+)"
    int keeperId = 0;
};
