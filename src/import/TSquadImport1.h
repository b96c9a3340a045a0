#pragma once

#include "import/PageImporter.h"
#include "model/TPlayerDetails.h"

#include <vector>

// The squad details page: every player of the user's team with his skills. Import reads one
// player record per player, in page order; Write stores the players and files their training
// rows under the current training week (see SquadWriter).
class TSquadImport1 : public PageImporter {
public:
    TSquadImport1() : PageImporter(ikSquad) {}
    int Validate() override;
    int Write(ImportContext& context) override;

    // The players of the last page read; cleared at the start of every Import.
    std::vector<TPlayerDetails> Players;

protected:
    // The body of id "squad", an h3 whose first attribute holds "squaddetails" and the first
    // text token from there that holds "Squad Details"; HeaderIndex is that text.
    int FindHeader() override;

private:
    void ClearFields() override { Players.clear(); }
    int ReadFields() override;
};
