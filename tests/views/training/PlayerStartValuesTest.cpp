/*
 * Tests PlayerStartValues. Typed values are clamped to 0–99, each of the seven skills makes a
 * save-and-load round trip through its own field, and a save under another connection's write lock
 * returns a reason and stores nothing.
 */
#include "support/LockHolder.h"
#include "support/ModelDatabase.h"

#include "views/training/PlayerStartValues.h"

#include <gtest/gtest.h>

TEST(PlayerStartValues, ClampToAPercentOfALevel) {
    const struct {
        int typed;
        int held;
    } cases[] = {{150, 99}, {-5, 0}, {0, 0}, {99, 99}, {45, 45}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayerStartValues::clamp(c.typed), c.held) << c.typed;
}

// Each skill gets a distinct value, so any swapped column shows up. The wicket value of 150 comes
// back as 99, so save clamps what it stores. An empty string from save means success.
TEST(PlayerStartValues, EachValueComesBackInItsOwnSkill) {
    ModelDatabase db;
    db.addPlayer({.id = 4});
    EXPECT_EQ(PlayerStartValues::load(db.lr, 4).batting, 0);
    const PlayerStart typed{.stamina = 11, .batting = 45, .bowling = 33, .conc = 44, .cons = 55,
                            .fielding = 66, .wicket = 150};
    ASSERT_TRUE(PlayerStartValues::save(db.lr, 4, typed).isEmpty());
    const PlayerStart back = PlayerStartValues::load(db.lr, 4);
    EXPECT_EQ(back.stamina, 11);
    EXPECT_EQ(back.batting, 45);
    EXPECT_EQ(back.bowling, 33);
    EXPECT_EQ(back.conc, 44);
    EXPECT_EQ(back.cons, 55);
    EXPECT_EQ(back.fielding, 66);
    EXPECT_EQ(back.wicket, 99);
}

TEST(PlayerStartValues, ALockedDatabaseSaysWhy) {
    ModelDatabase db;
    db.addPlayer({.id = 4});
    db.connection().setBusyTimeout(20);
    LockHolder other(db.db.path());
    other.holdWriteLock();
    // On failure save returns a non-empty reason, and batting stays at its starting 0.
    EXPECT_FALSE(PlayerStartValues::save(db.lr, 4, PlayerStart{.batting = 10}).isEmpty());
    other.release();
    EXPECT_EQ(PlayerStartValues::load(db.lr, 4).batting, 0);
}
