#pragma once

#include <array>

// The reference rows CreateDatabase writes into every database file.
namespace SeedData {

// A country with its weekly timetable; times are stored as the text shown (hh:mm:ss). Every
// seeded country shares the weekdays and the empty image below, and its friendlies are at the
// time of its matches.
struct Country {
    int id;
    const char* name;
    const char* abbr;
    const char* netsTime;
    const char* finTime;
    const char* matches;
    const char* dailyUpdates;
};

constexpr int CountryNetsDay = 7;
constexpr int CountryFinDay = 7;
constexpr int CountryODDay = 6;
constexpr int CountryFRDDay = 1;
constexpr int CountryFC1Day = 3;

// In the order the countries are seeded, one per step.
extern const std::array<Country, 19> Countries;

// Weeks of training that one level takes, by age (17 to 35) and training kind (0 to 16).
constexpr int FirstTrainingAge = 17;
constexpr int LastTrainingAge = 35;
constexpr int TrainingKindCount = 17;
extern const double TrainingWeeks[LastTrainingAge - FirstTrainingAge + 1][TrainingKindCount];
// Kinds up to this one keep the user's values; later kinds are refreshed when the user agrees.
constexpr int LastKeptTrainingKind = 8;

// Start date of each season (season number = index + 1), at 00:00 local time.
struct SeasonStart {
    int year;
    int month;
    int day;
};
extern const std::array<SeasonStart, 30> SeasonStarts;

} // namespace SeedData
