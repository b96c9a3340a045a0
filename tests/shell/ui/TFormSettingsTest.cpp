/*
 * Exercises the settings dialog through simulated mouse and key input against a temporary database
 * that holds only the registry and training tables. SetUp creates both tables and tests seed them
 * through SettingsStore or direct inserts. open() then builds the dialog, loads its controls and
 * makes it the active window so key clicks reach it. Helpers find controls by object name and
 * drive them as a user would: clicking, typing over a selection, stepping through combo items and
 * clicking tree or list items. Results are read back from the store and the training table, while
 * FakePrompts records every prompt and its queued answers settle the dialog's questions.
 */
#include "storage/SettingsStore.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TFormSettings.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "support/FakePrompts.h"
#include "support/TempDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The "\n\r" order is compared exactly as the dialog writes it.
const QString kSeasonMessage = QStringLiteral(
    "The Season Number has changed.\n\rDon't forget to Import your Pavilion for this new season");
const QString kCancelQuestion = QStringLiteral("Are you sure that you wish to cancel your changes?");
const QString kKindQuestion = QStringLiteral("Are you sure you wish to change without saving ?");

class TFormSettingsTest : public ::testing::Test {
protected:
    // store() and stored() go through SettingsStore on this connection, and storeWeeks and
    // storedWeeks use LRTraining directly, so both tables must exist before any test body runs.
    void SetUp() override {
        db.connection().exec(QStringLiteral(
            "CREATE TABLE LRRegistry (REG_Name varchar(250), REG_Data varchar(250))"));
        db.connection().exec(QStringLiteral(
            "CREATE TABLE LRTraining (LRT_Age Integer, LRT_Type Integer, LRT_Weeks NUMERIC)"));
    }
    // The dialog is destroyed before skin 1 is applied, so a theme a test previewed does not carry
    // into the next test.
    void TearDown() override {
        dialog.reset();
        SkinManager::ApplySkin(1, QString());
    }

