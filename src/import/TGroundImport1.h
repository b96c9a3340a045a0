#pragma once

#include "import/PageImporter.h"

// The ground page: the seating capacities and the default pitch of the user's ground. Write
// keeps the capacities with the team's ground and the default pitch as the pitch planner's
// current pitch.
class TGroundImport1 : public PageImporter {
public:
    TGroundImport1() : PageImporter(ikGround) {}
    int Validate() override;
    int Write(ImportContext& context) override;

    int Capacity = 0;
    int StandingRoom = 0;
    int UncoveredSeats = 0;
    int CoveredSeats = 0;
    int MembersSeats = 0;
    QString DefaultPitch; // right-trimmed

protected:
    // The body of id "ground" and the page-title div after it (its text is not tested);
    // HeaderIndex is the div.
    int FindHeader() override;

private:
    void ClearFields() override;
    int ReadFields() override;
};
