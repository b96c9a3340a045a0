#include "views/records/RecordsData.h"

#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// The records of the "Records" page worked out by hand on small sets of matches, without a
// window.
namespace {

constexpr int Team = MatchRows::Team;
constexpr int Rovers = 900;
constexpr int Wanderers = 901;
constexpr int Strollers = 902;

constexpr int Ash = 1;
constexpr int Birch = 2;
constexpr int Cole = 3;
constexpr int Dale = 4; // a past player

using Tab = ClubRecords::TabIndex;
using Lines = std::array<QString, ClubRecords::ListLength>;

// The first lines of a list; the rest empty.
Lines lines(std::initializer_list<const char*> texts) {
    Lines l;
    size_t k = 0;
    for (const char* text : texts)
        l[k++] = QString::fromUtf8(text);
    return l;
}

class RecordsDataTest : public ::testing::Test {
protected:
    RecordsDataTest() {
        db.setSetting("TeamNumber", Team);
        for (const auto& [id, name] : {std::pair{Rovers, "Rovers"}, std::pair{Wanderers, "Wanderers"},
                                       std::pair{Strollers, "Strollers"}}) {
            TeamRecord team;
            team.id = id;
            team.name = QString::fromLatin1(name);
            EXPECT_EQ(db.lr.InsertTeam(team), 0);
        }
        db.addPlayer({.id = Ash, .name = QStringLiteral("Adam Ash"), .teamId = Team});
        db.addPlayer({.id = Birch, .name = QStringLiteral("Ben Birch"), .teamId = Team});
        db.addPlayer({.id = Cole, .name = QStringLiteral("Carl Cole"), .teamId = Team});
        db.addPlayer({.id = Dale, .name = QStringLiteral("Dan Dale"), .teamId = 0});
        db.exec(QStringLiteral("update LRPlayers set PLY_TimeID = 4711 where PLY_ID = 4"));
    }

    ClubRecords compute(const PlayerStatsFilter& filter = {}, bool allPlayers = false) {
        RecordsData data(db.lr);
        return data.compute(filter, data.recordPlayers(allPlayers), data.thresholds());
    }
    static PlayerStatsFilter gameType(int type) {
        PlayerStatsFilter filter;
        filter.gameType = type;
        return filter;
    }
    static Lines list(const ClubRecords& r, Tab tab, const char* caption) {
        const ClubRecords::List* l = r.tabs[tab].list(QLatin1String(caption));
        EXPECT_NE(l, nullptr) << caption;
        return l ? l->lines : Lines{};
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};

TEST_F(RecordsDataTest, TabsCarryTheirCaptionsAndStartEmpty) {
    const ClubRecords r = ClubRecords::empty();
    const char* captions[] = {"Team", "Batting", "Bowling", "Partnerships", "Misc"};
    for (int t = 0; t < ClubRecords::TabCount; ++t)
        EXPECT_EQ(r.tabs[size_t(t)].caption, QLatin1String(captions[t]));
    EXPECT_EQ(r.tabs[Tab::TeamTab].lines.size(), 9u);
    EXPECT_EQ(r.tabs[Tab::BattingTab].lines.size(), 9u);
    EXPECT_EQ(r.tabs[Tab::BowlingTab].lines.back().caption, QStringLiteral("Most Fifers"));
    EXPECT_EQ(r.tabs[Tab::BowlingTab].lines[6].caption, QStringLiteral("Most Runs Conceded "));
    EXPECT_EQ(r.tabs[Tab::PartnershipsTab].lines[9].caption, QStringLiteral("Wicket #10"));
    EXPECT_EQ(r.tabs[Tab::MiscTab].lists[0].caption, QStringLiteral("Top 10 Appearances"));
}

// Three matches: a one-day win at home over the Rovers, a one-day defeat away at the
// Wanderers, and a first-class win away at the Strollers batting second.
class TeamRecordsTest : public RecordsDataTest {
protected:
    TeamRecordsTest() {
        rows.match({.id = 1, .type = 3, .home = Team, .away = Rovers, .winner = Team});
        rows.innings({.match = 1, .innings = 1, .team = Team, .runs = 250, .wickets = 6});
        rows.innings({.match = 1, .innings = 2, .team = Rovers, .runs = 200, .wickets = 10});
        rows.match({.id = 2, .type = 3, .home = Wanderers, .away = Team, .winner = Wanderers});
        rows.innings({.match = 2, .innings = 1, .team = Wanderers, .runs = 300, .wickets = 4});
        rows.innings({.match = 2, .innings = 2, .team = Team, .runs = 280, .wickets = 9});
        rows.match({.id = 3, .type = 4, .home = Strollers, .away = Team, .winner = Team});
        rows.innings({.match = 3, .innings = 1, .team = Strollers, .runs = 400, .wickets = 10});
        rows.innings({.match = 3, .innings = 2, .team = Team, .runs = 150, .wickets = 10});
        rows.innings({.match = 3, .innings = 3, .team = Strollers, .runs = 100, .wickets = 10});
        rows.innings({.match = 3, .innings = 4, .team = Team, .runs = 200, .wickets = 5});
    }
};

TEST_F(TeamRecordsTest, TotalsFollowTheGameTypesInnings) {
    struct Case {
        int type;
        const char* highestFirst;
        const char* highestSecond;
        const char* lowestFirst;
        const char* lowestSecond;
    };
    const Case cases[] = {
        // Every type: the highest second innings leaves the first-class match out, the lowest
        // takes it.
        {0, "250-6 v Rovers", "280-9 v Wanderers", "250-6 v Rovers", "150-10 v Strollers"},
        {3, "250-6 v Rovers", "280-9 v Wanderers", "250-6 v Rovers", "280-9 v Wanderers"},
        // First class: the side's first turn is innings 1 or 2, its second innings 3 or 4.
        {4, "150-10 v Strollers", "200-5 v Strollers", "150-10 v Strollers", "200-5 v Strollers"},
        {6, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const ClubRecords r = compute(gameType(c.type));
        EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Highest Score Batting 1st")),
                  QLatin1String(c.highestFirst));
        EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Highest Score Batting 2nd")),
                  QLatin1String(c.highestSecond));
        EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Lowest Score Batting 1st")),
                  QLatin1String(c.lowestFirst));
        EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Lowest Score Batting 2nd")),
                  QLatin1String(c.lowestSecond));
    }
}