    void store(const char* key, const QString& value) {
        // ASSERT in a void helper ends only this helper when it fails, not the calling test.
        ASSERT_EQ(settings.SetSetting(QString::fromLatin1(key), value), ResultCode::Ok);
    }
    // nullopt means the key was never written, which is how tests show that a refused or cancelled
    // dialog stored nothing.
    std::optional<QString> stored(const char* key) {
        QString value;
        if (settings.GetSetting(QString::fromLatin1(key), value) != ResultCode::Ok)
            return std::nullopt;
        return value;
    }
    void storeWeeks(int kind, int age, double weeks) {
        DbStatement insert(db.connection(), QStringLiteral("insert into LRTraining values (?, ?, ?)"));
        // The placeholders follow the table's column order of age, kind, weeks, while the helper
        // takes kind first.
        insert.bind(1, age).bind(2, kind).bind(3, weeks);
        insert.execute();
    }
    std::optional<double> storedWeeks(int kind, int age) {
        DbStatement query(db.connection(), QStringLiteral(
            "select LRT_Weeks from LRTraining where LRT_Age = ? and LRT_Type = ?"));
        query.bind(1, age).bind(2, kind);
        // No row gives nullopt, which stays distinct from a stored 0.0.
        if (!query.step())
            return std::nullopt;
        return query.real(0);
    }
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = files.filePath(name);
        QFile file(path);
        // EXPECT records a failed open without stopping, and the path is returned either way.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    void open() {
        // Each call replaces any earlier dialog, so looped cases start again from the values then
        // stored.
        dialog = std::make_unique<TFormSettings>(settings, db.connection(), prompts);
        dialog->loadControls();
        dialog->show();
        // Being the active window lets key clicks and Alt mnemonics reach the dialog.
        QApplication::setActiveWindow(dialog.get());
    }

    template <typename W>
    W* find(const char* name) {
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        // A missing name is reported as a failure, and null is still returned to the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) {
        auto* button = find<QAbstractButton>(name);
        // A check box reacts to clicks on its box and text, not on the empty rest of its row.
        const QPoint where = qobject_cast<QCheckBox*>(button) ? QPoint(8, button->height() / 2)
                                                             : button->rect().center();
        // Clicking, rather than calling setChecked or click(), sends the same events a user's
        // click would.
        QTest::mouseClick(button, Qt::LeftButton, {}, where);
    }
    void openPage(int page) {
        auto* tree = find<QTreeWidget>("SettingsTree");
        // The click lands on the centre of the top-level item at that index, so page numbers
        // follow the tree's order.
        const QRect item = tree->visualItemRect(tree->topLevelItem(page));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EQ(dialog->currentPage(), page);
    }
    void typeInto(QWidget* widget, const QString& text) {
        widget->setFocus();
        // Ctrl+A selects the current text so typing replaces it. For an empty string, Delete
        // clears the selection because there is nothing to type.
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    void type(const char* name, const QString& text) { typeInto(find<QWidget>(name), text); }
    void choose(const char* name, const QString& text) {
        auto* combo = find<QComboBox>(name);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setFocus();
        // Home and then one Down per step: index 2, for example, is Home, Down, Down. The change
        // therefore comes from keys and fires the same signals as a user's choice.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }
    void clickKind(int kind) {
        auto* list = find<QListWidget>("TrainingKindList");
        const QRect item = list->visualItemRect(list->item(kind));
        // Clicks the centre of the kind's list row, which goes through the dialog's kind-change
        // check.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }

    QTemporaryDir files;
    TempDatabase db;
    SettingsStore settings{db.connection()};
    FakePrompts prompts;
    std::unique_ptr<TFormSettings> dialog;
};

} // namespace

TEST_F(TFormSettingsTest, CaptionAndStoredValuesOnShow) {
    store("Marker1_Name", QStringLiteral("Don't rush"));
    store("Sort_Player", QStringLiteral("1"));
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Longroom Settings"));
    // An absent "Data_Display" shows its default.
    EXPECT_EQ(find<QComboBox>("Data_Display")->currentText(), QStringLiteral("Text (Numbers)"));
    // A stored Sort_Player of 1 is shown as Surname.
    EXPECT_EQ(find<QComboBox>("Sort_Player")->currentText(), QStringLiteral("Surname"));
    EXPECT_EQ(find<QLineEdit>("Marker1_Name")->text(), QStringLiteral("Don't rush"));
    EXPECT_EQ(find<QLineEdit>("Marker2_Name")->text(), QStringLiteral("Train this next"));
    auto* algorithms = find<QComboBox>("skill_type");
    ASSERT_EQ(algorithms->count(), 3);
    EXPECT_EQ(algorithms->itemText(0), QStringLiteral("Reporters Summary"));
    // Item data differs from position: item 1 carries 2 and item 2 carries 1, and the data is what
    // gets stored.
    EXPECT_EQ(algorithms->itemData(1).toInt(), 2);
    EXPECT_EQ(algorithms->itemData(2).toInt(), 1);
    EXPECT_EQ(find<QListWidget>("TrainingKindList")->count(), 17);
    // No training kind is selected on show, so the week fields start with nothing loaded.
    EXPECT_EQ(find<QListWidget>("TrainingKindList")->currentRow(), -1);
    // Apply stays disabled and isChanged stays false until the user edits something, because
    // loading the stored values is not a change.
    EXPECT_FALSE(find<QAbstractButton>("bsSkinButtonApply")->isEnabled());
    EXPECT_FALSE(dialog->isChanged());
}

TEST_F(TFormSettingsTest, RefusalsComeInOrderAndStoreNothing) {
    store("SkinID", QStringLiteral("0"));
    store("CustomSkin", QStringLiteral("   ")); // blanks only count as no name
    store("IncreaseColor", QStringLiteral("255"));
    store("DecreaseColor", QStringLiteral("255"));
    const QString sheet = writeFile(QStringLiteral("club.skn"), "QLabel { color: navy; }");
    open();
    // The chooser always returns green, so clicking the increase colour sets it without opening a
    // dialog.
    dialog->setColorChooser([](const QColor&, QWidget*) { return QColor(Qt::green); });

    // fix prepares the dialog before OK, message is the one prompt expected, and page is where the
    // refusal must leave the dialog.
    struct Step {
        std::function<void()> fix;
        QString message;
        int page;
    };
    // Each step fixes the previous refusal, so OK reaches the next check in order: a blank name, a
    // missing file, then a real sheet with trailing blanks that passes but meets equal colours,
    // then green making the colours differ, which exposes the season of 0.
    const Step steps[] = {
        {[] {}, QStringLiteral("No Skin File Name has been entered"), TFormSettings::PageAppearance},
        {[&] { type("CustomSkin", files.filePath(QStringLiteral("gone.skn"))); },
         QStringLiteral("The Skin File specified does not exist"), TFormSettings::PageAppearance},
        {[&] { type("CustomSkin", sheet + QStringLiteral("  ")); },
         QStringLiteral("The Increase and Decrease Colors can not be the same"),
         TFormSettings::PageAppearance},
        {[&] { click("IncreaseColor"); }, QStringLiteral("The Season Number can not be 0"),
         TFormSettings::PageSeason},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message.toStdString());
        step.fix();
        // Leaving for Markers before each OK shows that the refusal itself switches to the page at
        // fault.
        openPage(TFormSettings::PageMarkers);
        prompts.clear();
        click("bsSkinButtonOK");
        ASSERT_EQ(prompts.texts, QStringList{step.message});
        EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
        EXPECT_EQ(dialog->currentPage(), step.page);
        EXPECT_TRUE(dialog->isVisible());
        // Every refusal leaves the store as it was, including the colour already changed in the
        // dialog.
        EXPECT_EQ(stored("IncreaseColor"), QStringLiteral("255"));
        EXPECT_EQ(stored("SeasonNumber"), std::nullopt);
    }

    // A valid season is the last missing fix, so this OK passes every check.
    type("SeasonNumber", QStringLiteral("5"));
    prompts.clear();
    click("bsSkinButtonOK");
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored("SeasonNumber"), QStringLiteral("5"));
    // 65280 is the chooser's green stored as an integer, 0x00FF00.
    EXPECT_EQ(stored("IncreaseColor"), QStringLiteral("65280"));
    // The stored path has the trailing blanks that were typed trimmed off.
    EXPECT_EQ(stored("CustomSkin"), sheet);
    // SkinID stays 0 because the external skin was never unselected.
    EXPECT_EQ(stored("SkinID"), QStringLiteral("0"));
}

