/*
 * Tests that TTeamClass saves a club across the LRTeam, LRRegion, LRGrounds and LRSeason tables
 * and loads it back. Each test starts from a database built by StorageTest::create. The fill
 * helper gives every field a value of its own, and fields() turns an object into a tuple so two
 * objects compare in one expectation. Save and Load both take a season number, which keys the
 * league row in LRSeason. The tests cover updates on a second save, quoted names, ids of 0 that
 * load "Unknown" without queries, and missing rows that report NoRow.
 */
#include "storage/StorageTestSupport.h"

#include "model/TTeamClass.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"

#include <tuple>

namespace {

// This season number is passed to every Save and Load. It is also the SN_Number that the LRSeason
// query below filters on.
constexpr int Season = 41;

class TTeamClassTest : public StorageTest {
protected:
    // An assertion in SetUp stops the test before its body runs if the schema cannot be created.
    void SetUp() override { ASSERT_EQ(create(), ResultCode::Ok); }

    // A club as the pavilion import fills it, every field with a value of its own.
    void fill(TTeamClass& t) {
        t.id = 4711;
        t.name = QStringLiteral("Ravens");
        // Names with apostrophes check that quotes reach the tables and come back unchanged.
        t.generalManager = QStringLiteral("Ann O'Lee");
        t.SetCountry(1, QStringLiteral("England"));
        t.regionId = 77;
        t.SetRegionName(QStringLiteral("King's Lynn"));
        t.groundId = 31;
        t.SetGroundName(QStringLiteral("The Nest"));
        t.members = 2500;
        t.membersConfidence = 6;
        t.sponsorsConfidence = 5;
        t.odLeagueId = 301;
        t.odLeague = QStringLiteral("Division 2.1");
        t.rv20LeagueId = 302;
        t.rv20League = QStringLiteral("T20 North");
        t.fcLeagueId = 303;
        t.fcLeague = QStringLiteral("First Class B");
        t.battingCoaches = 1;
        t.bowlingCoaches = 2;
        t.fieldingCoaches = 3;
        t.wicketKeepingCoaches = 4;
        t.fitnessCoaches = 5;
        t.prOfficers = 6;
        t.financialAdvisors = 7;
        t.psychologists = 8;
        t.standing = 4000;
        t.uncoveredSeats = 3000;
        t.coveredSeats = 900;
        t.membersSeats = 100;
    }

    // Every field, for comparing two objects in one expectation.
    static auto fields(const TTeamClass& t) {
        // std::tuple compares member by member, and gtest prints both tuples when they differ.
        return std::tuple(t.id, t.name, t.generalManager, t.countryId, t.countryName, t.regionId,
                          t.regionName, t.groundId, t.groundName, t.members, t.membersConfidence,
                          t.sponsorsConfidence, t.odLeagueId, t.odLeague, t.rv20LeagueId,
                          t.rv20League, t.fcLeagueId, t.fcLeague, t.battingCoaches,
                          t.bowlingCoaches, t.fieldingCoaches, t.wicketKeepingCoaches,
                          t.fitnessCoaches, t.prOfficers, t.financialAdvisors, t.psychologists,
                          t.standing, t.uncoveredSeats, t.coveredSeats, t.membersSeats);
    }

    // Returns the first column of the first row, or -1 when the query yields no row. That way a
    // missing row cannot pass as a count of 0.
    qint64 number(const QString& sql) {
        DbStatement query(file.connection(), sql);
        return query.step() ? query.integer(0) : -1;
    }

    // Only the id is set, so every other field must come from the database. The expected result
    // code is checked here, for callers that expect NoRow.
    TTeamClass loaded(int id, int expectedResult = ResultCode::Ok) {
        TTeamClass team(file.connection());
        team.id = id;
        EXPECT_EQ(team.Load(Season), expectedResult);
        return team;
    }
};

} // namespace