TEST_F(TeamRecordsTest, AggregatesAndResultsOverTheFilteredMatches) {
    ClubRecords r = compute();
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Highest Match Aggregate")),
              QStringLiteral("850-35 v Strollers"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Lowest Match Aggregate")),
              QStringLiteral("450-16 v Rovers"));
    // Rovers and Strollers were beaten once each: the Rovers first.
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Bunny")), QStringLiteral("Rovers (1)"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Nemisis")), QStringLiteral("Wanderers (1)"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Draws")), QString());

    PlayerStatsFilter away;
    away.games = 2;
    r = compute(away);
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Lowest Match Aggregate")),
              QStringLiteral("580-13 v Wanderers"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Bunny")), QStringLiteral("Strollers (1)"));

    // A competition without matches: every line of every tab empty but the partnerships.
    r = compute(gameType(6), true);
    for (Tab tab : {Tab::TeamTab, Tab::BattingTab, Tab::BowlingTab, Tab::MiscTab}) {
        for (const ClubRecords::Line& line : r.tabs[tab].lines)
            EXPECT_EQ(line.text, QString()) << line.caption.toStdString();
    }
    for (const ClubRecords::Line& line : r.tabs[Tab::PartnershipsTab].lines)
        EXPECT_EQ(line.text, QStringLiteral(" &  0 (ave : 0.0)"));
}

TEST_F(TeamRecordsTest, AnOpponentWithoutANameLeavesOnlyItsLineEmpty) {
    db.exec(QStringLiteral("delete from LRTeam where TM_ID = 901"));
    const ClubRecords r = compute();
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Nemisis")), QString());
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Highest Score Batting 2nd")), QString());
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Bunny")), QStringLiteral("Rovers (1)"));
}

TEST_F(RecordsDataTest, OnlyWholeMatchesTakePartInTheAggregates) {
    // 600-15 and then 600-12: the second is the highest, the first the lowest. No empty match
    // (0-0) ever takes part.
    rows.match({.id = 1, .home = Team, .away = Rovers});
    rows.innings({.match = 1, .innings = 1, .team = Team, .runs = 300, .wickets = 5});
    rows.innings({.match = 1, .innings = 2, .team = Rovers, .runs = 300, .wickets = 10});
    rows.match({.id = 2, .home = Wanderers, .away = Team});
    rows.innings({.match = 2, .innings = 1, .team = Wanderers, .runs = 350, .wickets = 6});
    rows.innings({.match = 2, .innings = 2, .team = Team, .runs = 250, .wickets = 6});
    const ClubRecords r = compute();
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Highest Match Aggregate")),
              QStringLiteral("600-12 v Wanderers"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Lowest Match Aggregate")),
              QStringLiteral("600-15 v Rovers"));
}

TEST_F(RecordsDataTest, ResultTalliesKeepTheTeamCountedFirstOnEqualCounts) {
    // Wanderers beaten in matches 1, 5 and 6, Rovers in 2, 3 and 4; a draw with the Strollers
    // and a defeat by the Rovers.
    const int beaten[] = {Wanderers, Rovers, Rovers, Rovers, Wanderers, Wanderers};
    int id = 1;
    for (int team : beaten)
        rows.match({.id = id++, .home = Team, .away = team, .winner = Team});
    rows.match({.id = id++, .home = Strollers, .away = Team, .winner = 0});
    rows.match({.id = id++, .home = Team, .away = Rovers, .winner = Rovers});
    const ClubRecords r = compute();
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Bunny")), QStringLiteral("Wanderers (3)"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Nemisis")), QStringLiteral("Rovers (1)"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Draws")), QStringLiteral("Strollers (1)"));
}