TEST_F(TFormSettingsTest, SeasonCannotBeSteppedBelowOne) {
    store("SeasonNumber", QStringLiteral("1"));
    open();
    openPage(TFormSettings::PageSeason);
    auto* season = find<QSpinBox>("SeasonNumber");
    season->setFocus();
    // Season 1 is its floor, so a Down press leaves it at 1, while the innings count may step down
    // to 0.
    QTest::keyClick(season, Qt::Key_Down);
    EXPECT_EQ(season->value(), 1);
    auto* innings = find<QSpinBox>("RecordsNumInnings");
    innings->setFocus();
    QTest::keyClick(innings, Qt::Key_Down);
    EXPECT_EQ(innings->value(), 0);
}

TEST_F(TFormSettingsTest, ApplyAfterASeasonChangeShowsTheSeasonMessageOnce) {
    store("SeasonNumber", QStringLiteral("3"));
    open();
    QSignalSpy applied(dialog.get(), &TFormSettings::applied);
    openPage(TFormSettings::PageSeason);
    // Set back to its old value, it still counts as a change.
    type("SeasonNumber", QStringLiteral("4"));
    type("SeasonNumber", QStringLiteral("3"));
    EXPECT_TRUE(find<QAbstractButton>("bsSkinButtonApply")->isEnabled());
    click("bsSkinButtonApply");
    EXPECT_EQ(prompts.texts, QStringList{kSeasonMessage});
    // The season message comes as an error-kind prompt, even though it is a reminder.
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->seasonChanged());
    // Apply stores every value, emits applied once and disables itself until the next edit,
    // leaving the dialog open.
    EXPECT_FALSE(find<QAbstractButton>("bsSkinButtonApply")->isEnabled());
    EXPECT_EQ(stored("SeasonNumber"), QStringLiteral("3"));
    EXPECT_EQ(stored("GraphRanking"), QStringLiteral("0")); // every key is stored

    // Another Apply without a season change says nothing.
    prompts.clear();
    openPage(TFormSettings::PageWindow);
    // Checking LoadAll is a new edit that enables Apply again, and a checked box is stored as -1.
    click("LoadAll");
    click("bsSkinButtonApply");
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(applied.count(), 2);
    EXPECT_EQ(stored("LoadAll"), QStringLiteral("-1"));
}

