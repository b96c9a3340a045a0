#pragma once

#include "storage/PitchChangePlans.h"

#include <QString>

#include <array>
#include <span>

// The game's words. The pages describe players, clubs and matches in words; the database stores
// the index of the word in its table (the code), and the views turn the code back into the word.
// The tables are fixed: their order is the meaning of every stored code.
namespace Vocabulary {

// One table of words. A lookup compares the trimmed page text with the entries from code 0
// upwards; `alias`/`aliasOf` lets a second spelling of an entry yield the code of the first.
struct WordTable {
    std::span<const char* const> words;
    Qt::CaseSensitivity lookupCase = Qt::CaseSensitive;
    int alias = -1;
    int aliasOf = -1;

    constexpr int size() const { return int(words.size()); }
};

// The entry at the code; empty text for a code outside the table, so that a stored value from a
// damaged or newer file shows as blank instead of reading past the table.
QString word(const WordTable& table, int code);
// The code of a page word: trimmed of blanks and control characters at both ends, the first
// equal entry wins, no match gives 0.
int code(const WordTable& table, const QString& pageText);
// The page text as every conversion sees it: blanks and control characters removed at both ends.
QString trimmedPageText(const QString& pageText);

// Experience may pass the top of the skill scale: above 20 it reads "elite+N".
QString experienceWord(int experience);
// Items of level choices: the word, " (", the code and ")".
QString levelChoiceLabel(const WordTable& table, int code);
// A value shown in one of the four display forms of "Data_Display" / "Details_Display":
// 0 the number, 1 the word, 2 "N (W)", 3 and anything else "W (N)".
QString levelText(int mode, int number, const QString& word);

// ---- Player tables -------------------------------------------------------------------------

inline constexpr const char* BowlerTypeShortWords[] = {"Unknown",
                                                       "LH Spin",
                                                       "RH Spin",
                                                       "LM",
                                                       "RM",
                                                       "LFM",
                                                       "RFM",
                                                       "LF",
                                                       "RF",
                                                       "LH finger spin",
                                                       "RH finger spin",
                                                       "LH wrist spin",
                                                       "RH wrist spin"};
inline constexpr const char* BowlerTypeLongWords[] = {"Unknown",
                                                      "Left Hand Spin",
                                                      "Right Hand Spin",
                                                      "Left Medium",
                                                      "Right Medium",
                                                      "Left Fast Medium",
                                                      "Right Fast Medium",
                                                      "Left Fast",
                                                      "Right Fast",
                                                      "Left Hand finger spin",
                                                      "Right Hand finger spin",
                                                      "Left Hand wrist spin",
                                                      "Right Hand wrist spin"};
inline constexpr const char* AggressionList[] = {"Unknown", "defensive", "cautious",
                                                 "steady",  "attacking", "destructive"};
inline constexpr const char* FitnessList[] = {
    "exhausted", "drained",     "fatigued",  "low",     "fair",      "moderate", "fresh",
    "lively",    "invigorated", "energetic", "sublime", "changable", "Unknow"};
inline constexpr const char* SkillList[] = {
    "useless",     "worthless",   "abysmal",   "woeful",    "feeble",     "mediocre",   "competent",
    "respectable", "proficient",  "strong",    "superb",    "quality",    "remarkable", "wonderful",
    "exceptional", "sensational", "exquisite", "masterful", "miraculous", "phenomenal", "elite"};
inline constexpr const char* ConditionList[] = {
    "useless",   "worthless",   "abysmal",    "woeful", "feeble", "mediocre",
    "competent", "respectable", "proficient", "strong", "superb", "Unknown"};
inline constexpr const char* StaminaList[] = {
    "useless",     "worthless",  "abysmal", "woeful", "feeble",  "mediocre", "competent",
    "respectable", "proficient", "strong",  "superb", "superb*", "Unknown"};
inline constexpr const char* MoraleList[] = {
    "desolate", "despairing", "pessimistic",   "hopeful", "happy",     "animated",
    "joyous",   "ecstatic",   "over the moon", "Unknown", "changeable"};
inline constexpr const char* SkillNameList[] = {"Unknown",  "Batting", "Bowling",
                                                "Fielding", "Wicket",  "Stamina"};
inline constexpr const char* TrainingKindList[] = {
    "1 Net Batting/Bowling",   "2 Nets Batting/Bowling",
    "3 Nets Batting/Bowling",  "1 Net Wicket",
    "2 Nets Wicket",           "1 Net Fielding",
    "2 Nets Fielding",         "1 Net Stamina",
    "2 Nets Stamina",          "Conc (Batting)",
    "Cons (Bowling)",          "Conc/Cons (Field)",
    "Conc (Bat + Field)",      "Cons (Bowl + Field)",
    "Conc (Bat + WK)",         "Conc (Bat + Field + WK)",
    "Cons (Bowl + field + WK)"};
inline constexpr const char* PreferenceList[] = {"None",
                                                 "Favours RH Bowlers",
                                                 "Favours LH Bowlers",
                                                 "Favours RH Batsmen",
                                                 "Favours LH Batsmen",
                                                 "Favours Fast Bowling",
                                                 "Favours Fast-Medium Bowling",
                                                 "Favours Medium Bowling",
                                                 "Favours Spin Bowling",
                                                 "Favours Slow Pitches",
                                                 "Favours Hard and Fast Pitches",
                                                 "Favours Green Pitches",
                                                 "Favours Uneven Pitches",
                                                 "Favours Cracked Pitches",
                                                 "Favours Flat Pitches",
                                                 "Favours Dusty Pitches"};
inline constexpr const char* PreferenceTextList[] = {
    "None",
    "These batsmen will perform slightly higher against RH bowlers, and to a much lesser extent "
    "slightly lower against LH bowlers. Like with all these type 1 specialities, its a little, "
    "not a lot.",
    "These batsmen will perform slightly higher against LH bowlers, and to a much lesser extent "
    "slightly lower against RH bowlers.",
    "These bowlers will perform slightly higher against RH batsmen, and to a much lesser extent "
    "slightly lower against LH batsmen.",
    "These bowlers will perform slightly higher against LH batsmen, and to a much lesser extent "
    "slightly lower against RH batsmen.",
    "These batsmen will perform slightly higher against F bowlers, and to a much lesser extent "
    "slightly lower against other bowling types.",
    "These batsmen will perform slightly higher against FM bowlers, and to a much lesser extent "
    "slightly lower against other bowling types.",
    "These batsmen will perform slightly higher against M bowlers, and to a much lesser extent "
    "slightly lower against other bowling types.",
    "These batsmen will perform slightly higher against Slow bowlers, and to a much lesser extent "
    "slightly lower against other bowling types.",
    "These players will perform slightly higher on slow pitches, and to a much lesser extent "
    "slightly lower on other pitch types.",
    "These players will perform slightly higher on Hard and Fast pitches, and to a much lesser "
    "extent slightly lower on other pitch types.",
    "These players will perform slightly higher on Green pitches, and to a much lesser extent "
    "slightly lower on other pitch types.",
    "These players will perform slightly higher on Uneven pitches, and to a much lesser extent "
    "slightly lower on other pitch types.",
    "These players will perform slightly higher on Cracked pitches, and to a much lesser extent "
    "slightly lower on other pitch types.",
    "These players will perform slightly higher on Flat pitches, and to a much lesser extent "
    "slightly lower on other pitch types.",
    "These players will perform slightly higher on Dusty pitches, and to a much lesser extent "
    "slightly lower on other pitch types."};
inline constexpr const char* TraitList[] = {"None",
                                            "RV20 Specialist",
                                            "OD Specialist",
                                            "FC Specialist",
                                            "Finisher",
                                            "Partnership Breaker",
                                            "Gap Finder",
                                            "Good Eye",
                                            "Killer Instinct",
                                            "Committed",
                                            "Lazy",
                                            "Strike Controller",
                                            "Cheetah",
                                            "Quick Learner",
                                            "Mastermind",
                                            "Famous",
                                            "Loyal",
                                            "Party Animal"};

// ---- Match tables --------------------------------------------------------------------------

inline constexpr const char* DismissalList[] = {
    "Unk",      "c.",  "lbw", "st.",        "not",          "run",
    "c.   &",   "dnb", "b.",  "hit wicket", "handled ball", "obstructing the field",
    "hit ball", "c. &"};
inline constexpr const char* OrderList[] = {"Unknown", "Very Defensive", "Defensive",
                                            "Normal",  "Attacking",      "Very Attacking"};
inline constexpr const char* TeamOrderList[] = {"Unknown", "Take It Easy", "Play as Normal",
                                                "Go For It!"};
inline constexpr const char* TossList[] = {"Unknown", "bat.", "bowl.", "field."};
inline constexpr const char* WeatherList[] = {
    "Unknown", "partially cloud",  "partially cloudy and humid", "partially cloudy and windy",
    "sunny",   "overcast and cold"};
inline constexpr const char* MatchTypeList[] = {"Unknown",      "Friendly",    "Cup",
                                                "One Day",      "First Class", "Twenty20",
                                                "Twenty20 Frd", "FC Friendly"};

// ---- The tables as the program uses them --------------------------------------------------

inline constexpr WordTable BowlerTypeShort{BowlerTypeShortWords};
inline constexpr WordTable BowlerTypeLong{BowlerTypeLongWords};
inline constexpr WordTable AggressionWords{AggressionList};
inline constexpr WordTable FitnessWords{FitnessList};
// The skill scale of batting, bowling, keeping, fielding, concentration, consistency,
// experience and stamina as the pages write them.
inline constexpr WordTable SkillWords{SkillList};
// Form and leadership stop at "superb".
inline constexpr WordTable FormWords{std::span(SkillList).first(11)};
inline constexpr WordTable LeadershipWords{std::span(SkillList).first(11)};
inline constexpr WordTable ConditionWords{ConditionList};
// Stamina is read on the skill scale but shown on this one: 11 (the page's "quality") is "superb*".
inline constexpr WordTable StaminaWords{StaminaList};
inline constexpr WordTable MoraleWords{MoraleList};
inline constexpr WordTable SponsorWords{MoraleList};
inline constexpr WordTable SkillNames{SkillNameList};
inline constexpr WordTable TrainingKinds{TrainingKindList};
inline constexpr WordTable PreferenceWords{PreferenceList, Qt::CaseInsensitive};
inline constexpr WordTable PreferenceTexts{PreferenceTextList};
inline constexpr WordTable TraitWords{TraitList, Qt::CaseInsensitive};
// Some scorecards print caught and bowled as "c. &"; it is the same dismissal as "c.   &".
inline constexpr WordTable DismissalShort{DismissalList, Qt::CaseSensitive, 13, 6};
inline constexpr WordTable OrderWords{OrderList};
inline constexpr WordTable TeamOrderWords{TeamOrderList};
inline constexpr WordTable TossWords{TossList};
inline constexpr WordTable WeatherWords{WeatherList};
inline constexpr WordTable MatchTypeNames{MatchTypeList};

// ---- Codes with names -------------------------------------------------------------------

constexpr int MatchTypeUnknown = 0;
constexpr int MatchTypeFriendly = 1;
constexpr int MatchTypeCup = 2;
constexpr int MatchTypeOneDay = 3;
constexpr int MatchTypeFirstClass = 4;
constexpr int MatchTypeTwenty20 = 5;
constexpr int MatchTypeTwenty20Friendly = 6;
constexpr int MatchTypeFCFriendly = 7;
// The order in which the views list the competitions.
inline constexpr std::array<int, 7> MatchTypeViewOrder = {3, 4, 5, 1, 2, 6, 7};

constexpr int DismissalNotOut = 4;
constexpr int DismissalDidNotBat = 7;

constexpr int WeeksInSeason = 16;

// Modes of the player note dialog.
constexpr int NoteAdd = 1;
constexpr int NoteEdit = 2;
constexpr int NoteDelete = 3;

// Extensions tried, in this order, for the team logo "TeamLogo." plus extension.
inline constexpr std::array<const char*, 8> LogoExtensions = {"jpg", "jpeg", "bmp", "ico",
                                                              "emf", "wmf",  "png", "gif"};

// ---- Small rules built on the tables ------------------------------------------------------

// The two-innings competitions, where a match without a winner is drawn rather than tied.
bool isTwoInnings(int matchType);
// Whether a how-out code counts as a dismissal (not unknown, not out or did not bat).
bool isDismissal(int howOut);
// "Win", "Loss", or for a match with no winner (winner 0) "Draw" or "Tie".
QString resultWord(int matchType, int winnerId, int ownTeamId);
// "<team> won the toss and elected to <decision>".
QString tossText(const QString& winningTeam, int decision);

} // namespace Vocabulary
