/*
 * Drives a shown TFrameFAPR through QTest keys and clicks over a ModelDatabase holding team 900,
 * with 1000 members, one PR, a balance of 100000 and two advisors. The fixture's helpers type over
 * a spin box's whole text, read the advisor labels by index, test whether a table row carries the
 * palette's highlight colour, and read the stored values back. The tests cover the advice tables
 * shown on load, range clamping and refused characters, and recalculation once the advisor and
 * officer timers stop. They also cover refused saves that only prompt, and membersChanged being
 * sent for typing but not for setMembers.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/common/PlannerText.h"
#include "views/finances/ui/TFrameFAPR.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Team = 900;

class TFrameFAPRTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stores team 900 under TeamNumber before the frame is built and loaded further down.
        db.setSetting("TeamNumber", Team);
        TeamRecord team;
        team.id = Team;
        team.name = QStringLiteral("Ravens");
        team.members = 1000;
        team.staffPR = 1;
        ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
        ASSERT_EQ(db.lr.UpdateTeamMoney(Team, 100000, 2), ResultCode::Ok);
        // Messages the frame shows land in db.prompts, and the save tests inspect its texts.
        frame = std::make_unique<TFrameFAPR>(db.lr, db.prompts);
        frame->resize(1200, 800);
        frame->load(TFrameFAPR::LoadStep);
        frame->show();
        // The frame is made the active, exposed window before any test sets focus and sends keys
        // to its fields.
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    template <typename W> W* find(const QString& name) {
        W* widget = frame->findChild<W*>(name);
        // EXPECT is used here rather than ASSERT, because gtest's ASSERT macros cannot be used in
        // a function that returns a value.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QSpinBox* spin(const char* name) { return find<QSpinBox>(QLatin1String(name)); }
    void type(const char* name, const QString& text) {
        QSpinBox* field = spin(name);
        field->setFocus();
        // Ctrl+A selects the whole text first, so the typed characters replace the value instead
        // of being added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    QString line(int i) {
        return find<QLabel>(QStringLiteral("LabelAdvisorLine%1").arg(i))->text();
    }
    QString value(int i) {
        return find<QLabel>(QStringLiteral("LabelAdvisorValue%1").arg(i))->text();
    }
    // A row counts as highlighted when the background of its first cell equals the table palette's
    // Highlight colour.
    bool highlighted(const char* grid, int row) {
        auto* table = find<QTableWidget>(QLatin1String(grid));
        return table->item(row, 0)->background().color() ==
               table->palette().color(QPalette::Highlight);
    }
    void click(const char* button) {
        QTest::mouseClick(find<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }
    void stored(int& balance, int& advisors, int& members, int& officers) {
        // conf only receives the confidence from GetTeamMembers; these tests do not check it.
        int conf = 0;
        db.lr.GetTeamMoney(Team, balance, advisors);
        db.lr.GetTeamMembers(Team, members, conf, officers);
    }

    ModelDatabase db;
    std::unique_ptr<TFrameFAPR> frame;
};

// Builds the expected money text: the planner's pound sign followed by the formatted amount.
QString money(const char* amount) {
    return PlannerText::pound() + QLatin1String(amount);
}

} // namespace

TEST_F(TFrameFAPRTest, LoadShowsBothTablesAndTheAdvice) {
    EXPECT_EQ(spin("SpinBalance")->value(), 100000);
    EXPECT_EQ(spin("SpinBalance")->toolTip(), money("100,000.00"));
    // With a balance of 100000 the advice is 0 advisors, so row 0 of GridAdvisors is highlighted
    // and row 2, for the current two, is not.
    EXPECT_EQ(line(0), QStringLiteral("You will gain most money this week by having 0 Advisors"));
    EXPECT_EQ(value(3), money("1,200.00"));
    EXPECT_EQ(line(4), QStringLiteral("Cost in Firing 2 FAs:"));
    EXPECT_EQ(value(5), money("-1,800.00"));
    EXPECT_TRUE(highlighted("GridAdvisors", 0));
    EXPECT_FALSE(highlighted("GridAdvisors", 2));
    auto* advisors = find<QTableWidget>(QStringLiteral("GridAdvisors"));
    // 11 rows cover 0 to 10 advisors, the largest count the staff fields show.
    EXPECT_EQ(advisors->rowCount(), 11);
    EXPECT_EQ(advisors->item(10, 3)->text(), money("    5,000.00"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("LabelOfficerAdvice"))->text(),
              QStringLiteral("You will gain most money this week by having 4 PRs"));
    EXPECT_TRUE(highlighted("GridOfficers", 4));
}

TEST_F(TFrameFAPRTest, FiringLinesHideWhenNoAdvisorGoes) {
    type("SpinAdvisors", QStringLiteral("0"));
    // The labels change only after the advisor timer has fired, so the test waits for it to stop
    // before reading them.
    QTRY_VERIFY_WITH_TIMEOUT(!frame->advisorTimer().isActive(), 3000);
    EXPECT_TRUE(find<QLabel>(QStringLiteral("LabelAdvisorLine4"))->isHidden());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("LabelAdvisorValue5"))->isHidden());
    EXPECT_EQ(line(1), QStringLiteral("Profit with current FAs (0) :"));
}

TEST_F(TFrameFAPRTest, StaffAboveTenShowTenAndLettersAreRefused) {
    // Each row types text over a field and gives the value the field must end with. Staff above
    // ten show 10, and the minus sign is refused, so "-3" leaves 3. The letter in "1x5" is
    // dropped, leaving 15, and the balance takes a large negative amount.
    struct Case {
        const char* field;
        const char* typed;
        int expected;
    } cases[] = {{"SpinAdvisors", "12", 10}, {"SpinOfficers", "55", 10},
                 {"SpinAdvisors", "-3", 3},  {"SpinMembers", "1x5", 15},
                 {"SpinBalance", "-250000000", -250000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.field, QLatin1String(c.typed));
        EXPECT_EQ(spin(c.field)->value(), c.expected);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!frame->advisorTimer().isActive(), 3000);
    // A debt no advisor pays for still gets the best row advised.
    EXPECT_EQ(frame->advisorAdvice().recommended, 10);
    EXPECT_TRUE(highlighted("GridAdvisors", 10));
}

TEST_F(TFrameFAPRTest, BalanceOfZeroOrLessIsNotSavedAndSaysSo) {
    // A zero and a negative balance meet the same refusal; the prompts are cleared each time, so
    // exactly one message is counted per click.
    for (const char* balance : {"0", "-5000"}) {
        SCOPED_TRACE(balance);
        db.prompts.clear();
        type("SpinBalance", QLatin1String(balance));
        click("ButtonSaveFinances");
        ASSERT_EQ(db.prompts.texts.size(), 1);
        EXPECT_EQ(db.prompts.texts[0],
                  QStringLiteral("Nothing was saved: only a balance above 0 can be saved."));
        int money = 0, advisors = 0, members = 0, officers = 0;
        stored(money, advisors, members, officers);
        // For both attempts the stored balance stays at the 100000 set in SetUp.
        EXPECT_EQ(money, 100000);
    }
}

TEST_F(TFrameFAPRTest, SavesStoreAndAnnounceTheChange) {
    // The spy counts MainWindowPage::teamChanged, which should come once for each successful save.
    QSignalSpy changed(frame.get(), &MainWindowPage::teamChanged);
    type("SpinBalance", QStringLiteral("250000"));
    type("SpinAdvisors", QStringLiteral("3"));
    click("ButtonSaveFinances");
    type("SpinMembers", QStringLiteral("1500"));
    type("SpinOfficers", QStringLiteral("4"));
    click("ButtonSaveMembers");
    EXPECT_TRUE(db.prompts.texts.isEmpty())
        << db.prompts.texts.join(QLatin1Char('\n')).toStdString();
    // One signal per button, with no prompt shown, means both saves succeeded.
    EXPECT_EQ(changed.size(), 2);
    int money = 0, advisors = 0, members = 0, officers = 0;
    stored(money, advisors, members, officers);
    EXPECT_EQ(money, 250000);
    EXPECT_EQ(advisors, 3);
    EXPECT_EQ(members, 1500);
    EXPECT_EQ(officers, 4);
}

// A member count of zero is refused with one prompt, and the stored 1000 stays.
TEST_F(TFrameFAPRTest, MembersNoneIsNotSaved) {
    type("SpinMembers", QStringLiteral("0"));
    click("ButtonSaveMembers");
    ASSERT_EQ(db.prompts.texts.size(), 1);
    int money = 0, advisors = 0, members = 0, officers = 0;
    stored(money, advisors, members, officers);
    EXPECT_EQ(members, 1000);
}

TEST_F(TFrameFAPRTest, MembersTravelOneWayPerChange) {
    // Typing 20 sends membersChanged with the new count, while setMembers from outside updates the
    // field without sending it, so the value travels one way.
    QSignalSpy sent(frame.get(), &TFrameFAPR::membersChanged);
    type("SpinMembers", QStringLiteral("20"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().at(0).toInt(), 20);
    sent.clear();
    frame->setMembers(3000);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(spin("SpinMembers")->value(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!frame->officerTimer().isActive(), 3000);
    // The 3000 members set without typing still restart the officer calculation, whose advice
    // becomes 7 PRs.
    EXPECT_EQ(frame->officerAdvice().recommended, 7);
}
