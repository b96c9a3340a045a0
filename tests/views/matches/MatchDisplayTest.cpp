/*
 * Checks what MatchDisplay fills in for a stored match: twelve detail texts, twelve reporter's
 * ratings, the man of the match and which of the four innings tabs are shown. The fixture builds
 * the database and a display over it, then stores the sample matches. A test may change the
 * database before it calls ShowMatch, as the reporter test does, and the display shows that
 * change. Showing a match that is not stored must clear everything an earlier match filled in.
 */
#include "views/matches/MatchDisplay.h"

#include "storage/TLRDB.h"
#include "support/MatchesDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// The details, reporter's ratings and innings of one stored match as the matches page shows
// them.
namespace {

QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

namespace M = MatchesDatabase;

class MatchDisplayTest : public ::testing::Test {
protected:
    // The display is given the database before any match is stored, and the tests rely on
    // ShowMatch reading the database when it is called.
    MatchDisplayTest() { MatchesDatabase::store(data); }

    QStringList details() {
        const MatchDisplay::Details& d = display.details();
        // The twelve fields are listed in the same order the expected lists use, so a new field
        // has to be added in both places.
        return {d.caption, d.date,     d.pitch,     d.ground,  d.weather, d.toss,
                d.result,  d.standing, d.uncovered, d.covered, d.members, d.attendance};
    }
    QStringList ratings() {
        return QStringList(display.ratings().begin(), display.ratings().end());
    }

    ImportTestDatabase data;
    MatchDisplay display{data.db()};
};

} // namespace

TEST_F(MatchDisplayTest, AOneDayMatchWithoutReporter) {
    ASSERT_TRUE(display.ShowMatch(M::OneDay));
    EXPECT_EQ(details(),
              texts({"Lions XI v Tigers CC", "16/01/2009", "Green", "Lions Park", "sunny",
                     "Tigers CC won the toss and elected to bat.", "Tigers CC won by 21 runs.",
                     "1200", "1500", "1312", "500", "Attendance: 4512"}));
    // Without a reporter's row, all twelve ratings read "useless".
    EXPECT_EQ(ratings(), QStringList(12, QStringLiteral("useless")));
    EXPECT_EQ(display.manOfTheMatch(), QString());
    EXPECT_TRUE(display.inningsShown(0));
    EXPECT_TRUE(display.inningsShown(1));
    EXPECT_FALSE(display.inningsShown(2));
    EXPECT_FALSE(display.inningsShown(3));
    EXPECT_EQ(display.innings(1).tabCaption(), QStringLiteral("First Innings of: Lions XI"));
    // The match's captains reach the scorecards.
    EXPECT_EQ(display.innings(1).batting()[1].name, QStringLiteral("O'Neill (*)"));
}

TEST_F(MatchDisplayTest, AFirstClassMatchWithReporterShowsFourInnings) {
    MatchReporter reporter;
    // As the expected list below shows, codes 1 to 11 map in order to "worthless" through
    // "quality", and 20 maps to "elite", the top word.
    reporter.home = {1, 2, 3, 4, 5, 6};
    reporter.away = {7, 8, 9, 10, 11, 20};
    reporter.manOfTheMatch = 223344;
    ASSERT_EQ(data.db().SaveMatchReporter(M::FirstClass, reporter), 0);
    ASSERT_TRUE(display.ShowMatch(M::FirstClass));
    EXPECT_EQ(ratings(),
              texts({"worthless", "abysmal", "woeful", "feeble", "mediocre", "competent",
                     "respectable", "proficient", "strong", "superb", "quality", "elite"}));
    EXPECT_EQ(display.manOfTheMatch(), QStringLiteral("Sean O'Neill"));
    for (int i = 0; i < MatchDisplay::Innings; ++i)
        EXPECT_TRUE(display.inningsShown(i)) << i;
    EXPECT_EQ(display.innings(2).tabCaption(), QStringLiteral("Second Innings of: St. Mary's XI"));
    EXPECT_EQ(display.details().toss,
              QStringLiteral("St. Mary's XI won the toss and elected to bat."));
}

TEST_F(MatchDisplayTest, NoMatchOrAMatchNotStoredShowsTheClearedPanel) {
    ASSERT_TRUE(display.ShowMatch(M::FirstClass));
    for (const int match : {0, 123}) {
        EXPECT_FALSE(display.ShowMatch(match));
        // The cleared panel keeps its fixed words: the caption keeps " v " between two empty team
        // names, and the attendance loses only its number.
        EXPECT_EQ(details(), texts({" v ", "", "", "", "", "", "", "", "", "", "", "Attendance"}));
        EXPECT_EQ(ratings(), QStringList(12, QString()));
        EXPECT_FALSE(display.inningsShown(2));
        EXPECT_EQ(display.innings(0).tabCaption(), QStringLiteral("First Innings of: "));
        EXPECT_EQ(display.innings(0).batting()[0].name, QString());
    }
}
