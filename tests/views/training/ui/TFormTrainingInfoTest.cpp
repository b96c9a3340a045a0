/*
 * Drives TFormTrainingInfo. The form shows one QDoubleSpinBox per age for the chosen training
 * kind, loads and saves LRTraining values, and asks before changing the kind while edits are
 * unsaved. Saving can also go through an outside QAction. SetUp leaves a single stored row (kind
 * 3, age 20, 6 weeks) and opens the form on kind 3. Stored values are read back with
 * TrainingWeeksCell::stored, which gives nullopt for a missing row.
 */
#include "support/LockHolder.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/training/TrainingWeeksCell.h"
#include "views/training/ui/TFormTrainingInfo.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The exact question that db.prompts counts when the kind is changed while edits are unsaved.
const QString ChangeQuestion = QStringLiteral("Are you sure you wish to change without saving ?");

class TFormTrainingInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the single row inserted below remains, so every other age of kind 3 starts with no
        // row and shows 0.
        db.exec(QStringLiteral("delete from LRTraining"));
        db.exec(QStringLiteral("insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(20,3,'6')"));
        form.setKind(3);
        form.show();
    }
    void type(int age, const QString& text) {
        QDoubleSpinBox* input = form.input(age);
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, text);
        QTest::keyClick(input, Qt::Key_Tab);
    }
    std::optional<double> stored(int kind, int age) {
        return TrainingWeeksCell::stored(db.connection(), kind, age);
    }
    // Looks a button up by object name. Returns null if no button has that name.
    QPushButton* button(const char* name) const {
        return form.findChild<QPushButton*>(QLatin1String(name));
    }

    ModelDatabase db;
    // Declared after db, so db is built first and the form can use its lr and prompts.
    TFormTrainingInfo form{db.lr, db.prompts};
};

} // namespace

// Age 21 starts at 0 because it has no row. After the save, age 35, which was never edited, reads
// 0.0 instead of nullopt, so the save writes a row for every age. weeksSaved is emitted once.
TEST_F(TFormTrainingInfoTest, LoadsTheKindAndSavesEveryAge) {
    EXPECT_EQ(form.input(20)->value(), 6.0);
    EXPECT_EQ(form.input(21)->value(), 0.0);
    EXPECT_FALSE(button("ButtonSaveInfo")->isEnabled());
    type(21, QStringLiteral("7.5"));
    ASSERT_TRUE(button("ButtonSaveInfo")->isEnabled());
    QSignalSpy saved(&form, &TFormTrainingInfo::weeksSaved);
    QTest::mouseClick(button("ButtonSaveInfo"), Qt::LeftButton);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(stored(3, 21), 7.5);
    EXPECT_EQ(stored(3, 20), 6.0);
    EXPECT_EQ(stored(3, 35), 0.0);
    EXPECT_FALSE(form.dirty());
}

TEST_F(TFormTrainingInfoTest, NoToTheChangeQuestionKeepsTheKindAndItsEdits) {
    type(20, QStringLiteral("9"));
    db.prompts.queue(false);
    form.kindChooser()->setFocus();
    // Down asks to change kind. The queued No keeps the chooser on index 3, the kind set in SetUp,
    // and keeps the typed 9.
    QTest::keyClick(form.kindChooser(), Qt::Key_Down);
    EXPECT_EQ(db.prompts.count(ChangeQuestion), 1);
    EXPECT_EQ(form.kindChooser()->currentIndex(), 3);
    EXPECT_EQ(form.input(20)->value(), 9.0);
    QTest::mouseClick(button("ButtonSaveInfo"), Qt::LeftButton);
    EXPECT_EQ(stored(3, 20), 9.0);
    // The save writes kind 3 only, so kind 4 still has no row for age 20.
    EXPECT_EQ(stored(4, 20), std::nullopt);

    // Yes drops the edits and loads the new kind.
    type(20, QStringLiteral("8"));
    db.prompts.queue(true);
    // The chooser keeps focus from the step above. The queued Yes drops the edit, moves to index 4
    // and loads that kind, which has no rows, so age 20 shows 0.
    QTest::keyClick(form.kindChooser(), Qt::Key_Down);
    EXPECT_EQ(form.kindChooser()->currentIndex(), 4);
    EXPECT_EQ(form.input(20)->value(), 0.0);
    EXPECT_FALSE(form.dirty());
}

