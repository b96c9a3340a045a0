/*
 * Checks the point lists that BattingChartData and BowlingChartData compute for one player
 * straight from an in-memory model database, with no window. The fixture stores the user's team
 * number. Each bat or bowl call then adds a match dated by its id and one line for the fixed
 * batsman or bowler, so lines come out in id order. Helpers flatten a series into its x, y or
 * colour values so that a whole run compares in one assertion.
 */
#include "views/charts/BattingChartData.h"
#include "views/charts/BowlingChartData.h"

#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The series of the batting and bowling charts of one player, without a window.
namespace {

// Player ids for every line; both keepers are set on each match so that a catch by a keeper can be
// told from one by Fielder.
constexpr int Batsman = 10;
constexpr int Bowler = 20;
constexpr int HomeKeeper = 30;
constexpr int AwayKeeper = 31;
constexpr int Fielder = 32;

// RGB values the charts are expected to give to dismissal and score bars.
constexpr ChartSeries::Colour Black = 0x000000;
constexpr ChartSeries::Colour Yellow = 0xffff00;
constexpr ChartSeries::Colour Green = 0x008000;
constexpr ChartSeries::Colour Grey = 0x808080;
constexpr ChartSeries::Colour White = 0xffffff;
constexpr ChartSeries::Colour Purple = 0x800080;
constexpr ChartSeries::Colour Lime = 0x00ff00;
constexpr ChartSeries::Colour Blue = 0x0000ff;
constexpr ChartSeries::Colour Red = 0xff0000;
constexpr ChartSeries::Colour Fuchsia = 0xff00ff;
constexpr ChartSeries::Colour Teal = 0x008080;

std::vector<double> xs(const ChartSeries& s) {
    std::vector<double> v;
    for (const ChartSeries::Point& p : s.points)
        v.push_back(p.x);
    return v;
}

std::vector<double> ys(const ChartSeries& s) {
    std::vector<double> v;
    for (const ChartSeries::Point& p : s.points)
        v.push_back(p.y);
    return v;
}

std::vector<std::optional<ChartSeries::Colour>> colours(const ChartSeries& s) {
    std::vector<std::optional<ChartSeries::Colour>> v;
    for (const ChartSeries::Point& p : s.points)
        v.push_back(p.colour);
    return v;
}

class PlayerChartDataTest : public ::testing::Test {
protected:
    PlayerChartDataTest() { db.setSetting("TeamNumber", MatchRows::Team); }

