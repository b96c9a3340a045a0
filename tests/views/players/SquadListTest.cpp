/*
 * Drives SquadList over a SquadTestDatabase filled in SetUp and checks which players a load keeps,
 * each column's text under each display mode, the change against the previous week, hover hints,
 * markers, and how players that fail to load are collected and reported. Every test fills the list
 * through load, which sets the display mode, reads the database and sorts by name, so row numbers
 * are rows in name order. Database edits made before load are what the list shows; edits after it
 * need another load. A last test checks how SquadCellPaint::resolve picks the background and text
 * colour sources.
 */
#include "model/MarkerList.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"
#include "support/SquadTestDatabase.h"
#include "views/players/SquadCellPaint.h"
#include "views/players/SquadColumns.h"
#include "views/players/SquadList.h"

#include <gtest/gtest.h>

namespace {
using C = SquadColumns;
using Change = TPlayerClass::Change;
using Week = SquadTestDatabase::Week;

// The manager's squad: a player with two weeks (values up, down and unchanged), one with a
// single week, one without weekly rows, and a player of another team.
class SquadListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Player 101 has every field set so each column has text to check, and his two weeks move
        // rating 14000 to 14284, batting 11 to 10, stamina 10 to 11, experience 24 to 25, bat form
        // 8 to 9 and bowl form 8 to 7.
        db.addPlayer({.id = 101,
                      .name = QStringLiteral("John Smith"),
                      .age = 23,
                      .batType = 2,
                      .bowlType = 9,
                      .leadership = 4,
                      .wages = 1234,
                      .aggression = 4,
                      .squadNo = 7,
                      .bowlAggression = 2,
                      .preference = 11,
                      .trait = 17});
        db.addWeek(101, {.date = QDate(2024, 1, 13),
                         .batting = 11,
                         .stamina = 10,
                         .experience = 24,
                         .batForm = 8,
                         .bowlForm = 8,
                         .rating = 14000});
        db.addWeek(101, {.date = QDate(2024, 1, 20),
                         .batting = 10,
                         .stamina = 11,
                         .experience = 25,
                         .batForm = 9,
                         .bowlForm = 7,
                         .rating = 14284});
        // 102 has one week of default values and so nothing to compare with, 103 has no weekly
        // rows, and 104 is given teamId 5 so that the test below can expect him to be left out of
        // the squad.
        db.addPlayer({.id = 102, .name = QStringLiteral("Ab De Villiers")});
        db.addWeek(102, {.date = QDate(2024, 1, 20)});
        db.addPlayer({.id = 103, .name = QStringLiteral("zed Brown")});
        db.addPlayer({.id = 104, .name = QStringLiteral("Other Team"), .teamId = 5});
    }

    // Loads the list and puts it in name order.
    void load(int displayMode = 3) {
        // The mode is set before Load; display modes 0 to 3 give number, word, number then word,
        // and word then number, and the default 3 gives texts such as "superb (10)".
        list.setDisplayMode(displayMode);
        // An ASSERT inside a void helper ends only this helper, so a failed Load still lets the
        // calling test carry on and report its own failures.
        ASSERT_EQ(list.Load(), ResultCode::Ok);
        // The orders the tests expect are by full name, ignoring case: "Ab De Villiers", "John
        // Smith", "zed Brown".
        list.sort(C::Name, true, false);
    }

    // Declared before list, so the database and its lr object are built before the list that is
    // given lr.
    SquadTestDatabase db;
    SquadList list{db.lr};
    // A default-constructed MarkerList, passed to every hint call.
    MarkerList markers;
};

TEST_F(SquadListTest, ShowsThePlayersOfTheTeamInTeamNumber) {
    load();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.text(0, C::Name), QStringLiteral("Ab De Villiers"));
    EXPECT_EQ(list.text(1, C::Name), QStringLiteral("John Smith"));
    EXPECT_EQ(list.text(2, C::Name), QStringLiteral("zed Brown"));
    // rowOf gives -1 for a player not in the list, here the one of team 5.
    EXPECT_EQ(list.rowOf(104), -1);
    EXPECT_EQ(list.rowOf(101), 1);
    EXPECT_EQ(list.player(1)->id, 101);
    // With three rows, index 3 is one past the end and player returns nullptr.
    EXPECT_EQ(list.player(3), nullptr);
}