// Scorecards of two other clubs (a manager scouting an opponent) are no results of the club:
// their winners never join "Nemisis" nor their draws "Draws". The match aggregates still take
// every stored match, the opponent of a match without the club being its away side.
TEST_F(RecordsDataTest, OtherClubsMatchesAreNoResultsOfTheClub) {
    rows.match({.id = 1, .home = Team, .away = Rovers, .winner = Rovers});
    rows.innings({.match = 1, .innings = 1, .team = Team, .runs = 100, .wickets = 10});
    rows.innings({.match = 1, .innings = 2, .team = Rovers, .runs = 101, .wickets = 2});
    rows.match({.id = 2, .home = Strollers, .away = Team, .winner = 0});
    struct Scouted {
        int home;
        int away;
        int winner;
    };
    const Scouted scouted[] = {
        {Wanderers, Strollers, Wanderers}, // a win of the Wanderers, twice
        {Strollers, Wanderers, Wanderers},
        {Wanderers, Rovers, 0}, // two draws of the Wanderers at home
        {Wanderers, Strollers, 0},
    };
    int id = 10;
    for (const Scouted& s : scouted)
        rows.match({.id = id++, .home = s.home, .away = s.away, .winner = s.winner});
    rows.innings({.match = 10, .innings = 1, .team = Wanderers, .runs = 400, .wickets = 3});
    rows.innings({.match = 10, .innings = 2, .team = Strollers, .runs = 380, .wickets = 10});

    const ClubRecords r = compute();
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Nemisis")), QStringLiteral("Rovers (1)"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Draws")), QStringLiteral("Strollers (1)"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Bunny")), QString());
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Highest Match Aggregate")),
              QStringLiteral("780-13 v Strollers"));
    EXPECT_EQ(r.text(Tab::TeamTab, QStringLiteral("Lowest Match Aggregate")),
              QStringLiteral("201-12 v Rovers"));
}

// Two innings of the club: 150-2 with wickets at 10 and 45 (batsmen 1 and 3 out), and 60 all
// out with wickets at 10, 45, 46, 50, ... 60. Positions 1 to 4: Ash, Birch, Cole, Dale.
class PartnershipsTest : public RecordsDataTest {
protected:
    PartnershipsTest() {
        rows.match({.id = 1, .home = Team, .away = Rovers});
        rows.innings({.match = 1, .innings = 1, .team = Team, .runs = 150, .wickets = 2,
                      .fow = QStringLiteral("10,45"), .fowBat = QStringLiteral("1,3")});
        rows.match({.id = 2, .home = Team, .away = Rovers});
        rows.innings({.match = 2, .innings = 1, .team = Team, .runs = 60, .wickets = 10,
                      .fow = QStringLiteral("10,45,46,50,52,54,55,57,58,60"),
                      .fowBat = QStringLiteral("1,2,3,4,5,6,7,8,9,10")});
        // The opponents' innings are no partnerships of the club.
        rows.innings({.match = 2, .innings = 2, .team = Rovers, .runs = 61, .wickets = 0});
        for (int match : {1, 2}) {
            int position = 1;
            for (int player : {Ash, Birch, Cole, Dale})
                rows.bat({.match = match, .player = player, .runs = 1, .balls = 1,
                          .position = position++});
        }
    }
};

