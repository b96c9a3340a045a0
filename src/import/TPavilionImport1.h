#pragma once

#include "import/PageImporter.h"

// The pavilion page: the club overview of the user's own team.
class TPavilionImport1 : public PageImporter {
public:
    TPavilionImport1() : PageImporter(ikPavilion) {}
    int Validate() override;

protected:
    // The body of id "office", the page-title div and the first text from there on that holds
    // "Pavilion"; HeaderIndex is where that text was found.
    int FindHeader();
};