TEST_F(SquadListTest, EveryColumnOfAPlayer) {
    load();
    const int row = list.rowOf(101);
    // Indexed by column number, so the order must follow SquadColumns from 0 to Count - 1; the
    // rating 14284 is shown with a group separator as "14,284", and stamina 11 as "superb* (10)".
    const char* expected[C::Count] = {"John Smith",      "23",
                                      "14,284",          "LH",
                                      "LH finger spin",  "Attacking (4)",
                                      "Cautious (2)",    "strong (9)",
                                      "respectable (7)", "energetic (9)",
                                      "feeble (4)",      "elite+5 (25)",
                                      "superb* (10)",    "superb (10)",
                                      "proficient (8)",  "competent (6)",
                                      "competent (6)",   "respectable (7)",
                                      "woeful (3)",      "8.550000",
                                      "4.800000",        "6.650000",
                                      "3.000000",        "7",
                                      "1,234",           "Favours Green Pitches",
                                      "Party Animal"};
    // Streaming the caption makes a failure name the column that differs.
    for (int column = 0; column < C::Count; ++column)
        EXPECT_EQ(list.text(row, column), QString::fromUtf8(expected[column]))
            << C::caption(column).toStdString();
}

TEST_F(SquadListTest, LevelTextFollowsTheDisplayMode) {
    struct Case {
        int mode;
        const char* batting;
        const char* aggression;
    };
    // Mode 7 is expected to give the same text as mode 3.
    const Case cases[] = {{0, "10", "4"},
                          {1, "superb", "Attacking"},
                          {2, "10 (superb)", "4 (Attacking)"},
                          {3, "superb (10)", "Attacking (4)"},
                          {7, "superb (10)", "Attacking (4)"}};
    load();
    const int row = list.rowOf(101);
    for (const Case& c : cases) {
        list.setDisplayMode(c.mode);
        // The mode is changed without reloading, so the text is built from the mode at the time
        // text is called.
        EXPECT_EQ(list.text(row, C::Batting), QLatin1String(c.batting)) << c.mode;
        EXPECT_EQ(list.text(row, C::BatAggression), QLatin1String(c.aggression)) << c.mode;
    }
}

TEST_F(SquadListTest, ChangesAgainstThePreviousWeek) {
    load();
    const int row = list.rowOf(101);
    // Each change compares the newest week with the one before it, e.g. rating 14000 to 14284 is
    // Up and batting 11 to 10 is Down.
    EXPECT_EQ(list.change(row, C::Rating), Change::Up);
    EXPECT_EQ(list.change(row, C::BatForm), Change::Up);
    EXPECT_EQ(list.change(row, C::Experience), Change::Up);
    EXPECT_EQ(list.change(row, C::Batting), Change::Down);
    EXPECT_EQ(list.change(row, C::BowlForm), Change::Down);
    // Stamina 11 counts as 10, the same as the week before.
    EXPECT_EQ(list.change(row, C::Stamina), Change::None);
    EXPECT_EQ(list.change(row, C::Fitness), Change::None);
    // Columns without weekly history never change.
    EXPECT_EQ(list.change(row, C::Wages), Change::None);

    // One week only, or none at all: nothing is coloured.
    for (int id : {102, 103}) {
        for (int column = 0; column < C::Count; ++column)
            EXPECT_EQ(list.change(list.rowOf(id), column), Change::None) << id << " " << column;
    }
}

TEST_F(SquadListTest, HintsTellThePreviousValueAndTheMarker) {
    ASSERT_EQ(db.lr.SavePlayerMarker(101, 1, 2), ResultCode::Ok); // stamina: "Train this next"
    load();
    const int row = list.rowOf(101);
    struct Case {
        int column;
        const char* hint;
    };
    // A hint starts with the name line, then "<caption> : <text>"; a "prev" line is added only
    // where the column changed, the rating adds "move", the difference 14284 - 14000 = 284, and
    // the Name column itself gives an empty hint.
    const Case cases[] = {
        {C::Name, ""},
        {C::Age, "Name: John Smith\r\nAge : 23"},
        {C::Rating, "Name: John Smith\r\nRating : 14,284\r\nprev : 14,000\r\nmove : 284"},
        {C::Batting, "Name: John Smith\r\nBatting : superb (10)\r\nprev : quality (11)"},
        {C::BowlForm, "Name: John Smith\r\nBowl Form : respectable (7)\r\nprev : proficient (8)"},
        {C::Experience, "Name: John Smith\r\nExperience : elite+5 (25)\r\nprev : elite+4 (24)"},
        {C::Stamina, "Name: John Smith\r\nStamina : superb* (10)\r\nTrain this next"},
        {C::Wages, "Name: John Smith\r\nWages : 1,234"},
    };
    // The column number in the message tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(list.hint(row, c.column, markers), QLatin1String(c.hint)) << c.column;

    // Mode 0 turns both the current and the previous value into bare numbers, again without a
    // reload.
    list.setDisplayMode(0);
    EXPECT_EQ(list.hint(row, C::Batting, markers),
              QStringLiteral("Name: John Smith\r\nBatting : 10\r\nprev : 11"));
    // With a single week there is nothing to compare, so the hint has no "prev" line.
    EXPECT_EQ(list.hint(list.rowOf(102), C::Batting, markers),
              QStringLiteral("Name: Ab De Villiers\r\nBatting : 10"));
}

