/*
 * Checks the over lists that SpellOvers::overs returns for each match type, preset and spell
 * against exact expected texts. The first test walks presetNames in order, pairs each index with
 * its row of expected lists, and requires the three 50-over types to share them. The second test
 * requires the two Twenty20 types to give one fixed set of lists whatever the preset. It also
 * requires an empty text for first-class types and for a preset or spell index past the end.
 */
#include "views/orders/SpellOvers.h"

#include "model/Vocabulary.h"

#include <gtest/gtest.h>

namespace {

// The over lists of each preset for the 50-over types, the game's texts exactly.
TEST(SpellOvers, FiftyOverListsOfEachPreset) {
    // Each case holds a preset name and its five lists, indexed by spell number minus one;
    // trailing spaces are part of the expected text, and the first default list has none, so the
    // comparison is exact to the character.
    const struct {
        const char* preset;
        std::array<const char*, 5> lists;
    } cases[] = {
        {"default",
         {"Overs : 1 3 5 7 9 11 13 46 48 50", "Overs : 2 4 6 8 10 41 43 45 47 49 ",
          "Overs : 12 14 16 18 20 32 34 36 38 40 ", "Overs : 15 17 19 21 23 25 27 29 31 33 ",
          "Overs : 22 24 26 28 30 35 37 39 42 44 "}},
        {"openers thru",
         {"Overs : 1 3 5 7 9 11 13 15 17 19 ", "Overs : 2 4 6 8 10 12 14 16 18 20 ",
          "Overs : 21 23 25 35 37 39 41 43 45 50 ", "Overs : 22 24 26 28 30 32 34 44 46 48 ",
          "Overs : 27 29 31 33 36 38 40 42 47 49 "}},
        {"b1 thru",
         {"Overs : 1 3 5 7 9 11 13 15 17 19 ", "Overs : 2 4 6 8 10 41 43 45 47 49 ",
          "Overs : 12 14 16 18 20 32 34 36 38 40 ", "Overs : 21 23 25 27 29 31 33 46 48 50 ",
          "Overs : 22 24 26 28 30 35 37 39 42 44 "}},
        {"b2 thru",
         {"Overs : 1 3 5 7 9 32 34 36 38 40 ", "Overs : 2 4 6 8 10 12 14 16 18 20 ",
          "Overs : 22 24 26 28 30 42 44 46 48 50 ", "Overs : 11 13 15 17 19 31 33 35 37 39 ",
          "Overs : 21 23 25 27 29 41 43 45 47 49 "}},
        {"b4&5 finish",
         {"Overs : 1 3 5 7 9 11 13 35 37 39 ", "Overs : 2 4 6 8 10 12 14 36 38 40 ",
          "Overs : 15 17 19 21 23 25 27 29 31 33 ", "Overs : 16 18 20 22 24 41 43 45 47 49 ",
          "Overs : 26 28 30 32 34 42 44 46 48 50 "}},
        {"sets of 5",
         {"Overs : 1 3 5 7 9 41 43 45 47 49 ", "Overs : 2 4 6 8 10 22 24 26 28 30 ",
          "Overs : 11 13 15 17 19 31 33 35 37 39 ", "Overs : 12 14 16 18 20 32 34 36 38 40 ",
          "Overs : 21 23 25 27 29 42 44 46 48 50 "}},
    };
    const QStringList names = SpellOvers::presetNames();
    // Cases are matched to presets by position, so a change in the count or order of presetNames
    // fails here before any list is compared.
    ASSERT_EQ(names.size(), int(std::size(cases)));
    for (int preset = 0; preset < names.size(); ++preset) {
        const auto& c = cases[preset];
        EXPECT_EQ(names.at(preset), QLatin1String(c.preset));
        // All three 50-over types must yield the same list for a given preset and spell.
        for (int type : {Vocabulary::MatchTypeFriendly, Vocabulary::MatchTypeCup, Vocabulary::MatchTypeOneDay}) {
            for (int spell = 0; spell < 5; ++spell)
                EXPECT_EQ(SpellOvers::overs(type, preset, spell),
                          QLatin1String(c.lists[std::size_t(spell)]))
                    << c.preset << " b" << spell + 1 << " type " << type;
        }
    }
}

TEST(SpellOvers, TwentyOverTypesIgnoreThePresetAndFirstClassHasNone) {
    // Some of these texts end in a space and some do not; the comparison counts that difference.
    const char* twenty[] = {"Overs : 1 3 17 19", "Overs : 2 4 6 20 ", "Overs : 5 7 12 14",
                            "Overs : 8 10 16 18", "Overs : 9 11 13 15"};
    for (int type : {Vocabulary::MatchTypeTwenty20, Vocabulary::MatchTypeTwenty20Friendly}) {
        for (int preset = 0; preset < SpellOvers::PresetCount; ++preset) {
            for (int spell = 0; spell < 5; ++spell)
                EXPECT_EQ(SpellOvers::overs(type, preset, spell), QLatin1String(twenty[spell]))
                    << type << " " << preset << " " << spell;
        }
    }
    for (int type : {Vocabulary::MatchTypeFirstClass, Vocabulary::MatchTypeFCFriendly})
        EXPECT_TRUE(SpellOvers::overs(type, 0, 0).isEmpty()) << type;
    // Index 6 lies just past the six named presets and index 5 just past the five spells; both
    // give an empty text rather than a list.
    EXPECT_TRUE(SpellOvers::overs(Vocabulary::MatchTypeOneDay, 6, 0).isEmpty());
    EXPECT_TRUE(SpellOvers::overs(Vocabulary::MatchTypeOneDay, 0, 5).isEmpty());
}

} // namespace
