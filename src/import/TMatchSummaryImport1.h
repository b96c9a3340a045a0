#pragma once

#include "import/PageImporter.h"

#include <array>

class TokenWalker;

// The match summary page: the reporter's verdicts on a match stored by the scorecard import,
// the man of the match and, for a first-class match, the pitch and weather of its three days.
class TMatchSummaryImport1 : public PageImporter {
public:
    TMatchSummaryImport1() : PageImporter(ikMatchSummary) {}
    int Validate() override;
    int Write(ImportContext& context) override;

    QString SummaryTitle; // the match title shown in the list of browser pages
    int MatchID = 0;      // from the heading, read when the page is recognised
    int MatchType = 0;    // the stored match's type, set by the window before Import

    // Top, middle and lower order, seam and spin bowling, fielding (SkillWords codes).
    std::array<int, 6> HomeRatings{};
    std::array<int, 6> AwayRatings{};
    int ManOfTheMatch = 0; // player ID, 0 when the page names none
    std::array<QString, 3> DayPitch;
    std::array<int, 3> DayWeather{}; // WeatherWords codes

protected:
    // The page-title div (its text naming a match: "Ravelin" or "FC Match", and " v "), the
    // "Reporter's Summary" label and the heading h3 of class "subheadernew" with the match ID.
    int FindHeader() override;

private:
    void ClearFields() override;
    int ReadFields() override;
    int ReadThreeDays();
    int ReadOneDay();
    // The page-title div and the heading, from the header.
    bool ReadHeading(TokenWalker& walker);
    bool ReadRatings(TokenWalker& walker);
    // The label, then the next three cells' texts.
    bool ReadThreeCells(TokenWalker& walker, QLatin1String label, std::array<QString, 3>& cells);
    // "MOTM:" from the header and the player linked after it; false without the label.
    bool ReadManOfTheMatch(TokenWalker& walker);
    bool ReadAttendance(TokenWalker& walker);

    QString m_motm; // the digits of the man of the match's link
};
