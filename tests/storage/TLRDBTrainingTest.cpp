/*
 * Tests the training and season-start calls of TLRDB against the database that create() makes in
 * SetUp, so every test starts from the seeded LRTraining rows its expectations rely on. Nets rows
 * are inserted directly with a prepared statement and read back through GetNetsTotals and
 * GetNetsAssignments. Training-week lookups, inserts, updates and saves are checked for the values
 * they store and the result codes they return. Season starts are saved, read, overwritten and
 * updated.
 */
#include "StorageTestSupport.h"

#include "storage/DatePair.h"
#include "storage/ResultCode.h"

namespace {

class TLRDBTrainingTest : public StorageTest {
protected:
    // ASSERT_EQ in SetUp stops the test before its body when creation fails, so no test runs on a
    // half-made database.
    void SetUp() override { ASSERT_EQ(create(), ResultCode::Ok); }

    void addTrainingRow(int player, const QDate& week, int stamina, int bat, int bowl, int field,
                        int wicket) {
        // Each row fills both date columns, PTN_Date with the training text of midnight on the
        // week and PTN_Date1 with the week as seconds, and the five nets columns with one player's
        // counts.
        DbStatement insert(file.connection(),
                           QStringLiteral("insert into LRPlayerTraining (PTN_Date, PTN_Date1, "
                                          "PTN_PlayerID, PTN_NetsStamina, PTN_NetsBat, "
                                          "PTN_NetsBowl, PTN_NetsField, PTN_NetsWicket) "
                                          "values (?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.bind(1, DatePair::trainingText(QDateTime(week, QTime(0, 0))));
        insert.bind(2, DatePair::toSeconds(week)).bind(3, player).bind(4, stamina).bind(5, bat);
        insert.bind(6, bowl).bind(7, field).bind(8, wicket);
        insert.execute();
    }

    // Starts at -1 so a lookup that leaves the value untouched shows as -1; the result code is
    // dropped, so tests that need it call GetTrainingWeeks directly.
    double weeks(int kind, int age) {
        double value = -1;
        db.GetTrainingWeeks(kind, age, value);
        return value;
    }
};

// The week all nets rows are keyed to; other weeks are made from it with addDays.
const QDate Week(2010, 1, 9);

} // namespace

TEST_F(TLRDBTrainingTest, NetsTotalsAndAssignmentsOfAWeek) {
    // The row a week later for player 3 must not count, so every total and assignment covers only
    // the asked week.
    addTrainingRow(1, Week, 2, 1, 0, 0, 0);
    addTrainingRow(2, Week, 0, 0, 1, 0, 1);
    addTrainingRow(3, Week.addDays(7), 5, 5, 5, 5, 5);
    const QDateTime week(Week, QTime(0, 0));

    NetsTotals totals;
    // Totals add each area over the week's rows: stamina 2+0, batting 1+0, bowling 0+1, fielding
    // 0, wicket 0+1.
    ASSERT_EQ(db.GetNetsTotals(week, totals), ResultCode::Ok);
    EXPECT_EQ(totals.stamina, 2);
    EXPECT_EQ(totals.batting, 1);
    EXPECT_EQ(totals.bowling, 1);
    EXPECT_EQ(totals.fielding, 0);
    EXPECT_EQ(totals.wicket, 1);

    QStringList areas;
    QList<int> players;
    ASSERT_EQ(db.GetNetsAssignments(week, areas, players), ResultCode::Ok);
    // Areas and players are parallel lists with one entry per nets unit: player 1's stamina of 2
    // gives Stamina twice, then Batting once, then player 2 gives Bowling and Wicket.
    EXPECT_EQ(areas, QStringList({QStringLiteral("Stamina"), QStringLiteral("Stamina"),
                                  QStringLiteral("Batting"), QStringLiteral("Bowling"),
                                  QStringLiteral("Wicket")}));
    EXPECT_EQ(players, QList<int>({1, 1, 1, 2, 2}));

    // A week without rows: totals of 0, and no assignments.
    const QDateTime empty(Week.addDays(-7), QTime(0, 0));
    // Set to a non-zero value first, so the check proves GetNetsTotals writes 0 rather than
    // leaving the field.
    totals.stamina = 9;
    EXPECT_EQ(db.GetNetsTotals(empty, totals), ResultCode::Ok);
    EXPECT_EQ(totals.stamina, 0);
    // The empty week returns Ok from GetNetsTotals but NoRow from GetNetsAssignments, and the
    // lists filled by the previous call come back empty, so they are cleared rather than appended
    // to.
    EXPECT_EQ(db.GetNetsAssignments(empty, areas, players), ResultCode::NoRow);
    EXPECT_TRUE(areas.isEmpty());
    EXPECT_TRUE(players.isEmpty());
}

TEST_F(TLRDBTrainingTest, TrainingWeeksClampTheAgeAndDefaultWhenMissing) {
    EXPECT_DOUBLE_EQ(weeks(0, 40), 34.4); // the row of age 35
    EXPECT_DOUBLE_EQ(weeks(1, 12), 7.4);  // the row of age 17
    // A stored 0 is returned as is; it is not replaced by the 11.1 used when no row is found.
    EXPECT_DOUBLE_EQ(weeks(2, 24), 0.0);
    double value = 0;
    // No row for kind 20: the call returns NoRow yet still sets the value to 11.1.
    EXPECT_EQ(db.GetTrainingWeeks(20, 20, value), ResultCode::NoRow);
    EXPECT_DOUBLE_EQ(value, 11.1);
    // Removing one seeded row shows the same fallback for a kind that exists but lacks that age.
    exec("delete from LRTraining where LRT_Type = 3 and LRT_Age = 25");
    EXPECT_EQ(db.GetTrainingWeeks(3, 25, value), ResultCode::NoRow);
    EXPECT_DOUBLE_EQ(value, 11.1);
}

TEST_F(TLRDBTrainingTest, TrainingWeeksAreWrittenWithFixedDecimals) {
    // Inserting 3.26 reads back as 3.3, while updating 9.876 gives 9.88, so insert and update keep
    // different numbers of decimals.
    ASSERT_EQ(db.InsertTrainingWeeks(20, 17, 3.26), ResultCode::Ok);
    EXPECT_DOUBLE_EQ(weeks(20, 17), 3.3);
    ASSERT_EQ(db.UpdateTrainingWeeks(20, 17, 9.876), ResultCode::Ok);
    EXPECT_DOUBLE_EQ(weeks(20, 17), 9.88);
    // Absent: the update inserts (with two decimals).
    ASSERT_EQ(db.UpdateTrainingWeeks(21, 18, 1.234), ResultCode::Ok);
    EXPECT_DOUBLE_EQ(weeks(21, 18), 1.23);
    // Whole numbers are stored as integers, as a literal would be.
    ASSERT_EQ(db.UpdateTrainingWeeks(21, 18, 6.0), ResultCode::Ok);
    EXPECT_EQ(text("select typeof(LRT_Weeks) || LRT_Weeks from LRTraining "
                   "where LRT_Type = 21 and LRT_Age = 18"),
              QStringLiteral("integer6"));
    // Both updates of type 21 leave one row, so the second replaced the inserted one instead of
    // adding another.
    EXPECT_EQ(integer("select count(*) from LRTraining where LRT_Type = 21"), 1);
}

TEST_F(TLRDBTrainingTest, SaveTrainingWeeksOverwritesOnlyWhenAsked) {
    // Without overwrite the seeded 9.4 of kind 5, age 20 stays; with overwrite 1.5 replaces it;
    // kind 30 has no row, so its value is written even without overwrite.
    EXPECT_EQ(db.SaveTrainingWeeks(5, 20, false, 1.5), ResultCode::Ok);
    EXPECT_DOUBLE_EQ(weeks(5, 20), 9.4);
    EXPECT_EQ(db.SaveTrainingWeeks(5, 20, true, 1.5), ResultCode::Ok);
    EXPECT_DOUBLE_EQ(weeks(5, 20), 1.5);
    EXPECT_EQ(db.SaveTrainingWeeks(30, 20, false, 2.5), ResultCode::Ok);
    EXPECT_DOUBLE_EQ(weeks(30, 20), 2.5);
}

TEST_F(TLRDBTrainingTest, FailedTrainingUpdateIsShownOnlyInDiagnosticMode) {
    // The trigger aborts every UPDATE on LRTraining, so UpdateTrainingWeeks fails for kind 1, age
    // 20 without changing the data.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON LRTraining BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Clears earlier requests, so the emptiness check below sees only this update.
    prompts.clear();
    EXPECT_EQ(db.UpdateTrainingWeeks(1, 20, 5.0), ResultCode::UpdateFailed);
    EXPECT_TRUE(prompts.texts.isEmpty());
    // Only in diagnostic mode is the same failure shown, as one Error prompt.
    db.DiagnosticMode = true;
    EXPECT_EQ(db.UpdateTrainingWeeks(1, 20, 5.0), ResultCode::UpdateFailed);
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
    EXPECT_EQ(prompts.texts.first(), QStringLiteral("Error in Update : "));
}

TEST_F(TLRDBTrainingTest, SeasonStarts) {
    // Starts from a valid time so the check proves a missing season resets it to an invalid
    // QDateTime.
    QDateTime start = QDateTime::currentDateTime();
    EXPECT_EQ(db.GetSeasonStart(99, start), ResultCode::NoRow);
    EXPECT_FALSE(start.isValid());

    const QDateTime first(QDate(2015, 1, 3), QTime(0, 0));
    // The column holds the display text of the date, while GetSeasonStart gives back an equal
    // QDateTime.
    ASSERT_EQ(db.SaveSeasonStart(31, false, first), ResultCode::Ok);
    ASSERT_EQ(db.GetSeasonStart(31, start), ResultCode::Ok);
    EXPECT_EQ(start, first);
    EXPECT_EQ(text("select SD_StartDate from LRSeasonData where SD_SeasonNum = 31"),
              DatePair::displayText(first));

    const QDateTime later(QDate(2015, 1, 10), QTime(0, 0));
    // A second save without overwrite keeps the first start; with overwrite it replaces it, and
    // the season still has a single row.
    ASSERT_EQ(db.SaveSeasonStart(31, false, later), ResultCode::Ok);
    ASSERT_EQ(db.GetSeasonStart(31, start), ResultCode::Ok);
    EXPECT_EQ(start, first);
    ASSERT_EQ(db.SaveSeasonStart(31, true, later), ResultCode::Ok);
    ASSERT_EQ(db.GetSeasonStart(31, start), ResultCode::Ok);
    EXPECT_EQ(start, later);
    EXPECT_EQ(integer("select count(*) from LRSeasonData where SD_SeasonNum = 31"), 1);
    // Updating a season that has no row reports UpdateFailed rather than inserting one.
    EXPECT_EQ(db.UpdateSeasonStart(99, later), ResultCode::UpdateFailed);
}
