#pragma once

#include <QString>

// The forms of a player's name that lists sort by.
class PlayerName {
public:
    // "John Smith" becomes "Smith John": the part after the first blank, a blank and the part
    // before it. A name without a blank gets one blank appended, so that "Cher" sorts before
    // "Cher Lloyd" turned round.
    static QString surnameFirst(const QString& name);
};
