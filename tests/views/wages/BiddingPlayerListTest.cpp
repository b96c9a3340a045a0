/*
 * Tests a loader that joins each stored bid with its player and selling team into TBiddingPlayer
 * records, along with its sort, name sort key, caption and description helpers. The fixture stores
 * three players with one bid each. Their import dates, deadlines, ages, team names and asking
 * prices are chosen so that every sort column gives a different order. Each test loads afresh from
 * the fixture's connection and compares the resulting names in order.
 */
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/wages/BiddingPlayerList.h"

#include <gtest/gtest.h>

namespace {
// Pins one year so the bids differ only by month, day and time; hour and minute default to
// midnight.
QDateTime at(int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(2013, month, day), QTime(hour, minute));
}

class BiddingPlayerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only John gets batting and bowling types, leadership, aggression, preference and trait,
        // and the description test reads them all.
        db.addPlayer({.id = 1,
                      .name = QStringLiteral("John Smith"),
                      .age = 24,
                      .batType = 2,
                      .bowlType = 4,
                      .leadership = 6,
                      .wages = 4200,
                      .aggression = 4,
                      .bowlAggression = 2,
                      .preference = 1,
                      .trait = 4});
        db.addPlayer({.id = 2, .name = QStringLiteral("Ann Zed"), .age = 19});
        db.addPlayer({.id = 3, .name = QStringLiteral("Bob Young"), .age = 30});
        // John's skill, form and rating values feed the captions and the description checked
        // below.
        db.addBid({.player = 1,
                   .team = 5,
                   .importDate = at(3, 1),
                   .deadline = at(3, 5, 18, 30),
                   .askingPrice = 150000,
                   .minutesBefore = 10,
                   .experience = 12,
                   .stamina = 9,
                   .batting = 14,
                   .conc = 11,
                   .bowling = 5,
                   .cons = 7,
                   .field = 8,
                   .wicket = 3,
                   .batForm = 8,
                   .bowlForm = 10,
                   .pfl = 9,
                   .rvr = 12345},
                  QStringLiteral("Team Five"));
        db.addBid({.player = 2,
                   .team = 6,
                   .importDate = at(3, 3),
                   .deadline = at(3, 4),
                   .askingPrice = 9000},
                  QStringLiteral("Alpha"));
        // Bob is imported earliest but has the latest deadline, so he leads both import date
        // ascending and deadline descending.
        db.addBid({.player = 3,
                   .team = 7,
                   .importDate = at(2, 20),
                   .deadline = at(3, 9),
                   .askingPrice = 50000},
                  QStringLiteral("Zulu"));
    }

    // Reduces a list to its names so that a whole order can be compared in one expectation.
    static QStringList names(const std::vector<TBiddingPlayer>& players) {
        QStringList result;
        for (const TBiddingPlayer& p : players)
            result << p.name;
        return result;
    }

    ModelDatabase db;
};
} // namespace

TEST_F(BiddingPlayerListTest, BidsJoinedWithTheirPlayerAndTeamNewestFirst) {
    std::vector<TBiddingPlayer> players = BiddingPlayerList::load(db.connection());
    // Newest import first: Ann's bid was imported last and Bob's first.
    EXPECT_EQ(names(players), (QStringList{QStringLiteral("Ann Zed"), QStringLiteral("John Smith"),
                                           QStringLiteral("Bob Young")}));
    const TBiddingPlayer& john = players[1];
    EXPECT_EQ(john.playerId, 1);
    EXPECT_EQ(john.teamName, QStringLiteral("Team Five"));
    EXPECT_EQ(john.age, 24);
    EXPECT_EQ(john.wages, 4200);
    EXPECT_EQ(john.deadline, at(3, 5, 18, 30));
    EXPECT_EQ(john.minutesBefore, 10);
    EXPECT_EQ(john.batting, 14);
    // The price caption is a pound sign, a space, then the amount with thousands separators. The
    // import caption is day/month/year, and the deadline caption adds the time to the second.
    EXPECT_EQ(john.askingPriceCaption(), QChar(0x00A3) + QStringLiteral(" 150,000"));
    EXPECT_EQ(john.importDateCaption(), QStringLiteral("01/03/2013"));
    EXPECT_EQ(john.deadlineCaption(), QStringLiteral("05/03/2013 18:30:00"));

    // A bid whose selling team or player is not stored is not listed.
    db.exec(QStringLiteral("delete from LRTeam where TM_ID = 7"));
    // Removing team 7 drops Bob and removing player 2 drops Ann, so a bid is listed only when both
    // its team and its player rows exist.
    db.exec(QStringLiteral("delete from LRPlayers where PLY_ID = 2"));
    EXPECT_EQ(names(BiddingPlayerList::load(db.connection())),
              QStringList{QStringLiteral("John Smith")});
}

