/*
 * Checks the club reference data kept by db: country and region names, lookup by id and by name,
 * and pitch plans keyed by a pair of pitch names. Each test first asserts that create() succeeds.
 * The rows it seeds are the baseline, such as England as country 1, Sri Lanka as 8 and the
 * Green/Slow pitch plan. The save, insert and update calls are then checked through their result
 * codes and through raw SQL on the tables.
 */
#include "StorageTestSupport.h"

#include "storage/ResultCode.h"

namespace {

class TLRDBClubTest : public StorageTest {
protected:
    // A failed create() is a fatal failure in SetUp, so googletest skips the test body rather than
    // running it without a schema.
    void SetUp() override { ASSERT_EQ(create(), ResultCode::Ok); }
};

// Country 40 is absent after create(), so saving this record takes the insert path; RVDiff and
// Image are left at their defaults.
CountryRecord italy() {
    CountryRecord c;
    c.id = 40;
    c.name = QStringLiteral("Italy");
    c.abbr = QStringLiteral("Ita");
    c.netsDay = 7;
    c.netsTime = QStringLiteral("09:00:00");
    c.finDay = 7;
    c.finTime = QStringLiteral("16:00:00");
    c.matches = QStringLiteral("09:30:00");
    c.odDay = 6;
    c.frdDay = 1;
    c.fc1Day = 3;
    c.friendlies = QStringLiteral("09:30:00");
    c.dailyUpdates = QStringLiteral("05:00:00");
    return c;
}

} // namespace

TEST_F(TLRDBClubTest, Countries) {
    QString name;
    EXPECT_EQ(db.GetCountryName(1, name), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("England"));
    // A missing id still overwrites the out-parameter with Unknown, just as a missing name below
    // sets id to 0.
    EXPECT_EQ(db.GetCountryName(40, name), ResultCode::NoRow);
    EXPECT_EQ(name, QStringLiteral("Unknown"));
    int id = -1;
    EXPECT_EQ(db.GetCountryId(QStringLiteral("Sri Lanka"), id), ResultCode::Ok);
    EXPECT_EQ(id, 8);
    EXPECT_EQ(db.GetCountryId(QStringLiteral("Italy"), id), ResultCode::NoRow);
    EXPECT_EQ(id, 0);

    CountryRecord country = italy();
    ASSERT_EQ(db.SaveCountry(country, false), ResultCode::Ok);
    // The expected text reads Italy, Ita, 7, 09:00:00, 7, 16:00:00, then 0 for the unset RVDiff,
    // 09:30:00, 6, 1, 3, 09:30:00, 05:00:00 and an empty image between the brackets. SQLite's ||
    // gives NULL for any NULL operand, so a match also shows that no column was left NULL.
    EXPECT_EQ(text("select CTY_Name || CTY_Abbr || CTY_NetsDay || CTY_NetsTime || CTY_FinDay || "
                   "CTY_FinTime || CTY_RVDiff || CTY_Matches || CTY_ODDay || CTY_FRDDay || "
                   "CTY_FC1Day || CTY_Friendlies || CTY_DailyUpdates || '[' || CTY_Image || ']' "
                   "from LRCountry where CTY_ID = 40"),
              QStringLiteral("ItalyIta709:00:00716:00:00009:30:0061309:30:0005:00:00[]"));

    country.name = QStringLiteral("Italia");
    country.fc1Day = 5;
    // With overwrite false an existing row is left alone, so the name read back is still Italy.
    ASSERT_EQ(db.SaveCountry(country, false), ResultCode::Ok);
    EXPECT_EQ(db.GetCountryName(40, name), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("Italy"));
    ASSERT_EQ(db.SaveCountry(country, true), ResultCode::Ok);
    EXPECT_EQ(db.GetCountryName(40, name), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("Italia"));
    // The update leaves the first-class weekday as it was inserted.
    EXPECT_EQ(integer("select CTY_FC1Day from LRCountry where CTY_ID = 40"), 3);
    EXPECT_EQ(integer("select count(*) from LRCountry where CTY_ID = 40"), 1);
    country.id = 41;
    // Id 41 has no row, so the update changes nothing and reports UpdateFailed instead of
    // inserting.
    EXPECT_EQ(db.UpdateCountry(country), ResultCode::UpdateFailed);
}