TEST_F(PartnershipsTest, EveryWicketsBestAndAverage) {
    const ClubRecords r = compute({}, true);
    const auto& lines = r.tabs[Tab::PartnershipsTab].lines;
    // 10 and 10: the first keeps the record.
    EXPECT_EQ(lines[0].text, QStringLiteral("Ash & Birch 10 (ave : 10.0)"));
    EXPECT_EQ(r.partnerships[0].match, 1);
    // The batsman in takes the place of the batsman out: Cole is named first.
    EXPECT_EQ(lines[1].text, QStringLiteral("Cole & Birch 35 (ave : 35.0)"));
    // Unbroken at 150 - 45 = 105 in the first innings, 1 in the second.
    EXPECT_EQ(lines[2].text, QStringLiteral("Dale & Birch 105 (ave : 53.0)"));
    EXPECT_EQ(r.partnerships[2].firstId, Dale);
    EXPECT_EQ(r.partnerships[2].secondId, Birch);
    EXPECT_EQ(r.partnerships[2].team, Team);
    // From the fourth wicket on only the second innings counts; nobody is stored at
    // positions 5 and above.
    EXPECT_EQ(r.partnerships[3].count, 1);
    EXPECT_EQ(r.partnerships[3].sum, 4);
    EXPECT_EQ(lines[3].text, QStringLiteral(" &  0 (ave : 4.0)"));
    EXPECT_EQ(r.partnerships[9].sum, 2);
}

TEST_F(PartnershipsTest, OnlyPlayersOfTheRecordListHoldAPartnership) {
    // Dale has left: the third wicket's 105 and 1 both involve him.
    const ClubRecords r = compute();
    EXPECT_EQ(r.tabs[Tab::PartnershipsTab].lines[2].text, QStringLiteral(" &  0 (ave : 53.0)"));
    EXPECT_FALSE(r.partnerships[2].recorded);
}

// Six one-day home matches against the Rovers. Ash bats in all six (10 off 20 each), Birch in
// the first five (20 off 20), Cole in the sixth (20 off 20); Ash captains every match. Ash takes
// 5-30 in match 1, Birch 5-22 in match 2, Cole 1-40 in match 3. Cole keeps wicket in matches
// 1 to 3 and takes three catches in each of the six.
class PlayerRecordsTest : public RecordsDataTest {
protected:
    PlayerRecordsTest() {
        for (int match = 1; match <= 6; ++match) {
            rows.match({.id = match, .home = Team, .away = Rovers, .homeCaptain = Ash,
                        .homeKeeper = match <= 3 ? Cole : 0});
            rows.bat({.match = match, .player = Ash, .runs = 10, .balls = 20, .position = 1});
            if (match <= 5)
                rows.bat({.match = match, .player = Birch, .runs = 20, .balls = 20,
                          .position = 2});
            else
                rows.bat({.match = match, .player = Cole, .runs = 20, .balls = 20,
                          .position = 2});
            const int catches = match <= 3 ? 3 : 1;
            for (int k = 0; k < catches; ++k)
                rows.bat({.match = match, .player = 9000 + k, .runs = 5, .balls = 5,
                          .position = k + 1, .howOut = 1, .innings = 2, .fielder = Cole});
        }
        rows.bowl({.match = 1, .player = Ash, .overs = 100, .runs = 30, .wickets = 5});
        rows.bowl({.match = 2, .player = Birch, .overs = 100, .runs = 22, .wickets = 5});
        rows.bowl({.match = 3, .player = Cole, .overs = 50, .runs = 40, .wickets = 1});
        rows.manOfTheMatch(1, Birch);
        rows.manOfTheMatch(2, Birch);
    }
    void thresholds(int innings, int wickets) {
        db.setSetting("RecordsNumInnings", innings);
        db.setSetting("RecordsNumWickets", wickets);
    }
};

