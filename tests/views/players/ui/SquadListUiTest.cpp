/*
 * Drives the Players page the way a user would and checks what follows. It clicks cells and
 * headers, opens context menus, sends keys and tooltip events, and drives the note dialog. Results
 * are read back from the model's row order, from pixels grabbed off the viewport, from the
 * database through db.lr, from the answers and texts recorded by db.prompts, and from signals
 * caught by QSignalSpy. Each test changes settings or the database first and then calls open(),
 * because open() builds the page and fills the list from whatever is stored at that moment.
 */
#include "PlayersPageFixture.h"

#include "model/TPlayerClass.h"
#include "storage/ResultCode.h"
#include "views/players/ContrastColours.h"
#include "views/players/ui/NotesTab.h"
#include "views/players/ui/TFormEnterPlayerNote.h"
#include "views/players/ui/TFramePlayerDetails.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

namespace {

class SquadListUiTest : public PlayersPageFixture {
protected:
    // Reads the Name column row by row, so the result is the order the model holds after any sort.
    QStringList namesInOrder() const {
        QStringList names;
        for (int row = 0; row < model()->rowCount(); ++row)
            names.append(model()->index(row, C::Name).data().toString());
        return names;
    }

    void clickHeader(int column) {
        QHeaderView* header = table()->horizontalHeader();
        // Clicks the middle of the header section at its current viewport position, so the click
        // still lands on the right column after sections are resized or moved.
        const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos);
    }

    // The dialog is only reached through the list, so it is looked up after the menu item or the
    // add/edit call has opened it.
    TFormEnterPlayerNote* noteDialog() const { return list()->noteDialog(); }
    void clickNoteOk() {
        QTest::mouseClick(noteDialog()->findChild<QPushButton*>(QStringLiteral("ButtonOK")),
                          Qt::LeftButton);
    }
};

TEST_F(SquadListUiTest, FillsFromTheDatabaseInTheSortOrder) {
    open();
    EXPECT_EQ(namesInOrder(),
              (QStringList{QStringLiteral("Ab De Villiers"), QStringLiteral("John Smith"),
                           QStringLiteral("zed Brown")}));
    // The newest week's rating, 14284, is shown with a thousands separator.
    EXPECT_EQ(cell(101, C::Rating).data().toString(), QStringLiteral("14,284"));
    EXPECT_EQ(model()->headerData(C::WicketKeeping, Qt::Horizontal).toString(),
              QStringLiteral("Wicket Keeping"));
    // "Bat Type" is in the list but never visible.
    EXPECT_TRUE(table()->isColumnHidden(C::BatType));
    // A hidden column still answers data requests; the player was stored with no bat type, so "RH"
    // comes from loading, not from the fixture.
    EXPECT_EQ(cell(101, C::BatType).data().toString(), QStringLiteral("RH"));
    EXPECT_EQ(page->playerCount(), 3);
}

