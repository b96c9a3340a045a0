#pragma once

#include <QDateTime>
#include <QString>

// One match as a row of the matches list holds it: what the list shows and sorts by, and the
// match it stands for.
struct TMatchInfo {
    int match = 0;
    QDateTime date;
    int home = 0;
    int away = 0;
    // "Unknown" for a team that is not stored.
    QString homeName;
    QString awayName;
    int winner = 0; // 0 when no side won
    int type = 0;   // code of MatchTypeNames
    bool botTeam = false;
    QString result; // the result text of the scorecard
};