TEST_F(PlayerRecordsTest, BattingRecordsAndTheFirstListedKeepsATie) {
    const ClubRecords r = compute();
    const auto text = [&r](const char* caption) {
        return r.text(Tab::BattingTab, QLatin1String(caption));
    };
    EXPECT_EQ(text("Most Runs"), QStringLiteral("Ben Birch 100 (ave : 20.0)"));
    // Birch and Cole both average 20 and score 20 at best: Birch comes first in the list.
    EXPECT_EQ(text("Highest Average"), QStringLiteral("Ben Birch 20.0"));
    EXPECT_EQ(text("Highest Individual Score"), QStringLiteral("Ben Birch 20"));
    EXPECT_EQ(text("Best Strike Rate"), QStringLiteral("Ben Birch 100.0"));
    // Nobody has more than none.
    EXPECT_EQ(text("Most Centuries"), QString());
    EXPECT_EQ(text("Most Ducks"), QString());

    EXPECT_EQ(list(r, Tab::BattingTab, "Top 10"),
              lines({"Ben Birch 20 (ave : 20.0)", "Carl Cole 20 (ave : 20.0)",
                     "Adam Ash 10 (ave : 10.0)"}));
    const Lines innings = list(r, Tab::BattingTab, "Top 10 Innings");
    EXPECT_EQ(innings[0], QStringLiteral("Ben Birch 20 (20)  (ave : 20.0)"));
    EXPECT_EQ(innings[5], QStringLiteral("Carl Cole 20 (20)  (ave : 20.0)"));
    EXPECT_EQ(innings[6], QStringLiteral("Adam Ash 10 (20)  (ave : 10.0)"));
}