    // One match per line, a day apart, so that the lines come in the order given.
    void match(int id, int type = 3) {
        // Match 1 falls on 2 March 2009, match 2 on 3 March, and so on; type 3 is the default
        // competition.
        rows.match({.id = id,
                    .type = type,
                    .date = QDate(2009, 3, 1).addDays(id),
                    .homeKeeper = HomeKeeper,
                    .awayKeeper = AwayKeeper});
    }
    void bat(int id, int runs, int howOut, int fielder = 0, int type = 3) {
        match(id, type);
        rows.bat(
            {.match = id, .player = Batsman, .runs = runs, .howOut = howOut, .fielder = fielder});
    }
    void bowl(int id, int overs, int runs, int wickets, int type = 3) {
        match(id, type);
        rows.bowl(
            {.match = id, .player = Bowler, .overs = overs, .runs = runs, .wickets = wickets});
    }
    // barColours picks the bar colouring, such as Dismissal or FiftiesAndHundreds; 0 is passed
    // where colouring is not under test.
    ChartSeriesList batting(int barColours = 0, const PlayerStatsFilter& filter = {}) {
        return BattingChartData::compute(db.lr, Batsman, filter, barColours);
    }
    ChartSeriesList bowling(const PlayerStatsFilter& filter = {}) {
        return BowlingChartData::compute(db.lr, Bowler, filter);
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

TEST_F(PlayerChartDataTest, AverageDividesByDismissalsOnlyAndIsCut) {
    bat(1, 20, 8);
    bat(2, 30, 4); // not out
    bat(3, 10, 1, Fielder);
    bat(4, 5, 2); // 65 runs, 3 dismissals: 21.67 is cut to 21
    const ChartSeriesList s = batting();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].name, QStringLiteral("Runs"));
    EXPECT_EQ(s[0].style, ChartSeries::Style::Bar);
    EXPECT_EQ(s[1].name, QStringLiteral("Average"));
    EXPECT_EQ(s[1].style, ChartSeries::Style::Line);
    EXPECT_EQ(ys(s[0]), (std::vector<double>{20, 30, 10, 5}));
    // Averages traced: 20/1 = 20; 50/1 = 50, because the not-out 30 adds runs but no dismissal;
    // 60/2 = 30; 65/3 = 21.
    EXPECT_EQ(ys(s[1]), (std::vector<double>{20, 50, 30, 21}));
    // The line shares the bars' x positions, one per innings counting from 0.
    EXPECT_EQ(xs(s[1]), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_FALSE(s[0].hidden);
}

TEST_F(PlayerChartDataTest, NotOutBeforeAnyDismissalAveragesTheRunTotal) {
    bat(1, 30, 4);
    bat(2, 12, 0); // no code: no dismissal either
    // With no dismissal yet the average is the run total: 30, then 30 + 12 = 42.
    EXPECT_EQ(ys(batting()[1]), (std::vector<double>{30, 42}));
}

TEST_F(PlayerChartDataTest, DidNotBatAddsNoBarAndKeepsTheNextX) {
    bat(1, 20, 8);
    // Code 7 adds no bar, no place on the x axis and no dismissal, so the third line sits at x = 1
    // and averages 30/2 = 15.
    bat(2, 0, 7);
    bat(3, 10, 8);
    const ChartSeriesList s = batting();
    EXPECT_EQ(xs(s[0]), (std::vector<double>{0, 1}));
    EXPECT_EQ(ys(s[0]), (std::vector<double>{20, 10}));
    EXPECT_EQ(ys(s[1]), (std::vector<double>{20, 15}));
}

TEST_F(PlayerChartDataTest, LabelsAreTheMatchDates) {
    bat(1, 20, 8);
    const ChartSeriesList s = batting();
    ASSERT_EQ(s[0].points.size(), 1u);
    EXPECT_EQ(s[0].points[0].label, QLocale().toString(QDate(2009, 3, 2), QLocale::ShortFormat));
    EXPECT_EQ(s[1].points[0].label, s[0].points[0].label);
}

TEST_F(PlayerChartDataTest, DismissalColoursFollowTheHowOutCode) {
    struct Line {
        int howOut;
        int fielder;
        ChartSeries::Colour colour;
    };
    // Code 1 is yellow when either keeper is the fielder and green otherwise; codes 10 to 13 share
    // teal; code 7 is left out because it draws no bar.
    const Line lines[] = {
        {0, 0, Black}, // no code on the first bar: black
        {1, HomeKeeper, Yellow},
        {1, AwayKeeper, Yellow},
        {1, Fielder, Green},
        {0, 0, Green}, // no code keeps the bar before
        {2, 0, Grey},
        {3, HomeKeeper, White},
        {4, 0, Purple},
        {5, Fielder, Lime},
        {6, 0, Blue},
        {8, 0, Red},
        {9, 0, Fuchsia},
        {10, 0, Teal},
        {11, 0, Teal},
        {12, 0, Teal},
        {13, 0, Teal},
    };
    int id = 1;
    std::vector<std::optional<ChartSeries::Colour>> expected;
    for (const Line& line : lines) {
        // Every bar scores 10, so only the how-out code and the fielder decide the colour.
        bat(id++, 10, line.howOut, line.fielder);
        expected.push_back(line.colour);
    }
    EXPECT_EQ(colours(batting(BattingChartData::Dismissal)[0]), expected);
}

TEST_F(PlayerChartDataTest, ScoreColoursMarkFiftiesAndHundreds) {
    bat(1, 49, 8);
    bat(2, 50, 8);
    bat(3, 99, 8);
    bat(4, 100, 8);
    bat(5, 0, 8);
    // Under 50 is green, 50 to 99 lime and 100 or more yellow; a duck is green like any other
    // score under 50.
    EXPECT_EQ(colours(batting(BattingChartData::FiftiesAndHundreds)[0]),
              (std::vector<std::optional<ChartSeries::Colour>>{Green, Lime, Lime, Yellow, Green}));
}

TEST_F(PlayerChartDataTest, NormalBarsLeaveTheColourToTheChart) {
    bat(1, 49, 1, HomeKeeper);
    bat(2, 120, 8);
    // Neither a keeper catch nor a hundred gets a colour in Normal mode.
    for (const std::optional<ChartSeries::Colour>& c : colours(batting(BattingChartData::Normal)[0]))
        EXPECT_FALSE(c.has_value());
    // The average line is never coloured by the data.
    for (const std::optional<ChartSeries::Colour>& c : colours(batting(BattingChartData::Dismissal)[1]))
        EXPECT_FALSE(c.has_value());
}

TEST_F(PlayerChartDataTest, WithoutLinesOrPlayerNothingIsShown) {
    const ChartSeriesList none = batting();
    for (const ChartSeries& s : none) {
        EXPECT_TRUE(s.hidden);
        EXPECT_FALSE(s.hasData());
    }
    bat(1, 20, 8);
    // Player 0 matches no line, even once a line exists.
    for (const ChartSeries& s : BattingChartData::compute(db.lr, 0, {}, 0))
        EXPECT_TRUE(s.points.empty());
}

TEST_F(PlayerChartDataTest, FiltersChooseTheLines) {
    bat(1, 20, 8, 0, 3);
    bat(2, 40, 8, 0, 4);
    bat(3, 60, 8, 0, 0); // an unknown competition is never drawn, not even under "All"
    PlayerStatsFilter firstClass;
    firstClass.gameType = 4;
    // gameType 4 keeps only the second line; the default filter keeps types 3 and 4 but not 0.
    EXPECT_EQ(ys(batting(0, firstClass)[0]), (std::vector<double>{40}));
    EXPECT_EQ(ys(batting()[0]), (std::vector<double>{20, 40}));
    PlayerStatsFilter away;
    // games = 2 keeps none of these matches, and a series emptied by the filter is also hidden.
    away.games = 2;
    EXPECT_TRUE(batting(0, away)[0].points.empty());
    EXPECT_TRUE(batting(0, away)[0].hidden);
}

TEST_F(PlayerChartDataTest, WicketMarkersStandInAColumnAboveTheBar) {
    bowl(1, 100, 24, 3);
    const ChartSeriesList s = bowling();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].name, QStringLiteral("Runs"));
    EXPECT_EQ(s[1].name, QStringLiteral("Wickets"));
    EXPECT_EQ(s[1].style, ChartSeries::Style::Marker);
    EXPECT_EQ(s[2].name, QStringLiteral("Average"));
    EXPECT_EQ(ys(s[0]), (std::vector<double>{24}));
    // Markers start 8 above the 24-run bar and rise by 8 per wicket: 32, 40, 48, all at the bar's
    // x of 0. The average is 24/3 = 8.
    EXPECT_EQ(ys(s[1]), (std::vector<double>{32, 40, 48}));
    EXPECT_EQ(xs(s[1]), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(ys(s[2]), (std::vector<double>{8}));
}

TEST_F(PlayerChartDataTest, BowlingAverageStartsWithTheFirstWicket) {
    bowl(1, 100, 30, 0);
    bowl(2, 80, 20, 2);
    bowl(3, 94, 35, 1); // 85 runs for 3 wickets: 28.33 is cut to 28
    const ChartSeriesList s = bowling();
    // The wicketless first line gets a bar but no average point, so the average starts at x = 1:
    // 50/2 = 25, then 85/3 = 28.
    EXPECT_EQ(xs(s[0]), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(xs(s[2]), (std::vector<double>{1, 2}));
    EXPECT_EQ(ys(s[2]), (std::vector<double>{25, 28}));
    // Markers again stand 8 apart, starting 8 above each bar: 20 + 8 and 20 + 16 for two wickets,
    // 35 + 8 for one, and none on the first bar.
    EXPECT_EQ(ys(s[1]), (std::vector<double>{28, 36, 43}));
}

TEST_F(PlayerChartDataTest, OneOverBowlerShowsAnEmptyChart) {
    struct Case {
        std::vector<int> overs;
        bool shown;
    };
    const Case cases[] = {{{10}, false}, {{10, 5, 10}, false}, {{10, 11}, true}, {{}, false}};
    // Each case gets a fresh database so that lines from earlier cases don't count; only the case
    // with an 11-over line is expected to draw, and an empty list draws nothing.
    for (const Case& c : cases) {
        ModelDatabase fresh;
        fresh.setSetting("TeamNumber", MatchRows::Team);
        MatchRows freshRows(fresh.lr);
        int id = 1;
        for (int overs : c.overs) {
            freshRows.match({.id = id, .date = QDate(2009, 3, 1).addDays(id)});
            freshRows.bowl(
                {.match = id++, .player = Bowler, .overs = overs, .runs = 9, .wickets = 1});
        }
        for (const ChartSeries& s : BowlingChartData::compute(fresh.lr, Bowler, {}))
            EXPECT_EQ(s.hasData(), c.shown) << s.name.toStdString() << " " << c.overs.size();
    }
}

TEST_F(PlayerChartDataTest, BowlingWeatherListsTheMatchesHeBowledIn) {
    rows.match({.id = 1, .date = QDate(2009, 3, 2), .weather = 4});
    rows.match({.id = 2, .date = QDate(2009, 3, 3), .weather = 2});
    rows.bowl({.match = 1, .player = Bowler});
    // He only bats in match 2, so its weather 2 must not be offered.
    rows.bat({.match = 2, .player = Bowler});
    const PlayerFilterChoices::Entries weather = BowlingChartData::weatherChoices(db.lr, Bowler);
    ASSERT_EQ(weather.size(), 2u);
    // Value 0 leads the list, followed by each weather of a match he bowled in; here that is only
    // code 4, shown as sunny.
    EXPECT_EQ(weather[0].value, 0);
    EXPECT_EQ(weather[1].value, 4);
    EXPECT_EQ(weather[1].text, QStringLiteral("sunny"));
}

} // namespace
