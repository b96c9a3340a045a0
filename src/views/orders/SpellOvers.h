#pragma once

#include <QString>
#include <QStringList>

// The overs each of the five spells b1 to b5 bowls. For 50-over matches the bowling plan preset
// chooses the five lists; the Twenty20 types have fixed lists whatever the preset; first-class
// types have no spells.
class SpellOvers {
public:
    static constexpr int Spells = 5;
    static constexpr int PresetCount = 6;

    // "default", "openers thru", "b1 thru", "b2 thru", "b4&5 finish", "sets of 5".
    static QStringList presetNames();
    // The label text of spell (0 to 4) under the preset for the match type; empty for
    // first-class types and for a preset or spell out of range.
    static QString overs(int matchType, int preset, int spell);
};