TEST_F(TTeamClassTest, SavedTeamLoadsWithTheSameValuesFromAllFourTables) {
    TTeamClass team(file.connection());
    fill(team);
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);
    // Loading into a fresh object must reproduce all thirty fields, which spread over the four
    // tables.
    EXPECT_EQ(fields(loaded(4711)), fields(team));

    // Direct queries check that each table received its own part. The region row also takes
    // country 1 from the team.
    EXPECT_EQ(text("select RGN_Name || '|' || RGN_CountryID from LRRegion where RGN_ID = 77"),
              QStringLiteral("King's Lynn|1"));
    EXPECT_EQ(text("select GD_Name || '|' || GD_Stand || '|' || GD_Uncovered || '|' || "
                   "GD_Covered || '|' || GD_Members from LRGrounds where GD_ID = 31"),
              QStringLiteral("The Nest|4000|3000|900|100"));
    // No separators are used, so the expected text is each name followed by its id: "Division 2.1"
    // and 301 give "Division 2.1301".
    EXPECT_EQ(text("select SN_ODLeague || SN_ODLeagueID || SN_RV20 || SN_RV20ID || SN_FC || "
                   "SN_FCID from LRSeason where SN_Number = 41"),
              QStringLiteral("Division 2.1301T20 North302First Class B303"));
}

// The pavilion page brings identity, region, ground and leagues; members, confidences and staff
// come from other pages and are kept as they are stored.
TEST_F(TTeamClassTest, SecondSaveUpdatesIdentityRegionGroundAndLeaguesOnly) {
    TTeamClass team(file.connection());
    fill(team);
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);

    // This is a second object with the same id 4711, changed in pavilion fields and in fields from
    // other pages.
    TTeamClass again(file.connection());
    fill(again);
    again.name = QStringLiteral("Ravens CC");
    again.SetRegionName(QStringLiteral("Norfolk"));
    again.SetGroundName(QStringLiteral("New Nest"));
    again.standing = 5000;
    again.odLeagueId = 311;
    again.odLeague = QStringLiteral("Division 1.1");
    again.members = 9999;
    again.psychologists = 0;
    ASSERT_EQ(again.Save(Season), ResultCode::Ok);

    const TTeamClass read = loaded(4711);
    EXPECT_EQ(std::tuple(read.name, read.regionName, read.groundName, read.standing, read.odLeagueId,
                         read.odLeague),
              std::tuple(QStringLiteral("Ravens CC"), QStringLiteral("Norfolk"),
                         QStringLiteral("New Nest"), 5000, 311, QStringLiteral("Division 1.1")));
    // The new members 9999 and psychologists 0 were not written, so the stored 2500 and 8 remain.
    EXPECT_EQ(std::tuple(read.members, read.psychologists), std::tuple(2500, 8));
    // One row per table shows the second save updated rows rather than adding them. LRRegion is
    // filtered to id 77 because create() already stores a region of its own.
    for (const char* rows : {"LRTeam", "LRRegion where RGN_ID = 77", "LRGrounds", "LRSeason"})
        EXPECT_EQ(number(QStringLiteral("select count(*) from ") + QLatin1String(rows)), 1) << rows;
}

// Only id and name are set, so the country, region and ground ids stay 0.
TEST_F(TTeamClassTest, IdsZeroGiveUnknownNamesWithoutQueries) {
    TTeamClass team(file.connection());
    team.id = 4711;
    team.name = QStringLiteral("Ravens");
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);
    // Any query of these tables would now fail.
    exec("drop table LRCountry; drop table LRRegion; drop table LRGrounds");

    TTeamClass read(file.connection());
    read.id = 4711;
    // Load must neither throw nor fail, although three tables are gone.
    ASSERT_NO_THROW(EXPECT_EQ(read.Load(Season), ResultCode::Ok));
    EXPECT_EQ(std::tuple(read.countryName, read.regionName, read.groundName),
              std::tuple(QStringLiteral("Unknown"), QStringLiteral("Unknown"),
                         QStringLiteral("Unknown")));
    // Clearing the names makes the getters produce them again, and they still give "Unknown"
    // without the dropped tables.
    read.countryName.clear();
    read.regionName.clear();
    read.groundName.clear();
    ASSERT_NO_THROW(read.CountryName());
    EXPECT_EQ(std::tuple(read.CountryName(), read.RegionName(), read.GroundName()),
              std::tuple(QStringLiteral("Unknown"), QStringLiteral("Unknown"),
                         QStringLiteral("Unknown")));
}

