/*
 * Checks the Vocabulary word tables and their helpers: each table's size and end words, lookups
 * from code to word and back, how page text is trimmed and matched, experience words past the top
 * of the skill scale, level text formats, match result and toss wording, which dismissal codes
 * count, and fixed constants. The shared Tables list drives the first test. The other tests state
 * their cases inline. Across them, word gives blank text for a code outside its table and code
 * gives 0 for text it cannot match.
 */
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

using namespace Vocabulary;

namespace {
// One row per table: name labels failures through SCOPED_TRACE, and the size plus the first and
// last words pin the table so any shift in order shows up.
struct TableCase {
    const char* name;
    const WordTable& table;
    int size;
    const char* first;
    const char* last;
};

// Every table with its size and its two ends: a word added, dropped or moved shifts the ends or
// the size, and would change the meaning of every stored code.
const TableCase Tables[] = {
    {"BowlerTypeShort", BowlerTypeShort, 13, "Unknown", "RH wrist spin"},
    {"BowlerTypeLong", BowlerTypeLong, 13, "Unknown", "Right Hand wrist spin"},
    {"AggressionWords", AggressionWords, 6, "Unknown", "destructive"},
    {"FitnessWords", FitnessWords, 13, "exhausted", "Unknow"},
    {"SkillWords", SkillWords, 21, "useless", "elite"},
    {"FormWords", FormWords, 11, "useless", "superb"},
    {"LeadershipWords", LeadershipWords, 11, "useless", "superb"},
    {"ConditionWords", ConditionWords, 12, "useless", "Unknown"},
    {"StaminaWords", StaminaWords, 13, "useless", "Unknown"},
    {"MoraleWords", MoraleWords, 11, "desolate", "changeable"},
    {"SponsorWords", SponsorWords, 11, "desolate", "changeable"},
    {"SkillNames", SkillNames, 6, "Unknown", "Stamina"},
    {"TrainingKinds", TrainingKinds, 17, "1 Net Batting/Bowling", "Cons (Bowl + field + WK)"},
    {"DismissalShort", DismissalShort, 14, "Unk", "c. &"},
    {"OrderWords", OrderWords, 6, "Unknown", "Very Attacking"},
    {"TeamOrderWords", TeamOrderWords, 4, "Unknown", "Go For It!"},
    {"TossWords", TossWords, 4, "Unknown", "field."},
    {"WeatherWords", WeatherWords, 6, "Unknown", "overcast and cold"},
    {"PreferenceWords", PreferenceWords, 16, "None", "Favours Dusty Pitches"},
    {"PreferenceTexts", PreferenceTexts, 16, "None",
     "These players will perform slightly higher on Dusty pitches, and to a much lesser extent "
     "slightly lower on other pitch types."},
    {"TraitWords", TraitWords, 18, "None", "Party Animal"},
    {"MatchTypeNames", MatchTypeNames, 8, "Unknown", "FC Friendly"},
};
} // namespace

// ASSERT_EQ inside the loop returns from the whole test, so a wrong size in one table skips the
// checks of every table listed after it.
TEST(VocabularyTest, TablesHaveTheirSizeAndEnds) {
    for (const TableCase& c : Tables) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.table.size(), c.size);
        EXPECT_EQ(word(c.table, 0), QLatin1String(c.first));
        EXPECT_EQ(word(c.table, c.size - 1), QLatin1String(c.last));
        // A stored code outside the table reads blank rather than past its end.
        EXPECT_TRUE(word(c.table, c.size).isEmpty());
        // Both ends are probed, one past the last code and one below the first, so a lookup never
        // indexes outside the table.
        EXPECT_TRUE(word(c.table, -1).isEmpty());
        // Every word but the second spellings looks itself up.
        for (int i = 0; i < c.size; ++i) {
            // alias is the index of a second spelling that looks up to another code. In
            // DismissalShort the last word "c. &" finds code 6, the same as "c.   &", so a round
            // trip through that index is skipped.
            if (i != c.table.alias) {
                EXPECT_EQ(code(c.table, word(c.table, i)), i) << i;
            }
        }
    }
}

