/*
 * Checks that the main window passes the stored CSV choices to the tables' shared export
 * environment: the byte-order-mark setting and the last export folder, which is stored anew after
 * each export. SetUp starts the window in a temporary folder and writes one player with one
 * training row for season 41 and team 4711. Each test stores settings, calls start to load them
 * and show the window, exports the squad list through a replaced save dialog, and reads the file
 * back.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "views/common/ui/TableActions.h"

#include <QAbstractItemView>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The main window hands the stored export choices to every table: the byte-order mark of the
// settings dialog, and the folder of the last export, kept from one start to the next.
class MainWindowExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.defaultAnswer = {false, false};
        window = ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
        window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        window->connection().exec(QStringLiteral(
            "insert into LRPlayers(PLY_ID, PLY_Name, PLY_TeamID, PLY_age) values (11, 'Ada Opener', 4711, 20)"));
        const QDateTime week(QDate(2011, 1, 22), QTime(0, 0));
        window->connection().exec(
            QStringLiteral("insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, "
                           "PTN_Season, PTN_Week, PTN_Stamina, PTN_Batting, PTN_Bowling, "
                           "PTN_Field, PTN_Wicket, PTN_Conc, PTN_Cons) "
                           "values ('%1', %2, 11, 41, 1, 9, 10, 6, 7, 3, 8, 6)")
                .arg(DatePair::trainingText(week))
                .arg(DatePair::toSeconds(week)));
        ASSERT_TRUE(lastFolder.isValid() && nextFolder.isValid());
        // TableActions::environment() is shared by all tables and outlives the test, so the folder
        // is cleared here and every field is reset in TearDown; otherwise one test's choices would
        // reach the next.
        TableActions::environment().folder.clear();
    }
    void TearDown() override {
        TableActions::Environment& exports = TableActions::environment();
        exports.chooseFile = nullptr;
        exports.byteOrderMark = false;
        exports.folder.clear();
    }

    // Settings are loaded before the pages reload, so the tables fill under the stored season,
    // team and export choices; prompts raised along the way are cleared.
    void start() {
        window->LoadSettings();
        window->reloadAfterRestore();
        window->show();
        prompts.clear();
    }

    // Reads a setting straight from the LRRegistry table, which is where the next start would load
    // it from; a missing name gives an empty string.
    QString stored(const char* name) {
        DbStatement query(window->connection(),
                          QStringLiteral("select REG_Data from LRRegistry where REG_Name = ?"));
        query.bind(1, QLatin1String(name));
        return query.step() ? query.text(0) : QString();
    }

    // Exports the squad list into `file` of `folder`, as chosen in the save dialog; returns the
    // name the dialog suggested.
    QString exportSquad(const QTemporaryDir& folder, const QString& file) {
        QString suggested;
        // The lambda captures suggested and folder by reference, and it is called only inside
        // exportCsv below, while both still exist.
        TableActions::environment().chooseFile = [&](QWidget*, const QString& name) {
            suggested = name;
            return folder.filePath(file);
        };
        auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("PlayerListview"));
        EXPECT_TRUE(list && TableActions::of(list));
        // EXPECT records a missing list or missing actions but does not return, so this guard
        // keeps the call from going through null.
        if (list && TableActions::of(list))
            TableActions::of(list)->exportCsv();
        return suggested;
    }

    QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QTemporaryDir lastFolder;
    QTemporaryDir nextFolder;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 24), QTime(12, 0))};
    std::unique_ptr<TFormMain> window;
};

TEST_F(MainWindowExportTest, TheStoredByteOrderChoiceAndFolderReachEveryTable) {
    window->settings().SetSetting(QStringLiteral("CsvByteOrderMark"), QStringLiteral("1"));
    window->settings().SetSetting(QStringLiteral("ExportFolder"), lastFolder.path());
    start();

    const QString suggested = exportSquad(nextFolder, QStringLiteral("squad.csv"));
    // The dialog was offered a name inside the stored folder, even though the export then went to
    // another folder.
    EXPECT_TRUE(suggested.startsWith(lastFolder.path() + QLatin1Char('/'))) << suggested.toStdString();
    const QByteArray csv = bytes(nextFolder.filePath(QStringLiteral("squad.csv")));
    // The UTF-8 byte-order mark is the three bytes EF BB BF at the start of the file.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << csv.left(20).toStdString();
    EXPECT_TRUE(csv.contains("Ada Opener"));
    // The next start opens the save dialog where this export went.
    EXPECT_EQ(stored("ExportFolder"), nextFolder.path());
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowExportTest, WithoutTheChoiceCsvFilesHaveNoByteOrderMark) {
    start();
    exportSquad(nextFolder, QStringLiteral("squad.csv"));
    const QByteArray csv = bytes(nextFolder.filePath(QStringLiteral("squad.csv")));
    ASSERT_FALSE(csv.isEmpty());
    EXPECT_FALSE(csv.startsWith("\xEF\xBB\xBF"));
}

} // namespace
