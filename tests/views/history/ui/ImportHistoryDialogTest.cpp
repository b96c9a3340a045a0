/*
 * Drives the import history dialog and the rebuild window by keyboard, as a user would. SetUp
 * imports three test pages through ImportPipeline at increasing fixed clock times, clears the fake
 * prompts, shows the dialog, and waits until it is exposed and active before finding its pages
 * table. Each test then moves focus with Tab, the arrow keys or Alt mnemonics and presses buttons.
 * Confirmation questions are answered from FakePrompts, whose answers must be queued before the
 * key press that asks. Results are read back from the table model and the database.
 */
#include "views/history/ui/ImportHistoryDialog.h"
#include "views/history/ui/RebuildWindow.h"

#include "core/FixedClock.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "import/TMatchImport1.h"
#include "storage/PageArchive.h"
#include "support/FakePrompts.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The import history and the rebuild window, driven from the keyboard as a user would.
namespace {

// The base time for the imports: the pavilion at this time, the squad a minute later and the match
// three days later. Newest first, the table therefore lists Match, Squad, Pavilion.
const QDateTime Wednesday(QDate(2009, 1, 21), QTime(19, 0));

// Reads a page from the test data directory. A read failure is only an EXPECT, so the text may
// come back empty, and the Run assertion in SetUp then fails and names the page.
QString page(const char* relative) {
    QString text;
    QString error;
    EXPECT_TRUE(PageFile::Read(TestEnvironment::dataFile(QString::fromUtf8(relative)), text, error));
    return text;
}

class ImportHistoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        // The pipeline shares the database, settings, prompts and clock with the dialog built
        // below, so the imports land where the dialog will list them.
        ImportPipeline pipeline(data.db(), data.settings(), prompts, clock);
        // Pages that are not matches pass -1 as their match type. Only the match page passes a
        // real type.
        const struct {
            const char* page;
            int matchType;
            QDateTime at;
        } pages[] = {{"pavilion/own-pavilion.html", -1, Wednesday},
                     {"squad/week-1.html", -1, Wednesday.addSecs(60)},
                     {"match/one-day-friday.html", TMatchImport1::OneDay, Wednesday.addDays(3)}};
        for (const auto& p : pages) {
            // Setting the clock before each import gives the three pages distinct times, which the
            // newest-first order of the table relies on.
            clock.set(p.at);
            pipeline.LoadSource(page(p.page));
            // Accepts the kind the pipeline detected, as a user confirming the detection would.
            pipeline.SetChosenKind(pipeline.DetectedKind());
            pipeline.SetMatchType(p.matchType);
            ASSERT_TRUE(pipeline.Run(pipeline.Source()).imported) << p.page;
        }
        // Drops the prompts raised by the imports, so the tests count only the dialog's own
        // requests.
        prompts.clear();
        dialog = std::make_unique<ImportHistoryDialog>(data.db(), data.settings(), prompts, clock);
        dialog->show();
        // Key clicks go to QApplication::focusWidget(). That is only the dialog's widget once the
        // dialog is exposed and active, hence both waits.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        table = dialog->findChild<QTableView*>(QStringLiteral("pagesTable"));
        ASSERT_TRUE(table);
    }

    // The display text of column c for every row, in the model's current order, which follows the
    // kind filter.
    QStringList column(int c) const {
        QStringList values;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            values << table->model()->index(r, c).data().toString();
        return values;
    }
    // From the table, Tab to the button so many steps on and press it with Space.
    void press(int tabs) {
        // Counts Tabs from wherever focus is, so callers put focus on the table first. The tests
        // use one Tab for View, two for Import Again and three for Delete.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QPushButton* button(const char* name) const {
        return dialog->findChild<QPushButton*>(QLatin1String(name));
    }

    // Declared before dialog, so the dialog is destroyed before the database it reads.
    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock{Wednesday};
    std::unique_ptr<ImportHistoryDialog> dialog;
    QTableView* table = nullptr;
};

} // namespace

