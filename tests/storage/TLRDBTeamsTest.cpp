/*
 * Tests of the TLRDB team, ground, stadium and service-message calls, each run on a store made by
 * create() in SetUp. ravens() gives a team row whose columns all hold values of their own, so the
 * "|"-joined string from teamRow shows exactly which columns an operation changed; groundRow does
 * the same for a ground. Tests that expect nothing to happen compare dump() before and after.
 * Across the tests, reads of an absent row give NoRow, writes to an absent team or ground give
 * UpdateFailed, and calls for team 0 give Ok without writing anything.
 */
#include "StorageTestSupport.h"

#include "storage/ResultCode.h"

#include <functional>
#include <tuple>

namespace {

class TLRDBTeamsTest : public StorageTest {
protected:
    // A failed ASSERT in SetUp is fatal, so gtest skips the test body instead of running it
    // against a store that was never made.
    void SetUp() override { ASSERT_EQ(create(), ResultCode::Ok); }

    // A club with every column set to a value of its own, on ground 31.
    static TeamRecord ravens() {
        // The staff columns get 1 to 8 in column order (bat, bowl, field, WK, fitness, PR, psychs,
        // FA), so a changed digit in teamRow points to one staff column. TM_Money is left unset,
        // and the insert test reads it back as 0.
        TeamRecord t;
        t.id = 900;
        t.name = QStringLiteral("Ravens");
        t.generalManager = QStringLiteral("Ann Lee");
        t.countryId = 1;
        t.regionId = 12;
        t.groundId = 31;
        t.members = 2500;
        t.membersConf = 6;
        t.sponsorsConf = 5;
        t.staffBat = 1;
        t.staffBowl = 2;
        t.staffField = 3;
        t.staffWK = 4;
        t.staffFitness = 5;
        t.staffPR = 6;
        t.staffPsychs = 7;
        t.staffFA = 8;
        return t;
    }

    // Arguments come in the order of GD_Stand, GD_Uncovered, GD_Covered and GD_Members, which is
    // also the order groundRow prints them in.
    static GroundCapacity capacity(int standing, int uncovered, int covered, int members) {
        GroundCapacity c;
        c.standing = standing;
        c.uncovered = uncovered;
        c.covered = covered;
        c.members = members;
        return c;
    }

    // Every column of the team row but the key, joined by "|".
    QString teamRow(int team) {
        // There are 17 fields in the order of the select, so in the ravens row the sixth field, 0,
        // is TM_Money and the last, 8, is TM_Staff_FA. The id is an int appended as a number, so
        // it needs no quoting.
        return text(QStringLiteral(
                        "select TM_Name || '|' || TM_GeneralManager || '|' || TM_CountryID || '|' || "
                        "TM_RegionID || '|' || TM_GroundID || '|' || TM_Money || '|' || TM_Members "
                        "|| '|' || TM_MembersConf || '|' || TM_SponsersConf || '|' || TM_Staff_Bat "
                        "|| '|' || TM_Staff_Bowl || '|' || TM_Staff_Field || '|' || TM_Staff_WK || "
                        "'|' || TM_Staff_Fitness || '|' || TM_Staff_PR || '|' || TM_Staff_Phychs || "
                        "'|' || TM_Staff_FA from LRTeam where TM_ID = ") +
                    QString::number(team));
    }

    QString groundRow(int ground) {
        return text(QStringLiteral("select GD_Name || '|' || GD_Stand || '|' || GD_Uncovered || "
                                   "'|' || GD_Covered || '|' || GD_Members from LRGrounds where "
                                   "GD_ID = ") +
                    QString::number(ground));
    }
};

} // namespace

