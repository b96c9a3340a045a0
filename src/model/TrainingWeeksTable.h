#pragma once

#include <array>
#include <optional>

class DbConnection;

// The weeks of training one level takes (LRTraining), by training kind and age, read in one
// query so that a replay over years of weekly rows does not ask the database once per week.
// Answers as GetTrainingWeeks does: the age is held to 17 to 35, and the first stored row of a
// kind and age counts.
class TrainingWeeksTable {
public:
    static constexpr int MinAge = 17;
    static constexpr int MaxAge = 35;
    static constexpr int KindCount = 17;

    TrainingWeeksTable() = default;
    explicit TrainingWeeksTable(DbConnection& connection) { load(connection); }

    void load(DbConnection& connection);
    // No value when the table has no row for the kind and age.
    std::optional<double> weeks(int kind, int age) const;
    void set(int kind, int age, double weeks);

    static int clampAge(int age);

private:
    std::array<std::array<std::optional<double>, MaxAge - MinAge + 1>, KindCount> m_weeks{};
};
