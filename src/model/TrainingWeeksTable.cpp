/*
 * Holds LRTraining's weeks per level in memory as a grid of optional values by training kind and
 * age. load fills the grid and set changes single cells. weeks answers lookups and clamps the age,
 * so ages outside 17 to 35 read the nearest edge.
 */
#include "model/TrainingWeeksTable.h"

#include "storage/DbStatement.h"

#include <algorithm>

int TrainingWeeksTable::clampAge(int age) {
    return std::clamp(age, MinAge, MaxAge);
}

void TrainingWeeksTable::load(DbConnection& connection) {
    // Clears every cell, so a reload keeps nothing from an earlier load.
    m_weeks = {};
    DbStatement query(connection,
                      QStringLiteral("Select LRT_Age, LRT_Type, LRT_Weeks from LRTraining"));
    while (query.step()) {
        const qint64 age = query.integer(0);
        const qint64 kind = query.integer(1);
        // Rows no lookup can reach are left out.
        if (kind < 0 || kind >= KindCount || age < MinAge || age > MaxAge)
            continue;
        auto& cell = m_weeks[std::size_t(kind)][std::size_t(age - MinAge)];
        // A later row with the same kind and age is ignored, so the first row read wins.
        if (!cell)
            cell = query.real(2);
    }
}

std::optional<double> TrainingWeeksTable::weeks(int kind, int age) const {
    if (kind < 0 || kind >= KindCount)
        return std::nullopt;
    // Age 40 reads the age-35 cell at index 18; age 10 reads index 0.
    return m_weeks[std::size_t(kind)][std::size_t(clampAge(age) - MinAge)];
}

void TrainingWeeksTable::set(int kind, int age, double weeks) {
    if (kind < 0 || kind >= KindCount)
        return;
    m_weeks[std::size_t(kind)][std::size_t(clampAge(age) - MinAge)] = weeks;
}
