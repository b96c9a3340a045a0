/*
 * Tests NetListing's database and helper functions against a ModelDatabase that holds three
 * players. Each fixture test adds weekly rows with addWeek and then calls weeks, pairs or save.
 * The results are checked by reading the LRPlayerTraining columns directly through count, not
 * through NetListing, so a save that misplaces a column shows up. The last two tests check anyNet,
 * firstNetWithoutPlayer, sortNames and sortKey without any database.
 */
#include "support/LockHolder.h"
#include "support/ModelDatabase.h"

#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "views/training/NetListing.h"

#include <gtest/gtest.h>

namespace {
using Pair = NetListing::Pair;

// Two dates one week apart, with Week2 the newer. They test newest-first order and that a save
// touches only the week it is given.
const QDate Week1(2024, 1, 6);
const QDate Week2(2024, 1, 13);

// Converts a date at midnight to seconds with DatePair::toSeconds. Tests use it for PTN_Date1 and
// to compare with the week keys NetListing returns.
qint64 secondsOf(const QDate& date) {
    return DatePair::toSeconds(QDateTime(date, QTime(0, 0)));
}

class NetListingTest : public ::testing::Test {
protected:
    // Players 1 to 3 exist before each test, so the rows added by addWeek and the player ids in
    // pairs refer to real players.
    void SetUp() override {
        for (int id : {1, 2, 3})
            db.addPlayer({.id = id, .name = QStringLiteral("Player %1").arg(id)});
    }
    // Reads one column of a player's row for one week. It returns -1 when no row matches, so a
    // missing row is never mistaken for a count of zero. The column name is pasted into the SQL
    // text, so callers pass only literal column names.
    qint64 count(const char* column, int player, const QDate& week) {
        DbStatement q(db.connection(),
                      QStringLiteral("Select %1 from LRPlayerTraining where PTN_PlayerID = ? and "
                                     "PTN_Date1 = ?")
                          .arg(QLatin1String(column)));
        q.bind(1, player).bind(2, secondsOf(week));
        return q.step() ? q.integer(0) : -1;
    }
    ModelDatabase db;
};
} // namespace

TEST_F(NetListingTest, WeeksNewestFirstMarkedOnlyWithNets) {
    db.addWeek(1, {.date = Week1});
    db.addWeek(1, {.date = Week2, .netsBowl = 1});
    // The first entry must be Week2, the newer week.
    const QList<NetListing::Week> weeks = NetListing::weeks(db.lr);
    ASSERT_EQ(weeks.size(), 2); // a week without rows is never listed
    EXPECT_EQ(weeks[0].date, secondsOf(Week2));
    EXPECT_TRUE(weeks[0].text.endsWith(QStringLiteral(" (has nets)")));
    EXPECT_EQ(weeks[1].date, secondsOf(Week1));
    EXPECT_FALSE(weeks[1].hasNets);
    EXPECT_FALSE(weeks[1].text.contains(QStringLiteral("has nets")));
}

// Three players with 2+3+1, 2+1 and 3 nets give 6+3+3 = 12 pairs. The pairs run in player order,
// so the last one (index 11) is player 3's third batting net.
TEST_F(NetListingTest, TwelveNetsAreAllReadAndKeptBySave) {
    db.addWeek(1, {.date = Week1, .netsStamina = 2, .netsBat = 3, .netsBowl = 1});
    db.addWeek(2, {.date = Week1, .netsField = 2, .netsWicket = 1});
    db.addWeek(3, {.date = Week1, .netsBat = 3});
    QList<Pair> pairs = NetListing::pairs(db.lr, secondsOf(Week1));
    ASSERT_EQ(pairs.size(), 12);
    EXPECT_EQ(pairs[11], (Pair{QStringLiteral("Batting"), 3}));
    // An edit of the first pair: player 1's second stamina net becomes fielding.
    pairs[1].area = QStringLiteral("Fielding");
    // Moving a net from stamina to fielding keeps player 1 at six nets. So the week still reads
    // back as 12 pairs, stamina drops from 2 to 1 and fielding rises from 0 to 1.
    ASSERT_TRUE(NetListing::save(db.lr, secondsOf(Week1), pairs).saved);
    EXPECT_EQ(NetListing::pairs(db.lr, secondsOf(Week1)).size(), 12);
    EXPECT_EQ(count("PTN_NetsStamina", 1, Week1), 1);
    EXPECT_EQ(count("PTN_NetsField", 1, Week1), 1);
    EXPECT_EQ(count("PTN_NetsBat", 3, Week1), 3);
}

