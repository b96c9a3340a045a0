#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TLRDB;

// The filters of the club's match record. Every value 0 (or an empty pitch) means no
// restriction; the others are the codes the database stores.
struct TeamMatchFilter {
    int games = 0;             // 1 the manager's home matches, 2 his away matches
    QString pitch = QString(); // compared with LRM_Pitch
    int weather = 0;           // a WeatherWords code (day 1)
    int teamOrders = 0;        // a TeamOrderWords code
    int season = 0;            // a season number; not applied when its start or the next is unknown

    bool operator==(const TeamMatchFilter&) const = default;
};

// The club's match record and toss record per competition ("Match information" and "Toss
// information" of the "Match Stats" team tab): two grouped statements over LRMatches and
// LRMatchInnings give every row. Only the matches the club played count (a stored scorecard of
// two other clubs is none of its results): one won by the club is a win, one won by its opponent
// a loss and one without a winner a draw; the toss likewise.
class TeamMatchInfo {
public:
    struct Row {
        int matchType = 0; // 0: every match type
        QString label;
        QString hint; // empty when the row has none
        int matches = 0;
        int wins = 0;
        int losses = 0;
        int draws = 0;
        int highest = 0; // the club's highest innings total
        int lowest = 0;  // and its lowest
        int tossWins = 0;
        int tossLosses = 0;
        int tossWinWins = 0; // toss won, match won
        int tossWinLosses = 0;
        int tossWinDraws = 0;
        int tossLossWins = 0; // toss lost, match won
        int tossLossLosses = 0;
        int tossLossDraws = 0;

        // "W/L": wins / losses with one decimal; without losses the wins followed by ".0".
        QString winLossText() const;
        // The cells of the two tables after the row label, as shown.
        QStringList matchCells() const;
        QStringList tossCells() const;
        bool operator==(const Row&) const = default;
    };
    static constexpr int RowCount = 8;
    using Rows = std::array<Row, RowCount>;

    // The rows "All", "OD", "FC", "RV20", "Friend", "Cup", "RV20Frd", "FCFrd" with zeros.
    static Rows labels();
    // Captions of the columns after the row label, and their hints.
    static QStringList matchColumns();
    static QStringList matchColumnHints();
    static QStringList tossColumns();
    static QStringList tossColumnHints();

    // The record of the team of "TeamNumber". Throws DbError.
    static Rows compute(TLRDB& db, const TeamMatchFilter& filter);
    static Rows compute(TLRDB& db, int team, const TeamMatchFilter& filter);
};