TEST_F(TLRDBTeamsTest, InsertWritesEveryColumnAndNoBalance) {
    ASSERT_EQ(db.InsertTeam(ravens()), ResultCode::Ok);
    EXPECT_EQ(teamRow(900), QStringLiteral("Ravens|Ann Lee|1|12|31|0|2500|6|5|1|2|3|4|5|6|7|8"));

    // Each output starts at -1 so that a call leaving it untouched would show up. Every value
    // checked below must have been written by the call.
    int members = -1, conf = -1, officers = -1, money = -1, advisors = -1;
    ASSERT_EQ(db.GetTeamMembers(900, members, conf, officers), ResultCode::Ok);
    EXPECT_EQ(std::tuple(members, conf, officers), std::tuple(2500, 6, 6));
    ASSERT_EQ(db.GetTeamMoney(900, money, advisors), ResultCode::Ok);
    // The advisors output matches TM_Staff_FA: 8 here, and UpdateTeamMoney below changes that same
    // last column.
    EXPECT_EQ(std::tuple(money, advisors), std::tuple(0, 8));

    // An unknown team: the documented defaults and 7.
    QString name;
    // An unknown team makes GetTeamName set the name to "Unknown" and return NoRow. The counts and
    // money are then reset to 0 rather than kept at -1.
    EXPECT_EQ(db.GetTeamName(901, name), ResultCode::NoRow);
    EXPECT_EQ(name, QStringLiteral("Unknown"));
    EXPECT_EQ(db.GetTeamMembers(901, members, conf, officers), ResultCode::NoRow);
    EXPECT_EQ(std::tuple(members, conf, officers), std::tuple(0, 0, 0));
    EXPECT_EQ(db.GetTeamMoney(901, money, advisors), ResultCode::NoRow);
    EXPECT_EQ(std::tuple(money, advisors), std::tuple(0, 0));
}

TEST_F(TLRDBTeamsTest, EachUpdateWritesItsOwnColumnsAndTeamZeroNothing) {
    struct Case {
        const char* operation;
        std::function<int(TLRDB&, int team)> run;
        const char* row; // the row of team 900 afterwards
    };
    // Each expected row differs from the ravens row only in the columns that operation writes. For
    // example, UpdateTeamMembersPR sets members to 3100 and PR to 9 but leaves TM_MembersConf at
    // 6, while UpdateTeamMembersStaff also sets TM_Staff_FA to 11.
    const Case cases[] = {
        {"UpdateTeamName", [](TLRDB& d, int t) { return d.UpdateTeamName(t, QStringLiteral("Rooks")); },
         "Rooks|Ann Lee|1|12|31|0|2500|6|5|1|2|3|4|5|6|7|8"},
        {"UpdateTeamMembers", [](TLRDB& d, int t) { return d.UpdateTeamMembers(t, 3100, 8); },
         "Ravens|Ann Lee|1|12|31|0|3100|8|5|1|2|3|4|5|6|7|8"},
        {"UpdateTeamMembersPR", [](TLRDB& d, int t) { return d.UpdateTeamMembersPR(t, 3100, 9); },
         "Ravens|Ann Lee|1|12|31|0|3100|6|5|1|2|3|4|5|9|7|8"},
        {"UpdateTeamMembersStaff",
         [](TLRDB& d, int t) { return d.UpdateTeamMembersStaff(t, 3100, 9, 11); },
         "Ravens|Ann Lee|1|12|31|0|3100|6|5|1|2|3|4|5|9|7|11"},
        {"UpdateTeamPsychs", [](TLRDB& d, int t) { return d.UpdateTeamPsychs(t, 3); },
         "Ravens|Ann Lee|1|12|31|0|2500|6|5|1|2|3|4|5|6|3|8"},
        {"UpdateTeamMoney", [](TLRDB& d, int t) { return d.UpdateTeamMoney(t, -125000, 2); },
         "Ravens|Ann Lee|1|12|31|-125000|2500|6|5|1|2|3|4|5|6|7|2"},
        {"UpdateTeamStaff",
         [](TLRDB& d, int t) {
             TeamCoaches c;
             c.batting = 21;
             c.bowling = 22;
             c.fielding = 23;
             c.wicketKeeping = 24;
             c.fitness = 25;
             return d.UpdateTeamStaff(t, c);
         },
         "Ravens|Ann Lee|1|12|31|0|2500|6|5|21|22|23|24|25|6|7|8"},
    };
    // A stored row with id 0, used to show that an update for team 0 skips even a row that exists.
    TeamRecord nobody = ravens();
    nobody.id = 0;
    nobody.name = QStringLiteral("Nobody");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // The table is emptied for each case so one operation's writes cannot change the next
        // case's expected row.
        exec("delete from LRTeam");
        ASSERT_EQ(db.InsertTeam(ravens()), ResultCode::Ok);
        ASSERT_EQ(db.InsertTeam(nobody), ResultCode::Ok);
        const QString before = teamRow(0);

        EXPECT_EQ(c.run(db, 900), ResultCode::Ok);
        EXPECT_EQ(teamRow(900), QString::fromUtf8(c.row));
        // Team 0 stands for "no team": even a stored row 0 is left alone.
        EXPECT_EQ(c.run(db, 0), ResultCode::Ok);
        EXPECT_EQ(teamRow(0), before);
        // Team 901 has no row, so the update fails. Team 0 above returns Ok instead.
        EXPECT_EQ(c.run(db, 901), ResultCode::UpdateFailed);
    }
}

