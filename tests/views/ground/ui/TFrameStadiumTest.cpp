/*
 * Drives a shown TFrameStadium with QTest over a ModelDatabase holding team 900, with 1000 members
 * at confidence 4 ("happy") and, unless asked otherwise, ground 77 at 5000/4000/1000/300. Typing
 * goes through the focused spin box, and recalculation runs on the frame's timer, so tests wait
 * for the timer to stop before reading GridDetails or the game table. The tests cover the figures
 * and costs shown on load, the half-second restart of that timer, share balancing, and refused or
 * clamped input. They also cover saving with and without a ground or members, the reload button,
 * and setMembers not echoing membersChanged.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/common/PlannerText.h"
#include "views/ground/ui/TFrameStadium.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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
constexpr int Ground = 77;

class TFrameStadiumTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TeamNumber names team 900 before open builds and loads the frame; addTeam runs in
        // between, so each test chooses whether a ground row exists.
        db.setSetting("TeamNumber", Team);
    }
    // 1000 members, "happy", on a ground of 5000/4000/1000/300 (or without a ground row).
    void addTeam(bool withGround = true) {
        TeamRecord team;
        team.id = Team;
        team.name = QStringLiteral("Ravens");
        team.groundId = Ground;
        team.members = 1000;
        team.membersConf = 4;
        ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);
        if (withGround) {
            ASSERT_EQ(db.lr.InsertGround(Ground, QStringLiteral("Nest"), {5000, 4000, 1000, 300}),
                      ResultCode::Ok);
        }
    }
    void open() {
        frame = std::make_unique<TFrameStadium>(db.lr, db.prompts);
        frame->resize(1300, 800);
        frame->load(TFrameStadium::LoadStep);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    template <typename W> W* find(const char* name) {
        W* widget = frame->findChild<W*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Selects the field's text and types over it, as a user does.
    void type(const char* name, const QString& text) {
        auto* spin = find<QSpinBox>(name);
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
    }
    void waitForCalculation() {
        // The calculation has run once the timer is no longer active; the test waits at most three
        // seconds for that.
        QTRY_VERIFY_WITH_TIMEOUT(!frame->timer().isActive(), 3000);
    }
    QString cell(const char* table, int row, int column) {
        auto* item = find<QTableWidget>(table)->item(row, column);
        // A cell without an item reads as empty instead of dereferencing null, and the text is
        // trimmed of its padding blanks.
        return item ? item->text().trimmed() : QString();
    }
    int share(const char* kind) {
        // Builds the object name, for example "SpinShareCovered" from "Covered".
        return find<QSpinBox>(QByteArray(QByteArray("SpinShare") + kind).constData())->value();
    }
    int storedMembers() {
        int members = 0, conf = 0, officers = 0;
        db.lr.GetTeamMembers(Team, members, conf, officers);
        return members;
    }

    ModelDatabase db;
    std::unique_ptr<TFrameStadium> frame;
};

QString money(const char* amount) {
    return PlannerText::pound() + QLatin1String(amount);
}

} // namespace

TEST_F(TFrameStadiumTest, LoadShowsTheWorkedGroundAndItsConstructionCost) {
    addTeam();
    open();
    EXPECT_EQ(find<QSpinBox>("SpinClubMembers")->value(), 1000);
    EXPECT_EQ(find<QComboBox>("ComboMembersConfidence")->currentText(), QStringLiteral("happy"));
    EXPECT_EQ(find<QComboBox>("ComboMultiplier")->currentText(), QStringLiteral("14 x Members"));
    EXPECT_TRUE(find<QCheckBox>("CheckDontDemolish")->isChecked());
    EXPECT_EQ(find<QGroupBox>("GroupCapacity")->title(),
              QStringLiteral("Current Ground Capacity (10300)"));
    // Row 0, column 2 is standing's 1300 additional places and row 4, column 3 is the 14000 total,
    // as in the worked plan of 1000 members at 14 x.
    EXPECT_EQ(cell("GridDetails", 0, 2), QStringLiteral("1300"));
    EXPECT_EQ(cell("GridDetails", 4, 3), QStringLiteral("14000"));
    EXPECT_EQ(cell("GridDetails", 4, 0), QStringLiteral("Total"));
    EXPECT_EQ(find<QLabel>("LabelCostTotal")->text(), money("121,700.00"));
    EXPECT_EQ(find<QLabel>("LabelCostStanding")->text(), money("19,500.00"));
    // No one-day home match: every place free.
    EXPECT_EQ(cell("GridGameInformation", 0, 3), QStringLiteral("5000"));
    EXPECT_EQ(cell("GridGameInformation", 0, 4), QStringLiteral("0.00%"));
    EXPECT_EQ(find<QTableWidget>("GridDetails")->selectedItems().size(), 0);
}

TEST_F(TFrameStadiumTest, TypingRestartsOneHalfSecondCalculation) {
    addTeam();
    open();
    QSignalSpy calculated(frame.get(), &TFrameStadium::calculated);
    QSignalSpy members(frame.get(), &TFrameStadium::membersChanged);
    type("SpinClubMembers", QStringLiteral("2000"));
    // Typing restarts the 500 ms timer, so nothing is calculated until the typing has stopped for
    // that long.
    EXPECT_TRUE(frame->timer().isActive());
    EXPECT_EQ(frame->timer().interval(), 500);
    EXPECT_EQ(calculated.size(), 0);
    waitForCalculation();
    // After the wait a single calculation has covered all the keystrokes, and the total doubles to
    // 28000 for 2000 members.
    EXPECT_EQ(calculated.size(), 1);
    ASSERT_FALSE(members.isEmpty());
    EXPECT_EQ(members.last().at(0).toInt(), 2000);
    EXPECT_EQ(cell("GridDetails", 4, 3), QStringLiteral("28000"));
}

TEST_F(TFrameStadiumTest, TypingAShareBalancesTheOthers) {
    addTeam();
    open();
    type("SpinShareCovered", QStringLiteral("80"));
    // Covered at 80 takes the 69 extra from standing's 45 first and then 24 from uncovered.
    EXPECT_EQ(share("Standing"), 0);
    EXPECT_EQ(share("Uncovered"), 16);
    EXPECT_EQ(share("Covered"), 80);
    EXPECT_EQ(share("Members"), 4);
    type("SpinShareMembers", QStringLiteral("100"));
    // Members at 100 leaves nothing for the other three shares.
    EXPECT_EQ(share("Standing") + share("Uncovered") + share("Covered"), 0);
    waitForCalculation();
    // Every member's place in members' seats; "Don't Demolish" keeps the others.
    EXPECT_EQ(cell("GridDetails", 3, 3), QStringLiteral("14000"));
    EXPECT_EQ(cell("GridDetails", 0, 3), QStringLiteral("5000"));
}

TEST_F(TFrameStadiumTest, BadTypingIsRefusedOrHeldInRange) {
    addTeam();
    open();
    // Tab leaves the field after each entry. Letters are dropped and the minus sign is refused, a
    // count stops at 999999999, and a share cannot take a third digit, since 250 is above 100.
    struct Case {
        const char* field;
        const char* typed;
        int expected;
    } cases[] = {
        {"SpinClubMembers", "abc", 1000},
        {"SpinClubMembers", "-50", 50},
        {"SpinClubMembers", "99999999999", 999999999},
        {"SpinCapacityStanding", "x7", 7},
        {"SpinShareStanding", "250", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.field, QLatin1String(c.typed));
        QTest::keyClick(find<QSpinBox>(c.field), Qt::Key_Tab);
        EXPECT_EQ(find<QSpinBox>(c.field)->value(), c.expected);
    }
    waitForCalculation();
    // Typing changes only the frame; the stored count stays 1000.
    EXPECT_EQ(storedMembers(), 1000); // typing stores nothing
}

TEST_F(TFrameStadiumTest, SaveStoresTheGroundAndReloads) {
    addTeam();
    open();
    type("SpinClubMembers", QStringLiteral("1500"));
    type("SpinCapacityStanding", QStringLiteral("6000"));
    QSignalSpy changed(frame.get(), &MainWindowPage::teamChanged);
    // The spy is made after the typing, so only the save's teamChanged is counted.
    QTest::mouseClick(find<QPushButton>("ButtonSaveStadium"), Qt::LeftButton);
    EXPECT_TRUE(db.prompts.texts.isEmpty())
        << db.prompts.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(storedMembers(), 1500);
    TeamStadium stadium;
    ASSERT_EQ(db.lr.GetTeamStadium(Team, stadium), ResultCode::Ok);
    EXPECT_EQ(stadium.capacity.standing, 6000);
    // Shares are saved as shown, with standing still at 45.
    EXPECT_EQ(stadium.shares.standing, 45);
}

TEST_F(TFrameStadiumTest, SaveWithoutAGroundSaysWhatWasNotSaved) {
    addTeam(false);
    open();
    type("SpinClubMembers", QStringLiteral("1500"));
    QTest::mouseClick(find<QPushButton>("ButtonSaveStadium"), Qt::LeftButton);
    ASSERT_EQ(db.prompts.texts.size(), 1);
    // The members are stored even though the ground row is missing, and one prompt says what was
    // not saved.
    EXPECT_TRUE(db.prompts.texts[0].contains(QStringLiteral("ground capacities were not saved")));
    EXPECT_EQ(storedMembers(), 1500);
}

TEST_F(TFrameStadiumTest, SaveWithNoMembersStoresNothingAndSaysSo) {
    addTeam();
    open();
    type("SpinClubMembers", QStringLiteral("0"));
    QTest::mouseClick(find<QPushButton>("ButtonSaveStadium"), Qt::LeftButton);
    ASSERT_EQ(db.prompts.texts.size(), 1);
    // Zero members give one prompt and leave the stored count unchanged.
    EXPECT_EQ(storedMembers(), 1000);
}

TEST_F(TFrameStadiumTest, ReloadButtonBringsBackTheStoredSharesAndConfidence) {
    addTeam();
    db.settings.setInteger(SettingsKeys::standing_perc, 50);
    db.settings.setInteger(SettingsKeys::uncovered_perc, 30);
    db.settings.setInteger(SettingsKeys::covered_perc, 15);
    db.settings.setInteger(SettingsKeys::members_perc, 5);
    open();
    type("SpinShareCovered", QStringLiteral("60"));
    type("SpinClubMembers", QStringLiteral("4321"));
    auto* confidence = find<QComboBox>("ComboMembersConfidence");
    confidence->setFocus();
    // End picks the last confidence, which moves the multiplier chooser to 18 x Members.
    QTest::keyClick(confidence, Qt::Key_End);
    EXPECT_EQ(find<QComboBox>("ComboMultiplier")->currentText(), QStringLiteral("18 x Members"));

    QTest::mouseClick(find<QPushButton>("ButtonReloadDefaults"), Qt::LeftButton);
    EXPECT_EQ(share("Standing"), 50);
    EXPECT_EQ(share("Uncovered"), 30);
    EXPECT_EQ(share("Covered"), 15);
    EXPECT_EQ(share("Members"), 5);
    EXPECT_EQ(confidence->currentText(), QStringLiteral("happy"));
    EXPECT_EQ(find<QSpinBox>("SpinClubMembers")->value(), 4321);
    EXPECT_EQ(storedMembers(), 1000); // the reload stores nothing
    // The reload brings back the shares from the settings and the team's confidence, keeps the
    // typed members, stores nothing and restarts the calculation timer.
    EXPECT_TRUE(frame->timer().isActive());
}

TEST_F(TFrameStadiumTest, MembersFromAnotherPageDoNotEchoBack) {
    addTeam();
    open();
    QSignalSpy members(frame.get(), &TFrameStadium::membersChanged);
    // setMembers fills the field without sending membersChanged, and the recalculated total is
    // 3000 x 14 = 42000.
    frame->setMembers(3000);
    EXPECT_EQ(find<QSpinBox>("SpinClubMembers")->value(), 3000);
    EXPECT_TRUE(members.isEmpty());
    waitForCalculation();
    EXPECT_EQ(cell("GridDetails", 4, 3), QStringLiteral("42000"));
}
