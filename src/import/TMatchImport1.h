#pragma once

#include "import/MatchInnings.h"
#include "import/PageImporter.h"

#include <QDate>

#include <array>

class TokenWalker;

// The match information page of a played match: heading, date, ground, pitch, weather, toss,
// result, attendance and the scorecard of up to four innings. The match type is not on the
// page: the window sets the chosen one before Import, which checks it against what the page
// shows. Write stores the match (see MatchWriter).
class TMatchImport1 : public PageImporter {
public:
    // Match types (competitions) as the window's list numbers them.
    enum MatchTypes {
        Unknown = 0,
        Friendly = 1,
        Cup = 2,
        OneDay = 3,
        FirstClass = 4,
        Twenty20 = 5,
        Twenty20Friendly = 6,
        FirstClassFriendly = 7
    };
    static constexpr int MaxInnings = 4;
    static constexpr int NameLength = 30; // the heading's team names are compared this far

    TMatchImport1() : PageImporter(ikMatch) {}
    // Finds the header and checks MatchType against the page; 0 during recognition lets the
    // page propose its type. Reads the heading too: MatchID is the page's match (0 when the
    // heading names none).
    int Validate() override;
    int Write(ImportContext& context) override;

    int MatchType = Unknown; // the chosen type; after the check 0 means it does not fit
    QString MatchTitle;      // the title shown in the list of browser pages
    int InningsCount = 0;
    int MaxOvers = 0; // the largest innings overs figure, digits joined

    int MatchID = 0;
    QString HomeName; // from the heading, right-trimmed and cut to NameLength
    QString AwayName;
    int HomeID = 0; // from the innings whose team carries the heading's name
    int AwayID = 0;
    QDate MatchDate;
    QString MatchDateText;
    int GroundID = 0;
    QString GroundName;
    QString PitchText; // one-day types only
    QString WeatherText;
    int WeatherCode = 0;
    int TossWinnerID = 0;
    QString TossText; // the name of the side that won the toss
    int TossDecision = 0;
    QString ResultText;
    int WinnerID = 0; // 0 when no side won
    int HomeCaptain = 0;
    int AwayCaptain = 0;
    int HomeKeeper = 0;
    int AwayKeeper = 0;
    int Attendance = 0;
    int Standing = 0;
    int Uncovered = 0;
    int Covered = 0;
    int Members = 0;
    std::array<MatchInnings, MaxInnings> Innings{};

    // The orders the given team played under: the orders of its innings, "Play as Normal"
    // for the first-class types, 0 when it did not bat.
    int TeamOrders(int teamId) const;
    // The name a team is stored under: the full name of its innings, which the heading may
    // have cut short.
    QString StoredName(int teamId, const QString& headingName) const;

    static bool IsFirstClass(int type);
    // The type the date's weekday suggests for a chosen type and the page's innings count.
    // Weekdays are 1 (Monday) to 7 (Sunday); an unknown weekday (0) suggests the chosen type.
    static int ProposeType(int weekday, int chosen, int inningsCount);
    // Checks a chosen type against what the page shows; the type stays or becomes 0.
    static int CheckType(int chosen, int proposed, bool firstClassLike, int inningsCount,
                         int maxOvers);
    // A date written dd/mm/yyyy read by position; fields that are not numbers read as 1, 1 and
    // 1970.
    static QDate ReadDate(QStringView text);

protected:
    // The body of id "matchinfo" or "matchinfofc", the page-title div naming a match, the date
    // and the type check; HeaderIndex is the div.
    int FindHeader() override;

private:
    QString m_tooLarge; // the first number of the page too large for its column
    void CountInnings(bool& firstClassLike);
    void ClearFields() override;
    int ReadFields() override;
    int ReadMatch();
    bool ReadHeading();
    // Both from the header; the walker is left on the ground link.
    bool ReadDateAndGround(TokenWalker& walker);
    bool ReadConditions(TokenWalker& walker);
    bool ReadToss(TokenWalker& walker);
    int ReadInnings(TokenWalker& walker);
    bool ReadAttendance(TokenWalker& walker);
    void MarkCaptains(const MatchInnings& innings);
    void DeriveResult();
    int SideOf(const QString& name) const;
};
