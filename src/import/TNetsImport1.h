#pragma once

#include "import/PageImporter.h"

#include <QDate>

// The nets page: the training slots of one week and the player chosen for each.
class TNetsImport1 : public PageImporter {
public:
    TNetsImport1() : PageImporter(ikNets) {}
    int Validate() override;

    QDate WeekDate; // the training week the nets are filed under, chosen in the window

protected:
    // The body of id "nets" and the h3 whose first attribute is "trainingsessions", followed by
    // the text "Training Sessions"; HeaderIndex is the h3.
    int FindHeader();
};