TEST_F(TFormSettingsTest, CancelAsksOnlyWhenSomethingChanged) {
    // edit makes a change first, answer is queued for the question, escape uses Escape instead of
    // Cancel, and asked and closed are the outcomes expected.
    struct Case {
        bool edit;
        bool answer;
        bool escape;
        bool asked;
        bool closed;
    };
    // An unedited cancel closes without a question; edited with No it stays open; edited with Yes
    // it closes, and Escape behaves the same as the Cancel button.
    const Case cases[] = {
        {false, true, false, false, true},
        {true, false, false, true, false},
        {true, true, false, true, true},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit " << c.edit << " answer " << c.answer
                                        << " escape " << c.escape);
        open();
        prompts.clear();
        if (c.edit) {
            openPage(TFormSettings::PageWindow);
            click("LoadAll");
        }
        // When no question comes, the queued answer is unused and is cleared at the top of the
        // next pass.
        prompts.queue(c.answer);
        // Escape is sent to whatever holds focus, to show it reaches the same cancel path as the
        // button.
        if (c.escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            click("bsSkinButtonCancel");
        EXPECT_EQ(prompts.count(kCancelQuestion), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(prompts.requests.first().buttons, PromptButtons::OkCancel);
        }
        EXPECT_EQ(dialog->isVisible(), !c.closed);
        // Whatever the path taken, a cancel never stores LoadAll.
        EXPECT_EQ(stored("LoadAll"), std::nullopt);
    }
}

TEST_F(TFormSettingsTest, ThemePreviewIsUndoneByTheMainWindowAfterCancel) {
    store("SkinID", QStringLiteral("1"));
    open();
    // With a built-in skin, the external file field and its browse button are disabled.
    EXPECT_FALSE(find<QLineEdit>("CustomSkin")->isEnabled());
    EXPECT_FALSE(find<QAbstractButton>("CustomSkinBrowse")->isEnabled());
    // Choosing a skin previews it at once by changing the application palette, and themeTried
    // records that.
    choose("SkinID", SkinManager::skinName(5));
    EXPECT_TRUE(dialog->themeTried());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              SkinManager::builtInPalette(5).color(QPalette::Window));

    // A theme file chosen through the picker is previewed at once.
    const QString sheet = writeFile(QStringLiteral("preview.skn"), "QLabel { color: teal; }");
    // The file chooser stands in place of the dialog and returns the sheet written above.
    dialog->setSkinFileChooser([&](QWidget*, const QString&) { return sheet; });
    choose("SkinID", QStringLiteral("External Skin"));
    EXPECT_TRUE(find<QLineEdit>("CustomSkin")->isEnabled());
    click("CustomSkinBrowse");
    EXPECT_EQ(find<QLineEdit>("CustomSkin")->text(), sheet);
    // The browsed sheet becomes the application style sheet right away, before any OK.
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QLabel { color: teal; }"));

    click("bsSkinButtonCancel"); // the fake answers OK
    EXPECT_EQ(prompts.count(kCancelQuestion), 1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // themeTried stays true after cancel, so the caller can see that a preview needs undoing.
    EXPECT_TRUE(dialog->themeTried());
    EXPECT_EQ(stored("SkinID"), QStringLiteral("1"));
    EXPECT_EQ(stored("CustomSkin"), std::nullopt);

    // Showing the dialog again starts without a tried theme.
    dialog->loadControls();
    // loadControls resets the flag, so reopening starts with no preview.
    EXPECT_FALSE(dialog->themeTried());
}

