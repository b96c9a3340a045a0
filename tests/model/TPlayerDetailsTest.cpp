/*
 * Tests that TPlayerDetails setters turn page text into stored codes and numbers, and that Clear
 * empties what they set. A table of cases drives most setters. Each case pairs a setter call with
 * a pointer to the int field it writes, so one loop presets, calls and checks them all. Other
 * tests cover number text that cannot be read, and country names looked up through the test
 * database's lr member.
 */
#include "support/ModelDatabase.h"

#include "model/TPlayerDetails.h"

#include <gtest/gtest.h>

#include <functional>

// The cases pin down the parsing rules. Surrounding whitespace, tabs and newlines are ignored ("
// quality " gives 11). Skill words and hands match only in their exact case ("Superb" and "lh"
// give 0), while preference and trait match in any case. Unknown words give 0. Numbers keep only
// their digits, so "£1,234 p/w" gives 1234.
TEST(TPlayerDetailsTest, WordsBecomeCodes) {
    struct Case {
        const char* name;
        std::function<void(TPlayerDetails&)> set;
        // A pointer to a data member lets the loop reach whichever field the case's setter writes,
        // through d.*c.field.
        int TPlayerDetails::*field;
        int expected;
    };
    using D = TPlayerDetails;
    auto text = [](const char* t) { return QString::fromUtf8(t); };
    const Case cases[] = {
        {"stamina", [&](D& d) { d.SetStamina(text(" quality ")); }, &D::stamina, 11},
        {"wicket", [&](D& d) { d.SetWicket(text("elite")); }, &D::wicket, 20},
        {"batting", [&](D& d) { d.SetBatting(text("superb")); }, &D::batting, 10},
        {"batting, wrong case", [&](D& d) { d.SetBatting(text("Superb")); }, &D::batting, 0},
        {"concentration", [&](D& d) { d.SetConcentration(text("woeful")); }, &D::concentration, 3},
        {"bowling", [&](D& d) { d.SetBowling(text("\tstrong\n")); }, &D::bowling, 9},
        {"consistency", [&](D& d) { d.SetConsistency(text("mediocre")); }, &D::consistency, 5},
        {"fielding", [&](D& d) { d.SetFielding(text("remarkable")); }, &D::fielding, 12},
        {"experience", [&](D& d) { d.SetExperience(text("miraculous")); }, &D::experience, 18},
        {"leadership stops at superb", [&](D& d) { d.SetLeadership(text("quality")); },
         &D::leadership, 0},
        {"leadership", [&](D& d) { d.SetLeadership(text("competent")); }, &D::leadership, 6},
        {"batting form", [&](D& d) { d.SetBattingForm(text("superb")); }, &D::battingForm, 10},
        {"bowling form", [&](D& d) { d.SetBowlingForm(text("abysmal")); }, &D::bowlingForm, 2},
        {"fitness", [&](D& d) { d.SetFitness(text("sublime")); }, &D::fitness, 10},
        {"bowling type", [&](D& d) { d.SetBowlingType(text("RH wrist spin")); }, &D::bowlingType,
         12},
        {"batting aggression", [&](D& d) { d.SetBattingAggression(text("destructive")); },
         &D::battingAggression, 5},
        {"bowling aggression", [&](D& d) { d.SetBowlingAggression(text("steady")); },
         &D::bowlingAggression, 3},
        {"preference, any case", [&](D& d) { d.SetPreference(text("favours green pitches")); },
         &D::preference, 11},
        {"trait, any case", [&](D& d) { d.SetTrait(text("PARTY ANIMAL")); }, &D::trait, 17},
        {"trait unknown", [&](D& d) { d.SetTrait(text("Sleepy")); }, &D::trait, 0},
        {"right hand", [&](D& d) { d.SetBattingHand(text(" RH ")); }, &D::battingHand, 1},
        {"left hand", [&](D& d) { d.SetBattingHand(text("LH")); }, &D::battingHand, 2},
        {"hand in lower case", [&](D& d) { d.SetBattingHand(text("lh")); }, &D::battingHand, 0},
        {"wages with separators", [&](D& d) { d.SetWages(text("\u00a31,234 p/w")); }, &D::wages,
         1234},
        {"wages without digits", [&](D& d) { d.SetWages(text("none")); }, &D::wages, 0},
        {"shirt number", [&](D& d) { d.SetShirtNumber(text("#7")); }, &D::shirtNumber, 7},
        {"shirt number without digits", [&](D& d) { d.SetShirtNumber(text("-")); }, &D::shirtNumber,
         0},
        {"rating", [&](D& d) { d.SetRating(text("RVR 14,284")); }, &D::rating, 14284},
        {"age", [&](D& d) { d.SetAge(text(" 23 ")); }, &D::age, 23},
        {"id", [&](D& d) { d.SetId(text("1234567")); }, &D::id, 1234567},
    };
    for (const Case& c : cases) {
        TPlayerDetails d;
        // Every expected value is 0 or more, so presetting -1 makes a setter that skips its field
        // fail. A 0 result therefore proves the setter wrote 0.
        d.*c.field = -1;
        c.set(d);
        // Streaming the case name labels which row of the table failed.
        EXPECT_EQ(d.*c.field, c.expected) << c.name;
    }
}

// Number setters return false when the text yields no usable number, and the field reads 0
// afterwards.
TEST(TPlayerDetailsTest, NumbersThatAreNotThere) {
    TPlayerDetails d;
    EXPECT_FALSE(d.SetRating(QStringLiteral("n/a")));
    EXPECT_EQ(d.rating, 0);
    // More digits than a number holds is no rating either.
    EXPECT_FALSE(d.SetRating(QStringLiteral("99,999,999,999,999")));
    // After the overflowing text the field is still 0, not a truncated or wrapped part of the
    // digits.
    EXPECT_EQ(d.rating, 0);
    EXPECT_FALSE(d.SetAge(QStringLiteral("twenty")));
    EXPECT_EQ(d.age, 0);
    // A null QString gives no id, while the padded "\t42\r\n" is trimmed and read as 42.
    EXPECT_FALSE(d.SetId(QString()));
    EXPECT_TRUE(d.SetId(QStringLiteral("\t42\r\n")));
    EXPECT_EQ(d.id, 42);
}

// Names are trimmed of surrounding whitespace. Country names map to ids from db.lr, where England
// is 1 and New Zealand is 4. A name that is not found writes 0 over the earlier id instead of
// keeping it.
TEST(TPlayerDetailsTest, NationalitiesAndClear) {
    ModelDatabase db;
    TPlayerDetails d;
    d.SetName(QStringLiteral("  John O'Brien\n"));
    d.SetNationality(QStringLiteral(" England "), db.lr);
    d.SetNationality2(QStringLiteral("New Zealand"), db.lr);
    EXPECT_EQ(d.name, QStringLiteral("John O'Brien"));
    EXPECT_EQ(d.nationality, 1);
    EXPECT_EQ(d.nationality2, 4);
    d.SetNationality2(QStringLiteral("Atlantis"), db.lr);
    EXPECT_EQ(d.nationality2, 0);
    // A quote in a page's country name is only a name that is not stored.
    d.SetNationality(QStringLiteral("England' or '1'='1"), db.lr);
    EXPECT_EQ(d.nationality, 0);

    d.SetBatting(QStringLiteral("superb"));
    // Clear empties the name and zeroes batting, which was set to 10 just before.
    d.Clear();
    EXPECT_TRUE(d.name.isEmpty());
    EXPECT_EQ(d.batting, 0);
    EXPECT_EQ(d.nationality2, 0);
}
