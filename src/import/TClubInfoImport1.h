#pragma once

#include "import/PageImporter.h"

// The club information page: youth academy, confidence, morale, members and staff.
class TClubInfoImport1 : public PageImporter {
public:
    TClubInfoImport1() : PageImporter(ikClubInfo) {}
    int Validate() override;

protected:
    // The body of id "club" and the h3 whose first attribute is "clubinfo" (the title text is
    // not tested); HeaderIndex is the h3.
    int FindHeader();
};