TEST_F(SquadListUiTest, ChangesPaintTheBackgroundInTheConfiguredColours) {
    settings.IncreaseColor = 0x00FF8000; // 0x00BBGGRR: a blue
    settings.DecreaseColor = 0x000080FF; // an orange
    open();
    // The settings store colours as 0x00BBGGRR, so they are converted through ColorButton before
    // being compared with grabbed pixels.
    const QColor up = ColorButton::toQColor(settings.IncreaseColor);
    const QColor down = ColorButton::toQColor(settings.DecreaseColor);
    const QColor base = table()->palette().color(QPalette::Base);
    // Between John Smith's two weeks the rating rose from 14000 to 14284 and batting form from 8
    // to 9, while batting fell from 11 to 10; fitness did not change.
    EXPECT_EQ(background(cell(101, C::Rating)), up);
    EXPECT_EQ(background(cell(101, C::BatForm)), up);
    EXPECT_EQ(background(cell(101, C::Batting)), down);
    EXPECT_EQ(background(cell(101, C::Fitness)), base);
    // A single week shows no change.
    EXPECT_EQ(background(cell(102, C::Rating)), base);

    // On the selected row a changed cell keeps its colour; the others take the selection's.
    click(cell(101, C::Name));
    // The plain click selects the row without running the selection timer, which is enough for the
    // repaint grabbed here.
    EXPECT_EQ(background(cell(101, C::Batting)), down);
    EXPECT_EQ(background(cell(101, C::Fitness)),
              table()->palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(SquadListUiTest, HighlightOneSwapsTheChannels) {
    settings.Highlight = 1;
    settings.DecreaseColor = 0x000000C0;
    // Skill 2 is batting; marker 4 is the fourth entry of settings.markers, which is index 3
    // below.
    ASSERT_EQ(db.lr.SavePlayerMarker(101, 2, 4), ResultCode::Ok); // batting, marker 4
    open();
    const QColor marker = ColorButton::toQColor(settings.markers.at(3).color);
    // The marker goes to the background, the change to the text.
    EXPECT_EQ(background(cell(101, C::Batting)), marker);
    EXPECT_TRUE(textDrawnIn(cell(101, C::Batting), ColorButton::toQColor(settings.DecreaseColor)));
    // Without a marker the background is the list's, darkened until the lime text reads on it.
    const ContrastColours::Rgb base = table()->palette().color(QPalette::Base).rgb() & 0xffffff;
    // The alpha byte is masked off on both sides because ContrastColours works on plain 24-bit RGB
    // values.
    const ContrastColours::Rgb up = ColorButton::toQColor(settings.IncreaseColor).rgb() & 0xffffff;
    EXPECT_EQ(background(cell(101, C::Rating)).rgb() & 0xffffff,
              ContrastColours::legibleAgainst(base, up));
}

TEST_F(SquadListUiTest, MarkerColoursTheTextWithHighlightZero) {
    // Skill 1 is stamina; setColor(2, …) changes marker 3 because the marker list counts from
    // zero.
    ASSERT_EQ(db.lr.SavePlayerMarker(102, 1, 3), ResultCode::Ok); // stamina, marker 3 (yellow)
    settings.markers.setColor(2, 0x00008000);                     // a dark green instead
    open();
    // In 0x00BBGGRR the value 0x00008000 has only green set to 0x80, which gives QColor(0, 128,
    // 0).
    EXPECT_TRUE(textDrawnIn(cell(102, C::Stamina), QColor(0, 128, 0)));
    EXPECT_FALSE(textDrawnIn(cell(102, C::Batting), QColor(0, 128, 0)));
}

TEST_F(SquadListUiTest, HintOfAChangedCellUnderThePointer) {
    open();
    QWidget* viewport = table()->viewport();
    const QPoint pos = centre(cell(101, C::Batting));
    // The tooltip event is sent straight to the viewport, so the test does not depend on the hover
    // delay.
    QHelpEvent help(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    // The hint gives the player's name, then the skill's current word and value (10), then the
    // previous week's (11).
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("Name: John Smith\nBatting : superb (10)\nprev : quality (11)"));

    // Over the name column the hint goes away.
    const QPoint name = centre(cell(101, C::Name));
    QHelpEvent none(QEvent::ToolTip, name, viewport->mapToGlobal(name));
    QApplication::sendEvent(viewport, &none);
    // QTRY_VERIFY keeps checking until its timeout, because the tooltip need not hide within the
    // same event.
    QTRY_VERIFY(!QToolTip::isVisible());
}

TEST_F(SquadListUiTest, HeaderClicksSortWithTheSpecialOrders) {
    // zed Brown gets shirt 99, so the shirt-number sort has two numbered players and one without a
    // number.
    db.exec(QStringLiteral("update LRPlayers set PLY_SquadNo = 99 where PLY_ID = 103"));
    open();
    QSignalSpy sorted(page.get(), &TFramePlayers::sortChanged);
    const QStringList byWagesUp = {QStringLiteral("Ab De Villiers"), QStringLiteral("John Smith"),
                                   QStringLiteral("zed Brown")};
    // A first click on a new column sorts ascending; zed Brown has no wages stored and still comes
    // last.
    clickHeader(C::Wages);
    // Wages 800, 1234, then 0 last.
    EXPECT_EQ(namesInOrder(), byWagesUp);
    EXPECT_EQ(page->sortColumn(), int(C::Wages));
    EXPECT_TRUE(page->sortAscending());
    clickHeader(C::ShirtNumber);
    // 7, 99, then no number.
    EXPECT_EQ(namesInOrder(),
              (QStringList{QStringLiteral("John Smith"), QStringLiteral("zed Brown"),
                           QStringLiteral("Ab De Villiers")}));
    clickHeader(C::Rating);
    // The second click on the same column flips the direction, so the highest rating, 14284, comes
    // first.
    clickHeader(C::Rating);
    EXPECT_FALSE(page->sortAscending());
    EXPECT_EQ(namesInOrder().first(), QStringLiteral("John Smith"));
    // Another column keeps the direction: ages 30, 23, 19.
    clickHeader(C::Age);
    EXPECT_EQ(namesInOrder(),
              (QStringList{QStringLiteral("Ab De Villiers"), QStringLiteral("John Smith"),
                           QStringLiteral("zed Brown")}));
    EXPECT_EQ(page->sortColumn(), int(C::Age));
    EXPECT_FALSE(page->sortAscending());
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), int(C::Age));
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Five header clicks so far, each of which emitted sortChanged once.
    EXPECT_EQ(sorted.count(), 5);

    // The selected player stays selected through a sort, and a refill keeps the order.
    click(cell(103, C::Name));
    // Clicking Age again flips the sort to ascending, which puts the youngest player, zed Brown,
    // first.
    clickHeader(C::Age);
    EXPECT_EQ(list()->selectedPlayer()->id, 103);
    // A refill reloads the rows from the database but applies the stored sort column and
    // direction.
    ASSERT_EQ(page->LoadPlayerList(), 0);
    EXPECT_EQ(namesInOrder().first(), QStringLiteral("zed Brown"));
}

