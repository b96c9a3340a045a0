/*
 * Checks the series that GroundChartData, LastFiveChartData and TeamChartData compute from an
 * in-memory model database, with no window. ground() stores the user's team on ground 77 with its
 * present capacities. match() adds a match, home for the user's team unless another home id is
 * given, and writes its four attendance figures into LRMatches. snapshot() stores one dated club
 * record that feeds morale, members and ranking. Season 0 stands for all seasons, and the expected
 * values trace how zeros and the value 10 are filled from earlier ones.
 */
#include "views/charts/TeamChartData.h"
#include "views/charts/GroundChartData.h"
#include "views/charts/LastFiveChartData.h"

#include "storage/DatePair.h"
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

// The series of the team's charts (ground, last five one-day home matches, morale, members,
// ranking), without a window.
namespace {

// Ground id shared by the team record and the ground row, which links the two.
constexpr int Ground = 77;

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

// Labels are compared in the default locale's short date form.
QString shortDate(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

class TeamChartDataTest : public ::testing::Test {
protected:
    TeamChartDataTest() { db.setSetting("TeamNumber", MatchRows::Team); }

    void ground(int standing, int uncovered, int covered, int members) {
        TeamRecord team;
        team.id = MatchRows::Team;
        team.name = QStringLiteral("Home XI");
        team.groundId = Ground;
        ASSERT_EQ(db.lr.InsertTeam(team), 0);
        ASSERT_EQ(db.lr.InsertGround(Ground, QStringLiteral("The Park"),
                                     {standing, uncovered, covered, members}),
                  0);
    }
    void match(int id, const QDate& date, int type, int standing, int uncovered, int covered,
               int members, int home = MatchRows::Team) {
        rows.match({.id = id,
                    .type = type,
                    .date = date,
                    .home = home,
                    .away = home == MatchRows::Team ? MatchRows::Opponent : MatchRows::Team});
        // Runs after the match row exists; the update finds the row by LRM_MatchID.
        db.exec(QStringLiteral("update LRMatches set LRM_Standing = %1, LRM_Uncovered = %2, "
                               "LRM_Covered = %3, LRM_Members = %4 where LRM_MatchID = %5")
                    .arg(standing)
                    .arg(uncovered)
                    .arg(covered)
                    .arg(members)
                    .arg(id));
    }
    // The defaults give a plain snapshot of the user's team, so tests name only the fields they
    // check.
    struct Snapshot {
        QDate date;
        int morale = 4;
        int sponsors = 4;
        int membersConf = 4;
        int members = 100;
        int national = 0;
        int global = 0;
        int team = MatchRows::Team;
    };
    void snapshot(const Snapshot& s) {
        TeamData row;
        row.team = s.team;
        row.morale = s.morale;
        row.sponsorsConf = s.sponsors;
        row.membersConf = s.membersConf;
        row.clubMembers = s.members;
        row.nationalRank = s.national;
        row.globalRank = s.global;
        row.date = QDateTime(s.date, QTime(9, 0));
        ASSERT_EQ(db.lr.InsertTeamData(row), 0);
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

TEST_F(TeamChartDataTest, GroundShowsEachHomeMatchAgainstTheCurrentCapacity) {
    ground(1000, 500, 300, 200);
    match(1, QDate(2009, 3, 1), 3, 800, 400, 250, 150);
    match(2, QDate(2009, 3, 8), 4, 1, 1, 1, 1);       // another competition
    match(3, QDate(2009, 3, 15), 3, 9, 9, 9, 9, 901); // away
    match(4, QDate(2009, 3, 22), 3, 900, 450, 280, 190);
    const ChartSeriesList s = GroundChartData::compute(db.lr, 3);
    ASSERT_EQ(s.size(), std::size_t(GroundChartData::Count));
    const char* names[] = {"Total Attendance", "Standing",          "Uncovered",
                           "Covered",          "Members",           "Total Size",
                           "Current Standing", "Current Uncovered", "Current Covered",
                           "Current Members"};
    for (int i = 0; i < GroundChartData::Count; ++i)
        EXPECT_EQ(s[std::size_t(i)].name, QLatin1String(names[i]));
    // Only matches 1 and 4 are home type-3 matches: 800 + 400 + 250 + 150 = 1600 and 900 + 450 +
    // 280 + 190 = 1820, drawn at x 0 and 1.
    EXPECT_EQ(ys(s[GroundChartData::TotalAttendance]), (std::vector<double>{1600, 1820}));
    EXPECT_EQ(ys(s[GroundChartData::Standing]), (std::vector<double>{800, 900}));
    EXPECT_EQ(ys(s[GroundChartData::Members]), (std::vector<double>{150, 190}));
    EXPECT_EQ(xs(s[GroundChartData::Covered]), (std::vector<double>{0, 1}));
    // Each capacity runs level from the first match to one place past the last.
    struct Level {
        int series;
        double value;
    };
    // Total size is the sum of the ground's capacities, 1000 + 500 + 300 + 200 = 2000. For two
    // matches the x values run from 0 to 2, labelled with the first and last match dates.
    for (const Level& level :
         {Level{GroundChartData::TotalSize, 2000}, Level{GroundChartData::CurrentStanding, 1000},
          Level{GroundChartData::CurrentUncovered, 500},
          Level{GroundChartData::CurrentCovered, 300},
          Level{GroundChartData::CurrentMembers, 200}}) {
        const ChartSeries& line = s[std::size_t(level.series)];
        EXPECT_EQ(xs(line), (std::vector<double>{0, 2})) << line.name.toStdString();
        EXPECT_EQ(ys(line), (std::vector<double>{level.value, level.value}));
        ASSERT_EQ(line.points.size(), 2u);
        EXPECT_EQ(line.points[0].label, shortDate(QDate(2009, 3, 1)));
        EXPECT_EQ(line.points[1].label, shortDate(QDate(2009, 3, 22)));
    }
}

TEST_F(TeamChartDataTest, GroundWithoutAHomeMatchOfTheTypeDrawsNothing) {
    ground(1000, 500, 300, 200);
    match(1, QDate(2009, 3, 1), 4, 800, 400, 250, 150);
    // A type-4 home match is no help to the type-3 chart, so even the capacity lines stay empty.
    for (const ChartSeries& s : GroundChartData::compute(db.lr, 3))
        EXPECT_TRUE(s.points.empty()) << s.name.toStdString();
}

TEST_F(TeamChartDataTest, LastFiveHomeOneDayMatchesStackAttendanceAndFreePlaces) {
    ground(1000, 500, 300, 200);
    for (int id = 1; id <= 6; ++id)
        match(id, QDate(2009, 3, 1).addDays(7 * id), 3, 100 * id, 50 * id, 60 * id, 10 * id);
    match(7, QDate(2009, 6, 1), 4, 5, 5, 5, 5);      // first class
    match(8, QDate(2009, 6, 2), 3, 5, 5, 5, 5, 901); // away
    // Matches 7 and 8 are newer but are first class or away, so they don't push match 2 out of the
    // last five.
    const ChartSeriesList s = LastFiveChartData::compute(db.lr);
    ASSERT_EQ(s.size(), std::size_t(LastFiveChartData::Count));
    EXPECT_EQ(s[LastFiveChartData::StandingFree].name, QStringLiteral("Standing Free"));
    EXPECT_EQ(s[0].style, ChartSeries::Style::Bar);
    // Matches 2 to 6; the newest (6) at x = 5.
    EXPECT_EQ(xs(s[LastFiveChartData::Standing]), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ys(s[LastFiveChartData::Standing]), (std::vector<double>{200, 300, 400, 500, 600}));
    // Free places are capacity less attendance: 1000 - 200 = 800, down to 1000 - 600 = 400.
    EXPECT_EQ(ys(s[LastFiveChartData::StandingFree]),
              (std::vector<double>{800, 700, 600, 500, 400}));
    // 60 x 5 and 60 x 6 covered seats are more than the 300 of the ground now: none free.
    EXPECT_EQ(ys(s[LastFiveChartData::CoveredFree]), (std::vector<double>{180, 120, 60, 0, 0}));
    // 200 - 20 = 180, down to 200 - 60 = 140.
    EXPECT_EQ(ys(s[LastFiveChartData::MembersFree]),
              (std::vector<double>{180, 170, 160, 150, 140}));
    // Match 6 falls on 1 March plus 42 days, which is 12 April 2009.
    EXPECT_EQ(s[LastFiveChartData::Members].points.back().label, shortDate(QDate(2009, 4, 12)));
}

TEST_F(TeamChartDataTest, MoraleChangeableRepeatsTheValueBefore) {
    snapshot({.date = QDate(2009, 6, 1), .morale = 5, .sponsors = 10, .membersConf = 3});
    snapshot({.date = QDate(2009, 6, 8), .morale = 10, .sponsors = 2, .membersConf = 10});
    snapshot({.date = QDate(2009, 6, 15), .morale = 6, .sponsors = 10, .membersConf = 7});
    snapshot({.date = QDate(2009, 6, 22), .morale = 1, .team = 999}); // another club
    // Team 999's snapshot is left out; season 0 draws all dates.
    const ChartSeriesList s = TeamChartData::morale(db.lr, 0);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].name, QStringLiteral("Team Morale"));
    EXPECT_EQ(s[1].name, QStringLiteral("Sponsers"));
    EXPECT_EQ(s[2].name, QStringLiteral("Members"));
    // Morale 10 is read as changeable and repeats the value before it: 5, 5, 6.
    EXPECT_EQ(ys(s[0]), (std::vector<double>{5, 5, 6}));
    EXPECT_EQ(xs(s[0]), (std::vector<double>{0, 1, 2}));
    // A first "changeable" has nothing before it: no point, rather than "desolate".
    EXPECT_EQ(xs(s[1]), (std::vector<double>{1, 2}));
    EXPECT_EQ(ys(s[1]), (std::vector<double>{2, 2}));
    // Members confidence is 3, then 10 repeats 3, then 7.
    EXPECT_EQ(ys(s[2]), (std::vector<double>{3, 3, 7}));
}

TEST_F(TeamChartDataTest, MoraleSeasonStartsFromTheNewestRealValueBeforeIt) {
    // Season 13 runs from 30 May 2009 to 19 September 2009.
    snapshot({.date = QDate(2009, 4, 1), .morale = 3});
    snapshot({.date = QDate(2009, 5, 1), .morale = 7});
    snapshot({.date = QDate(2009, 5, 20), .morale = 10});
    snapshot({.date = QDate(2009, 6, 1), .morale = 10});
    snapshot({.date = QDate(2009, 7, 1), .morale = 2});
    snapshot({.date = QDate(2009, 10, 1), .morale = 8});
    // Only 1 June and 1 July fall in season 13. The 10 of 1 June passes over the 10 of 20 May,
    // which is changeable too, and takes 7 from 1 May.
    const ChartSeriesList s = TeamChartData::morale(db.lr, 13);
    EXPECT_EQ(ys(s[0]), (std::vector<double>{7, 2}));
    // The borrowed value is drawn at the in-season date, not at the date it came from.
    EXPECT_EQ(s[0].points[0].label, shortDate(QDate(2009, 6, 1)));
}

TEST_F(TeamChartDataTest, MembersZeroRepeatsThePreviousCount) {
    snapshot({.date = QDate(2009, 6, 1), .members = 120});
    snapshot({.date = QDate(2009, 6, 8), .members = 250});
    snapshot({.date = QDate(2009, 6, 15), .members = 0});
    snapshot({.date = QDate(2009, 6, 22), .members = 260});
    const ChartSeriesList s = TeamChartData::members(db.lr, 0);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].name, QStringLiteral("Members"));
    // The count of 0 on 15 June takes 250 from 8 June.
    EXPECT_EQ(ys(s[0]), (std::vector<double>{120, 250, 250, 260}));
}

