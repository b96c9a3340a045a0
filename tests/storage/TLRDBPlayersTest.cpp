/*
 * Checks the player rows db keeps and the per-player rows around them. These cover name lookup in
 * long and short form, inserting players known only by name, squad numbers, wages, nationalities
 * and release, markers and notes, start values and transfer bids. SetUp stores team 77 as the
 * user's team through the text setting and inserts five players, two of them on team 5. This lets
 * the short-name rule be shown both for the user's players and for others. Tests read results
 * through the getters and through raw SQL on the tables.
 */
#include "StorageTestSupport.h"

#include "storage/DatePair.h"
#include "storage/ResultCode.h"

namespace {

class TLRDBPlayersTest : public StorageTest {
protected:
    void SetUp() override {
        ASSERT_EQ(create(), ResultCode::Ok);
        // The team number goes in as text; the short-name rule below treats team 77 as the user's.
        settings.SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("77"));
        // Player 1's name carries trailing blanks, and he holds squad number 10 for the squad
        // test; player 4 holds 7.
        exec("insert into LRPlayers (PLY_ID, PLY_Name, PLY_TeamID, PLY_SquadNo, PLY_Wages) values "
             "(1, 'John Smith  ', 77, 10, 900), (2, 'Al Smith', 5, 0, 0), "
             "(3, 'Alan Smith', 5, 0, 0), (4, 'Madonna', 77, 7, 0), (5, 'Ed Joyce', 77, 0, 0)");
    }
};

} // namespace

TEST_F(TLRDBPlayersTest, PlayerNameLongAndShortForms) {
    struct Case {
        int player;
        bool shortForm;
        const char* name;
        int result;
    };
    const Case cases[] = {
        {1, false, "John Smith", ResultCode::Ok}, // trailing blanks removed
        {1, true, "Smith", ResultCode::Ok},       // the user's team: always cut
        {5, true, "Joyce", ResultCode::Ok},       // even with a short first word
        {2, true, "Al Smith", ResultCode::Ok},    // another team, blank at position 3: kept
        {3, true, "Smith", ResultCode::Ok},       // another team, blank at position 5: cut
        {4, true, "Madonna", ResultCode::Ok},     // no blank
        {0, false, "Unknown", ResultCode::NoRow},
        {0, true, "Unknown", ResultCode::NoRow},
        {999, false, "Unknown", ResultCode::NoRow},
    };
    for (const Case& c : cases) {
        // Starting from stale shows that every call, whether it finds a row or not, overwrites the
        // name.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(db.GetPlayerName(c.player, c.shortForm, name), c.result) << c.player;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.player << " " << c.shortForm;
    }
    // The user's team can also be given: then player 5 is another team's player.
    QString name;
    // The fourth argument replaces the stored team 77 for this call. Ed Joyce is therefore judged
    // as another team's player: his blank is at position 3, so the name is kept.
    EXPECT_EQ(db.GetPlayerName(5, true, name, 5), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("Ed Joyce"));
}

TEST_F(TLRDBPlayersTest, InsertPlayerMetOnlyInAScorecard) {
    // Only the id and name are given; every other listed column is written as 0.
    ASSERT_EQ(db.InsertPlayer(40, QStringLiteral("Kane Williamson")), ResultCode::Ok);
    // Ten zeros follow the bar, one per listed column; a NULL in any of them would make the whole
    // text NULL.
    EXPECT_EQ(text("select PLY_Name || '|' || PLY_age || PLY_BatType || PLY_BowlType || "
                   "PLY_leadership || PLY_nationality || PLY_nationality2 || PLY_Wages || "
                   "PLY_TimeID || PLY_aggresion || PLY_TeamID from LRPlayers where PLY_ID = 40"),
              QStringLiteral("Kane Williamson|0000000000"));
}