TEST_F(SquadListUiTest, SortBySurnameAndTheRestoredOrder) {
    // With Sort_Player set to 1, names are compared by everything after the first word, and a
    // one-word name by the whole word. That gives Brown, Cher, De Villiers, Smith.
    settings.Sort_Player = 1;
    db.addPlayer({.id = 104, .name = QStringLiteral("Cher"), .age = 40});
    open();
    page->setSort(C::Name, true);
    EXPECT_EQ(namesInOrder(),
              (QStringList{QStringLiteral("zed Brown"), QStringLiteral("Cher"),
                           QStringLiteral("Ab De Villiers"), QStringLiteral("John Smith")}));
    page->setSort(C::Age, false);
    // Cher, aged 40, is the oldest player, so he leads the descending age sort.
    EXPECT_EQ(namesInOrder().first(), QStringLiteral("Cher"));
    EXPECT_EQ(page->sortColumn(), int(C::Age));
}

TEST_F(SquadListUiTest, APlayerWhoCannotBeLoadedIsNamedOnceAndTheOthersSorted) {
    open();
    // John Smith is the first player the query returns; his newest week gets damaged.
    db.exec(QStringLiteral("update LRPlayerTraining set PTN_Stamina = 'tired' "
                           "where PTN_PlayerID = 101 and PTN_RVR = 14284"));
    page->setSort(C::Age, true);
    db.prompts.clear();
    // The fill returns a non-zero code but still lists every player that did load.
    EXPECT_EQ(page->LoadPlayerList(), 20);
    // The players after him are there, in the chosen order: ages 19 and 30.
    EXPECT_EQ(namesInOrder(),
              (QStringList{QStringLiteral("zed Brown"), QStringLiteral("Ab De Villiers")}));
    ASSERT_EQ(db.prompts.requests.size(), 1);
    EXPECT_EQ(db.prompts.requests[0].kind, PromptKind::Error);
    EXPECT_EQ(db.prompts.texts[0],
              QStringLiteral("A player could not be loaded and is not listed:\n"
                             "John Smith (101): 'tired' is not a valid integer value"));

    // A sort by a header click is no new fill and names no one again.
    clickHeader(C::Age);
    EXPECT_EQ(namesInOrder().first(), QStringLiteral("Ab De Villiers"));
    EXPECT_EQ(db.prompts.requests.size(), 1);
}