TEST_F(TeamChartDataTest, LeadingZeroTakesTheNewestCountBeforeTheSeasonOrIsLeftOut) {
    struct Case {
        std::vector<std::pair<QDate, int>> counts;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // The newest count before the season, not the first one ever stored.
        {{{QDate(2009, 4, 1), 90},
          {QDate(2009, 5, 1), 240},
          {QDate(2009, 6, 1), 0},
          {QDate(2009, 7, 1), 250}},
         {240, 250}},
        // Nothing before: the point is left out.
        {{{QDate(2009, 6, 1), 0}, {QDate(2009, 7, 1), 250}}, {250}},
    };
    // A fresh database per case keeps one case's counts from serving the other.
    for (const Case& c : cases) {
        ModelDatabase fresh;
        fresh.setSetting("TeamNumber", MatchRows::Team);
        for (const auto& [date, members] : c.counts) {
            TeamData row;
            row.team = MatchRows::Team;
            row.clubMembers = members;
            row.date = QDateTime(date, QTime(9, 0));
            ASSERT_EQ(fresh.lr.InsertTeamData(row), 0);
        }
        // Season 13 starts on 30 May, so the zero of 1 June looks back to the 240 of 1 May; with
        // no earlier count it is dropped.
        EXPECT_EQ(ys(TeamChartData::members(fresh.lr, 13)[0]), c.expected);
    }
}

