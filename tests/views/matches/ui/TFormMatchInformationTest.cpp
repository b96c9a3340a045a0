/*
 * Drives the TFormMatchInformation dialog through real widgets. A test shows the dialog for a
 * stored match with SetMatchID, finds its combo boxes by object name, changes them by text, keys
 * or clicks, and reads back the stored pitch and reporter rows to see what Save wrote. Questions
 * and error messages go to FakePrompts, which records each text and hands back queued answers, so
 * no real message box opens. One dialog object serves every showing in a test, which lets the
 * tests check that each showing starts afresh and that Cancelled follows the last one.
 */
#include "views/matches/ui/TFormMatchInformation.h"

#include "support/QStringPrinter.h"
#include "support/StoredMatches.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <iterator>

// The match details dialog on real windows: what it shows for a stored one-day and first-class
// match, what Save stores, and the question before changes are thrown away.
namespace {

const QString CancelQuestion = QStringLiteral("Are you sure you wish to cancel without saving ?");

QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The twelve rating lists, home side first, in the order of the reporter's row.
const char* const RatingLists[] = {
    "ComboBoxHomeTopOrder",    "ComboBoxHomeMiddleOrder", "ComboBoxHomeLowerOrder",
    "ComboBoxHomeSeamBowlers", "ComboBoxHomeSpinBowlers", "ComboBoxHomeFielding",
    "ComboBoxAwayTopOrder",    "ComboBoxAwayMiddleOrder", "ComboBoxAwayLowerOrder",
    "ComboBoxAwaySeamBowlers", "ComboBoxAwaySpinBowlers", "ComboBoxAwayFielding"};

class TFormMatchInformationTest : public ::testing::Test {
protected:
    // Both sample matches are stored after the dialog is built; the dialog gets its match only
    // when open calls SetMatchID.
    TFormMatchInformationTest() { StoredMatches::storeBoth(data); }

