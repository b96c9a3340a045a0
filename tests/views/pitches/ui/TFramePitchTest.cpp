/*
 * Widget tests for TFramePitch: combo boxes for the current and desired pitch kinds, a label with
 * the change days, grids of plans and favours, a notes memo and a save button. open() builds the
 * frame on db.lr and db.prompts, so any database edit a test makes must come before open. choose
 * drives a combo with key presses, as a user does, so the frame's own change handling runs. settle
 * waits for the frame's timer to stop before the label is read.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/pitches/ui/TFramePitch.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TFramePitchTest : public ::testing::Test {
protected:
    // Each call builds a new frame from the current database contents, replacing any earlier one.
    void open() {
        frame = std::make_unique<TFramePitch>(db.lr, db.prompts);
        frame->resize(1100, 700);
        frame->load(TFramePitch::LoadStep);
        frame->show();
        // The frame is made the active window so that key clicks reach the focused combo box.
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    template <typename W> W* find(const char* name) {
        W* widget = frame->findChild<W*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Picks an item by typing its first letters into the focused chooser, as a user does.
    void choose(const char* combo, const QString& kind) {
        auto* box = find<QComboBox>(combo);
        box->setFocus();
        // Home moves to item 0 and each Down moves one item further, so an item at index 3 takes
        // Home and then three Downs.
        const int index = box->findText(kind);
        ASSERT_GE(index, 0) << kind.toStdString();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), kind);
    }
    QString days() { return find<QLabel>("LabelChangeDays")->text(); }
    // This polls for up to 3000 ms until the frame's timer is no longer active, after which the
    // days label is read.
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!frame->timer().isActive(), 3000); }

    ModelDatabase db;
    std::unique_ptr<TFramePitch> frame;
};

// This builds the sentence the label should show for a given number of days, the same text
// PitchPlanner::changeText produces.
QString takes(int days) {
    return QStringLiteral("It Will Take %1 Days to change the Current Pitch to your Desired Pitch")
        .arg(days);
}

} // namespace

// With no stored "Pitch" setting, nothing is chosen, so the label stays empty and the plans grid
// shows all 42 seeded plans.
TEST_F(TFramePitchTest, LoadWithoutAStoredPitchChoosesNothingAndSaysNothing) {
    open();
    EXPECT_EQ(find<QComboBox>("ComboCurrentPitch")->count(), 7);
    EXPECT_EQ(find<QComboBox>("ComboCurrentPitch")->currentIndex(), -1);
    settle();
    EXPECT_EQ(days(), QString());
    EXPECT_EQ(find<QTableWidget>("GridPitchPlans")->rowCount(), 42);
    EXPECT_EQ(find<QTableWidget>("GridFavours")->rowCount(), 7);
    EXPECT_TRUE(find<QPlainTextEdit>("MemoNotes")->toPlainText().startsWith(
        QStringLiteral("Please note that for some pitches")));
}

// Choosing the current kind also sets the desired one, so the label first reads 0 days. The plans
// grid narrows to the 6 plans from Cracked, and favours row 1 takes the highlight colour.
TEST_F(TFramePitchTest, ChoosingShowsTheDaysAndThePlansFromTheCurrentPitch) {
    open();
    choose("ComboCurrentPitch", QStringLiteral("Cracked"));
    // A new current pitch resets the desired one to the same kind.
    EXPECT_EQ(find<QComboBox>("ComboDesiredPitch")->currentText(), QStringLiteral("Cracked"));
    settle();
    EXPECT_EQ(days(), takes(0));
    EXPECT_EQ(find<QTableWidget>("GridPitchPlans")->rowCount(), 6);
    auto* favours = find<QTableWidget>("GridFavours");
    EXPECT_EQ(favours->item(1, 0)->background().color(),
              favours->palette().color(QPalette::Highlight));

    struct Case {
        const char* desired;
        int days;
    } cases[] = {{"Slow", 4}, {"Hard and Fast", 1}};
    for (const Case& c : cases) {
        choose("ComboDesiredPitch", QLatin1String(c.desired));
        // Each new desired kind starts the 1000 ms timer, and the label only changes once it has
        // run.
        EXPECT_TRUE(frame->timer().isActive());
        EXPECT_EQ(frame->timer().interval(), 1000);
        settle();
        EXPECT_EQ(days(), takes(c.days));
    }
}

TEST_F(TFramePitchTest, MissingPlanIsSaidNotShownAsNoDays) {
    // The plan row is deleted before open, so the frame never sees it.
    db.exec(QStringLiteral("delete from LRPitches where LRP_From = 'Cracked' and LRP_To = 'Slow'"));
    open();
    choose("ComboCurrentPitch", QStringLiteral("Cracked"));
    choose("ComboDesiredPitch", QStringLiteral("Slow"));
    settle();
    EXPECT_EQ(days(), QStringLiteral("No pitch change plan is stored for changing Cracked to Slow"));
}

TEST_F(TFramePitchTest, SaveKeepsTheCurrentPitchForTheNextLoad) {
    open();
    // With nothing chosen, the click adds one prompt and stores nothing. After Green is chosen,
    // the second click adds no prompt and stores the combo index as decimal text.
    QTest::mouseClick(find<QPushButton>("ButtonSavePitch"), Qt::LeftButton);
    ASSERT_EQ(db.prompts.texts.size(), 1); // nothing chosen: nothing saved
    choose("ComboCurrentPitch", QStringLiteral("Green"));
    const int index = find<QComboBox>("ComboCurrentPitch")->currentIndex();
    QTest::mouseClick(find<QPushButton>("ButtonSavePitch"), Qt::LeftButton);
    EXPECT_EQ(db.prompts.texts.size(), 1);
    QString stored;
    ASSERT_EQ(db.settings.GetSetting(QStringLiteral("Pitch"), stored), ResultCode::Ok);
    EXPECT_EQ(stored, QString::number(index));

    // Reloading reads the stored index back into the current combo, and the desired combo follows
    // it.
    frame->Load();
    EXPECT_EQ(find<QComboBox>("ComboCurrentPitch")->currentText(), QStringLiteral("Green"));
    EXPECT_EQ(find<QComboBox>("ComboDesiredPitch")->currentText(), QStringLiteral("Green"));
}

TEST_F(TFramePitchTest, StoredPitchBeyondTheListChoosesNothing) {
    // Index 40 is past the seven kinds, so nothing is chosen.
    db.setSetting("Pitch", 40);
    open();
    EXPECT_EQ(find<QComboBox>("ComboCurrentPitch")->currentIndex(), -1);
}