TEST_F(TFormSettingsTest, ChoosingAnAlgorithmSetsItsWeights) {
    store("SeasonNumber", QStringLiteral("2"));
    open();
    openPage(TFormSettings::PageRatings);
    const char* weights[] = {"skill_prim_perc", "skill_sec_perc",  "skill_stam_perc",
                             "skill_form_perc", "skill_exp_perc", "skill_pfl_perc"};
    struct Case {
        const char* algorithm;
        std::array<int, 6> expected;
        bool enabled;
    };
    // Tarks and Simple set the same weights and leave them editable, while Reporters Summary sets
    // every weight to 100 and disables them.
    const Case cases[] = {
        {"Tarks Algo", {100, 60, 70, 50, 20, 50}, true},
        {"Reporters Summary", {100, 100, 100, 100, 100, 100}, false},
        {"Simple Algo", {100, 60, 70, 50, 20, 50}, true},
    };
    // The first item is Reporters Summary, whose weights are disabled, so they start disabled.
    EXPECT_FALSE(find<QSpinBox>("skill_sec_perc")->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.algorithm);
        choose("skill_type", QString::fromLatin1(c.algorithm));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(find<QSpinBox>(weights[i])->value(), c.expected[i]) << weights[i];
            EXPECT_EQ(find<QSpinBox>(weights[i])->isEnabled(), c.enabled) << weights[i];
        }
    }
    type("skill_stam_perc", QStringLiteral("33"));
    click("bsSkinButtonOK");
    // Simple Algo is stored as 1, its item data, rather than its position.
    EXPECT_EQ(stored("skill_type"), QStringLiteral("1"));
    EXPECT_EQ(stored("skill_stam_perc"), QStringLiteral("33"));
    // An untouched weight keeps the 60 that the algorithm set.
    EXPECT_EQ(stored("skill_sec_perc"), QStringLiteral("60"));
}