// Spellings are checked as stored, including "changable" and "superb*". StaminaWords and
// SkillWords share the start of the scale but differ at 11.
TEST(VocabularyTest, WordsInsideTables) {
    struct Case {
        const WordTable& table;
        int code;
        const char* word;
    };
    const Case cases[] = {
        {SkillWords, 10, "superb"},
        {SkillWords, 11, "quality"},
        {StaminaWords, 11, "superb*"},
        {StaminaWords, 12, "Unknown"},
        {FitnessWords, 11, "changable"},
        {MoraleWords, 8, "over the moon"},
        {DismissalShort, 6, "c.   &"},
        {DismissalShort, 12, "hit ball"},
        {TrainingKinds, 11, "Conc/Cons (Field)"},
        {WeatherWords, 1, "partially cloud"},
        {BowlerTypeShort, 9, "LH finger spin"},
        {MatchTypeNames, 6, "Twenty20 Frd"},
        {TraitWords, 13, "Quick Learner"},
        {PreferenceWords, 6, "Favours Fast-Medium Bowling"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(word(c.table, c.code), QLatin1String(c.word)) << c.word;
}

// code matches only the whole text after trimming blanks, control characters and no-break spaces
// from both ends. Inner blanks stay, so "super b" fails. A longer text such as "partially cloudy"
// does not match the shorter word "partially cloud". Case matters for skill and weather words but
// not for preferences and traits. A failed match returns 0, the same as the table's first code, so
// "quality" in FormWords reads as code 0.
TEST(VocabularyTest, CodeOfPageWord) {
    struct Case {
        const char* name;
        const WordTable& table;
        QString text;
        int code;
    };
    const Case cases[] = {
        {"superb on the skill scale", SkillWords, QStringLiteral("superb"), 10},
        {"superb on the form scale", FormWords, QStringLiteral("superb"), 10},
        {"superb in leadership", LeadershipWords, QStringLiteral("superb"), 10},
        {"superb as a condition", ConditionWords, QStringLiteral("superb"), 10},
        {"quality is a skill", SkillWords, QStringLiteral("quality"), 11},
        {"quality is no form", FormWords, QStringLiteral("quality"), 0},
        {"top of the skill scale", SkillWords, QStringLiteral("elite"), 20},
        {"wrong case", SkillWords, QStringLiteral("Superb"), 0},
        {"empty text", SkillWords, QString(), 0},
        {"blanks only", AggressionWords, QStringLiteral("   "), 0},
        {"blanks and controls around", SkillWords, QStringLiteral("\t\r\n superb\x01 "), 10},
        {"no-break space around", FitnessWords, QStringLiteral("\u00a0fresh\u00a0"), 6},
        {"blanks inside are kept", SkillWords, QStringLiteral("super b"), 0},
        {"team orders with blanks", TeamOrderWords, QStringLiteral("  Go For It!  "), 3},
        {"caught and bowled, wide", DismissalShort, QStringLiteral("c.   &"), 6},
        {"caught and bowled, narrow", DismissalShort, QStringLiteral("c. &"), 6},
        {"bowled", DismissalShort, QStringLiteral("b."), 8},
        {"preference in lower case", PreferenceWords, QStringLiteral("favours green pitches"), 11},
        {"preference in upper case", PreferenceWords, QStringLiteral("FAVOURS DUSTY PITCHES"), 15},
        {"trait in lower case", TraitWords, QStringLiteral("party animal"), 17},
        {"trait with blanks", TraitWords, QStringLiteral(" Cheetah "), 12},
        {"weather in upper case", WeatherWords, QStringLiteral("SUNNY"), 0},
        {"weather", WeatherWords, QStringLiteral("sunny"), 4},
        {"weather prefix only", WeatherWords, QStringLiteral("partially cloudy"), 0},
        {"condition unknown", ConditionWords, QStringLiteral("Unknown"), 11},
        {"bowler type", BowlerTypeShort, QStringLiteral("RFM"), 6},
        {"fitness", FitnessWords, QStringLiteral("Unknow"), 12},
        {"sponsors", SponsorWords, QStringLiteral("ecstatic"), 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(code(c.table, c.text), c.code) << c.name;
}

// Past 20 the word is "elite" with the excess appended: 23 gives 20 plus 3, "elite+3".
TEST(VocabularyTest, ExperienceAboveTheScale) {
    struct Case {
        int experience;
        const char* word;
    };
    const Case cases[] = {{0, "useless"},  {19, "phenomenal"}, {20, "elite"},
                          {21, "elite+1"}, {23, "elite+3"},    {25, "elite+5"}};
    for (const Case& c : cases)
        EXPECT_EQ(experienceWord(c.experience), QLatin1String(c.word)) << c.experience;
}

// Mode 0 shows the number, 1 the word, 2 the number then the word in brackets, and 3 the word then
// the number. Mode 7 is formatted like mode 3.
TEST(VocabularyTest, LevelTextsAndLabels) {
    const QString superb = QStringLiteral("superb");
    EXPECT_EQ(levelText(0, 10, superb), QStringLiteral("10"));
    EXPECT_EQ(levelText(1, 10, superb), QStringLiteral("superb"));
    EXPECT_EQ(levelText(2, 10, superb), QStringLiteral("10 (superb)"));
    EXPECT_EQ(levelText(3, 10, superb), QStringLiteral("superb (10)"));
    EXPECT_EQ(levelText(7, 10, superb), QStringLiteral("superb (10)"));
    EXPECT_EQ(levelChoiceLabel(StaminaWords, 11), QStringLiteral("superb* (11)"));
    EXPECT_EQ(levelChoiceLabel(SkillWords, 1), QStringLiteral("worthless (1)"));
}

// A winner of 0 reads as a draw in first-class and first-class friendly matches but as a tie in
// one-day and Twenty20. Otherwise the result depends only on whether the winner equals the own
// team.
TEST(VocabularyTest, MatchRules) {
    struct Case {
        int matchType, winner, ownTeam;
        const char* result;
    };
    const Case cases[] = {
        {MatchTypeFirstClass, 0, 5, "Draw"}, {MatchTypeFCFriendly, 0, 5, "Draw"},
        {MatchTypeOneDay, 0, 5, "Tie"},      {MatchTypeTwenty20, 0, 5, "Tie"},
        {MatchTypeOneDay, 5, 5, "Win"},      {MatchTypeFirstClass, 9, 5, "Loss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultWord(c.matchType, c.winner, c.ownTeam), QLatin1String(c.result))
            << c.matchType << " " << c.winner;

    // Toss code 2 names the team and the choice to bowl in one sentence ending with a full stop.
    EXPECT_EQ(tossText(QStringLiteral("Longroom XI"), 2),
              QStringLiteral("Longroom XI won the toss and elected to bowl."));

    // Every code of DismissalShort is checked. Only 0, 4 and 7 are not dismissals; code 0 is the
    // "Unk" entry.
    for (int howOut = 0; howOut < DismissalShort.size(); ++howOut)
        EXPECT_EQ(isDismissal(howOut), howOut != 0 && howOut != 4 && howOut != 7) << howOut;
    // Seven match type codes in display order. Code 0, the "Unknown" entry of MatchTypeNames, is
    // not among them.
    EXPECT_EQ(MatchTypeViewOrder, (std::array<int, 7>{3, 4, 5, 1, 2, 6, 7}));
}

TEST(VocabularyTest, OtherConstants) {
    EXPECT_EQ(WeeksInSeason, 16);
    EXPECT_EQ(NoteAdd, 1);
    EXPECT_EQ(NoteEdit, 2);
    EXPECT_EQ(NoteDelete, 3);
    const char* const extensions[] = {"jpg", "jpeg", "bmp", "ico", "emf", "wmf", "png", "gif"};
    // Each logo extension is compared in order as a C string, so the order of LogoExtensions is
    // part of what is checked.
    for (std::size_t i = 0; i < LogoExtensions.size(); ++i)
        EXPECT_STREQ(LogoExtensions[i], extensions[i]);
}
