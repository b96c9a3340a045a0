/*
 * Holds the over label texts of the five spells and the preset names, and picks a text by match
 * type, preset and spell. overs checks the match type first. First-class types and spells outside
 * 0 to 4 get an empty string. The Twenty20 types always read their single fixed list. Every other
 * type reads the row of the fifty-over table that the preset chooses.
 */
#include "views/orders/SpellOvers.h"

#include "views/orders/MatchTypeKind.h"

#include <array>

namespace {

using SpellList = std::array<const char*, SpellOvers::Spells>;

// The texts are the game's, trailing blanks included.
constexpr std::array<SpellList, SpellOvers::PresetCount> FiftyOverLists = {{
    {"Overs : 1 3 5 7 9 11 13 46 48 50", "Overs : 2 4 6 8 10 41 43 45 47 49 ",
     "Overs : 12 14 16 18 20 32 34 36 38 40 ", "Overs : 15 17 19 21 23 25 27 29 31 33 ",
     "Overs : 22 24 26 28 30 35 37 39 42 44 "},
    {"Overs : 1 3 5 7 9 11 13 15 17 19 ", "Overs : 2 4 6 8 10 12 14 16 18 20 ",
     "Overs : 21 23 25 35 37 39 41 43 45 50 ", "Overs : 22 24 26 28 30 32 34 44 46 48 ",
     "Overs : 27 29 31 33 36 38 40 42 47 49 "},
    {"Overs : 1 3 5 7 9 11 13 15 17 19 ", "Overs : 2 4 6 8 10 41 43 45 47 49 ",
     "Overs : 12 14 16 18 20 32 34 36 38 40 ", "Overs : 21 23 25 27 29 31 33 46 48 50 ",
     "Overs : 22 24 26 28 30 35 37 39 42 44 "},
    {"Overs : 1 3 5 7 9 32 34 36 38 40 ", "Overs : 2 4 6 8 10 12 14 16 18 20 ",
     "Overs : 22 24 26 28 30 42 44 46 48 50 ", "Overs : 11 13 15 17 19 31 33 35 37 39 ",
     "Overs : 21 23 25 27 29 41 43 45 47 49 "},
    {"Overs : 1 3 5 7 9 11 13 35 37 39 ", "Overs : 2 4 6 8 10 12 14 36 38 40 ",
     "Overs : 15 17 19 21 23 25 27 29 31 33 ", "Overs : 16 18 20 22 24 41 43 45 47 49 ",
     "Overs : 26 28 30 32 34 42 44 46 48 50 "},
    {"Overs : 1 3 5 7 9 41 43 45 47 49 ", "Overs : 2 4 6 8 10 22 24 26 28 30 ",
     "Overs : 11 13 15 17 19 31 33 35 37 39 ", "Overs : 12 14 16 18 20 32 34 36 38 40 ",
     "Overs : 21 23 25 27 29 42 44 46 48 50 "},
}};

// The only list for the Twenty20 types. The preset is not checked on that path, so any preset
// still gets a label.
constexpr SpellList TwentyOverLists = {"Overs : 1 3 17 19", "Overs : 2 4 6 20 ",
                                       "Overs : 5 7 12 14", "Overs : 8 10 16 18",
                                       "Overs : 9 11 13 15"};

// Same order as the rows of FiftyOverLists, so index i of the preset list picks row i.
constexpr std::array<const char*, SpellOvers::PresetCount> PresetNames = {
    "default", "openers thru", "b1 thru", "b2 thru", "b4&5 finish", "sets of 5"};

} // namespace

QStringList SpellOvers::presetNames() {
    QStringList names;
    for (const char* name : PresetNames)
        names << QString::fromLatin1(name);
    return names;
}

QString SpellOvers::overs(int matchType, int preset, int spell) {
    if (MatchTypeKind::isFirstClass(matchType) || spell < 0 || spell >= Spells)
        return {};
    if (MatchTypeKind::isTwenty20(matchType))
        return QString::fromLatin1(TwentyOverLists[std::size_t(spell)]);
    // A preset out of range gives an empty label instead of reading past the table.
    if (preset < 0 || preset >= PresetCount)
        return {};
    return QString::fromLatin1(FiftyOverLists[std::size_t(preset)][std::size_t(spell)]);
}