TEST_F(PlayerRecordsTest, InningsThresholdFromTheSettings) {
    struct Case {
        int threshold;
        const char* mostRuns;
        const char* average;
    };
    const Case cases[] = {
        {0, "Ben Birch 100 (ave : 20.0)", "Ben Birch 20.0"},
        {1, "Ben Birch 100 (ave : 20.0)", "Ben Birch 20.0"},
        // Birch has exactly five innings: left out at 5, Ash's six take part.
        {4, "Ben Birch 100 (ave : 20.0)", "Ben Birch 20.0"},
        {5, "Adam Ash 60 (ave : 10.0)", "Adam Ash 10.0"},
        {6, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        thresholds(c.threshold, 0);
        const ClubRecords r = compute();
        EXPECT_EQ(r.text(Tab::BattingTab, QStringLiteral("Most Runs")), QLatin1String(c.mostRuns));
        EXPECT_EQ(r.text(Tab::BattingTab, QStringLiteral("Highest Average")),
                  QLatin1String(c.average));
        // The lists and the fielding records know no threshold.
        EXPECT_EQ(list(r, Tab::BattingTab, "Top 10")[2], QStringLiteral("Adam Ash 10 (ave : 10.0)"));
        EXPECT_EQ(r.text(Tab::MiscTab, QStringLiteral("Most Matches as Captain")),
                  QStringLiteral("Adam Ash 6"));
    }
}

TEST_F(PlayerRecordsTest, BowlingRecordsAndTheWicketsThreshold) {
    ClubRecords r = compute();
    const auto text = [&r](const char* caption) {
        return r.text(Tab::BowlingTab, QLatin1String(caption));
    };
    EXPECT_EQ(text("Most Wickets"), QStringLiteral("Adam Ash 5 (ave : 6.0)"));
    EXPECT_EQ(text("Best Average"), QStringLiteral("Ben Birch 4.4"));
    EXPECT_EQ(text("Best Economy Rate"), QStringLiteral("Ben Birch 2.2"));
    EXPECT_EQ(text("Best Strike Rate"), QStringLiteral("Adam Ash 12.0"));
    // 5-30 and 5-22: fewer runs for as many wickets.
    EXPECT_EQ(text("Best Figures (Innings)"), QStringLiteral("Ben Birch 5-22"));
    EXPECT_EQ(text("Best Figures (Match)"), QStringLiteral("Ben Birch 5-22"));
    EXPECT_EQ(text("Most Fifers"), QStringLiteral("Adam Ash 1"));
    EXPECT_EQ(text("Most Runs Conceded "), QStringLiteral("Carl Cole 40"));
    EXPECT_EQ(list(r, Tab::BowlingTab, "Top 10"),
              lines({"Ben Birch 5-22 (ave : 4.4)", "Adam Ash 5-30 (ave : 6.0)",
                     "Carl Cole 1-40 (ave : 40.0)"}));
    EXPECT_EQ(list(r, Tab::BowlingTab, "Top 10 Innings"),
              lines({"Ben Birch 5-22 (ave : 4.4)", "Adam Ash 5-30 (ave : 6.0)",
                     "Carl Cole 1-40 (ave : 40.0)"}));

    // Cole's one wicket is not more than 1.
    thresholds(0, 1);
    r = compute();
    EXPECT_EQ(text("Most Runs Conceded "), QStringLiteral("Adam Ash 30"));
    // Nobody has more than five.
    thresholds(0, 5);
    r = compute();
    for (const ClubRecords::Line& line : r.tabs[Tab::BowlingTab].lines)
        EXPECT_EQ(line.text, QString()) << line.caption.toStdString();
    EXPECT_EQ(list(r, Tab::BowlingTab, "Top 10")[0], QStringLiteral("Ben Birch 5-22 (ave : 4.4)"));
}

TEST_F(PlayerRecordsTest, FieldingCaptaincyAwardsAndAppearances) {
    const ClubRecords r = compute();
    const auto text = [&r](const char* caption) {
        return r.text(Tab::MiscTab, QLatin1String(caption));
    };
    // Twelve catches, nine of them as the keeper.
    EXPECT_EQ(text("Most Wicketkeeper Catches"), QStringLiteral("Carl Cole 9"));
    EXPECT_EQ(text("Most Fielder Catches"), QStringLiteral("Carl Cole 3"));
    EXPECT_EQ(text("Most Stumpings"), QString());
    EXPECT_EQ(text("Most Matches as Captain"), QStringLiteral("Adam Ash 6"));
    EXPECT_EQ(text("Most Man of the Match"), QStringLiteral("Ben Birch 2"));
    EXPECT_EQ(list(r, Tab::MiscTab, "Top 10 Appearances"),
              lines({"Adam Ash 6 (bat ave : 10.0) (bowl ave : 6.0)",
                     "Ben Birch 5 (bat ave : 20.0) (bowl ave : 4.4)",
                     "Carl Cole 1 (bat ave : 20.0) (bowl ave : 40.0)"}));
}

TEST_F(PlayerRecordsTest, AGameTypeWithoutMatches) {
    const ClubRecords r = compute(gameType(6));
    for (Tab tab : {Tab::BattingTab, Tab::BowlingTab, Tab::MiscTab}) {
        for (const ClubRecords::Line& line : r.tabs[tab].lines)
            EXPECT_EQ(line.text, QString()) << line.caption.toStdString();
    }
    // The batting list shows every player; the others only those who bowled or played.
    EXPECT_EQ(list(r, Tab::BattingTab, "Top 10"),
              lines({"Adam Ash 0 (ave : 0.0)", "Ben Birch 0 (ave : 0.0)",
                     "Carl Cole 0 (ave : 0.0)"}));
    EXPECT_EQ(list(r, Tab::BowlingTab, "Top 10"), Lines{});
    EXPECT_EQ(list(r, Tab::MiscTab, "Top 10 Appearances"), Lines{});
    EXPECT_EQ(list(r, Tab::BattingTab, "Top 10 Innings"), Lines{});
}

TEST_F(RecordsDataTest, TheRecordPlayerList) {
    using P = RecordsData::Player;
    RecordsData data(db.lr);
    EXPECT_EQ(data.recordPlayers(false),
              (RecordsData::Players{P{Ash, QStringLiteral("Adam Ash")}, P{Birch, QStringLiteral("Ben Birch")},
                                    P{Cole, QStringLiteral("Carl Cole")}}));
    EXPECT_EQ(data.recordPlayers(true).size(), 4u);
    EXPECT_EQ(data.recordPlayers(true).back(), (P{Dale, QStringLiteral("Dan Dale")}));
}

} // namespace