TEST_F(TLRDBPlayersTest, SquadNumberMovesFromItsHolder) {
    // Number 10 is held by player 1, so giving it to player 2 clears it there; player 2 is on team
    // 5, not the user's.
    ASSERT_EQ(db.SetSquadNumber(2, 10), ResultCode::Ok);
    EXPECT_EQ(integer("select PLY_SquadNo from LRPlayers where PLY_ID = 1"), 0);
    EXPECT_EQ(integer("select PLY_SquadNo from LRPlayers where PLY_ID = 2"), 10);
    // Player 4's number is untouched.
    EXPECT_EQ(integer("select PLY_SquadNo from LRPlayers where PLY_ID = 4"), 7);
    // A free number is simply given; an unknown player changes nothing and is not an error.
    EXPECT_EQ(db.SetSquadNumber(3, 33), ResultCode::Ok);
    EXPECT_EQ(integer("select PLY_SquadNo from LRPlayers where PLY_ID = 3"), 33);
    EXPECT_EQ(db.SetSquadNumber(999, 4), ResultCode::Ok);
}

TEST_F(TLRDBPlayersTest, PlayerUpdates) {
    // Unknown player: no row is changed, so the call returns UpdateFailed.
    EXPECT_EQ(db.UpdatePlayerWages(999, 1200), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdatePlayerWages(1, 1200), ResultCode::Ok);
    EXPECT_EQ(integer("select PLY_Wages from LRPlayers where PLY_ID = 1"), 1200);

    // Player 0 returns Ok and changes no row, unlike the unknown player 999 below.
    EXPECT_EQ(db.UpdatePlayerNationality(0, 3), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRPlayers where PLY_nationality = 3"), 0);
    EXPECT_EQ(db.UpdatePlayerNationality(2, 3), ResultCode::Ok);
    // nationality2 is a separate column; setting it keeps nationality 3.
    EXPECT_EQ(db.UpdatePlayerNationality2(2, 9), ResultCode::Ok);
    EXPECT_EQ(db.UpdatePlayerNationality2(0, 9), ResultCode::Ok);
    EXPECT_EQ(db.UpdatePlayerNationality(999, 9), ResultCode::UpdateFailed);
    EXPECT_EQ(text("select PLY_nationality || '/' || PLY_nationality2 from LRPlayers where PLY_ID = 2"),
              QStringLiteral("3/9"));

    // Release sets the team to 0 and keeps the row.
    EXPECT_EQ(db.ReleasePlayer(1), ResultCode::Ok);
    EXPECT_EQ(integer("select PLY_TeamID from LRPlayers where PLY_ID = 1"), 0);
    EXPECT_EQ(db.ReleasePlayer(999), ResultCode::UpdateFailed);
}

TEST_F(TLRDBPlayersTest, MarkersAndNotes) {
    PlayerMarkers markers;
    // No marker or note row exists yet for player 1.
    EXPECT_EQ(db.GetPlayerMarkers(1, markers), ResultCode::NoRow);
    QString note = QStringLiteral("stale");
    EXPECT_EQ(db.GetPlayerNote(1, note), ResultCode::NoRow);
    // A miss clears the note.
    EXPECT_TRUE(note.isEmpty());

    ASSERT_EQ(db.SavePlayerMarker(1, 3, 2), ResultCode::Ok); // inserts
    ASSERT_EQ(db.SavePlayerMarker(1, 7, 5), ResultCode::Ok); // updates
    ASSERT_EQ(db.SavePlayerMarker(1, 5, 1), ResultCode::Ok);
    // The marker number picks the field: 3 is concentration, 7 wicket and 5 consistency, while
    // stamina, never given, reads 0.
    ASSERT_EQ(db.GetPlayerMarkers(1, markers), ResultCode::Ok);
    EXPECT_EQ(markers.stamina, 0);
    EXPECT_EQ(markers.concentration, 2);
    EXPECT_EQ(markers.consistency, 1);
    EXPECT_EQ(markers.wicket, 5);
    // Saving markers created the row that also holds the note, so the note reads as Ok but empty.
    ASSERT_EQ(db.GetPlayerNote(1, note), ResultCode::Ok);
    EXPECT_TRUE(note.isEmpty());

    const QString text = QStringLiteral("Don't sell: he's the club's \"future\".");
    ASSERT_EQ(db.SavePlayerNote(1, text), ResultCode::Ok);
    ASSERT_EQ(db.GetPlayerNote(1, note), ResultCode::Ok);
    EXPECT_EQ(note, text);
    // Markers and note share one LRPlayerNotes row per player.
    EXPECT_EQ(integer("select count(*) from LRPlayerNotes where APN_PlayerID = 1"), 1);

    // A note first, then a marker, on another player.
    ASSERT_EQ(db.SavePlayerNote(2, QStringLiteral("keeper")), ResultCode::Ok);
    // Marker 6 lands in fielding and keeps the note that was saved first.
    ASSERT_EQ(db.SavePlayerMarker(2, 6, 4), ResultCode::Ok);
    ASSERT_EQ(db.GetPlayerMarkers(2, markers), ResultCode::Ok);
    EXPECT_EQ(markers.fielding, 4);
    ASSERT_EQ(db.GetPlayerNote(2, note), ResultCode::Ok);
    EXPECT_EQ(note, QStringLiteral("keeper"));

    // Player 0 returns Ok without a change, while marker 8 fails even for player 1, whose row
    // exists.
    EXPECT_EQ(db.UpdatePlayerMarker(0, 1, 1), ResultCode::Ok);
    EXPECT_EQ(db.UpdatePlayerMarker(1, 8, 1), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdatePlayerMarker(999, 1, 1), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdatePlayerNote(999, QStringLiteral("x")), ResultCode::UpdateFailed);
}

TEST_F(TLRDBPlayersTest, StartValues) {
    PlayerStart start;
    start.stamina = 5;
    // A miss resets the fields, here stamina from 5 to 0.
    EXPECT_EQ(db.GetPlayerStart(1, start), ResultCode::NoRow);
    EXPECT_EQ(start.stamina, 0);
    // The aggregate order is stamina, batting, bowling, conc, cons, fielding, wicket.
    const PlayerStart first{10, 20, 30, 40, 50, 60, 70};
    ASSERT_EQ(db.SavePlayerStart(1, first), ResultCode::Ok);
    const PlayerStart second{1, 2, 3, 4, 5, 6, 99};
    // The second save updates the single row.
    ASSERT_EQ(db.SavePlayerStart(1, second), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRPlayerStart"), 1);
    ASSERT_EQ(db.GetPlayerStart(1, start), ResultCode::Ok);
    EXPECT_EQ(start.stamina, 1);
    EXPECT_EQ(start.batting, 2);
    EXPECT_EQ(start.bowling, 3);
    EXPECT_EQ(start.conc, 4);
    EXPECT_EQ(start.cons, 5);
    EXPECT_EQ(start.fielding, 6);
    EXPECT_EQ(start.wicket, 99);
    // Concatenated, 1 to 6 and then 99 give 12345699.
    EXPECT_EQ(text("select APS_Stamina || APS_Batting || APS_Bowling || APS_Conc || APS_Cons || "
                   "APS_Fielding || APS_Wicket from LRPlayerStart"),
              QStringLiteral("12345699"));
    EXPECT_EQ(db.UpdatePlayerStart(999, second), ResultCode::UpdateFailed);
}

TEST_F(TLRDBPlayersTest, TransferBidsAndTheirSellingTeam) {
    PlayerBidding bid;
    bid.player = 61;
    bid.team = 900;
    bid.importDate = QDateTime(QDate(2010, 1, 9), QTime(14, 5, 6));
    bid.deadline = QDateTime(QDate(2010, 1, 11), QTime(20, 30));
    bid.askingPrice = 25000;
    bid.currentBid = 27500;
    bid.notify = true;
    bid.minutesBefore = 15;
    bid.experience = 3;
    bid.stamina = 4;
    bid.batting = 5;
    bid.conc = 6;
    bid.bowling = 7;
    bid.cons = 8;
    bid.field = 9;
    bid.wicket = 10;
    bid.batForm = 11;
    bid.bowlForm = 12;
    bid.pfl = 13;
    bid.rvr = 1400;
    // Saving a bid also stores the selling team's name in LRTeam.
    ASSERT_EQ(db.SavePlayerBidding(bid, QStringLiteral("Ravens")), ResultCode::Ok);
    EXPECT_EQ(text("select TM_Name from LRTeam where TM_ID = 900"), QStringLiteral("Ravens"));
    // notify true is stored as -1.
    EXPECT_EQ(integer("select APB_Notify from LRPlayerBidding"), -1);
    // Each date is stored both as seconds and as display text.
    EXPECT_EQ(integer("select APB_ImportDate from LRPlayerBidding"),
              DatePair::toSeconds(bid.importDate));
    EXPECT_EQ(text("select APB_ImportDate1 from LRPlayerBidding"),
              DatePair::displayText(bid.importDate));
    EXPECT_EQ(text("select APB_DeadLineDate1 from LRPlayerBidding"),
              DatePair::displayText(bid.deadline));
    // The text forms name no time zone.
    EXPECT_EQ(text("select APB_ImportDate1 from LRPlayerBidding"),
              QStringLiteral("09/01/2010 14:05:06"));
    EXPECT_EQ(text("select APB_DeadLineDate1 from LRPlayerBidding"),
              QStringLiteral("11/01/2010 20:30:00"));

    PlayerBidding read;
    ASSERT_EQ(db.GetPlayerBidding(61, read), ResultCode::Ok);
    EXPECT_EQ(read.team, 900);
    // Both dates read back equal to the saved ones.
    EXPECT_EQ(read.importDate, bid.importDate);
    EXPECT_EQ(read.deadline, bid.deadline);
    EXPECT_EQ(read.askingPrice, 25000);
    EXPECT_EQ(read.currentBid, 27500);
    EXPECT_TRUE(read.notify);
    EXPECT_EQ(read.minutesBefore, 15);
    // Same order as the values array below.
    const int expected[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1400};
    const int values[] = {read.experience, read.stamina, read.batting, read.conc,
                          read.bowling,    read.cons,    read.field,   read.wicket,
                          read.batForm,    read.bowlForm, read.pfl,    read.rvr};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;

    // A second save updates the bid and renames the team; nothing is duplicated.
    bid.currentBid = 30000;
    bid.notify = false;
    // Same player, so the bid row is updated and team 900 is renamed.
    ASSERT_EQ(db.SavePlayerBidding(bid, QStringLiteral("Ravens CC")), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRPlayerBidding"), 1);
    EXPECT_EQ(integer("select count(*) from LRTeam"), 1);
    EXPECT_EQ(text("select TM_Name from LRTeam where TM_ID = 900"), QStringLiteral("Ravens CC"));
    ASSERT_EQ(db.GetPlayerBidding(61, read), ResultCode::Ok);
    EXPECT_EQ(read.currentBid, 30000);
    EXPECT_FALSE(read.notify);
    // false is stored as 0.
    EXPECT_EQ(integer("select APB_Notify from LRPlayerBidding"), 0);

    // A miss keeps the requested player id and resets the rest: price 0 and an invalid import
    // date.
    EXPECT_EQ(db.GetPlayerBidding(62, read), ResultCode::NoRow);
    EXPECT_EQ(read.player, 62);
    EXPECT_EQ(read.askingPrice, 0);
    EXPECT_FALSE(read.importDate.isValid());
}

TEST_F(TLRDBPlayersTest, DeletePlayerBidding) {
    PlayerBidding bid;
    bid.player = 61;
    bid.team = 900;
    ASSERT_EQ(db.SavePlayerBidding(bid, QStringLiteral("Ravens")), ResultCode::Ok);
    // Player 0 gets ZeroArgument, a different code from the NoRow of the unknown player 62.
    EXPECT_EQ(db.DeletePlayerBidding(0), ResultCode::ZeroArgument);
    EXPECT_EQ(db.DeletePlayerBidding(62), ResultCode::NoRow);
    // Neither failed delete removed the saved bid.
    EXPECT_EQ(integer("select count(*) from LRPlayerBidding"), 1);
    EXPECT_EQ(db.DeletePlayerBidding(61), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRPlayerBidding"), 0);
}