TEST_F(TLRDBTeamsTest, NamesRoundTripUnchanged) {
    // The names cover an apostrophe, non-Latin letters, text shaped like an SQL statement, and
    // leading, trailing and doubled blanks.
    const char* const names[] = {"O'Brien's XI", "Łódź Ωmega 東京", "'); delete from LRTeam; --",
                                 "  Two  Blanks  "};
    int id = 1;
    for (const char* raw : names) {
        const QString name = QString::fromUtf8(raw);
        TeamRecord team;
        team.id = id;
        team.name = name;
        team.generalManager = name;
        ASSERT_EQ(db.InsertTeam(team), ResultCode::Ok) << raw;
        // An id that was never inserted cannot be renamed, whatever the name holds.
        ASSERT_EQ(db.UpdateTeamName(id + 100, name), ResultCode::UpdateFailed);
        QString read;
        ASSERT_EQ(db.GetTeamName(id, read), ResultCode::Ok);
        EXPECT_EQ(read, name);
        EXPECT_EQ(text(QStringLiteral("select TM_GeneralManager from LRTeam where TM_ID = ") +
                       QString::number(id)),
                  name);

        ASSERT_EQ(db.UpdateTeamName(id, name + QStringLiteral("'")), ResultCode::Ok);
        ASSERT_EQ(db.GetTeamName(id, read), ResultCode::Ok);
        EXPECT_EQ(read, name + QStringLiteral("'"));

        // The ground uses a default GroundCapacity. Only its name is checked here.
        ASSERT_EQ(db.InsertGround(id, name, {}), ResultCode::Ok);
        ASSERT_EQ(db.GetGroundName(id, read), ResultCode::Ok);
        EXPECT_EQ(read, name);
        ASSERT_EQ(db.UpdateGroundName(id, QStringLiteral("x") + name), ResultCode::Ok);
        ASSERT_EQ(db.GetGroundName(id, read), ResultCode::Ok);
        EXPECT_EQ(read, QStringLiteral("x") + name);
        ++id;
    }
    // Four rows remain, one per name, so no name was run as a statement against LRTeam.
    EXPECT_EQ(integer("select count(*) from LRTeam"), 4);
}

TEST_F(TLRDBTeamsTest, Grounds) {
    // The name starts as "stale" to show that a missing ground overwrites it with "Unknown".
    QString name = QStringLiteral("stale");
    EXPECT_EQ(db.GetGroundName(31, name), ResultCode::NoRow);
    EXPECT_EQ(name, QStringLiteral("Unknown"));
    // Renaming fails before the ground is inserted and succeeds after, leaving the capacities
    // alone.
    EXPECT_EQ(db.UpdateGroundName(31, QStringLiteral("The Nest")), ResultCode::UpdateFailed);
    ASSERT_EQ(db.InsertGround(31, QStringLiteral("The Nest"), capacity(4000, 3000, 900, 100)),
              ResultCode::Ok);
    EXPECT_EQ(groundRow(31), QStringLiteral("The Nest|4000|3000|900|100"));
    EXPECT_EQ(db.UpdateGroundName(31, QStringLiteral("New Nest")), ResultCode::Ok);
    EXPECT_EQ(groundRow(31), QStringLiteral("New Nest|4000|3000|900|100"));
}

