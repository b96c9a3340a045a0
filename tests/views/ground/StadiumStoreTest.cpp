/*
 * Tests StadiumStore's load, save and reloadShares against a ModelDatabase. addTeam adds team 900
 * with 1000 members on ground 77, with or without the ground row, and addMatch inserts raw
 * LRMatches rows. load fills a Values with members, capacities, shares from the settings, a
 * confidence and the newest home one-day crowd. For an unknown team load returns false and keeps
 * the caller's members and capacities. save reports which of members, shares and ground it stored,
 * along with a list of problems, and reloadShares touches only the shares and the confidence.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/ground/StadiumStore.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

constexpr int Team = 900;
constexpr int Ground = 77;

class StadiumStoreTest : public ::testing::Test {
protected:
    // A team of 1000 members ("hopeful", 3) on a ground of 5000/4000/1000/300.
    void addTeam(bool withGround = true, int membersConf = 3) {
        TeamRecord team;
        team.id = Team;
        team.name = QStringLiteral("Ravens");
        team.groundId = Ground;
        team.members = 1000;
        team.membersConf = membersConf;
        ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
        if (withGround) {
            ASSERT_EQ(db.lr.InsertGround(Ground, QStringLiteral("Nest"), {5000, 4000, 1000, 300}),
                      ResultCode::Ok);
        }
    }
    // The away team is always 5; the four crowd values go to the standing, uncovered, covered and
    // members columns in that order.
    void addMatch(int id, int type, int home, qint64 date, std::array<int, 4> crowd) {
        db.exec(QStringLiteral("insert into LRMatches(LRM_MatchID, LRM_MatchType, LRM_Date1, "
                               "LRM_Home, LRM_Away, LRM_Standing, LRM_Uncovered, LRM_Covered, "
                               "LRM_Members) values(%1, %2, %3, %4, 5, %5, %6, %7, %8)")
                    .arg(id)
                    .arg(type)
                    .arg(date)
                    .arg(home)
                    .arg(crowd[0])
                    .arg(crowd[1])
                    .arg(crowd[2])
                    .arg(crowd[3]));
    }
    // Reads the stored values back through load into a fresh Values.
    StadiumStore::Values stored() {
        StadiumStore::Values values;
        store.load(Team, values);
        return values;
    }

    ModelDatabase db;
    StadiumStore store{db.lr};
};

} // namespace

TEST_F(StadiumStoreTest, LoadReadsTheTeamTheGroundTheSharesAndTheLatestHomeOneDayCrowd) {
    addTeam();
    db.settings.setInteger(SettingsKeys::standing_perc, 50);
    db.settings.setInteger(SettingsKeys::uncovered_perc, 30);
    db.settings.setInteger(SettingsKeys::covered_perc, 15);
    db.settings.setInteger(SettingsKeys::members_perc, 5);
    // Matches 1 and 2 are type-3 home matches for team 900, and 2 is newer. Matches 3 and 4 are
    // newer still but are away or of type 4, so the crowd must come from match 2.
    addMatch(1, 3, Team, 1000, {100, 200, 300, 40});
    addMatch(2, 3, Team, 2000, {4000, 3000, 900, 250}); // the newest one-day home match
    addMatch(3, 3, 5, 3000, {1, 1, 1, 1});              // away
    addMatch(4, 4, Team, 4000, {2, 2, 2, 2});           // first-class

    StadiumStore::Values values;
    EXPECT_TRUE(store.load(Team, values));
    EXPECT_EQ(values.members, 1000);
    EXPECT_EQ(values.capacity, (StadiumPlan::PerKind{5000, 4000, 1000, 300}));
    EXPECT_EQ(values.shares, (StadiumPlan::Shares{50, 30, 15, 5}));
    EXPECT_EQ(values.confidence, 3);
    EXPECT_EQ(values.attendance, (StadiumPlan::PerKind{4000, 3000, 900, 250}));
}

TEST_F(StadiumStoreTest, ConfidenceFromTheNewestSnapshotElseTheStoredOne) {
    struct Case {
        const char* what;
        int teamConf;
        std::optional<int> snapshotConf;
        std::optional<int> expected;
    } cases[] = {
        {"no snapshot: the team's", 3, std::nullopt, 3},
        {"the snapshot's wins", 3, 7, 7},
        {"a snapshot without a confidence (10)", 3, 10, 3},
        {"neither: none chosen", 9, std::nullopt, std::nullopt},
        {"a stored -1 is none", -1, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three tables are emptied before each case, so addTeam can insert team 900 again and
        // no snapshot from an earlier case remains.
        db.exec(QStringLiteral("delete from LRTeam"));
        db.exec(QStringLiteral("delete from LRGrounds"));
        db.exec(QStringLiteral("delete from LRTeamData"));
        addTeam(true, c.teamConf);
        if (c.snapshotConf) {
            // The fifth argument is the snapshot's confidence; the other values are fixed and are
            // not checked here.
            ASSERT_EQ(db.lr.SaveTeamClubInfo(Team, QDateTime(QDate(2012, 3, 1), QTime(9, 0)), 0, 4,
                                             *c.snapshotConf, 0, 0, 1000),
                      ResultCode::Ok);
        }
        // A confidence of 10 in the snapshot, or 9 or -1 on the team, counts as none. A valid
        // snapshot value wins, then the team's, and otherwise the result is nullopt.
        EXPECT_EQ(stored().confidence, c.expected);
    }
}

TEST_F(StadiumStoreTest, UnknownTeamKeepsMembersAndCapacitiesAndGetsTheDefaults) {
    StadiumStore::Values values;
    values.members = 123;
    values.capacity = {1, 2, 3, 4};
    values.shares = {10, 10, 10, 70};
    values.confidence = std::nullopt;
    // With no team row, load returns false, keeps the members and capacities it was given, and
    // resets shares to 45/40/11/4, confidence to 4 and attendance to zero.
    EXPECT_FALSE(store.load(Team, values));
    EXPECT_EQ(values.members, 123);
    EXPECT_EQ(values.capacity, (StadiumPlan::PerKind{1, 2, 3, 4}));
    EXPECT_EQ(values.shares, (StadiumPlan::Shares{45, 40, 11, 4}));
    EXPECT_EQ(values.confidence, 4);
    EXPECT_EQ(values.attendance, (StadiumPlan::PerKind{}));
}

TEST_F(StadiumStoreTest, SaveStoresEveryPartAndReadsBackAsSaved) {
    addTeam();
    // The arguments are the team, members, confidence, capacities and shares.
    const auto outcome = store.save(Team, 2500, 6, {6000, 5000, 2000, 500}, {40, 40, 15, 5});
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join(QLatin1Char('\n')).toStdString();
    // Each flag reports one part stored, and problems stays empty when all three succeed.
    EXPECT_TRUE(outcome.membersSaved && outcome.sharesSaved && outcome.groundSaved);
    const auto values = stored();
    EXPECT_EQ(values.members, 2500);
    EXPECT_EQ(values.confidence, 6);
    EXPECT_EQ(values.capacity, (StadiumPlan::PerKind{6000, 5000, 2000, 500}));
    EXPECT_EQ(values.shares, (StadiumPlan::Shares{40, 40, 15, 5}));
}

// No confidence chosen used to store -1; the stored confidence now stays.
TEST_F(StadiumStoreTest, SaveWithoutConfidenceKeepsTheStoredOne) {
    addTeam(true, 3);
    // save gets no confidence: the members still change to 2500 while the stored confidence of 3
    // stays.
    store.save(Team, 2500, std::nullopt, {5000, 4000, 1000, 300}, {45, 40, 11, 4});
    int members = 0, conf = 0, officers = 0;
    ASSERT_EQ(db.lr.GetTeamMembers(Team, members, conf, officers), ResultCode::Ok);
    EXPECT_EQ(members, 2500);
    EXPECT_EQ(conf, 3);
}

// A team whose ground row is missing (or that has none) still keeps its members and shares,
// and the save says what it could not store.
TEST_F(StadiumStoreTest, SaveWithoutAGroundStoresTheRestAndSaysWhy) {
    addTeam(false);
    const auto outcome = store.save(Team, 2500, 5, {6000, 5000, 2000, 500}, {40, 40, 15, 5});
    EXPECT_TRUE(outcome.membersSaved);
    EXPECT_TRUE(outcome.sharesSaved);
    // Members and shares are stored even though the ground capacities cannot be, and exactly one
    // problem names the part that was not.
    EXPECT_FALSE(outcome.groundSaved);
    ASSERT_EQ(outcome.problems.size(), 1);
    EXPECT_TRUE(outcome.problems[0].contains(QStringLiteral("ground capacities were not saved")));
    const auto values = stored();
    EXPECT_EQ(values.members, 2500);
    EXPECT_EQ(values.confidence, 5);
    EXPECT_EQ(values.shares, (StadiumPlan::Shares{40, 40, 15, 5}));
}

TEST_F(StadiumStoreTest, SaveRefusesNoMembersAndNoTeam) {
    addTeam();
    struct Case {
        const char* what;
        int team;
        qint64 members;
    } cases[] = {{"no members", Team, 0}, {"negative members", Team, -5}, {"no team", 0, 500},
                 {"unknown team", 901, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shares add up to 100, so the refusal comes from the team or the member count;
        // anything() is false and nothing changes, the capacities included.
        const auto outcome = store.save(c.team, c.members, 1, {1, 1, 1, 1}, {97, 1, 1, 1});
        EXPECT_FALSE(outcome.anything());
        EXPECT_EQ(outcome.problems.size(), 1);
        const auto values = stored();
        EXPECT_EQ(values.members, 1000);
        EXPECT_EQ(values.capacity, (StadiumPlan::PerKind{5000, 4000, 1000, 300}));
    }
}

TEST_F(StadiumStoreTest, HugeMembersAreStoredAtTheLargestWholeNumber) {
    addTeam();
    // 2^40 members do not fit an int, so the stored count is held at 2147483647, the largest
    // 32-bit int.
    store.save(Team, qint64(1) << 40, 4, {5000, 4000, 1000, 300}, {45, 40, 11, 4});
    EXPECT_EQ(stored().members, 2147483647);
}

TEST_F(StadiumStoreTest, ReloadSharesLeavesMembersAndCapacities) {
    addTeam(true, 2);
    db.settings.setInteger(SettingsKeys::members_perc, 10);
    db.settings.setInteger(SettingsKeys::covered_perc, 10);
    db.settings.setInteger(SettingsKeys::uncovered_perc, 30);
    db.settings.setInteger(SettingsKeys::standing_perc, 50);
    StadiumStore::Values values;
    values.members = 7;
    values.capacity = {9, 9, 9, 9};
    values.shares = {100, 0, 0, 0};
    values.confidence = 8;
    // For a known team reloadShares returns true and takes the shares and confidence from storage,
    // leaving members 7 and capacities 9 as they were passed.
    EXPECT_TRUE(store.reloadShares(Team, values));
    EXPECT_EQ(values.shares, (StadiumPlan::Shares{50, 30, 10, 10}));
    EXPECT_EQ(values.confidence, 2);
    EXPECT_EQ(values.members, 7);
    EXPECT_EQ(values.capacity, (StadiumPlan::PerKind{9, 9, 9, 9}));
}
