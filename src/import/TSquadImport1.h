#pragma once

#include "import/PageImporter.h"

// The squad details page: every player of the user's team with his skills.
class TSquadImport1 : public PageImporter {
public:
    TSquadImport1() : PageImporter(ikSquad) {}
    int Validate() override;

protected:
    // The body of id "squad", an h3 whose first attribute holds "squaddetails" and the first
    // text token from there that holds "Squad Details"; HeaderIndex is that text.
    int FindHeader();
};