TEST_F(TLRDBTeamsTest, StadiumOfATeamWithItsGroundAndShares) {
    ASSERT_EQ(db.InsertTeam(ravens()), ResultCode::Ok);
    TeamStadium stadium;
    // The ground is not stored yet: no capacities; the shares have their defaults.
    ASSERT_EQ(db.GetTeamStadium(900, stadium), ResultCode::Ok);
    // Members, their confidence and the ground id come from the team row even though ground 31 has
    // no row yet.
    EXPECT_EQ(std::tuple(stadium.members, stadium.membersConf, stadium.groundId),
              std::tuple(2500, 6, 31));
    EXPECT_EQ(std::tuple(stadium.capacity.standing, stadium.capacity.uncovered,
                         stadium.capacity.covered, stadium.capacity.members),
              std::tuple(0, 0, 0, 0));
    // Shares that were never saved read back as 45, 40, 11 and 4.
    EXPECT_EQ(std::tuple(stadium.shares.standing, stadium.shares.uncovered, stadium.shares.covered,
                         stadium.shares.members),
              std::tuple(45, 40, 11, 4));

    ASSERT_EQ(db.InsertGround(31, QStringLiteral("The Nest"), capacity(4000, 3000, 900, 100)),
              ResultCode::Ok);
    StadiumShares shares;
    shares.standing = 50;
    shares.uncovered = 30;
    shares.covered = 15;
    shares.members = 5;
    // One call writes the capacities to the team's ground (31), members and confidence to the team
    // row, and the shares that GetTeamStadium later returns.
    ASSERT_EQ(db.SaveStadium(900, capacity(5000, 3500, 1000, 150), 2700, 7, shares), ResultCode::Ok);
    EXPECT_EQ(groundRow(31), QStringLiteral("The Nest|5000|3500|1000|150"));
    EXPECT_EQ(teamRow(900), QStringLiteral("Ravens|Ann Lee|1|12|31|0|2700|7|5|1|2|3|4|5|6|7|8"));
    ASSERT_EQ(db.GetTeamStadium(900, stadium), ResultCode::Ok);
    EXPECT_EQ(std::tuple(stadium.members, stadium.membersConf), std::tuple(2700, 7));
    EXPECT_EQ(std::tuple(stadium.capacity.standing, stadium.capacity.uncovered,
                         stadium.capacity.covered, stadium.capacity.members),
              std::tuple(5000, 3500, 1000, 150));
    EXPECT_EQ(std::tuple(stadium.shares.standing, stadium.shares.uncovered, stadium.shares.covered,
                         stadium.shares.members),
              std::tuple(50, 30, 15, 5));

    // A team with no row gives NoRow from GetTeamStadium.
    EXPECT_EQ(db.GetTeamStadium(901, stadium), ResultCode::NoRow);
}

TEST_F(TLRDBTeamsTest, StadiumOfATeamWithoutAGroundStoresNothing) {
    TeamRecord homeless = ravens();
    homeless.groundId = 0;
    ASSERT_EQ(db.InsertTeam(homeless), ResultCode::Ok);
    // A ground row with id 0 is stored so that the test shows ground 0 is passed over even when a
    // row for it exists.
    ASSERT_EQ(db.InsertGround(0, QStringLiteral("Nowhere"), capacity(1, 1, 1, 1)), ResultCode::Ok);
    const QStringList before = dump();

    StadiumShares shares;
    shares.standing = 50;
    struct Case {
        int team;
        const char* what;
    };
    const Case cases[] = {{900, "a team without a ground"},
                          {901, "a team that is not stored"},
                          {0, "no team"}};
    // All three cases return Ok, and dump() shows that neither call wrote anything for any of
    // them.
    for (const Case& c : cases) {
        EXPECT_EQ(db.UpdateGroundCapacity(c.team, capacity(5000, 3500, 1000, 150)), ResultCode::Ok)
            << c.what;
        EXPECT_EQ(db.SaveStadium(c.team, capacity(5000, 3500, 1000, 150), 2700, 7, shares),
                  ResultCode::Ok)
            << c.what;
        EXPECT_EQ(dump(), before) << c.what << ": not even the shares are stored";
    }
}

