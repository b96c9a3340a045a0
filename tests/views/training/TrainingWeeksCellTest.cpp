/*
 * Tests how a training-weeks value is shown as text and how stored LRTraining values are read back
 * by type and age.
 */
#include "support/ModelDatabase.h"

#include "views/training/TrainingWeeksCell.h"

#include <gtest/gtest.h>

TEST(TrainingWeeksCell, Texts) {
    const struct {
        std::optional<double> weeks;
        const char* shown;
    } cases[] = {{std::nullopt, "0"},   {6.0, "  6.00"},      {11.1, "11.10"},
                 {0.0, "  0.00"},       {1234.5, "1,234.50"}};
    for (const auto& c : cases)
        EXPECT_EQ(TrainingWeeksCell::text(c.weeks), QLatin1String(c.shown));
}

TEST(TrainingWeeksCell, StoredValues) {
    ModelDatabase db;
    // The table is emptied first, so only the two rows below exist. A non-numeric 'x' reads back
    // as 0.0. Age 22 has no row and gives nullopt.
    db.exec(QStringLiteral("delete from LRTraining"));
    db.exec(QStringLiteral("insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(20,3,'6')"));
    db.exec(QStringLiteral("insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(21,3,'x')"));
    EXPECT_EQ(TrainingWeeksCell::stored(db.connection(), 3, 20), 6.0);
    EXPECT_EQ(TrainingWeeksCell::stored(db.connection(), 3, 21), 0.0);
    EXPECT_EQ(TrainingWeeksCell::stored(db.connection(), 3, 22), std::nullopt);
}
