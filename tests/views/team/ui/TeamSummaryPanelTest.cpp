/*
 * Tests the team summary panel inside the whole main window, which ApplicationStartup builds over
 * a temporary directory with fake prompts and a fixed clock. Each start() makes a new window over
 * the same directory, so storeClub saves a club, its rankings, club information and morale through
 * one window, and the test reads them back through the next. The checks cover the labels, gauges
 * and rank lines filled from those rows, the refresh after a club information import, editing the
 * psychologist count in place, and the state with no team.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "support/FakePrompts.h"
#include "views/team/ui/TeamSummaryPanel.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Three weekly snapshot times, a week apart, all before the time of the fixed clock.
const QDateTime Week1(QDate(2011, 1, 8), QTime(0, 0));
const QDateTime Week2(QDate(2011, 1, 15), QTime(0, 0));
const QDateTime Week3(QDate(2011, 1, 22), QTime(0, 0));

class TeamSummaryPanelTest : public ::testing::Test {
protected:
    std::unique_ptr<TFormMain> start() {
        // The default answer given to any prompt raised during startup.
        prompts.defaultAnswer = {false, false};
        ApplicationStartup startup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock);
        // run returns no window when startup fails, so callers assert on the result.
        auto window = startup.run();
        if (window) {
            window->show();
            // Switches to the team page so its widgets are on screen and the isVisible checks mean
            // something.
            window->pages()->setCurrentIndex(TFormMain::PageTeam);
        }
        return window;
    }

    // The club of these tests, stored as the pavilion, club information and nets imports
    // store it, with three weekly snapshots.
    void storeClub() {
        // This window is destroyed when storeClub returns; the data stays in the directory for the
        // next start().
        auto window = start();
        ASSERT_TRUE(window);
        TTeamClass& team = window->team();
        team.id = 4711;
        team.name = QStringLiteral("Łukasz O'Brien XI");
        team.generalManager = QStringLiteral("Ann Lee");
        team.SetCountry(1, QStringLiteral("England"));
        team.regionId = 77;
        team.SetRegionName(QStringLiteral("King's Lynn"));
        team.groundId = 31;
        team.SetGroundName(QStringLiteral("The Nest"));
        team.odLeagueId = 301;
        team.odLeague = QStringLiteral("Division 2.1");
        team.rv20LeagueId = 302;
        team.rv20League = QStringLiteral("T20 North");
        team.fcLeagueId = 303;
        team.fcLeague = QStringLiteral("First Class B");
        team.financialAdvisors = 2;
        team.prOfficers = 3;
        team.battingCoaches = 4;
        team.bowlingCoaches = 5;
        team.wicketKeepingCoaches = 6;
        team.fitnessCoaches = 7;
        team.fieldingCoaches = 8;
        team.psychologists = 1;
        // Save(41) takes the same number that is written to SeasonNumber below.
        ASSERT_EQ(team.Save(41), ResultCode::Ok);
        // TeamNumber and SeasonNumber are stored as settings, so the next window starts on this
        // club.
        window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));

        TLRDB& db = window->db();
        // National ranks 12, 9 and 11 and global values 0, 1500 and 1400 over the three weeks; the
        // labels show the newest value and the best of each.
        ASSERT_EQ(db.SaveTeamRanks(4711, Week1, 12, 0, 1, 1, 1), ResultCode::Ok);
        ASSERT_EQ(db.SaveTeamRanks(4711, Week2, 9, 1500, 1, 1, 1), ResultCode::Ok);
        ASSERT_EQ(db.SaveTeamRanks(4711, Week3, 11, 1400, 1, 1, 1), ResultCode::Ok);
        // The 8 and 5 here are the sponsor and member values the gauges show as "over the moon
        // (8)" and "animated (5)".
        ASSERT_EQ(db.SaveTeamClubInfo(4711, Week3, 2, 8, 5, 0, 0, 2600), ResultCode::Ok);
        // Morale 3, shown as "hopeful (3)".
        ASSERT_EQ(db.SaveTeamFitnessMorale(4711, 0, Week3, 3), ResultCode::Ok);
    }

    template <typename T>
    static T* find(TFormMain& window, const char* name) {
        auto* widget = window.findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    static QString label(TFormMain& window, const char* name) {
        QLabel* widget = find<QLabel>(window, name);
        return widget ? widget->text() : QStringLiteral("<missing>");
    }
    static QString gauge(TFormMain& window, const char* name) {
        QProgressBar* widget = find<QProgressBar>(window, name);
        return widget ? widget->text() : QStringLiteral("<missing>");
    }
    qint64 storedPsychologists(TFormMain& window) {
        DbStatement query(window.connection(),
                          QStringLiteral("select TM_Staff_Phychs from LRTeam where TM_ID = 4711"));
        return query.step() ? query.integer(0) : -1;
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
};

} // namespace

TEST_F(TeamSummaryPanelTest, StoredClubFillsLabelsGaugesAndRankings) {
    storeClub();
    auto window = start();
    ASSERT_TRUE(window);
    TFormMain& w = *window;

    // National rank: newest 11, best 9 from the second week. Global: newest 1400, and the best is
    // the 1400 of the third week, neither the 0 of the first nor the higher 1500, so lower counts
    // as better and 0 is passed over.
    const std::pair<const char*, const char*> labels[] = {
        {"LabelTeamID", "4711"},          {"LabelTeamName", "Łukasz O'Brien XI"},
        {"LabelManager", "Ann Lee"},      {"LabelCountry", "England"},
        {"LabelRegion", "King's Lynn"},   {"LabelODLeague", "Division 2.1"},
        {"LabelRV20League", "T20 North"}, {"LabelFCLeague", "First Class B"},
        {"LabelGround", "The Nest"},      {"LabelFAs", "2"},
        {"LabelPRs", "3"},                {"LabelBatCoaches", "4"},
        {"LabelBowlCoaches", "5"},        {"LabelWKCoaches", "6"},
        {"LabelStaminaCoaches", "7"},     {"LabelFieldCoaches", "8"},
        {"LabelPsychs", "1"},
        {"LabelNationalRank", "11 Best : 9 (15/01/2011)"},
        {"LabelGlobalRank", "1400 Best : 1400 (22/01/2011)"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(label(w, name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(gauge(w, "GaugeMorale"), QStringLiteral("hopeful (3)"));
    EXPECT_EQ(gauge(w, "GaugeMembers"), QStringLiteral("animated (5)"));
    EXPECT_EQ(gauge(w, "GaugeSponsors"), QStringLiteral("over the moon (8)"));
    EXPECT_EQ(find<QProgressBar>(w, "GaugeMorale")->value(), 3);
    // The window title carries the team name and id.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Longroom - Łukasz O'Brien XI (4711)"));
    EXPECT_TRUE(find<QPushButton>(w, "ButtonEditPsychs")->isEnabled());
    EXPECT_TRUE(find<QLabel>(w, "LabelPsychs")->isVisible());
    EXPECT_FALSE(find<QSpinBox>(w, "EditPsychs")->isVisible());

    // A club information page of a new week: its row holds the new confidences and no ranks.
    ASSERT_EQ(w.db().SaveTeamClubInfo(4711, Week3.addDays(7), 2, 10, 7, 0, 0, 2700),
              ResultCode::Ok);
    // Only the club information kind is flagged, as an import of that page would flag it.
    std::array<bool, ImportKinds::Count> imported{};
    imported[ikClubInfo] = true;
    w.RefreshAfterImport(imported);
    EXPECT_EQ(gauge(w, "GaugeMembers"), QStringLiteral("ecstatic (7)"));
    EXPECT_EQ(gauge(w, "GaugeSponsors"), QStringLiteral("changeable (10)"));
    // After this import the morale gauge also reads 10, with the same "changeable" label as the
    // sponsors.
    EXPECT_EQ(gauge(w, "GaugeMorale"), QStringLiteral("changeable (10)"));
    // No rank on that page: the newest rank stored stays on show, never "0".
    EXPECT_EQ(label(w, "LabelNationalRank"), QStringLiteral("11 Best : 9 (15/01/2011)"));
}

TEST_F(TeamSummaryPanelTest, PsychologistsAreEditedInPlace) {
    storeClub();
    auto window = start();
    ASSERT_TRUE(window);
    TFormMain& w = *window;
    QPushButton* button = find<QPushButton>(w, "ButtonEditPsychs");
    QSpinBox* edit = find<QSpinBox>(w, "EditPsychs");
    QLabel* count = find<QLabel>(w, "LabelPsychs");
    ASSERT_TRUE(button && edit && count);

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(edit->value(), 1);
    // selectAll lets the typed digit replace the value instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(storedPsychologists(w), 3);
    EXPECT_EQ(w.team().psychologists, 3) << "the team object is loaded again";
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    EXPECT_TRUE(count->isVisible());
    EXPECT_FALSE(edit->isVisible());

    // 0 is not stored: the edit closes and the stored count stays.
    QTest::mouseClick(button, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0"));
    // The spin box accepts 0, so the refusal to store it comes from the save and not from the
    // edit's range.
    ASSERT_EQ(edit->value(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(storedPsychologists(w), 3);
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    EXPECT_FALSE(edit->isVisible());

    // Return in the edit saves as the second press does.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(edit->isVisible());
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(storedPsychologists(w), 5);
    EXPECT_EQ(count->text(), QStringLiteral("5"));
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(TeamSummaryPanelTest, NoTeamShowsNoDataAndNoEdit) {
    // Without storeClub nothing is stored in the directory.
    auto window = start();
    ASSERT_TRUE(window);
    TFormMain& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Longroom - No Team Data"));
    EXPECT_EQ(label(w, "LabelTeamID"), QStringLiteral("0"));
    EXPECT_EQ(label(w, "LabelCountry"), QStringLiteral("Unknown"));
    EXPECT_EQ(label(w, "LabelGround"), QStringLiteral("Unknown"));
    // With no data each gauge has no text and a value of 0.
    for (const char* name : {"GaugeMorale", "GaugeMembers", "GaugeSponsors"}) {
        EXPECT_TRUE(gauge(w, name).isEmpty()) << name;
        EXPECT_EQ(find<QProgressBar>(w, name)->value(), 0) << name;
    }
    EXPECT_TRUE(label(w, "LabelNationalRank").isEmpty());
    EXPECT_TRUE(label(w, "LabelGlobalRank").isEmpty());

    QPushButton* button = find<QPushButton>(w, "ButtonEditPsychs");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    // Not even the action opens the edit without a team.
    w.action(QStringLiteral("ActionSavePsychs"))->trigger();
    EXPECT_FALSE(find<QSpinBox>(w, "EditPsychs")->isVisible());
}
