/*
 * Tests TeamPage, the team view of the main window, over a club 4711 stored with one psychologist.
 * The page is loaded in steps like the other main window pages, and only its summary step fills
 * the team labels; imports of some kinds and team changes fill the summary again from the team
 * object the page was given. Editing the psychologist count through the summary panel writes the
 * database and raises teamChanged, after which the caller loads the team again and hands it back
 * with reloadAfterTeamChange.
 */
#include "model/TTeamClass.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/team/ui/TeamPage.h"
#include "views/team/ui/TeamSummaryPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Team page on its own, over a stored club 4711 with one psychologist.
class TeamPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        team.id = 4711;
        team.name = QStringLiteral("Stored XI");
        team.psychologists = 1;
        ASSERT_EQ(team.Save(40), ResultCode::Ok);
        // Every action name resolves to no action, so the page runs without any main window
        // actions.
        page.attachActions([](const QString&) { return nullptr; });
        page.show();
    }

    QString teamName() const {
        return page.findChild<QLabel*>(QStringLiteral("LabelTeamName"))->text();
    }
    qint64 storedPsychologists() {
        DbStatement query(db.connection(),
                          QStringLiteral("select TM_Staff_Phychs from LRTeam where TM_ID = 4711"));
        // -1 marks a missing row, so it cannot be mistaken for a stored count.
        return query.step() ? query.integer(0) : -1;
    }

    ModelDatabase db;
    TTeamClass team{db.connection()};
    TeamPage page{db.lr, team, QString()};
};

} // namespace

TEST_F(TeamPageTest, SummaryIsFilledAtItsLoadStepOnly) {
    // Every step but the summary step runs first, to show that none of them fills the team name.
    for (int step = 1; step <= MainWindowPage::LoadSteps; ++step) {
        if (step != TeamPage::SummaryLoadStep)
            page.load(step);
    }
    EXPECT_TRUE(teamName().isEmpty());
    page.load(TeamPage::SummaryLoadStep);
    EXPECT_EQ(teamName(), QStringLiteral("Stored XI"));
    const QStringList tabs = {QStringLiteral("Trivia"), QStringLiteral("Match Stats"),
                              QStringLiteral("Ground Info"), QStringLiteral("Last 5 OD"),
                              QStringLiteral("Morale/Sponsors/Members"), QStringLiteral("Members"),
                              QStringLiteral("Ranking")};
    QTabWidget* teamTabs = page.teamTabs();
    ASSERT_EQ(teamTabs->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(teamTabs->tabText(i), tabs.at(i));
}

// The summary shows the team object again after the kinds that change the team or its ground.
TEST_F(TeamPageTest, ImportsThatChangeTheTeamShowItAgain) {
    struct Case {
        TImportKind kind;
        bool shown;
    };
    const Case cases[] = {{ikPavilion, true}, {ikSquad, false},       {ikNets, true},
                          {ikMatch, false},   {ikMatchSummary, false}, {ikGround, true},
                          {ikClubInfo, true}, {ikPlayer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Each case starts with the summary showing "Stored XI", so "Renamed XI" can only come
        // from the reload under test; the rename is made on the object alone and never stored.
        team.name = QStringLiteral("Stored XI");
        page.load(TeamPage::SummaryLoadStep);
        team.name = QStringLiteral("Renamed XI");
        MainWindowPage::ImportedKinds imported{};
        imported[c.kind] = true;
        page.reloadAfterImport(imported);
        EXPECT_EQ(teamName(), c.shown ? QStringLiteral("Renamed XI") : QStringLiteral("Stored XI"));
    }
    // A team change fills the summary again whatever was imported.
    page.reloadAfterTeamChange();
    EXPECT_EQ(teamName(), QStringLiteral("Renamed XI"));
}

TEST_F(TeamPageTest, PsychologistsAreStoredAndReportedAsATeamChange) {
    page.load(TeamPage::SummaryLoadStep);
    QSignalSpy changed(&page, &MainWindowPage::teamChanged);
    QPushButton* button = page.summary()->psychologistsButton();
    QSpinBox* edit = page.summary()->psychologistsEdit();

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->value(), 1);
    edit->setValue(5);
    // The second press stores the value and reports a single team change.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(storedPsychologists(), 5);
    EXPECT_EQ(changed.count(), 1);
    // The main window loads the team again and hands it back.
    ASSERT_EQ(team.Load(40), ResultCode::Ok);
    page.reloadAfterTeamChange();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("LabelPsychs"))->text(), QStringLiteral("5"));

    // 0 is not stored and changes nothing; the edit closes.
    QTest::mouseClick(button, Qt::LeftButton);
    edit->setValue(0);
    // Pressing with 0 closes the edit without storing or raising teamChanged, so the count stays 5
    // and the signal count 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(storedPsychologists(), 5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(edit->isVisible());
}
