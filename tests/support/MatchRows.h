#pragma once

#include "storage/TLRDB.h"

#include <QDate>
#include <QString>

// Hand-made matches for tests of the statistics: a match row, its batting and bowling lines and
// the man of the match, written through TLRDB's insert operations. Every field has a plausible
// default, so a test sets only what it looks at.
class MatchRows {
public:
    // The manager's team the defaults play for (set it as "TeamNumber").
    static constexpr int Team = 4711;
    static constexpr int Opponent = 900;

    struct Match {
        int id = 1;
        int type = 3;
        QDate date{2009, 3, 1}; // season 12 of the seeded season starts
        int home = Team;
        int away = Opponent;
        QString pitch = QString();
        int weather = 0;
        int orders = 0;
        int homeCaptain = 0;
        int homeKeeper = 0;
        int awayCaptain = 0;
        int awayKeeper = 0;
        int toss = 0;   // the team that won the toss
        int winner = 0; // LRM_ResultID: the winning team, 0 for a draw
    };
    struct Bat {
        int match = 1;
        int player = 0;
        int runs = 0;
        int balls = 0;
        int position = 1;
        int howOut = 8; // bowled
        int innings = 1;
        int order = 0;
        int bowler = 0;
        int fielder = 0;
        int fours = 0;
        int sixes = 0;
    };
    struct Bowl {
        int match = 1;
        int player = 0;
        int overs = 100; // overs x 10 plus odd balls
        int runs = 0;
        int wickets = 0;
        int innings = 2;
        int position = 1;
        int orders = 0;
        int maidens = 0;
        int noBalls = 0;
        int wides = 0;
    };

    struct Innings {
        int match = 1;
        int innings = 1;
        int team = Team;
        int runs = 0;
        int wickets = 0;
        QString fow = QString();    // "10,45,46"
        QString fowBat = QString(); // "1,2,3"
    };

    explicit MatchRows(TLRDB& db) : m_db(db) {}

    void match(const Match& m);
    void bat(const Bat& b);
    void bowl(const Bowl& b);
    void manOfTheMatch(int match, int player);
    void innings(const Innings& i);
    // The total of one innings of a match.
    void innings(int match, int innings, int team, int runs);

private:
    TLRDB& m_db;
};