    // Waits until the window is exposed and active, so that later key presses reach the dialog and
    // are not lost.
    void open(int match) {
        dialog.SetMatchID(match);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Defaults to QComboBox because most lookups are lists; a name that is not found is recorded
    // as a failure.
    template <typename Widget = QComboBox> Widget* find(const char* name) {
        Widget* widget = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString shown(const char* list) { return find(list)->currentText(); }
    void choose(const char* list, const QString& text) {
        QComboBox* combo = find(list);
        // The item is picked by its text, so a test names the shown word rather than a position;
        // findText gives -1 for a word not in the list.
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << list << ": " << text.toStdString();
        combo->setCurrentIndex(index);
    }
    void choose(const char* list, const char* text) { choose(list, QString::fromUtf8(text)); }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // The stored pitch row holds the pitch text, two further texts, then one weather code per day.
    // The reporter row holds twelve rating codes in RatingLists order, then the man of the match,
    // and is empty when no row exists.
    QStringList pitches(int match) { return StoredMatches::pitchRow(data, match); }
    QStringList reporter(int match) { return StoredMatches::reporterRow(data, match); }

    ImportTestDatabase data;
    FakePrompts prompts;
    TFormMatchInformation dialog{data.db(), prompts};
};

// The reporter row of a match saved without any choice: every rating and the man of the match are
// 0, and 0 is the code of "useless".
QStringList useless() {
    return texts({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
}

} // namespace

TEST_F(TFormMatchInformationTest, AOneDayMatchShowsOneWeatherAndTheManOfTheMatch) {
    open(StoredMatches::OneDay);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lions XI v Tigers CC"));
    EXPECT_EQ(find<QLabel>("LabelDate")->text(), QStringLiteral("16/01/2009"));
    EXPECT_EQ(find<QLabel>("LabelGround")->text(), QStringLiteral("Lions Park"));

    EXPECT_EQ(find("ComboBoxPitch")->count(), 7);
    EXPECT_EQ(shown("ComboBoxPitch"), QStringLiteral("Green"));
    EXPECT_EQ(shown("ComboBoxWeather1"), QStringLiteral("sunny"));
    for (const char* hidden : {"ComboBoxWeather2", "ComboBoxWeather3"})
        EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
    for (const char* hidden : {"LabelWeather2", "LabelWeather3"})
        EXPECT_FALSE(find<QLabel>(hidden)->isVisible()) << hidden;

    QComboBox* motm = find("ComboBoxMOTM");
    EXPECT_TRUE(motm->isVisible());
    EXPECT_TRUE(motm->isEnabled());
    EXPECT_TRUE(find<QLabel>("LabelMOTM")->isVisible());
    // Twelve entries per side: the Tigers CC block starts at index 0 and the Lions XI block at 12.
    // Nobody is selected yet, so the index is -1.
    ASSERT_EQ(motm->count(), 24);
    EXPECT_EQ(motm->itemText(0), QStringLiteral("Tigers CC"));
    EXPECT_EQ(motm->itemText(12), QStringLiteral("Lions XI"));
    EXPECT_EQ(motm->currentIndex(), -1);

    // No reporter row yet: every rating reads "useless".
    for (const char* list : RatingLists) {
        // Rating codes run from 0 to 20, which gives 21 entries.
        EXPECT_EQ(find(list)->count(), 21) << list;
        EXPECT_EQ(shown(list), QStringLiteral("useless")) << list;
    }
    // Filling the lists while showing the dialog does not count as a change.
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(TFormMatchInformationTest, SaveStoresTheChangesOfAOneDayMatchAndCloses) {
    open(StoredMatches::OneDay);
    choose("ComboBoxPitch", "Hard and Fast");
    choose("ComboBoxWeather1", "overcast and cold");
    choose("ComboBoxMOTM", "C. Stripe");
    const char* const words[] = {"elite",     "superb",    "strong",  "abysmal",
                                 "feeble",    "mediocre",  "quality", "competent",
                                 "wonderful", "worthless", "woeful",  "phenomenal"};
    // Word i goes to list i, so the stored codes below follow the same order: elite 20, superb 10,
    // strong 9, through phenomenal 19.
    for (size_t i = 0; i < std::size(RatingLists); ++i)
        choose(RatingLists[i], words[i]);
    EXPECT_TRUE(dialog.Changed());

    click("ButtonSave");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_TRUE(prompts.texts.isEmpty());
    // The weather code for overcast and cold is 5; a one-day match stores 0 for the second and
    // third days.
    EXPECT_EQ(pitches(StoredMatches::OneDay), texts({"Hard and Fast", "", "", "5", "0", "0"}));
    EXPECT_EQ(reporter(StoredMatches::OneDay),
              texts({"20", "10", "9", "2", "4", "5", "11", "6", "13", "1", "3", "19", "555003"}));

    // Shown again, it reads back what was stored.
    open(StoredMatches::OneDay);
    // A fresh showing of the same dialog reads the stored rows, so it shows the saved words and
    // reports no change.
    EXPECT_EQ(shown("ComboBoxPitch"), QStringLiteral("Hard and Fast"));
    EXPECT_EQ(shown("ComboBoxMOTM"), QStringLiteral("C. Stripe"));
    EXPECT_EQ(shown("ComboBoxAwayFielding"), QStringLiteral("phenomenal"));
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(TFormMatchInformationTest, AFirstClassMatchStoresTheWeatherOfAllThreeDays) {
    open(StoredMatches::FirstClass);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lions XI v St. Mary's XI"));
    EXPECT_EQ(find<QLabel>("LabelDate")->text(), QStringLiteral("20/01/2009"));
    QComboBox* motm = find("ComboBoxMOTM");
    // A first-class match has no man of the match to choose: the list is hidden and disabled, and
    // Save stores 0 for it, as the reporter row below shows.
    EXPECT_FALSE(motm->isVisible());
    EXPECT_FALSE(motm->isEnabled());
    EXPECT_FALSE(find<QLabel>("LabelMOTM")->isVisible());
    for (const char* list : {"ComboBoxWeather1", "ComboBoxWeather2", "ComboBoxWeather3"}) {
        EXPECT_TRUE(find(list)->isVisible()) << list;
        // With no stored weather, each day reads "Unknown".
        EXPECT_EQ(shown(list), QStringLiteral("Unknown")) << list;
    }
    EXPECT_TRUE(find<QLabel>("LabelWeather2")->isVisible());
    EXPECT_TRUE(find<QLabel>("LabelWeather3")->isVisible());
    // The scorecard of a first-class match shows no pitch.
    EXPECT_EQ(find("ComboBoxPitch")->currentIndex(), -1);

    choose("ComboBoxPitch", "Uneven");
    choose("ComboBoxWeather1", "partially cloud");
    choose("ComboBoxWeather2", "partially cloudy and windy");
    choose("ComboBoxWeather3", "sunny");
    click("ButtonSave");
    EXPECT_FALSE(dialog.isVisible());
    // The three weather codes are 1 for day one (partially cloud), 3 for day two (partially cloudy
    // and windy) and 4 for day three (sunny).
    EXPECT_EQ(pitches(StoredMatches::FirstClass), texts({"Uneven", "", "", "1", "3", "4"}));
    // Ratings left as shown are stored as 0 each.
    EXPECT_EQ(reporter(StoredMatches::FirstClass), useless());

    open(StoredMatches::FirstClass);
    EXPECT_EQ(shown("ComboBoxWeather2"), QStringLiteral("partially cloudy and windy"));
    EXPECT_EQ(shown("ComboBoxWeather3"), QStringLiteral("sunny"));
}

// The dialog is made once and shown for one match after another: each showing starts afresh.
TEST_F(TFormMatchInformationTest, EachShowingFillsTheListsAnew) {
    for (const int match : {StoredMatches::OneDay, StoredMatches::OneDay, StoredMatches::FirstClass,
                            StoredMatches::OneDay}) {
        open(match);
        for (const char* list : {"ComboBoxWeather1", "ComboBoxWeather2", "ComboBoxWeather3"})
            EXPECT_EQ(find(list)->count(), 6) << list << " of " << match;
        for (const char* list : RatingLists)
            EXPECT_EQ(find(list)->count(), 21) << list << " of " << match;
        EXPECT_EQ(find("ComboBoxPitch")->count(), 7) << match;
        EXPECT_EQ(find("ComboBoxMOTM")->count(), 24) << match;
        const bool firstClass = match == StoredMatches::FirstClass;
        // Which of the man-of-the-match list and the extra weather lists is visible flips with the
        // match type on each showing.
        EXPECT_EQ(find("ComboBoxMOTM")->isVisible(), !firstClass) << match;
        EXPECT_EQ(find("ComboBoxWeather2")->isVisible(), firstClass) << match;
        EXPECT_FALSE(dialog.Changed()) << match;
        // Cancel without a change closes the dialog without asking, as the check after the loop
        // confirms.
        click("ButtonCancel");
        EXPECT_FALSE(dialog.isVisible()) << match;
    }
    EXPECT_TRUE(prompts.texts.isEmpty());
}

TEST_F(TFormMatchInformationTest, SaveWithoutAChangeStoresTheRatingsAsShown) {
    open(StoredMatches::OneDay);
    click("ButtonSave");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(reporter(StoredMatches::OneDay), useless());
    // The shown pitch "Green" and weather "sunny" are stored back, with sunny as code 4.
    EXPECT_EQ(pitches(StoredMatches::OneDay), texts({"Green", "", "", "4", "0", "0"}));
}

namespace {
// One way of closing the dialog, named so failures say which way it was.
struct CloseCase {
    const char* what;
    std::function<void(TFormMatchInformation&)> close;
};
} // namespace

// Cancel, Escape and the window's close button: without a change the dialog closes at once;
// after one it asks, No keeps it open with the changes, Yes closes it without storing them.
TEST_F(TFormMatchInformationTest, ClosingWithoutSavingAsksOnlyAfterAChange) {
    const CloseCase cases[] = {
        {"Cancel",
         [](TFormMatchInformation& d) {
             QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonCancel")),
                               Qt::LeftButton);
         }},
        {"Escape", [](TFormMatchInformation& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close button", [](TFormMatchInformation& d) { d.close(); }},
    };
    // Taken before any attempt, to check that no way of closing writes the pitch row.
    const QStringList before = pitches(StoredMatches::OneDay);
    for (const CloseCase& c : cases) {
        // Clears the previous case's texts so each case counts only its own questions.
        prompts.clear();
        open(StoredMatches::OneDay);
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_TRUE(prompts.texts.isEmpty()) << c.what;
        EXPECT_TRUE(dialog.Cancelled()) << c.what;

        open(StoredMatches::OneDay);
        // A change as the user makes it: the next weather word by the keyboard.
        find("ComboBoxWeather1")->setFocus();
        QTest::keyClick(find("ComboBoxWeather1"), Qt::Key_Down);
        ASSERT_EQ(shown("ComboBoxWeather1"), QStringLiteral("overcast and cold")) << c.what;
        ASSERT_TRUE(dialog.Changed()) << c.what;

        // Queues No as the answer to the next question.
        prompts.queue(false);
        c.close(dialog);
        EXPECT_EQ(prompts.texts, QStringList{CancelQuestion}) << c.what;
        EXPECT_EQ(prompts.requests.value(0).buttons, PromptButtons::YesNo) << c.what;
        // Answering No keeps the dialog open with the change still in place.
        EXPECT_TRUE(dialog.isVisible()) << c.what;
        EXPECT_EQ(shown("ComboBoxWeather1"), QStringLiteral("overcast and cold")) << c.what;

        prompts.queue(true);
        c.close(dialog);
        // There are two questions in all: the one answered No and this one answered Yes.
        EXPECT_EQ(prompts.count(CancelQuestion), 2) << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.what;
        EXPECT_TRUE(dialog.Cancelled()) << c.what;
        EXPECT_EQ(pitches(StoredMatches::OneDay), before) << c.what;
        // There is no reporter row at all, since nothing was saved.
        EXPECT_TRUE(reporter(StoredMatches::OneDay).isEmpty()) << c.what;
    }
}

// A cancel left from an earlier showing does not outlive a Save.
TEST_F(TFormMatchInformationTest, CancelledSaysWhetherTheLastShowingSaved) {
    open(StoredMatches::OneDay);
    click("ButtonCancel");
    EXPECT_TRUE(dialog.Cancelled());
    open(StoredMatches::OneDay);
    click("ButtonSave");
    EXPECT_FALSE(dialog.Cancelled());
    open(StoredMatches::OneDay);
    dialog.close();
    EXPECT_TRUE(dialog.Cancelled());
}

// A button pressed by its key clicks itself a moment later, as it shows the press.
TEST_F(TFormMatchInformationTest, TheKeysOfTheButtonsSaveAndCancel) {
    open(StoredMatches::OneDay);
    choose("ComboBoxPitch", "Slow");
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    // qWaitFor lets events run until the dialog hides, because the click arrives only after the
    // key press has returned.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog.isVisible(); }));
    EXPECT_EQ(pitches(StoredMatches::OneDay).value(0), QStringLiteral("Slow"));
    EXPECT_FALSE(dialog.Cancelled());

    open(StoredMatches::OneDay);
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog.isVisible(); }));
    EXPECT_TRUE(dialog.Cancelled());
}

// A save that fails is reported; the dialog stays open with the choices, and nothing of the
// Save is stored.
TEST_F(TFormMatchInformationTest, ASaveThatFailsKeepsTheDialogOpen) {
    // A temporary trigger makes every insert into the reporter table abort with its own message,
    // so Save fails at that step.
    data.connection().exec(
        QStringLiteral("create temp trigger refuse before insert on LRMatchReporter "
                       "begin select raise(abort, 'no reporter today'); end"));
    open(StoredMatches::OneDay);
    choose("ComboBoxPitch", "Flat");
    click("ButtonSave");
    ASSERT_EQ(prompts.texts.size(), 1);
    // The report starts with a fixed sentence and carries the database's message.
    EXPECT_TRUE(
        prompts.texts[0].startsWith(QStringLiteral("The match details could not be saved.")));
    EXPECT_TRUE(prompts.texts[0].contains(QLatin1String("no reporter today")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(shown("ComboBoxPitch"), QStringLiteral("Flat"));
    // The pitch row still reads Green, so the pitch change is not kept when the reporter insert
    // fails.
    EXPECT_EQ(pitches(StoredMatches::OneDay).value(0), QStringLiteral("Green"));
}

// A match that is not stored shows nothing and offers nothing to save, even after another
// match was shown.
TEST_F(TFormMatchInformationTest, AMatchThatIsNotStoredShowsEmptyLists) {
    open(StoredMatches::OneDay);
    click("ButtonCancel");
    // 4242 is not a stored match, and nothing from the earlier showing may remain.
    open(4242);
    EXPECT_TRUE(dialog.windowTitle().isEmpty());
    EXPECT_TRUE(find<QLabel>("LabelDate")->text().isEmpty());
    for (const char* list : {"ComboBoxPitch", "ComboBoxWeather1", "ComboBoxMOTM"})
        EXPECT_EQ(find(list)->count(), 0) << list;
    for (const char* list : RatingLists)
        EXPECT_EQ(find(list)->count(), 0) << list;
    // Save is disabled, so nothing can be stored for this match, while Cancel still closes the
    // dialog.
    EXPECT_FALSE(find<QPushButton>("ButtonSave")->isEnabled());
    EXPECT_TRUE(prompts.texts.isEmpty());
    click("ButtonCancel");
    EXPECT_FALSE(dialog.isVisible());
}

// A match that cannot be read is reported; the dialog shows nothing and offers nothing to save.
TEST_F(TFormMatchInformationTest, AMatchThatCannotBeReadIsReported) {
    // Renaming the pitch table makes reading the match fail.
    data.connection().exec(QStringLiteral("alter table LRPitches rename to LRPitchesGone"));
    open(StoredMatches::OneDay);
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(
        prompts.texts[0].startsWith(QStringLiteral("The match details could not be read.")));
    // The message includes the database's error text, which names the missing table.
    EXPECT_TRUE(prompts.texts[0].contains(QLatin1String("LRPitches")));
    EXPECT_EQ(prompts.requests[0].kind, PromptKind::Error);
    EXPECT_EQ(find("ComboBoxPitch")->count(), 0);
    EXPECT_EQ(find("ComboBoxMOTM")->count(), 0);
    EXPECT_FALSE(find<QPushButton>("ButtonSave")->isEnabled());
    click("ButtonCancel");
    EXPECT_FALSE(dialog.isVisible());
}
