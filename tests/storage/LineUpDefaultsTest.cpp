/*
 * Checks that LineUpDefaults keeps one saved line-up per type on the fixture's connection, that a
 * new save for a type replaces only that type's rows, and that a save aborted part-way leaves the
 * earlier default readable.
 */
#include "storage/LineUpDefaults.h"

#include "StorageTestSupport.h"

#include "storage/DbError.h"

namespace {

class LineUpDefaultsTest : public StorageTest {
protected:
    void SetUp() override { ASSERT_EQ(schema.CreateDatabase(), 0); }
};

// Every field comes from seed and the row index, so different seeds give unequal line-ups: seed 1
// gives row 0 player 100 and batting orders 2, while seed 3 gives player 300 and batting orders 4.
SavedLineUp sample(int seed) {
    SavedLineUp lineUp;
    for (int n = 0; n < SavedLineUp::Rows; ++n) {
        SavedLineUp::Row& row = lineUp.rows[std::size_t(n)];
        row.player = seed * 100 + n;
        row.battingOrders = 1 + (n + seed) % 5;
        row.bowlingOrders = 1 + (n * 2) % 5;
        row.captain = n == seed % 11;
        row.wicket = n == 6;
        row.spells[std::size_t(n % 5)] = n < 5;
        row.priority = n % 11 - 1;
        row.maxOvers = 8 + n;
        row.minOvers = 4;
        row.maxRunRate = 5 + seed;
    }
    lineUp.teamOrders = 1 + seed % 3;
    lineUp.preset = seed % 6;
    return lineUp;
}

TEST_F(LineUpDefaultsTest, EachTypeKeepsItsOwnDefault) {
    LineUpDefaults defaults(file.connection());
    EXPECT_FALSE(defaults.load(3));
    defaults.save(3, sample(1));
    defaults.save(4, sample(2));
    defaults.save(3, sample(3)); // replaces the first default of type 3 only
    EXPECT_EQ(defaults.load(3), sample(3));
    EXPECT_EQ(defaults.load(4), sample(2));
    EXPECT_FALSE(defaults.load(5));
    DbStatement rows(file.connection(), QStringLiteral("select count(*) from LROrderDefaults"));
    ASSERT_TRUE(rows.step());
    // Two stored defaults account for all 22 rows, so the third save replaced type 3's rows
    // instead of adding more.
    EXPECT_EQ(rows.integer(0), 22);
}

// A save that fails half-way leaves the default that was there.
TEST_F(LineUpDefaultsTest, FailedSaveKeepsTheOldDefault) {
    LineUpDefaults defaults(file.connection());
    defaults.save(7, sample(1));
    // The trigger aborts only the insert whose AOD_Row is 9, so save fails after writing part of
    // the new line-up; getting sample(1) back shows the whole save is undone.
    file.connection().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON LROrderDefaults WHEN NEW.AOD_Row = 9 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(defaults.save(7, sample(2)), DbError);
    EXPECT_EQ(defaults.load(7), sample(1));
}

} // namespace
