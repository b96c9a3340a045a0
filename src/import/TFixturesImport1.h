#pragma once

#include "import/PageImporter.h"

// The fixtures page: recognised only, so that the window can refuse it with its own message.
class TFixturesImport1 : public PageImporter {
public:
    TFixturesImport1() : PageImporter(ikFixtures) {}
    // The page-title div and, from there, the first text holding "Ravelin", which must also
    // hold "Fixtures".
    int Validate() override;
};