TEST_F(ImportHistoryDialogTest, ListsThePagesNewestFirstAndFiltersByKind) {
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("Match"), QStringLiteral("Squad"),
                                      QStringLiteral("Pavilion")}));
    // The first row is the match page, with its type in column 2. Column 3 holds a size ending in
    // " KB".
    EXPECT_EQ(column(2).value(0), QStringLiteral("match type 3"));
    EXPECT_TRUE(column(3).value(1).endsWith(QStringLiteral(" KB")));
    EXPECT_EQ(table->currentIndex().row(), 0);

    // Alt+K reaches the filter; the arrow keys choose a kind.
    auto* kind = dialog->findChild<QComboBox*>(QStringLiteral("kindFilter"));
    // Alt+K is the filter's mnemonic. Focus must land on the combo box so that the arrow keys
    // below change it.
    QTest::keyClick(dialog.get(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(kind->hasFocus());
    QTest::keyClick(kind, Qt::Key_Down); // Pavilion
    QTest::keyClick(kind, Qt::Key_Down); // Squad
    EXPECT_EQ(column(1), QStringList{QStringLiteral("Squad")});
    // A kind with no imported pages empties the table, which disables the buttons that need a
    // selected page.
    kind->setCurrentIndex(kind->findText(QStringLiteral("Nets")));
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_FALSE(button("viewButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
}

TEST_F(ImportHistoryDialogTest, ViewShowsThePageTextAndEscapeClosesIt) {
    QString shown;
    // The page window is handed over as it opens. The singleShot(0) defers reading its text and
    // sending Escape to the next event-loop turn, after the window has finished opening.
    QObject::connect(dialog.get(), &ImportHistoryDialog::pageTextOpened, dialog.get(),
                     [&](QDialog* window) {
                         QTimer::singleShot(0, window, [&, window] {
                             shown = window->findChild<QPlainTextEdit*>(QStringLiteral("pageText"))
                                         ->toPlainText();
                             QTest::keyClick(window, Qt::Key_Escape);
                         });
                     });
    table->setFocus();
    table->selectRow(1); // the squad page
    press(1); // Tab to View, Space
    // Assumes the archive lists pages in the same order as the table, so index 1 is the squad
    // page.
    PageArchive archive(data.connection());
    // The text box shows line ends and no-break spaces in its own way.
    QString expected = archive.text(archive.list().at(1).id);
    // Replacing no-break spaces and then simplifying both strings makes the comparison ignore how
    // the text box shows line ends and spacing.
    expected.replace(QChar(0xa0), QLatin1Char(' '));
    EXPECT_EQ(shown.simplified(), expected.simplified());
    EXPECT_TRUE(dialog->isVisible()) << "Escape closed the page's window only";
}

TEST_F(ImportHistoryDialogTest, DeleteAsksFirstAndImportAgainRunsThePipeline) {
    table->setFocus();
    table->selectRow(2); // the pavilion
    // The queued answer is consumed by the confirmation that pressing Delete raises: No keeps the
    // row.
    prompts.queue(false);                // No: keep it
    press(3); // Tab past View and Import Again to Delete, Space
    EXPECT_EQ(table->model()->rowCount(), 3);
    ASSERT_EQ(prompts.requests.size(), 1);
    // The delete question is asked with No as its default button.
    EXPECT_TRUE(prompts.requests[0].defaultNo);
    prompts.queue(true);
    // Pressing a button moves focus off the table, so focus is reset before counting Tabs again.
    table->setFocus();
    press(3);
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("Match"), QStringLiteral("Squad")}));

    // The match again, with the type it was imported with: the same page is kept once.
    table->setFocus();
    table->selectRow(0);
    prompts.clear();
    // Counts the match's batting lines and then removes them, so that an equal count after
    // re-importing shows that the pipeline really ran.
    const qint64 lines = data.number(QStringLiteral("select count(*) from LRMatchBat"));
    data.connection().exec(QStringLiteral("delete from LRMatchBat"));
    press(2); // Tab past View to Import Again, Space
    EXPECT_TRUE(prompts.texts.contains(QStringLiteral("The match page was imported again.")))
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRMatchBat")), lines);
    EXPECT_TRUE(dialog->importedKinds()[ikMatch]);
    // Still two rows: re-importing adds no new history entry.
    EXPECT_EQ(table->model()->rowCount(), 2);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

// The rebuilt database is written next to the test database, as new.db3.
TEST_F(ImportHistoryDialogTest, TheRebuildWindowReportsAndOffersTheNewDatabase) {
    const QString target = QDir(QFileInfo(data.path()).absolutePath()).filePath(QStringLiteral("new.db3"));
    RebuildWindow window(data.path(), target);
    QSignalSpy finished(&window, &RebuildWindow::finished);
    window.show();
    window.start();
    QTest::keyClick(&window, Qt::Key_Escape);
    // Escape while the rebuild runs must not close the window, unless the rebuild had already
    // finished.
    EXPECT_TRUE(window.isVisible() || !finished.isEmpty()) << "not closed while it runs";
    // Waits up to 60 seconds. The second check covers a finished signal that arrived before the
    // wait began.
    ASSERT_TRUE(finished.wait(60000) || !finished.isEmpty());
    EXPECT_TRUE(window.report().done) << window.report().error.toStdString();
    // Three replayed pages, one for each page imported in SetUp.
    EXPECT_EQ(window.report().replayed, 3);
    EXPECT_TRUE(QFileInfo::exists(target));
    auto* use = window.findChild<QPushButton*>(QStringLiteral("switchButton"));
    EXPECT_TRUE(use->isEnabled());
    // The switch button is the default, so Return presses it and accepts the window.
    EXPECT_TRUE(use->isDefault());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(ImportHistoryDialogTest, TheArrowKeysChooseAPageAndAltLettersPressTheButtons) {
    table->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), table);
    // The current row starts at 0, so two Down presses reach row 2 and one Up returns to row 1,
    // each moving a single-row selection.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 2);
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table->selectionModel()->selectedRows().first().row(), 2);
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(table->selectionModel()->selectedRows().value(0).row(), 1);

    bool opened = false;
    QObject::connect(dialog.get(), &ImportHistoryDialog::pageTextOpened, dialog.get(),
                     [&opened](QDialog* window) {
                         opened = true;
                         // Rejecting on the next event-loop turn closes the page window so that
                         // the wait below can finish.
                         QTimer::singleShot(0, window, &QDialog::reject);
                     });
    // Alt+V presses View even though focus is on the table. qWaitFor processes events for up to
    // two seconds until the slot has run.
    QTest::keyClick(table, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }, 2000));
}
