#pragma once

#include "ClubGeneratorSquad.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <random>
#include <vector>

// Plays the synthetic club's matches ball by ball: the club's own players against teams from a
// fixed pool of opponents, each with its ground and its players. A match is played to the end
// the match type gives: two innings of 20 or 50 overs, or up to four innings of a first-class
// match, which ends in a win, a win by an innings, a draw or a tie. Everything follows from the
// seed and the order of the calls.
class ClubGeneratorMatch {
public:
    // The game's match type codes.
    enum Type { Friendly = 1, Cup = 2, OneDay = 3, FirstClass = 4, Twenty20 = 5,
                Twenty20Friendly = 6, FirstClassFriendly = 7 };

    struct Cricketer {
        int id = 0;
        QString name;
        int batting = 5;  // 0 to 20
        int bowling = 5;  // 0 to 20
        int keeping = 0;  // 0 to 20
        int leadership = 0;
    };

    // A side as it takes the field: eleven players in batting order.
    struct Side {
        int id = 0;
        QString name;
        std::vector<Cricketer> eleven;
        int captain = 0; // positions in eleven
        int keeper = 0;
        QString orders;  // the team orders the header shows; empty for the opponents
    };

    enum class Out { DidNotBat, NotOut, Bowled, Caught, CaughtAndBowled, Lbw, Stumped, RunOut };

    struct BattingLine {
        Out how = Out::DidNotBat;
        int bowler = -1;  // position in the fielding side's eleven
        int fielder = -1;
        int runs = 0, balls = 0, fours = 0, sixes = 0;
        QString orders = QStringLiteral("Normal");
    };

    struct BowlingLine {
        int bowler = 0; // position in the fielding side's eleven
        int balls = 0, maidens = 0, runs = 0, wickets = 0, noBalls = 0, wides = 0;
        QString orders = QStringLiteral("Normal");
    };

    struct Innings {
        int batting = 0; // 0 the home side, 1 the away side
        std::array<BattingLine, 11> lines{};
        std::vector<BowlingLine> bowling; // in the order the bowlers came on
        int byes = 0, legByes = 0, wides = 0, noBalls = 0;
        int runs = 0, wickets = 0, balls = 0;
        std::vector<int> fallRuns, fallBatsman; // one per wicket; the batsman's position from 1
        int Extras() const { return byes + legByes + wides + noBalls; }
    };

    struct Match {
        int id = 0;
        int type = 0;
        QDate date;
        QTime start;
        std::array<Side, 2> sides; // home, away
        int groundId = 0;
        QString groundName;
        QString pitch;
        int weather = 1;   // WeatherWords code
        int tossWinner = 0; // side
        bool tossBat = true;
        QString result;    // first-class only: the result line
        int winner = -1;   // side; -1 for a draw or a tie
        std::vector<Innings> innings;
        std::array<int, 5> attendance{}; // total, standing, uncovered, covered, members
        int Home() const { return sides[0].id; }
        int Away() const { return sides[1].id; }
    };

    // The club that plays its matches here.
    struct Club {
        int id = 0;
        QString name;
        int groundId = 0;
        QString groundName;
    };

    ClubGeneratorMatch(quint32 seed, const Club& club);

    static bool IsFirstClass(int type) { return type == FirstClass || type == FirstClassFriendly; }

    // Plays a match of the type on the date with the club's squad as it stands.
    Match Play(int type, const QDate& date, const std::vector<ClubGeneratorSquad::Player>& squad);

    // A number from low to high, both included, and a chance: the fixture list draws from the
    // same sequence as the matches.
    int Between(int low, int high);
    bool Chance(double probability);

private:
    struct Opponent {
        int id = 0;
        QString name;
        int groundId = 0;
        QString groundName;
        std::vector<Cricketer> players;
    };

    void BuildOpponents();
    QString PersonName();
    Side ClubSide(const std::vector<ClubGeneratorSquad::Player>& squad);
    Side OpponentSide(const Opponent& opponent);
    int NextBowler(const std::vector<int>& overs, int perBowler, bool limited, int previous,
                   int twoBefore);
    void PlayInnings(Match& match, int batting, int maxOvers, int target);
    void PlayFirstClass(Match& match);
    void PlayLimited(Match& match, int overs);

    std::mt19937 m_random;
    Club m_club;
    std::vector<Opponent> m_opponents;
    int m_nextMatchId = 31000001;
};