TEST_F(SquadListUiTest, MarkersThroughTheContextMenu) {
    open();
    // The right click selects John Smith's row and the Stamina column, and that column is what the
    // marker items act on.
    QMenu* menu = openMenu(cell(101, C::Stamina));
    EXPECT_EQ(menuAction("PopupMarker2")->text(), QStringLiteral("Train this next"));
    EXPECT_TRUE(menuAction("PopupMarker2")->isEnabled());
    EXPECT_FALSE(menuAction("PopupRemoveMarker")->isEnabled());
    clickMenuItem(menu, menuAction("PopupMarker2"));
    PlayerMarkers stored;
    ASSERT_EQ(db.lr.GetPlayerMarkers(101, stored), ResultCode::Ok);
    EXPECT_EQ(stored.stamina, 2);
    // With the default Highlight setting the marker colours the text; marker 2 is settings.markers
    // index 1.
    EXPECT_TRUE(
        textDrawnIn(cell(101, C::Stamina), ColorButton::toQColor(settings.markers.at(1).color)));
    // The marker's caption is added as the last line of the cell's tooltip.
    EXPECT_EQ(list()
                  ->model()
                  ->index(model()->rowOf(101), C::Stamina)
                  .data(Qt::ToolTipRole)
                  .toString()
                  .section(QLatin1Char('\n'), -1),
              QStringLiteral("Train this next"));

    menu = openMenu(cell(101, C::Stamina));
    EXPECT_TRUE(menuAction("PopupRemoveMarker")->isEnabled());
    clickMenuItem(menu, menuAction("PopupRemoveMarker"));
    ASSERT_EQ(db.lr.GetPlayerMarkers(101, stored), ResultCode::Ok);
    EXPECT_EQ(stored.stamina, 0);

    // Outside the seven skill columns every marker item is disabled.
    menu = openMenu(cell(101, C::Age));
    // Age is not a skill column, so no marker can be set or removed from there.
    for (const char* name : {"PopupMarker1", "PopupMarker2", "PopupMarker3", "PopupMarker4",
                             "PopupMarker5", "PopupRemoveMarker"})
        EXPECT_FALSE(menuAction(name)->isEnabled()) << name;
    // This menu was opened but no item was chosen, so it is closed by hand.
    menu->close();
}

TEST_F(SquadListUiTest, RemovePlayerAsksFirst) {
    open();
    const QString question =
        QStringLiteral("Are you sure that you wish to remove : Ab De Villiers\n\rfrom your team?");
    QMenu* menu = openMenu(cell(102, C::Age));
    ASSERT_TRUE(menuAction("PopupRemovePlayer")->isEnabled());
    // The queued answer is No, so the player stays listed and keeps his team.
    db.prompts.queue(false);
    clickMenuItem(menu, menuAction("PopupRemovePlayer"));
    EXPECT_EQ(db.prompts.texts, QStringList{question});
    EXPECT_EQ(db.prompts.requests.last().buttons, PromptButtons::YesNo);
    EXPECT_TRUE(db.prompts.requests.last().defaultNo);
    EXPECT_EQ(page->playerCount(), 3);
    EXPECT_EQ(db.teamOf(102), SquadTestDatabase::Team);

    menu = openMenu(cell(102, C::Age));
    // The queued answer is Yes, so the player is removed from the list and his team becomes 0.
    db.prompts.queue(true);
    clickMenuItem(menu, menuAction("PopupRemovePlayer"));
    EXPECT_EQ(page->playerCount(), 2);
    EXPECT_EQ(model()->rowOf(102), -1);
    // He leaves the squad but stays in the database.
    EXPECT_EQ(db.teamOf(102), 0);
    // The refill lost the selection: nothing left to remove.
    EXPECT_FALSE(list()->removePlayerAction()->isEnabled());
    // Called with nothing selected, it asks no question, so the count of prompts stays at two.
    list()->removeSelectedPlayer();
    EXPECT_EQ(db.prompts.texts.size(), 2);
}