// The pairs are one net in each of four areas, two stamina nets and one pair with no area. Stamina
// is expected to be 2, and no column receives the arealess pair. Week1 already had one batting net
// and ends with 1, not 2, so a save replaces the week's counts instead of adding to them. Week2
// keeps its 2, which shows that only the given week is written.
TEST_F(NetListingTest, SaveWritesEachAreaToItsColumnAndOnlyTheWeek) {
    db.addWeek(1, {.date = Week1, .netsBat = 1});
    db.addWeek(1, {.date = Week2, .netsBat = 2});
    const QList<Pair> pairs = {{QStringLiteral("Batting"), 1}, {QStringLiteral("Bowling"), 1},
                               {QStringLiteral("Fielding"), 1}, {QStringLiteral("Wicket"), 1},
                               {QStringLiteral("Stamina"), 1}, {QStringLiteral("Stamina"), 1},
                               {QString(), 1}};
    ASSERT_TRUE(NetListing::save(db.lr, secondsOf(Week1), pairs).saved);
    const struct {
        const char* column;
        int expected;
    } cases[] = {{"PTN_NetsBat", 1},   {"PTN_NetsBowl", 1},    {"PTN_NetsField", 1},
                 {"PTN_NetsWicket", 1}, {"PTN_NetsStamina", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(count(c.column, 1, Week1), c.expected) << c.column;
    EXPECT_EQ(count("PTN_NetsBat", 1, Week2), 2);
}

// Saving an empty list leaves no pair for any player in that week.
TEST_F(NetListingTest, NoNetSavedEmptiesTheWeek) {
    db.addWeek(1, {.date = Week1, .netsBat = 2});
    db.addWeek(2, {.date = Week1, .netsWicket = 1});
    ASSERT_TRUE(NetListing::save(db.lr, secondsOf(Week1), {}).saved);
    EXPECT_TRUE(NetListing::pairs(db.lr, secondsOf(Week1)).isEmpty());
}

TEST_F(NetListingTest, AFailingCountRollsBackTheWholeSave) {
    db.addWeek(1, {.date = Week1, .netsBat = 2});
    // Player 3 has no row in the week: his count changes nothing, so nothing is saved.
    const QList<Pair> pairs = {{QStringLiteral("Bowling"), 1}, {QStringLiteral("Batting"), 3}};
    // The Bowling pair for player 1 comes before the failing count for player 3. The test expects
    // that change to be undone as well, with batting still 2 and bowling still 0, and a non-empty
    // reason.
    const NetListing::SaveResult result = NetListing::save(db.lr, secondsOf(Week1), pairs);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(count("PTN_NetsBat", 1, Week1), 2);
    EXPECT_EQ(count("PTN_NetsBowl", 1, Week1), 0);
}

// A second connection, LockHolder, holds the write lock on the same database file. The short busy
// timeout makes the save fail soon instead of waiting. The lock is released before the checks
// query the database.
TEST_F(NetListingTest, ALockedDatabaseSaysWhyAndWritesNothing) {
    db.addWeek(1, {.date = Week1, .netsBat = 2});
    db.connection().setBusyTimeout(20);
    LockHolder other(db.db.path());
    other.holdWriteLock();
    const NetListing::SaveResult result = NetListing::save(db.lr, secondsOf(Week1), {});
    other.release();
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(count("PTN_NetsBat", 1, Week1), 2);
}

// A pair with no area is not a net, even when it has a player. Player 0 means no player was
// chosen. In the third case both index 2 and index 3 lack a player, and only the first one, 2, is
// reported. -1 means no such net.
TEST(NetListingChecks, FirstNetWithoutPlayer) {
    const struct {
        QList<Pair> pairs;
        bool any;
        int missing;
    } cases[] = {
        {{}, false, -1},
        {{{QString(), 2}}, false, -1}, // a player without a net is ignored
        {{{QStringLiteral("Batting"), 1}, {QStringLiteral("Bowling"), 2},
          {QStringLiteral("Wicket"), 0}, {QStringLiteral("Stamina"), 0}},
         true,
         2},
        {{{QStringLiteral("Batting"), 1}}, true, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetListing::anyNet(c.pairs), c.any);
        EXPECT_EQ(NetListing::firstNetWithoutPlayer(c.pairs), c.missing);
    }
}

// "ann Zed" sorts before "Bob Young", so the name order ignores case. In surname mode, sortKey
// turns the names into "Young Bob", "Cher " and "Zed ann", which gives Cher, Bob Young, ann Zed.
TEST(NetListingChecks, SortFollowsSortPlayer) {
    const struct {
        bool bySurname;
        QStringList expected;
    } cases[] = {
        {false, {QStringLiteral("ann Zed"), QStringLiteral("Bob Young"), QStringLiteral("Cher")}},
        {true, {QStringLiteral("Cher"), QStringLiteral("Bob Young"), QStringLiteral("ann Zed")}},
    };
    for (const auto& c : cases) {
        QStringList names = {QStringLiteral("Bob Young"), QStringLiteral("Cher"),
                             QStringLiteral("ann Zed")};
        NetListing::sortNames(names, c.bySurname);
        EXPECT_EQ(names, c.expected) << c.bySurname;
    }
    // The last word moves to the front. A single-word name gets a trailing space instead.
    EXPECT_EQ(NetListing::sortKey(QStringLiteral("Ann Zed"), true), QStringLiteral("Zed Ann"));
    EXPECT_EQ(NetListing::sortKey(QStringLiteral("Cher"), true), QStringLiteral("Cher "));
}