TEST_F(TLRDBTeamsTest, StadiumStopsAtAGroundThatIsNotStored) {
    // The team's ground is 31, and no row for ground 31 is inserted in this test.
    ASSERT_EQ(db.InsertTeam(ravens()), ResultCode::Ok); // ground 31, which has no row
    const QStringList before = dump();
    EXPECT_EQ(db.UpdateGroundCapacity(900, capacity(5000, 3500, 1000, 150)),
              ResultCode::UpdateFailed);
    // UpdateFailed here, with dump() unchanged, shows that SaveStadium also left the team's
    // members and confidence alone when the ground row was missing.
    EXPECT_EQ(db.SaveStadium(900, capacity(5000, 3500, 1000, 150), 2700, 7, {}),
              ResultCode::UpdateFailed);
    EXPECT_EQ(dump(), before);
}

TEST_F(TLRDBTeamsTest, Messages) {
    int count = -1;
    ServiceMessage message;
    message.id = QStringLiteral("stale");
    // On an empty table the count is 0, and GetFirstMessage still returns Ok while clearing the
    // "stale" id it was given.
    ASSERT_EQ(db.CountMessages(count), ResultCode::Ok);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(db.GetFirstMessage(message), ResultCode::Ok);
    EXPECT_TRUE(message.id.isEmpty());
    EXPECT_TRUE(message.header.isEmpty());

    // Message 7 came twice (two rows), message 0 is a placeholder that "0" never deletes.
    exec("insert into LRMessages (MSG_ID, MSG_Hdr, MSG_Desc, MSG_Type) values "
         "(12, 'Later', 'Second', 1), (7, 'New version', 'Version 2 is out', 2), "
         "(7, 'New version', 'Version 2 is out', 2), (0, 'Zero', '', 0)");
    ASSERT_EQ(db.CountMessages(count), ResultCode::Ok);
    // Four rows (12, two of 7, and 0) give a count of 3.
    EXPECT_EQ(count, 3);

    // Deleting "0" returns Ok but removes no row; the count stays at 4.
    EXPECT_EQ(db.DeleteMessage(QStringLiteral("0")), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRMessages"), 4);
    // Row 0 is removed directly so the loop sees only messages 7 and 12.
    exec("delete from LRMessages where MSG_ID = 0");

    // The main window's loop: show the first message and delete it until none is left. Both
    // rows of message 7 go at once.
    QStringList shown;
    // The guard caps the loop at ten rounds so a delete that removed nothing cannot make the test
    // spin forever.
    for (int guard = 0; guard < 10; ++guard) {
        ASSERT_EQ(db.CountMessages(count), ResultCode::Ok);
        if (count == 0)
            break;
        ASSERT_EQ(db.GetFirstMessage(message), ResultCode::Ok);
        shown << message.id + QLatin1Char(':') + message.header + QLatin1Char(':') +
                     message.description + QLatin1Char(':') + QString::number(message.type);
        ASSERT_EQ(db.DeleteMessage(message.id), ResultCode::Ok);
    }
    // Message 7 comes first although 12 was inserted first, and it is shown once although it had
    // two rows.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("7:New version:Version 2 is out:2"),
                                  QStringLiteral("12:Later:Second:1")}));
    EXPECT_EQ(integer("select count(*) from LRMessages"), 0);
}