TEST_F(TLRDBClubTest, Regions) {
    QString name;
    int country = -1;
    // Region 0 reads as Ok with Unknown and country 0, unlike the missing region 12 below, which
    // gives NoRow.
    EXPECT_EQ(db.GetRegion(0, name, country), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("Unknown"));
    EXPECT_EQ(country, 0);
    EXPECT_EQ(db.GetRegion(12, name, country), ResultCode::NoRow);
    EXPECT_EQ(name, QStringLiteral("Unknown"));

    ASSERT_EQ(db.SaveRegion(12, QStringLiteral("Yorkshire"), 1), ResultCode::Ok);
    // SaveRegion has no overwrite flag: a second save of id 12 replaces the name.
    ASSERT_EQ(db.SaveRegion(12, QStringLiteral("North Yorkshire"), 1), ResultCode::Ok);
    EXPECT_EQ(db.GetRegion(12, name, country), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("North Yorkshire"));
    EXPECT_EQ(country, 1);
    // Two rows: region 12 plus the one row create() left, so the repeated save did not duplicate.
    EXPECT_EQ(integer("select count(*) from LRRegion"), 2);
    EXPECT_EQ(db.UpdateRegion(13, name, 1), ResultCode::UpdateFailed);
}

TEST_F(TLRDBClubTest, PitchPlans) {
    PitchPlan plan;
    // Green/Slow is a seeded plan; its unused later days read back as null QStrings.
    ASSERT_EQ(db.GetPitch(QStringLiteral("Green"), QStringLiteral("Slow"), plan), ResultCode::Ok);
    EXPECT_EQ(plan.current, QStringLiteral("Green"));
    EXPECT_EQ(plan.days, (std::array<QString, 5>{QStringLiteral("Dusty"), QStringLiteral("Dusty"),
                                                 QStringLiteral("Slow"), QString(), QString()}));
    EXPECT_EQ(db.GetPitch(QStringLiteral("Slow"), QStringLiteral("Slow"), plan), ResultCode::NoRow);
    // A missing key clears current rather than keeping Green from the previous read.
    EXPECT_TRUE(plan.current.isEmpty());

    // An empty key stores nothing.
    plan.current = QStringLiteral("Flat");
    EXPECT_EQ(db.InsertPitch(QString(), QStringLiteral("Flat"), plan), ResultCode::Ok);
    EXPECT_EQ(db.InsertPitch(QStringLiteral("Flat"), QString(), plan), ResultCode::Ok);
    // Neither empty-key insert added a row, so this is the count of the plans create() seeded.
    EXPECT_EQ(integer("select count(*) from LRPitches"), 42);

    // Without overwrite, only different days cause an update.
    PitchPlan changed;
    changed.current = QStringLiteral("Other");
    changed.days = {QStringLiteral("Green"), QStringLiteral("Flat"), QString(), QString(), QString()};
    ASSERT_EQ(db.SavePitch(QStringLiteral("Green"), QStringLiteral("Flat"), false, changed),
              ResultCode::Ok);
    ASSERT_EQ(db.GetPitch(QStringLiteral("Green"), QStringLiteral("Flat"), plan), ResultCode::Ok);
    // Green/Flat already holds these same days, so the save without overwrite changed nothing and
    // current is still Green.
    EXPECT_EQ(plan.current, QStringLiteral("Green"));
    ASSERT_EQ(db.SavePitch(QStringLiteral("Green"), QStringLiteral("Flat"), true, changed),
              ResultCode::Ok);
    ASSERT_EQ(db.GetPitch(QStringLiteral("Green"), QStringLiteral("Flat"), plan), ResultCode::Ok);
    // With overwrite true the row is rewritten even though the days match.
    EXPECT_EQ(plan.current, QStringLiteral("Other"));
    changed.days[2] = QStringLiteral("Flat");
    ASSERT_EQ(db.SavePitch(QStringLiteral("Green"), QStringLiteral("Flat"), false, changed),
              ResultCode::Ok);
    ASSERT_EQ(db.GetPitch(QStringLiteral("Green"), QStringLiteral("Flat"), plan), ResultCode::Ok);
    // Day 3 now differs from the stored one, so the save without overwrite updates the row.
    EXPECT_EQ(plan.days[2], QStringLiteral("Flat"));
    EXPECT_EQ(db.UpdatePitch(QStringLiteral("Slow"), QStringLiteral("Slow"), plan),
              ResultCode::UpdateFailed);
}
