/*
 * Drives the main window, started by ApplicationStartup in a temporary folder with fake prompts
 * and a fixed clock, to check where the chart frames sit and that they redraw after imports. The
 * fixture stores the team number MatchRows::Team and loads the settings before showing the window,
 * so the charts read that team's rows. Tests look up the frames by their caption on the Team page,
 * write rows straight into the database, and then call RefreshAfterImport with only the import
 * kinds that changed.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "support/FakePrompts.h"
#include "support/MatchRows.h"
#include "support/QStringPrinter.h"
#include "views/charts/ui/TFrameBattingChart.h"
#include "views/charts/ui/TFrameBowlingChart.h"
#include "views/charts/ui/TFrameGroundStats.h"
#include "views/charts/ui/TFrameLast5ODHomeGraph.h"
#include "views/charts/ui/TFrameMembers.h"
#include "views/charts/ui/TFrameRanking.h"
#include "views/charts/ui/TFrameTeamMoraleChart.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/team/ui/TeamPage.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The charts in the main window: on their tabs of the "Team" and "Players" pages, drawn while
// all data loads, and drawn again after the imports that change what they show.
namespace {

// Builds the flag array that RefreshAfterImport takes, with one bool per import kind; all are
// false except those listed, so kinds({ikMatch}) sets only flags[ikMatch], and a kind listed twice
// just sets the same flag again.
std::array<bool, ImportKinds::Count> kinds(std::initializer_list<TImportKind> list) {
    std::array<bool, ImportKinds::Count> flags{};
    for (TImportKind kind : list)
        flags[kind] = true;
    return flags;
}

class ChartsShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Questions asked during startup get the default answer {false, false}.
        prompts.defaultAnswer = {false, false};
        window =
            ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        // The team number is stored before LoadSettings reads it, so the pages follow
        // MatchRows::Team.
        window->settings().SetSetting(QStringLiteral("TeamNumber"),
                                      QString::number(MatchRows::Team));
        window->LoadSettings();
        window->show();
    }

    // Gives null when no page has that caption or the page is not a Frame, so callers assert
    // before use.
    template <typename Frame> Frame* teamChart(const char* caption) {
        return qobject_cast<Frame*>(
            window->page(TFormMain::PageTeam, QString::fromLatin1(caption)));
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
    std::unique_ptr<TFormMain> window;
};

TEST_F(ChartsShellTest, ChartsSitOnTheirTabs) {
    QTabWidget* teamTabs = window->teamPage()->teamTabs();
    const std::pair<int, QWidget*> placed[] = {
        {2, teamChart<TFrameGroundStats>("Ground Info")},
        {3, teamChart<TFrameLast5ODHomeGraph>("Last 5 OD")},
        {4, teamChart<TFrameTeamMoraleChart>("Morale/Sponsors/Members")},
        {5, teamChart<TFrameMembers>("Members")},
        {6, teamChart<TFrameRanking>("Ranking")},
    };
    // Each chart must exist and lie inside the team tab at its zero-based index.
    for (const auto& [tab, chart] : placed) {
        ASSERT_TRUE(chart) << tab;
        EXPECT_TRUE(teamTabs->widget(tab)->isAncestorOf(chart)) << tab;
    }
    TFramePlayers* players = window->playersPage();
    // The batting and bowling charts only need to be somewhere under the Players page.
    EXPECT_TRUE(players->findChild<TFrameBattingChart*>());
    EXPECT_TRUE(players->findChild<TFrameBowlingChart*>());
}

TEST_F(ChartsShellTest, ImportsRedrawTheChartsThatShowThem) {
    auto* last5 = teamChart<TFrameLast5ODHomeGraph>("Last 5 OD");
    auto* ground = teamChart<TFrameGroundStats>("Ground Info");
    auto* members = teamChart<TFrameMembers>("Members");
    ASSERT_TRUE(last5 && ground && members);
    MatchRows rows(window->db());
    rows.match({.id = 1, .type = 3});
    // The standing is set by hand to a value that is easy to find in both charts.
    window->connection().exec(
        QStringLiteral("update LRMatches set LRM_Standing = 1234 where LRM_MatchID = 1"));
    window->RefreshAfterImport(kinds({ikMatch}));
    // After the match refresh, Last 5 OD holds exactly one point from that match, and the ground
    // chart's second series shows the same standing.
    ASSERT_EQ(last5->series().at(0).points.size(), 1u);
    EXPECT_EQ(last5->series().at(0).points.front().y, 1234);
    EXPECT_EQ(ground->series().at(1).points.front().y, 1234);

    TeamData snapshot;
    snapshot.team = MatchRows::Team;
    snapshot.clubMembers = 321;
    snapshot.date = QDateTime(QDate(2011, 1, 20), QTime(9, 0));
    // InsertTeamData gives 0 on success; the insert alone does not redraw the members chart, so it
    // is checked empty first, and only the club-info refresh brings in the 321 members.
    ASSERT_EQ(window->db().InsertTeamData(snapshot), 0);
    EXPECT_TRUE(members->series().empty() || members->series().at(0).points.empty());
    window->RefreshAfterImport(kinds({ikClubInfo}));
    ASSERT_EQ(members->series().at(0).points.size(), 1u);
    EXPECT_EQ(members->series().at(0).points.front().y, 321);
}

} // namespace