TEST_F(TFormSettingsTest, ChangingTrainingKindAfterEditsAsksFirst) {
    store("SeasonNumber", QStringLiteral("2"));
    storeWeeks(0, 17, 6.5);
    storeWeeks(0, 35, 20.0);
    storeWeeks(1, 17, 8.0);
    struct Case {
        bool answer;
        int kindShown;
        double age17Shown;
    };
    // No keeps the edits together with the kind they were made for; Yes drops them.
    const Case cases[] = {{true, 1, 8.0}, {false, 0, 7.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        open();
        openPage(TFormSettings::PageTraining);
        auto* age17 = find<QDoubleSpinBox>("TrainingWeeks17");
        // No kind is selected yet, so every age field shows 0.
        EXPECT_EQ(age17->value(), 0.0);
        clickKind(0);
        EXPECT_EQ(age17->value(), 6.5);
        EXPECT_EQ(find<QDoubleSpinBox>("TrainingWeeks35")->value(), 20.0);
        // Ages without a stored row, such as 18, show 0.
        EXPECT_EQ(find<QDoubleSpinBox>("TrainingWeeks18")->value(), 0.0);
        clickKind(2); // nothing edited yet: no question
        clickKind(0);
        EXPECT_TRUE(prompts.texts.isEmpty());
        typeInto(age17, QStringLiteral("7.25"));
        EXPECT_TRUE(find<QAbstractButton>("bsSkinButtonApply")->isEnabled());

        prompts.queue(c.answer);
        clickKind(1);
        EXPECT_EQ(prompts.texts, QStringList{kKindQuestion});
        EXPECT_EQ(prompts.requests.first().buttons, PromptButtons::YesNo);
        EXPECT_EQ(find<QListWidget>("TrainingKindList")->currentRow(), c.kindShown);
        // With Yes the list moves to kind 1 and age 17 shows its 8.0. With No the list stays on
        // kind 0 and the typed 7.25 remains.
        EXPECT_EQ(age17->value(), c.age17Shown);

        // OK stores the values on show under the kind on show.
        prompts.clear();
        click("bsSkinButtonOK");
        EXPECT_TRUE(prompts.texts.isEmpty());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // Yes dropped the edit, so kind 0 keeps 6.5; No kept it, so OK writes 7.25.
        EXPECT_EQ(storedWeeks(0, 17), c.answer ? 6.5 : 7.25);
        // Kind 1 keeps its 8.0 in both cases, because the edit never belonged to it.
        EXPECT_EQ(storedWeeks(1, 17), 8.0);
        EXPECT_EQ(storedWeeks(c.kindShown, 18), 0.0); // a missing age is written too
    }
}

TEST_F(TFormSettingsTest, TrainingWeeksThatCannotBeStoredAreRolledBackAndKept) {
    store("SeasonNumber", QStringLiteral("2"));
    storeWeeks(0, 17, 6.5);
    // The database refuses age 30, after the ages before it were written.
    for (const char* event : {"INSERT", "UPDATE"})
        db.connection().exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON LRTraining "
                                            "WHEN NEW.LRT_Age = 30 BEGIN "
                                            "SELECT RAISE(ABORT, 'no room for age 30'); END")
                                 .arg(QLatin1String(event)));
    // The triggers make the write of age 30 fail partway through saving the training weeks.
    open();
    openPage(TFormSettings::PageTraining);
    clickKind(0);
    auto* age17 = find<QDoubleSpinBox>("TrainingWeeks17");
    typeInto(age17, QStringLiteral("7.25"));
    click("bsSkinButtonOK");
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts[0].startsWith(QStringLiteral("The training weeks were not saved")))
        << prompts.texts[0].toStdString();
    EXPECT_TRUE(prompts.texts[0].contains(QStringLiteral("no room for age 30")))
        << prompts.texts[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->currentPage(), TFormSettings::PageTraining);
    // The edit stays in the field and Apply stays enabled, so the user can retry without typing it
    // again.
    EXPECT_EQ(age17->value(), 7.25);
    EXPECT_TRUE(find<QAbstractButton>("bsSkinButtonApply")->isEnabled());
    // Nothing of the edit reached the table: the ages before 30 were rolled back too.
    EXPECT_EQ(storedWeeks(0, 17), 6.5);
    // Age 18 had no row before, and the insert written for it ahead of age 30 was undone with the
    // rest.
    EXPECT_EQ(storedWeeks(0, 18), std::nullopt);

    // Once the database takes it, the same edit is stored.
    for (const char* event : {"INSERT", "UPDATE"})
        db.connection().exec(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(event)));
    prompts.clear();
    // The same OK now retries the kept edit, since the dialog never closed.
    click("bsSkinButtonOK");
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(storedWeeks(0, 17), 7.25);
    // Age 30 had no row and now gets one holding 0.
    EXPECT_EQ(storedWeeks(0, 30), 0.0);
}

