#pragma once

#include <QString>

// What the match reporter is expected to say of a line-up: the mean summary ratings of the top,
// middle and lower order, of the seam and spin bowlers and of the fielders. A group that cannot
// be judged yet (a row without a player, a spell or priority without a bowler) is 0.
struct LineUpEstimate {
    double top = 0;
    double middle = 0;
    double lower = 0;
    double seam = 0;
    double spin = 0;
    double fielding = 0;

    // The skill word of the value's whole part, then the value with two decimals in
    // parentheses: "strong (9.50)". "Go For It!" can lift a value past the top of the scale
    // and a poor player under "Take It Easy" can fall below 0: the word then stays at the end
    // of the scale while the number shows the value itself.
    static QString text(double value);
};