TEST_F(SquadListUiTest, NoteDialogAddsAndDeletes) {
    open();
    // Ab De Villiers has no note, so only Add is enabled.
    select(102);
    EXPECT_TRUE(list()->addNoteAction()->isEnabled());
    EXPECT_FALSE(list()->editNoteAction()->isEnabled());
    EXPECT_FALSE(list()->deleteNoteAction()->isEnabled());
    clickMenuItem(openMenu(cell(102, C::Name)), menuAction("PopupAddNote"));
    ASSERT_TRUE(noteDialog() && noteDialog()->isVisible());
    EXPECT_EQ(noteDialog()->windowTitle(), QStringLiteral("Add Note for Ab De Villiers"));
    EXPECT_EQ(noteDialog()->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->text(),
              QStringLiteral("&Add"));

    // Nothing typed: a message, and the dialog stays.
    clickNoteOk();
    EXPECT_EQ(db.prompts.texts, QStringList{QStringLiteral("You must enter some data to save!")});
    EXPECT_TRUE(noteDialog()->isVisible());

    // The quotes in the note check that the text reaches the database and comes back unchanged.
    QTest::keyClicks(noteDialog()->findChild<QPlainTextEdit*>(QStringLiteral("MemoNote")),
                     QStringLiteral("Keep him 'fit'"));
    clickNoteOk();
    EXPECT_FALSE(noteDialog()->isVisible());
    QString note;
    ASSERT_EQ(db.lr.GetPlayerNote(102, note), ResultCode::Ok);
    EXPECT_EQ(note, QStringLiteral("Keep him 'fit'"));
    // The list was loaded again: the player carries his note, stays selected and his note
    // shows at once.
    EXPECT_EQ(model()->player(model()->rowOf(102))->note, note);
    ASSERT_TRUE(list()->selectedPlayer());
    EXPECT_EQ(list()->selectedPlayer()->id, 102);
    EXPECT_EQ(page->details()->notesTab()->note(), note);
    EXPECT_TRUE(list()->editNoteAction()->isEnabled());
    // The tabs were refreshed directly after the save, so no timer is waiting to do it.
    EXPECT_FALSE(page->selectionTimer()->isActive());

    select(102);
    EXPECT_TRUE(list()->deleteNoteAction()->isEnabled());
    // Delete opens the same dialog with a read-only memo, and OK then asks for confirmation.
    list()->deleteNote();
    EXPECT_EQ(noteDialog()->windowTitle(), QStringLiteral("Delete Note from Ab De Villiers"));
    auto* memo = noteDialog()->findChild<QPlainTextEdit*>(QStringLiteral("MemoNote"));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), note);
    db.prompts.clear();
    db.prompts.queue(false);
    // A No to the confirmation keeps both the dialog and the note.
    clickNoteOk();
    EXPECT_EQ(db.prompts.texts,
              QStringList{QStringLiteral("Are you sure you wish to delete this note ?")});
    EXPECT_TRUE(noteDialog()->isVisible());
    EXPECT_EQ(memo->toPlainText(), note);
    db.prompts.queue(true);
    clickNoteOk();
    EXPECT_FALSE(noteDialog()->isVisible());
    ASSERT_EQ(db.lr.GetPlayerNote(102, note), ResultCode::Ok);
    EXPECT_TRUE(note.isEmpty());
}