TEST_F(BiddingPlayerListTest, EmptyOrUnreadableValuesTakeTheirDefaults) {
    db.exec(QStringLiteral("update LRPlayers set PLY_age = '' where PLY_ID = 2"));
    db.exec(QStringLiteral("update LRPlayerBidding set APB_MinutesBefore = 'soon', "
                           "APB_AskingPrice = null, APB_Batting = 'x' where APB_PlayerID = 2"));
    const std::vector<TBiddingPlayer> players = BiddingPlayerList::load(db.connection());
    const TBiddingPlayer& ann = players[0];
    // Ann's empty age falls back to 17 and her unreadable minutes to 5; a null price and
    // non-numeric batting become 0.
    EXPECT_EQ(ann.age, 17);
    EXPECT_EQ(ann.minutesBefore, 5);
    EXPECT_EQ(ann.askingPrice, 0);
    EXPECT_EQ(ann.batting, 0);
}

TEST_F(BiddingPlayerListTest, SortingByEachColumn) {
    struct Case {
        BiddingPlayerList::Column column;
        bool ascending;
        bool surnameFirst;
        QStringList order;
    };
    const QString ann = QStringLiteral("Ann Zed"), john = QStringLiteral("John Smith"),
                  bob = QStringLiteral("Bob Young");
    // Ascending team gives Alpha, Team Five, Zulu; ascending age gives 19, 24, 30; ascending price
    // gives 9000, 50000, 150000. Descending deadline puts Bob's latest deadline first and Ann's
    // earliest last.
    const Case cases[] = {
        {BiddingPlayerList::Name, true, false, {ann, bob, john}},
        // Surname first: Smith John, Young Bob, Zed Ann.
        {BiddingPlayerList::Name, true, true, {john, bob, ann}},
        {BiddingPlayerList::Name, false, true, {ann, bob, john}},
        {BiddingPlayerList::Team, true, false, {ann, john, bob}},
        {BiddingPlayerList::Age, true, false, {ann, john, bob}},
        {BiddingPlayerList::ImportDate, true, false, {bob, john, ann}},
        {BiddingPlayerList::Deadline, false, false, {bob, john, ann}},
        {BiddingPlayerList::AskingPrice, true, false, {ann, bob, john}},
    };
    for (const Case& c : cases) {
        // Reloaded for each case so that one case's sort never feeds the next.
        std::vector<TBiddingPlayer> players = BiddingPlayerList::load(db.connection());
        BiddingPlayerList::sort(players, c.column, c.ascending, c.surnameFirst);
        EXPECT_EQ(names(players), c.order) << int(c.column) << c.ascending << c.surnameFirst;
    }
    // The first word moves to the end; a single word keeps a trailing space after it.
    EXPECT_EQ(BiddingPlayerList::nameSortKey(QStringLiteral("Ab De Villiers"), true),
              QStringLiteral("De Villiers Ab"));
    EXPECT_EQ(BiddingPlayerList::nameSortKey(QStringLiteral("Pele"), true),
              QStringLiteral("Pele "));
}

TEST_F(BiddingPlayerListTest, DescriptionOfThePlayerUnderTheMouse) {
    const std::vector<TBiddingPlayer> players = BiddingPlayerList::load(db.connection());
    // Lines are joined with a carriage return and line feed. The words come from John's stored
    // types, skills and forms, and the rating is shown with thousands separators.
    EXPECT_EQ(
        players[1].description(),
        QStringLiteral("Name: John Smith - 24 yo, RV Rating=12,345\r\n"
                       "LH Batsman, RM Bowler, proficient batting form, superb bowling form, "
                       "energetic fitness.\r\n"
                       "An attacking Batsman, cautious Bowler with competent leadership skills and "
                       "remarkable experience\r\n"
                       "Stamina: strong Wicket Keeping: woeful\r\n"
                       "Batting: exceptional Concentration: quality\r\n"
                       "Bowling: mediocre Consistency: respectable\r\n"
                       "Fielding: proficient\r\n"
                       "Preference: Favours RH Bowlers\r\n"
                       "Trait: Finisher"));
}
