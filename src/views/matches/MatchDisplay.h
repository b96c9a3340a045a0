#pragma once

#include "views/matches/InningsScorecard.h"

#include <QString>

#include <array>

class TLRDB;
struct MatchRecord;

// What the matches page shows of one stored match: the details panel, the match reporter's
// ratings and man of the match, and the scorecards of up to four innings with their summaries.
class MatchDisplay {
public:
    static constexpr int Innings = 4;
    static constexpr int Ratings = 12;

    struct Details {
        QString caption;
        QString date;
        QString pitch;
        QString ground;
        QString weather;
        QString toss;
        QString result;
        QString standing;
        QString uncovered;
        QString covered;
        QString members;
        QString attendance; // the caption of the attendance group
    };

    explicit MatchDisplay(TLRDB& db);

    // Shows nothing: the cleared panel (" v ", "Attendance"), no ratings, and innings 1 and 2
    // as empty scorecards of no match.
    void Clear();
    // Clears, then reads the match, its innings (innings 3 and 4 only when they were played)
    // and its reporter row; a missing row gives "useless" ratings and no man of the match.
    // False, with everything cleared, when the match is not stored. A failing query throws
    // DbError.
    bool ShowMatch(int match);

    int match() const { return m_match; }
    const Details& details() const { return m_details; }
    // The reporter's words: top, middle and lower order, seam, spin and fielding of the home
    // side, then of the away side; empty when no match is shown.
    const std::array<QString, Ratings>& ratings() const { return m_ratings; }
    const QString& manOfTheMatch() const { return m_manOfTheMatch; }
    const InningsScorecard& innings(int index) const { return m_innings[size_t(index)]; }
    // Whether the innings (0 to 3) has its tab and summary: the first two always, the third and
    // fourth when they were played.
    bool inningsShown(int index) const { return m_shown[size_t(index)]; }

private:
    void showDetails(const MatchRecord& record);
    void showReporter();

    TLRDB& m_db;
    int m_match = 0;
    Details m_details;
    std::array<QString, Ratings> m_ratings;
    QString m_manOfTheMatch;
    std::array<InningsScorecard, Innings> m_innings;
    std::array<bool, Innings> m_shown{};
};