TEST_F(SquadListUiTest, EditNoteCancelKeepsTheNote) {
    ASSERT_EQ(db.lr.SavePlayerNote(101, QStringLiteral("old")), ResultCode::Ok);
    open();
    select(101);
    // John Smith already has a note, so Add is disabled and the same call opens the dialog in its
    // Change form.
    EXPECT_FALSE(list()->addNoteAction()->isEnabled());
    list()->addOrEditNote();
    EXPECT_EQ(noteDialog()->windowTitle(), QStringLiteral("Change Note for John Smith"));
    auto* memo = noteDialog()->findChild<QPlainTextEdit*>(QStringLiteral("MemoNote"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("old"));
    memo->setPlainText(QStringLiteral("new"));
    // Cancel closes the dialog without saving, so the edited memo text is thrown away.
    QTest::mouseClick(noteDialog()->findChild<QPushButton*>(QStringLiteral("ButtonCancel")),
                      Qt::LeftButton);
    EXPECT_FALSE(noteDialog()->isVisible());
    QString note;
    db.lr.GetPlayerNote(101, note);
    EXPECT_EQ(note, QStringLiteral("old"));
}

TEST_F(SquadListUiTest, EscapeAndTheCloseButtonCloseTheNoteDialogWithoutSaving) {
    ASSERT_EQ(db.lr.SavePlayerNote(101, QStringLiteral("old")), ResultCode::Ok);
    open();
    // Covers both ways of closing the dialog; neither one saves or asks a question.
    for (bool escape : {true, false}) {
        select(101);
        list()->addOrEditNote();
        ASSERT_TRUE(noteDialog()->isVisible());
        noteDialog()->findChild<QPlainTextEdit*>(QStringLiteral("MemoNote"))
            ->setPlainText(QStringLiteral("new"));
        if (escape)
            QTest::keyClick(noteDialog(), Qt::Key_Escape);
        else
            noteDialog()->close();
        EXPECT_FALSE(noteDialog()->isVisible()) << escape;
        QString note;
        db.lr.GetPlayerNote(101, note);
        EXPECT_EQ(note, QStringLiteral("old"));
    }
    EXPECT_TRUE(db.prompts.texts.isEmpty());
}

TEST_F(SquadListUiTest, ArrowsMoveByRowAndTabLeavesTheList) {
    open();
    // The button is a second focusable child of the page, giving Tab somewhere to move focus to.
    auto* after = new QPushButton(QStringLiteral("next"), page.get());
    after->show();
    click(cell(102, C::Age));
    table()->setFocus();
    ASSERT_TRUE(table()->hasFocus());
    auto selectedRow = [this] {
        return list()->selectedPlayer() ? model()->rowOf(list()->selectedPlayer()->id) : -1;
    };
    const int row = selectedRow();
    // Down moves the selection exactly one row, to the next row in the current sort order.
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(selectedRow(), row + 1);
    QTest::keyClick(table(), Qt::Key_Tab);
    EXPECT_FALSE(table()->hasFocus());
    // The row stays selected.
    EXPECT_EQ(selectedRow(), row + 1);
}

TEST_F(SquadListUiTest, CopyToWagesAndSubValuesAreRequests) {
    open();
    QSignalSpy copies(page.get(), &TFramePlayers::copyToWagesRequested);
    QSignalSpy subValues(page.get(), &TFramePlayers::setSubValuesRequested);
    // Without a selected player nothing is asked for.
    page->copyToWages();
    EXPECT_EQ(copies.count(), 0);
    clickMenuItem(openMenu(cell(101, C::Age)), menuAction("PopupCopyToWages"));
    ASSERT_EQ(copies.count(), 1);
    EXPECT_EQ(copies.first().first().toInt(), 101);
    // The calculator takes the loaded player from the page.
    ASSERT_TRUE(page->player(101));
    EXPECT_EQ(page->player(101)->wages, 1234);
    // No player 104 exists in this squad, so the lookup returns null.
    EXPECT_EQ(page->player(104), nullptr);
    clickMenuItem(openMenu(cell(103, C::Age)), menuAction("PopupSetSubValues"));
    ASSERT_EQ(subValues.count(), 1);
    EXPECT_EQ(subValues.first().first().toInt(), 103);
}
} // namespace

// The squad list keeps its own menu and adds Copy and Export to its end; Copy takes the row
// clicked, with the columns in the order the user dragged them to.
TEST_F(SquadListUiTest, CopyFromTheListsOwnMenuTakesTheSelectedRowAsShown) {
    open();
    QHeaderView* header = table()->horizontalHeader();
    // Moves the Age column to the first visual position; the copy must follow what is shown, not
    // the model's column order.
    header->moveSection(header->visualIndex(C::Age), 0);
    QMenu* menu = openMenu(cell(102, C::Name));
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 3);
    // Copy and Export are the last two items, added after the list's own actions.
    EXPECT_EQ(items.at(items.size() - 2)->text(), QStringLiteral("Copy"));
    EXPECT_EQ(items.last()->text(), QStringLiteral("Export as CSV…"));
    EXPECT_TRUE(items.contains(menuAction("PopupRemovePlayer")));
    QApplication::clipboard()->clear();
    clickMenuItem(menu, items.at(items.size() - 2));

    // The copied text ends with a newline, so splitting it gives a header line, a row line and an
    // empty third part.
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << QApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(lines.at(2).isEmpty());
    const QStringList captions = lines.at(0).split(QLatin1Char('\t'));
    const QStringList cells = lines.at(1).split(QLatin1Char('\t'));
    ASSERT_EQ(cells.size(), captions.size());
    EXPECT_EQ(captions.first(), model()->headerData(C::Age, Qt::Horizontal).toString());
    EXPECT_EQ(cells.first(), cell(102, C::Age).data().toString());
    EXPECT_TRUE(cells.contains(QStringLiteral("Ab De Villiers")));
}
