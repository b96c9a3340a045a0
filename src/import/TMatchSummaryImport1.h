#pragma once

#include "import/PageImporter.h"

// The match summary page: the reporter's verdicts on a match stored by the scorecard import.
class TMatchSummaryImport1 : public PageImporter {
public:
    TMatchSummaryImport1() : PageImporter(ikMatchSummary) {}
    int Validate() override;

    QString SummaryTitle; // the match title shown in the list of browser pages
    int MatchID = 0;      // from the heading, read when the page is recognised
    int MatchType = 0;    // the stored match's type, set by the window before Import

protected:
    // The page-title div (its text naming a match: "Ravelin" or "FC Match", and " v "), the
    // "Reporter's Summary" label and the heading h3 of class "subheadernew" with the match ID.
    int FindHeader();
};