TEST_F(TFormTrainingInfoTest, ALockedDatabaseSaysWhyAndKeepsTheEdits) {
    type(20, QStringLiteral("9"));
    // A short busy timeout makes the save fail soon while another connection holds the write lock.
    db.connection().setBusyTimeout(20);
    LockHolder other(db.db.path());
    other.holdWriteLock();
    QTest::mouseClick(button("ButtonSaveInfo"), Qt::LeftButton);
    other.release();
    ASSERT_EQ(db.prompts.texts.size(), 1);
    EXPECT_TRUE(db.prompts.texts[0].startsWith(QStringLiteral("The training weeks were not saved")));
    // The failed save keeps the edit and the unsaved state, and the stored value for age 20 stays
    // at 6.
    EXPECT_TRUE(form.dirty());
    EXPECT_EQ(form.input(20)->value(), 9.0);
    EXPECT_EQ(stored(3, 20), 6.0);
}

TEST_F(TFormTrainingInfoTest, SaveGoesThroughTheSharedActionEnabledByEdits) {
    QAction shared(QStringLiteral("&Save Info"));
    shared.setToolTip(QStringLiteral("Save Training Information"));
    QSignalSpy triggered(&shared, &QAction::triggered);
    // The Save button takes the action's text and tooltip. The action stays disabled until an edit
    // is made.
    form.setSaveAction(&shared);
    QPushButton* save = button("ButtonSaveInfo");
    EXPECT_EQ(save->text(), QStringLiteral("&Save Info"));
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save Training Information"));
    EXPECT_FALSE(shared.isEnabled());

    type(21, QStringLiteral("7.5"));
    EXPECT_TRUE(shared.isEnabled());
    EXPECT_TRUE(save->isEnabled());
    // Clicking the button triggers the action once. After the save, both the action and the button
    // are disabled again, while Close stays enabled.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(triggered.size(), 1);
    EXPECT_EQ(stored(3, 21), 7.5);
    EXPECT_FALSE(shared.isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(button("ButtonClose")->isEnabled());

    // The action saves on its own too, as the main window may trigger it.
    type(22, QStringLiteral("8"));
    shared.trigger();
    EXPECT_EQ(stored(3, 22), 8.0);
    EXPECT_FALSE(shared.isEnabled());

    // Loading another kind leaves it disabled until the next edit.
    type(23, QStringLiteral("1"));
    db.prompts.queue(true);
    form.kindChooser()->setFocus();
    QTest::keyClick(form.kindChooser(), Qt::Key_Down);
    EXPECT_FALSE(shared.isEnabled());
    EXPECT_EQ(stored(3, 23), 0.0);
}

TEST_F(TFormTrainingInfoTest, AReadOnlyDatabaseSaysWhyAndKeepsTheEdits) {
    type(20, QStringLiteral("9"));
    db.exec(QStringLiteral("PRAGMA query_only = ON"));
    QTest::mouseClick(button("ButtonSaveInfo"), Qt::LeftButton);
    db.exec(QStringLiteral("PRAGMA query_only = OFF"));
    ASSERT_EQ(db.prompts.texts.size(), 1);
    EXPECT_TRUE(db.prompts.texts[0].startsWith(QStringLiteral("The training weeks were not saved")))
        << db.prompts.texts[0].toStdString();
    EXPECT_TRUE(db.prompts.texts[0].contains(QStringLiteral("readonly")))
        << db.prompts.texts[0].toStdString();
    EXPECT_TRUE(form.dirty());
    // After the failure the action stays enabled, so the save can be tried again. Close stays
    // usable.
    EXPECT_TRUE(form.saveAction()->isEnabled());
    EXPECT_TRUE(button("ButtonClose")->isEnabled());
    EXPECT_EQ(form.input(20)->value(), 9.0);
    EXPECT_EQ(stored(3, 20), 6.0);
}