TEST_F(TFormSettingsTest, OkStoresEditsAndReportsRecordSizes) {
    store("SeasonNumber", QStringLiteral("7"));
    open();
    // recordsSizesChanged becomes true as soon as the innings count is edited, before any OK.
    EXPECT_FALSE(dialog->recordsSizesChanged());
    openPage(TFormSettings::PageRecords);
    type("RecordsNumInnings", QStringLiteral("12"));
    EXPECT_TRUE(dialog->recordsSizesChanged());
    openPage(TFormSettings::PageMarkers);
    type("Marker3_Name", QStringLiteral("Don't rush"));
    openPage(TFormSettings::PageCharts);
    choose("GraphMoral", QStringLiteral("2D"));
    openPage(TFormSettings::PageDisplay);
    choose("Details_Display", QStringLiteral("Numbers (Text)"));
    click("bsSkinButtonOK");
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // No season was edited, so seasonChanged stays false.
    EXPECT_FALSE(dialog->seasonChanged());
    EXPECT_EQ(stored("RecordsNumInnings"), QStringLiteral("12"));
    EXPECT_EQ(stored("Marker3_Name"), QStringLiteral("Don't rush"));
    // Combo boxes store a code, not their caption: 2D is stored as 1 and Numbers (Text) as 2.
    EXPECT_EQ(stored("GraphMoral"), QStringLiteral("1"));
    EXPECT_EQ(stored("Details_Display"), QStringLiteral("2"));
    // CustomSkin was never set, yet OK writes it as an empty string because every key is stored.
    EXPECT_EQ(stored("CustomSkin"), QString());
}

TEST_F(TFormSettingsTest, ButtonsNavigation) {
    store("ButtonsMenu", QStringLiteral("1"));
    open();
    // A stored ButtonsMenu of 1 shows the button column in place of the tree.
    EXPECT_TRUE(find<QWidget>("SettingsButtons")->isVisible());
    EXPECT_FALSE(find<QWidget>("SettingsTree")->isVisible());
    // SettingsButton2 opens the season page.
    click("SettingsButton2");
    EXPECT_EQ(dialog->currentPage(), TFormSettings::PageSeason);
    click("SettingsButton9");
    // Choosing Tree switches the navigation at once, before any OK.
    choose("ButtonsMenu", QStringLiteral("Tree"));
    EXPECT_TRUE(find<QWidget>("SettingsTree")->isVisible());
    EXPECT_FALSE(find<QWidget>("SettingsButtons")->isVisible());
}

// Every input of every page is reached with Tab, in one pass from the page list to the buttons.
TEST_F(TFormSettingsTest, KeyboardReachesEveryControl) {
    open();
    for (int page = 0; page < TFormSettings::PageCount; ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        QWidget* pageWidget = dialog->findChild<QWidget*>(QStringLiteral("SettingsPage%1").arg(page));
        ASSERT_NE(pageWidget, nullptr);
        QSet<QWidget*> inputs;
        // Combos, spin boxes, line edits, buttons and lists count as inputs when visible and
        // enabled. Children of spin boxes and combos are left out because they are inner parts,
        // not separate tab stops.
        for (QWidget* w : pageWidget->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                               qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QListWidget*>(w);
            if (input && w->isVisibleTo(dialog.get()) && w->isEnabled() &&
                !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                !qobject_cast<QComboBox*>(w->parentWidget()))
                inputs.insert(w);
        }
        ASSERT_FALSE(inputs.isEmpty());
        find<QWidget>("SettingsTree")->setFocus();
        // At most 100 Tab presses. Each press removes the focused widget and all its ancestors, so
        // focus anywhere inside a compound widget counts for the whole widget.
        for (int i = 0; i < 100 && !inputs.isEmpty(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                inputs.remove(w);
        }
        // Anything still in the set was never focused, and each one is reported by name and class.
        for (QWidget* w : inputs)
            ADD_FAILURE() << "not reached: " << w->objectName().toStdString() << " "
                          << w->metaObject()->className();
    }
}

TEST_F(TFormSettingsTest, MnemonicFocusesItsControl) {
    open();
    openPage(TFormSettings::PageSeason);
    // Alt+S focuses the season number and Alt+G the captain's age, through the mnemonics of their
    // labels.
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("SeasonNumber"));
    openPage(TFormSettings::PageCaptain);
    QTest::keyClick(dialog.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("Captain_Age"));
}