TEST_F(SquadListTest, StaminaAboveTenTwoWeeksRunningIsNoChange) {
    // 105 stays at 11 for two weeks; 106 falls from 11 to 9.
    db.addPlayer({.id = 105, .name = QStringLiteral("Iron Man")});
    db.addWeek(105, {.date = QDate(2024, 1, 13), .stamina = 11});
    db.addWeek(105, {.date = QDate(2024, 1, 20), .stamina = 11});
    db.addPlayer({.id = 106, .name = QStringLiteral("Tired Man")});
    db.addWeek(106, {.date = QDate(2024, 1, 13), .stamina = 11});
    db.addWeek(106, {.date = QDate(2024, 1, 20), .stamina = 9});
    load();
    EXPECT_EQ(list.change(list.rowOf(105), C::Stamina), Change::None);
    // No change, so no "prev" line, even though both weeks are shown as "superb* (10)".
    EXPECT_EQ(list.hint(list.rowOf(105), C::Stamina, markers),
              QStringLiteral("Name: Iron Man\r\nStamina : superb* (10)"));
    // A real drop from 11 shows the previous week as the list showed it then.
    EXPECT_EQ(list.change(list.rowOf(106), C::Stamina), Change::Down);
    EXPECT_EQ(list.hint(list.rowOf(106), C::Stamina, markers),
              QStringLiteral("Name: Tired Man\r\nStamina : strong (9)\r\nprev : superb (10)"));
}

// A bad value in one player's row drops only that player; the failures and the message built from
// them say who was dropped and why, and the test expects failure code 20.
TEST_F(SquadListTest, APlayerWhoCannotBeLoadedIsLeftOutAndNamed) {
    // John Smith comes first from the query; his newest week holds a word where a level
    // belongs. The players after him are listed all the same.
    db.exec(QStringLiteral("update LRPlayerTraining set PTN_Batting = 'high' "
                           "where PTN_PlayerID = 101 and PTN_RVR = 14284"));
    load();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.text(0, C::Name), QStringLiteral("Ab De Villiers"));
    EXPECT_EQ(list.text(1, C::Name), QStringLiteral("zed Brown"));
    ASSERT_EQ(list.failures().size(), 1u);
    EXPECT_EQ(list.failures()[0].playerId, 101);
    EXPECT_EQ(list.failures()[0].name, QStringLiteral("John Smith"));
    EXPECT_EQ(list.failures()[0].code, 20);
    // One failure uses the singular heading; each failure is one line of name, id in brackets and
    // the reason.
    EXPECT_EQ(list.failureMessage(),
              QStringLiteral("A player could not be loaded and is not listed:\n"
                             "John Smith (101): 'high' is not a valid integer value"));

    // Two of them are named in one message, in the order of the query.
    db.exec(QStringLiteral("update LRPlayers set PLY_age = 'old' where PLY_ID = 102"));
    // The previous failure of 101 is still in the database, so this load fails two players and
    // keeps only "zed Brown".
    load();
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.failureMessage(),
              QStringLiteral("2 players could not be loaded and are not listed:\n"
                             "John Smith (101): 'high' is not a valid integer value\n"
                             "Ab De Villiers (102): 'old' is not a valid integer value"));

    // Mended, the next fill lists everyone and names no one.
    db.exec(QStringLiteral("update LRPlayerTraining set PTN_Batting = 10 where PTN_PlayerID = 101; "
                           "update LRPlayers set PLY_age = 30 where PLY_ID = 102"));
    // Each load starts its failures afresh, so none are left from the load before.
    load();
    EXPECT_EQ(list.size(), 3);
    EXPECT_TRUE(list.failures().empty());
    EXPECT_TRUE(list.failureMessage().isEmpty());
}

TEST_F(SquadListTest, OlderWeeksAreReadAsTheyStand) {
    // A week before the two shown, with words where numbers belong: the player is listed with
    // his two newest weeks as stored.
    db.addWeek(101, {.date = QDate(2024, 1, 6), .batting = 12, .rating = 13000});
    db.exec(QStringLiteral("update LRPlayerTraining set PTN_Batting = 'high', PTN_NetsBat = 'x' "
                           "where PTN_PlayerID = 101 and PTN_RVR = 13000"));
    load();
    EXPECT_EQ(list.size(), 3);
    EXPECT_TRUE(list.failures().empty());
    const int row = list.rowOf(101);
    EXPECT_EQ(list.text(row, C::Batting), QStringLiteral("superb (10)"));
    // The change still compares 11 with 10, so the older, broken week plays no part in it.
    EXPECT_EQ(list.change(row, C::Batting), Change::Down);
    EXPECT_EQ(list.text(row, C::Rating), QStringLiteral("14,284"));
}

