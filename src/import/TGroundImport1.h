#pragma once

#include "import/PageImporter.h"

// The ground page: the seating capacities and the default pitch of the user's ground.
class TGroundImport1 : public PageImporter {
public:
    TGroundImport1() : PageImporter(ikGround) {}
    int Validate() override;

protected:
    // The body of id "ground" and the page-title div after it (its text is not tested);
    // HeaderIndex is the div.
    int FindHeader();
};