TEST_F(TFormSettingsTest, ServiceAddressSitsBesideTheFrequencyAndSaysWhatIsSent) {
    store("SeasonNumber", QStringLiteral("40"));
    open();
    openPage(TFormSettings::PageSeason);
    auto* address = find<QLineEdit>("ServiceAddress");
    auto* frequency = find<QComboBox>("Updates");
    EXPECT_EQ(address->text(), QString());
    // The address and the frequency combo share one parent widget, so they sit in the same group
    // on the season page.
    EXPECT_EQ(address->parentWidget(), frequency->parentWidget());
    EXPECT_GE(frequency->findText(QStringLiteral("Never")), 0);
    const QString note = find<QLabel>("ServiceAddressNote")->text();
    // The note must state what is sent and that nothing is sent otherwise.
    for (const char* part : {"team's number and name", "manager's name", "nothing is sent"})
        EXPECT_TRUE(note.contains(QLatin1String(part))) << part;
    // Alt+D is the address field's mnemonic.
    QTest::keyClick(dialog.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), address);
}

TEST_F(TFormSettingsTest, OnlyWebAddressesAreStoredForTheService) {
    store("SeasonNumber", QStringLiteral("40"));
    struct Case {
        const char* typed;
        bool accepted;
        const char* stored;
    };
    // http and https are accepted, surrounding blanks are trimmed and an empty address is allowed.
    // Other schemes and a bare host are refused.
    const Case cases[] = {
        {"https://example.org/lrservice2.asmx", true, "https://example.org/lrservice2.asmx"},
        {"  http://127.0.0.1:8080/x  ", true, "http://127.0.0.1:8080/x"},
        {"", true, ""},
        {"ftp://example.org/x", false, nullptr},
        {"file:///etc/passwd", false, nullptr},
        {"example.org", false, nullptr},
    };
    for (const Case& c : cases) {
        // The address is reset on each pass so a refusal can be shown to keep the earlier value.
        store("ServiceAddress", QStringLiteral("https://before.example/"));
        prompts.clear();
        open();
        openPage(TFormSettings::PageSeason);
        type("ServiceAddress", QLatin1String(c.typed));
        click("bsSkinButtonOK");
        if (c.accepted) {
            EXPECT_TRUE(prompts.texts.isEmpty()) << c.typed;
            EXPECT_EQ(stored("ServiceAddress"), QLatin1String(c.stored)) << c.typed;
        } else {
            EXPECT_EQ(prompts.texts, QStringList({QStringLiteral(
                                         "The message service address must be an http:// or https:// address")}))
                << c.typed;
            EXPECT_EQ(stored("ServiceAddress"), QStringLiteral("https://before.example/")) << c.typed;
            // After a refusal the dialog stays open with focus back on the address field.
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("ServiceAddress")) << c.typed;
        }
    }
}

TEST_F(TFormSettingsTest, TheCsvByteOrderMarkIsAChoiceOfTheWindowPage) {
    store("SeasonNumber", QStringLiteral("40"));
    open();
    openPage(TFormSettings::PageWindow);
    auto* mark = find<QCheckBox>("CsvByteOrderMark");
    EXPECT_FALSE(mark->isChecked());
    // Alt+B is the check box's mnemonic, and the box goes from its default of unchecked to
    // checked.
    QTest::keyClick(dialog.get(), Qt::Key_B, Qt::AltModifier);
    // A button's mnemonic clicks it after its short press animation.
    EXPECT_TRUE(QTest::qWaitFor([mark] { return mark->isChecked(); }, 2000));
    click("bsSkinButtonOK");
    // A checked box is stored as -1, the same as LoadAll.
    EXPECT_EQ(stored("CsvByteOrderMark"), QStringLiteral("-1"));
    // Reopening loads the stored value back into the check box.
    open();
    EXPECT_TRUE(find<QCheckBox>("CsvByteOrderMark")->isChecked());
}