// Each pass uses a new region id, starting at 90, so every save creates a region row. That row
// must take country 8 from SetCountry and read back with exactly the saved name.
TEST_F(TTeamClassTest, RegionNamesRoundTripAndNewRegionsTakeTheTeamsCountry) {
    // The names include an apostrophe, non-Latin text, a name made only of quotes, and SQL text.
    // Each must read back equal to what was saved.
    const char* const names[] = {"King's Lynn", "Ōsaka-fu 大阪", "''", "x'); drop table LRRegion; --"};
    int region = 90;
    for (const char* raw : names) {
        const QString name = QString::fromUtf8(raw);
        TTeamClass team(file.connection());
        team.id = 4711;
        team.SetCountry(8, QStringLiteral("Sri Lanka"));
        team.regionId = region;
        team.SetRegionName(name);
        ASSERT_EQ(team.Save(Season), ResultCode::Ok) << raw;

        const TTeamClass read = loaded(4711);
        EXPECT_EQ(read.regionName, name);
        EXPECT_EQ(number(QStringLiteral("select RGN_CountryID from LRRegion where RGN_ID = ") +
                         QString::number(region)),
                  8);
        ++region;
    }
}

TEST_F(TTeamClassTest, SeasonLeagues) {
    TTeamClass team(file.connection());
    fill(team);
    team.odLeagueId = 0;
    // With odLeagueId 0, Save sets odLeague to "Unknown" and writes no season row, even though the
    // other two league ids are set.
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);
    EXPECT_EQ(team.odLeague, QStringLiteral("Unknown"));
    EXPECT_EQ(integer("select count(*) from LRSeason"), 0) << "no one-day league, no season row";

    // Saving twice in one season keeps one row with the latest leagues.
    fill(team);
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);
    // The one-day league stays 301, so this save writes the season row. It replaces the earlier
    // row instead of adding one.
    team.rv20LeagueId = 0;
    team.rv20League = QStringLiteral("Unknown");
    team.fcLeague = QStringLiteral("First Class A");
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRSeason"), 1);
    const TTeamClass read = loaded(4711);
    EXPECT_EQ(std::tuple(read.odLeagueId, read.rv20LeagueId, read.rv20League, read.fcLeague),
              std::tuple(301, 0, QStringLiteral("Unknown"), QStringLiteral("First Class A")));

    // Another season has leagues of its own.
    ASSERT_EQ(team.Save(Season + 1), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRSeason"), 2);
}

// An empty name from the page resets the region and ground ids to 0 and their names to "Unknown".
// SetCountry with an empty name also resets the country id to 0.
TEST_F(TTeamClassTest, EmptyNamesFromThePageClearTheirIds) {
    TTeamClass team(file.connection());
    fill(team);
    team.SetCountry(1, QString());
    team.SetRegionName(QString());
    team.SetGroundName(QString());
    EXPECT_EQ(std::tuple(team.countryId, team.regionId, team.regionName, team.groundId,
                         team.groundName),
              std::tuple(0, 0, QStringLiteral("Unknown"), 0, QStringLiteral("Unknown")));
    // With the ids at 0, Save adds no region or ground row.
    ASSERT_EQ(team.Save(Season), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRRegion"), 1) << "only the seeded region";
    EXPECT_EQ(integer("select count(*) from LRGrounds"), 0);
}

TEST_F(TTeamClassTest, MissingRowsGiveNoRow) {
    // No team row: 7 and nothing read.
    TTeamClass none = loaded(4711, ResultCode::NoRow);
    EXPECT_TRUE(none.name.isEmpty());
    EXPECT_TRUE(none.regionName.isEmpty());

    // A region that is not stored reads "Unknown" with 7, and the load stops there.
    exec("insert into LRTeam (TM_ID, TM_Name, TM_CountryID, TM_RegionID, TM_GroundID) "
         "values (4711, 'Ravens', 1, 55, 31)");
    exec("insert into LRGrounds (GD_ID, GD_Name) values (31, 'The Nest')");
    // Country 1 reads "England" from the database create() builds. The ground row for 31 exists,
    // yet groundName stays empty because the load stops at the missing region.
    TTeamClass read = loaded(4711, ResultCode::NoRow);
    EXPECT_EQ(std::tuple(read.name, read.countryName, read.regionName, read.groundName),
              std::tuple(QStringLiteral("Ravens"), QStringLiteral("England"),
                         QStringLiteral("Unknown"), QString()));
}
