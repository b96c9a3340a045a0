#pragma once

#include "import/TImportKind.h"

#include <QString>

// One page offered by "Copy From Browser": where it was read, its cleaned source, the kind it was
// recognised as and the two columns of the page list.
struct TBrowserData {
    QString Address;
    QString Text;
    TImportKind Kind = ikNone;
    QString KindCaption; // "Squad", "Match", "Unknown", ...
    QString Description; // "This is your Squad of players", the match's title, ...
    bool TooLarge = false; // above the size limit: listed, but refused when chosen
};