TEST_F(TeamChartDataTest, RankingLeavesOutSnapshotsBefore30May2009) {
    snapshot({.date = QDate(2009, 5, 29), .national = 40, .global = 900});
    snapshot({.date = QDate(2009, 5, 30), .national = 0, .global = 0});
    snapshot({.date = QDate(2009, 6, 6), .national = 35, .global = 0});
    snapshot({.date = QDate(2009, 6, 13), .national = 0, .global = 850});
    // In the all-seasons view the 29 May snapshot is not drawn, but it still lends its ranks to
    // the zeros after it.
    const ChartSeriesList s = TeamChartData::ranking(db.lr, 0);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].name, QStringLiteral("National"));
    EXPECT_EQ(s[1].name, QStringLiteral("Global"));
    // A leading 0 takes the newest rank before the drawn range.
    EXPECT_EQ(ys(s[0]), (std::vector<double>{40, 35, 35}));
    // Global: both zeros take 900, then 850 is drawn as stored.
    EXPECT_EQ(ys(s[1]), (std::vector<double>{900, 900, 850}));
    // Points are placed from x = 0 at 30 May, the first drawn date.
    EXPECT_EQ(xs(s[0]), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(s[0].points[0].label, shortDate(QDate(2009, 5, 30)));
}

TEST_F(TeamChartDataTest, RankingWithoutAnEarlierRankLeavesTheLeadingZeroOut) {
    snapshot({.date = QDate(2009, 4, 1), .national = 0, .global = 0});
    snapshot({.date = QDate(2009, 6, 1), .national = 0, .global = 700});
    snapshot({.date = QDate(2009, 6, 8), .national = 12, .global = 0});
    // Season 14 starts on 19 September 2009; its ranks come from before it.
    snapshot({.date = QDate(2009, 9, 26), .national = 0, .global = 0});
    const ChartSeriesList all = TeamChartData::ranking(db.lr, 0);
    // The national 0 of 1 June has no earlier nonzero rank, since 1 April is 0 too, so it is
    // dropped; the later points keep x 1 and 2.
    EXPECT_EQ(xs(all[0]), (std::vector<double>{1, 2}));
    EXPECT_EQ(ys(all[0]), (std::vector<double>{12, 12}));
    // Global keeps all three points, with 700 filling both zeros.
    EXPECT_EQ(ys(all[1]), (std::vector<double>{700, 700, 700}));
    const ChartSeriesList season = TeamChartData::ranking(db.lr, 14);
    // Season 14's only snapshot is 26 September with both ranks 0, filled from the newest ranks
    // before it: 12 and 700.
    EXPECT_EQ(ys(season[0]), (std::vector<double>{12}));
    EXPECT_EQ(ys(season[1]), (std::vector<double>{700}));
}

TEST_F(TeamChartDataTest, SeasonWithoutAStoredStartDrawsAsAll) {
    snapshot({.date = QDate(2009, 6, 1), .morale = 2, .members = 10, .national = 5});
    snapshot({.date = QDate(2014, 9, 1), .morale = 3, .members = 20, .national = 6});
    // Season 30 starts in August 2014, but the start of season 31 is not stored.
    for (int season : {30, 45}) {
        EXPECT_EQ(ys(TeamChartData::morale(db.lr, season)[0]),
                  ys(TeamChartData::morale(db.lr, 0)[0]));
        EXPECT_EQ(ys(TeamChartData::members(db.lr, season)[0]), (std::vector<double>{10, 20}));
        EXPECT_EQ(ys(TeamChartData::ranking(db.lr, season)[0]), (std::vector<double>{5, 6}));
    }
    // Season 13 can be bounded, and only the 1 June 2009 snapshot falls in it.
    EXPECT_EQ(ys(TeamChartData::members(db.lr, 13)[0]), (std::vector<double>{10}));
}

} // namespace