TEST_F(SquadListTest, MarkersSitOnTheirSkillColumns) {
    // Skill 1 is shown on the Stamina column and skill 2 on Batting, as the checks below expect.
    ASSERT_EQ(db.lr.SavePlayerMarker(101, 1, 2), ResultCode::Ok);
    // A stored value outside 1 to 5 is no marker.
    ASSERT_EQ(db.lr.SavePlayerMarker(102, 2, 9), ResultCode::Ok);
    load();
    const int row = list.rowOf(101);
    // Every column but Stamina reports marker 0, including columns that have no skill at all.
    for (int column = 0; column < C::Count; ++column)
        EXPECT_EQ(list.marker(row, column), column == C::Stamina ? 2 : 0) << column;
    EXPECT_EQ(list.marker(list.rowOf(102), C::Batting), 0);
}

TEST_F(SquadListTest, SetMarkerStoresAndReloadsThePlayer) {
    load();
    const int row = list.rowOf(101);
    // The seven skill columns map to the skill numbers of SavePlayerMarker.
    for (int column = C::Stamina; column <= C::WicketKeeping; ++column) {
        ASSERT_EQ(list.SetMarker(row, column, 5), ResultCode::Ok) << column;
        EXPECT_EQ(list.marker(row, column), 5) << column;
    }
    // Reading the stored markers shows that each column wrote its own skill.
    PlayerMarkers stored;
    ASSERT_EQ(db.lr.GetPlayerMarkers(101, stored), ResultCode::Ok);
    EXPECT_EQ(stored.stamina, 5);
    EXPECT_EQ(stored.batting, 5);
    EXPECT_EQ(stored.concentration, 5);
    EXPECT_EQ(stored.bowling, 5);
    EXPECT_EQ(stored.consistency, 5);
    EXPECT_EQ(stored.fielding, 5);
    EXPECT_EQ(stored.wicket, 5);

    // Marker 0 is stored like any other value and reads back as no marker.
    ASSERT_EQ(list.SetMarker(row, C::Bowling, 0), ResultCode::Ok);
    EXPECT_EQ(list.marker(row, C::Bowling), 0);
    // A column without a skill stores nothing.
    EXPECT_EQ(list.SetMarker(list.rowOf(102), C::Age, 3), ResultCode::UpdateFailed);
    // The failed call left no marker row for 102 at all.
    EXPECT_EQ(db.lr.GetPlayerMarkers(102, stored), ResultCode::NoRow);
}

TEST_F(SquadListTest, AnotherFillDropsThePreviousRows) {
    load();
    // The release is made after one load, so only the second load can drop 102.
    ASSERT_EQ(db.lr.ReleasePlayer(102), ResultCode::Ok);
    load();
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.rowOf(102), -1);

    // Without a team number the released player is not shown as the manager's squad.
    db.setSetting("TeamNumber", 0);
    load();
    EXPECT_EQ(list.size(), 0);
}

TEST(SquadCellPaintTest, ChannelsOfChangeMarkerAndSelection) {
    using S = SquadCellPaint::Source;
    struct Case {
        int highlight;
        Change change;
        int marker;
        bool selected;
        S background;
        S text;
    };
    const Case cases[] = {
        {0, Change::Up, 0, false, S::Increase, S::List},
        {0, Change::Down, 3, false, S::Decrease, S::Marker},
        {0, Change::None, 3, true, S::List, S::Marker},
        {0, Change::Up, 0, true, S::Increase, S::List},
        {0, Change::None, 0, true, S::Selection, S::Selection},
        {1, Change::Up, 2, false, S::Marker, S::Increase},
        {1, Change::Down, 0, true, S::List, S::Decrease},
        {1, Change::None, 4, true, S::Marker, S::List},
        {1, Change::None, 0, false, S::List, S::List},
    };
    for (const Case& c : cases) {
        const SquadCellPaint paint =
            SquadCellPaint::resolve(c.highlight, c.change, c.marker, c.selected);
        // The message prints the inputs of the failing case, with the change as its number.
        EXPECT_EQ(paint, (SquadCellPaint{c.background, c.text}))
            << c.highlight << " " << int(c.change) << " " << c.marker << " " << c.selected;
    }
}
} // namespace
