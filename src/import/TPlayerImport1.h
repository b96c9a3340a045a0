#pragma once

#include "import/PageImporter.h"

// The player details page: one player, of the user's team or of any other.
class TPlayerImport1 : public PageImporter {
public:
    TPlayerImport1() : PageImporter(ikPlayer) {}
    int Validate() override;

    QString PageTitle; // the player's heading, shown in the list of browser pages

protected:
    // The body of id "playerdetails", the page-title div, the first text from there holding
    // "Details" (HeaderIndex), then "He currently has"; PageTitle is the text after the first
    // h3 of class "subheadernew" from the header on.
    int FindHeader();
};
