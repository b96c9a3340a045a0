/*
 * Checks the Data menu's import history and rebuild as the user opens them from the main window.
 * SetUp starts the window with a fixed clock, sets season 3 and imports two kept pages through an
 * ImportPipeline, so the history holds two pages and LRPlayerTraining has rows. Slots connected to
 * the signals that announce each dialog drive the dialog with queued key clicks. The checks after
 * trigger rely on the dialog having run and closed within that call.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/ImportHistoryActions.h"
#include "shell/ui/TFormMain.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/PageArchive.h"
#include "storage/SettingsStore.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"
#include "views/history/ui/ImportHistoryDialog.h"
#include "views/history/ui/RebuildWindow.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The Data menu's import history and rebuild, from the main window as the user opens them.
namespace {

class MainWindowHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.defaultAnswer = {false, false};
        window =
            ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        window->settings().setText(SettingsKeys::SeasonNumber, QStringLiteral("3"));
        // The pipeline writes to the window's own database and settings, so the window's history
        // sees these imports.
        ImportPipeline pipeline(window->db(), window->settings(), prompts, clock);
        for (const char* page : {"pavilion/own-pavilion.html", "squad/week-1.html"}) {
            QString text;
            QString error;
            ASSERT_TRUE(PageFile::Read(TestEnvironment::dataFile(QString::fromUtf8(page)), text, error));
            pipeline.LoadSource(text);
            // Each page is imported as the kind the pipeline detects in it.
            pipeline.SetChosenKind(pipeline.DetectedKind());
            ASSERT_TRUE(pipeline.Run(pipeline.Source()).imported) << page;
        }
        prompts.clear();
    }

    // Counts rows in LRPlayerTraining, not players; -1 means the query gave no row.
    qint64 players() {
        DbStatement query(window->connection(), QStringLiteral("select count(*) from LRPlayerTraining"));
        return query.step() ? query.integer(0) : -1;
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2009, 1, 21), QTime(19, 0))};
    std::unique_ptr<TFormMain> window;
};

} // namespace

TEST_F(MainWindowHistoryTest, ImportHistoryListsTheKeptPages) {
    int rows = -1;
    QObject::connect(&window->historyActions(), &ImportHistoryActions::historyOpened,
                     window.get(), [&](ImportHistoryDialog* dialog) {
                         // The zero timer reads the row count once the dialog is running; Escape
                         // then closes it, and rows holds 2 when trigger returns.
                         QTimer::singleShot(0, dialog, [&rows, dialog] {
                             rows = dialog->pagesTable()->model()->rowCount();
                             QTest::keyClick(dialog, Qt::Key_Escape);
                         });
                     });
    window->action(QStringLiteral("ActionImportHistory"))->trigger();
    EXPECT_EQ(rows, 2);
}

// The rebuilt database takes the place of the current one, which is kept beside it, and the
// window shows the data again.
TEST_F(MainWindowHistoryTest, RebuildOffersTheNewDatabaseAndSwitchesToIt) {
    const qint64 before = players();
    ASSERT_GT(before, 0);
    // A row no page made, dated after the pages: the rebuild leaves it behind, so the switch
    // is seen.
    window->connection().exec(QStringLiteral(
        "insert into LRPlayerTraining (PTN_PlayerID, PTN_Date1) values (999, 2000000000)"));
    QObject::connect(&window->historyActions(), &ImportHistoryActions::rebuildOpened,
                     window.get(), [](RebuildWindow* rebuild) {
                         // Return is pressed only after the rebuild has finished, which accepts
                         // the rebuilt database.
                         QObject::connect(rebuild, &RebuildWindow::finished, rebuild, [rebuild] {
                             QTimer::singleShot(0, rebuild, [rebuild] {
                                 QTest::keyClick(rebuild, Qt::Key_Return);
                             });
                         });
                     });
    window->action(QStringLiteral("ActionRebuildFromHistory"))->trigger();
    // Exactly one prompt appears: the message that the database was rebuilt.
    ASSERT_EQ(prompts.texts.size(), 1) << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.texts[0].startsWith(QStringLiteral("The database was rebuilt from the "
                                                           "import history.")));
    // The count is the same as before the extra row, so the rebuilt database holds only what the
    // pages made.
    EXPECT_EQ(players(), before) << "the row no page made is gone; the pages' rows are back";
    // The replaced database stays beside the current one under a *_before_rebuild_* name and still
    // holds the extra row, hence before + 1.
    const QStringList kept = QDir(QFileInfo(window->connection().path()).absolutePath())
                                 .entryList({QStringLiteral("*_before_rebuild_*")});
    ASSERT_EQ(kept.size(), 1);
    DbConnection old(QFileInfo(window->connection().path()).absoluteDir().filePath(kept[0]));
    ASSERT_TRUE(old.open());
    DbStatement query(old, QStringLiteral("select count(*) from LRPlayerTraining"));
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.integer(0), before + 1);
    // No *_rebuilt_* file is left once the switch is done.
    EXPECT_TRUE(QDir(QFileInfo(window->connection().path()).absolutePath())
                    .entryList({QStringLiteral("*_rebuilt_*")})
                    .isEmpty());
}
