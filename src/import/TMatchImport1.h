#pragma once

#include "import/PageImporter.h"

#include <QDate>

// The match information page of a played match: heading, date, ground, toss, result and the
// scorecard of up to four innings.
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

    TMatchImport1() : PageImporter(ikMatch) {}
    // Finds the header and checks MatchType against the page; 0 during recognition lets the
    // page propose its type.
    int Validate() override;

    int MatchType = Unknown; // the chosen type; after the check 0 means it does not fit
    QString MatchTitle;      // the title shown in the list of browser pages
    int InningsCount = 0;
    int MaxOvers = 0; // the largest innings overs figure, digits joined
    int HomeID = 0;   // the teams of the match, filled by Import
    int AwayID = 0;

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
    int FindHeader();

private:
    void CountInnings(bool& firstClassLike);
};
