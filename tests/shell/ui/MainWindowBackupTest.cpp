/*
 * Exercises backup and restore from the main window's Data menu with every dialog replaced. The
 * folder and archive choosers are lambdas that log the title and start folder and hand back
 * chosenFolder or chosenArchive. Prompts are answered from a queue, and each backup window is
 * clicked closed once its backup ends. Because the clock is fixed, backups are named
 * Longroom_20261213.zip and the copy kept before a restore carries 20261213_090000. Tests set
 * settings and rows directly, call reloadAfterRestore to show them, back up, change the data, then
 * restore and check what the window shows.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "service/ui/DatabaseBackupActions.h"
#include "service/ui/TFormBackupdb.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/ResultCode.h"
#include "storage/SettingsKeys.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "model/TPlayerClass.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/players/ui/TFrameSquadList.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MainWindowBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.defaultAnswer = {false, false};
        window =
            ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
        ASSERT_TRUE(window);
        // Each backup window is closed as soon as its backup has ended.
        QObject::connect(
            &window->backupActions(), &DatabaseBackupActions::backupWindowOpened, window.get(),
            [](TFormBackupdb* backup) {
                // The Cancel click goes through a zero timer, so it runs from the event loop after
                // backupEnded has returned, not inside the signal.
                QObject::connect(backup, &TFormBackupdb::backupEnded, backup, [backup] {
                    QTimer::singleShot(
                        0, backup->findChild<QPushButton*>(QStringLiteral("ButtonCancel")),
                        &QPushButton::click);
                });
            });
        // An empty chosenFolder acts as a cancelled dialog; each call is logged as title|start
        // folder, so tests can see where the dialog opened.
        window->backupActions().setFolderChooser(
            [this](QWidget*, const QString& title, const QString& start) {
                folderDialogs << title + QLatin1Char('|') + start;
                return chosenFolder;
            });
        window->backupActions().setArchiveChooser(
            [this](QWidget*, const QString&, const QString&) { return chosenArchive; });
        // Startup prompts are cleared, so tests count only the prompts their own actions raise.
        prompts.clear();
    }

    // Fires a menu action found by its object name, as a menu click would.
    void trigger(const char* action) { window->action(QLatin1String(action))->trigger(); }
    QString setting(SettingsKeys::Key key) { return window->settings().text(key); }

    QTemporaryDir dir;
    QTemporaryDir backups;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    std::unique_ptr<TFormMain> window;
    QStringList folderDialogs;
    QString chosenFolder;
    QString chosenArchive;
};

} // namespace

TEST_F(MainWindowBackupTest, DataMenuHoldsBackupAndRestore) {
    QMenu* data = nullptr;
    // The Data menu is matched by its title with the mnemonic ampersand removed.
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text().remove(QLatin1Char('&')) == QLatin1String("Data"))
            data = menu->menu();
    }
    ASSERT_TRUE(data);
    QStringList captions;
    for (QAction* action : data->actions())
        captions << action->text();
    // The empty caption is the separator between the backup pair and the history pair.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Backup DB"),
                                     QStringLiteral("Res&tore from backup\u2026"), QString(),
                                     QStringLiteral("Import &History\u2026"),
                                     QStringLiteral("&Rebuild from Import History\u2026")}));
}

TEST_F(MainWindowBackupTest, BackupRemembersItsFolderAndCancelledDialogDoesNothing) {
    trigger("ActionBackupDB"); // the folder dialog is cancelled
    // With no stored backup folder, the dialog starts in the data folder, here dir.
    EXPECT_EQ(folderDialogs, QStringList{QStringLiteral("Select folder|") + dir.path()});
    EXPECT_TRUE(setting(SettingsKeys::LastBackupDir).isEmpty());
    EXPECT_TRUE(QDir(backups.path()).isEmpty());

    chosenFolder = backups.path();
    trigger("ActionBackupDB");
    // A finished backup stores its folder and writes an archive named from the clock's date.
    EXPECT_EQ(setting(SettingsKeys::LastBackupDir), backups.path());
    EXPECT_TRUE(
        QFileInfo::exists(QDir(backups.path()).filePath(QStringLiteral("Longroom_20261213.zip"))));
    EXPECT_TRUE(window->connection().isOpen());

    trigger("ActionBackupDB");
    // The third dialog opens in the folder that the second backup stored.
    EXPECT_EQ(folderDialogs.last(), QStringLiteral("Select folder|") + backups.path());
    // None of the three backups raised a prompt of any kind.
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
}

// The restored settings, team and pages are shown at once, without a restart.
TEST_F(MainWindowBackupTest, RestoreReloadsTheWindowFromTheBackup) {
    ASSERT_EQ(window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41")),
              ResultCode::Ok);
    ASSERT_EQ(window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4242")),
              ResultCode::Ok);
    window->connection().exec(QStringLiteral("insert into LRPlayers(PLY_ID, PLY_Name, PLY_TeamID) "
                                             "values (11, 'Ada Opener', 4242)"));
    // reloadAfterRestore makes the window read the stored settings and rows, so the backup is
    // taken with one player showing.
    window->reloadAfterRestore();
    ASSERT_EQ(window->playersPage()->playerCount(), 1);
    chosenFolder = backups.path();
    trigger("ActionBackupDB");
    // The data changes after the backup, to no players and team 7, so that a restore is visible.
    window->connection().exec(QStringLiteral("delete from LRPlayers"));
    ASSERT_EQ(window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("7")),
              ResultCode::Ok);
    window->reloadAfterRestore();
    ASSERT_EQ(window->teamNumber(), 7);
    ASSERT_EQ(window->playersPage()->playerCount(), 0);

    chosenArchive = QDir(backups.path()).filePath(QStringLiteral("Longroom_20261213.zip"));
    // The restore question is answered No, so the window keeps team 7.
    prompts.queue(false); // the question whether to restore: No
    trigger("ActionRestoreDB");
    EXPECT_EQ(window->teamNumber(), 7);

    prompts.clear();
    prompts.queue(true);
    trigger("ActionRestoreDB");
    EXPECT_TRUE(window->connection().isOpen());
    EXPECT_EQ(window->teamNumber(), 4242);
    EXPECT_EQ(window->playersPage()->playerCount(), 1);
    EXPECT_EQ(setting(SettingsKeys::TeamNumber), QStringLiteral("4242"));
    // After a Yes, the last prompt is an information message naming the copy kept before the
    // restore, stamped with the fixed clock's date and time.
    ASSERT_FALSE(prompts.requests.isEmpty());
    EXPECT_EQ(prompts.requests.last().kind, PromptKind::Information);
    EXPECT_TRUE(prompts.texts.last().contains(
        QStringLiteral("Longroom_before_restore_20261213_090000.db3")))
        << prompts.texts.last().toStdString();
}

// The player selected before a restore stays selected when the restored data holds him, and
// his tabs show him at once instead of standing empty under the highlighted row.
TEST_F(MainWindowBackupTest, RestoreFillsTheSelectedPlayersTabs) {
    ASSERT_EQ(window->settings().SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41")),
              ResultCode::Ok);
    ASSERT_EQ(window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("4242")),
              ResultCode::Ok);
    window->connection().exec(QStringLiteral("insert into LRPlayers(PLY_ID, PLY_Name, PLY_TeamID) "
                                             "values (11, 'Ada Opener', 4242)"));
    window->reloadAfterRestore();
    chosenFolder = backups.path();
    trigger("ActionBackupDB");
    chosenArchive = QDir(backups.path()).filePath(QStringLiteral("Longroom_20261213.zip"));

    TFrameSquadList* list = window->playersPage()->squadList();
    ASSERT_TRUE(list->selectPlayer(11));
    // Runs the list's timer slot by hand, so the player tabs fill now instead of when the timer
    // fires.
    window->playersPage()->TimerPlayerListviewTimer();
    auto* name = window->playersPage()->findChild<QLabel*>(QStringLiteral("LabelName"));
    ASSERT_TRUE(name);
    ASSERT_TRUE(name->text().contains(QStringLiteral("Ada Opener"))) << name->text().toStdString();

    prompts.clear();
    prompts.queue(true); // restore: Yes
    trigger("ActionRestoreDB");
    // The restore keeps player 11 selected and refills the name label with him.
    ASSERT_TRUE(list->selectedPlayer());
    EXPECT_EQ(list->selectedPlayer()->id, 11);
    EXPECT_TRUE(name->text().contains(QStringLiteral("Ada Opener"))) << name->text().toStdString();
}

TEST_F(MainWindowBackupTest, RefusedRestoreLeavesTheWindowAsItWas) {
    ASSERT_EQ(window->settings().SetSetting(QStringLiteral("TeamNumber"), QStringLiteral("7")),
              ResultCode::Ok);
    window->reloadAfterRestore();
    // A file of junk bytes with a .zip name serves as an archive that the restore cannot use.
    chosenArchive = QDir(backups.path()).filePath(QStringLiteral("not-a-backup.zip"));
    {
        QFile junk(chosenArchive);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("junk");
    }
    prompts.queue(true);
    trigger("ActionRestoreDB");
    EXPECT_TRUE(window->connection().isOpen());
    EXPECT_EQ(window->teamNumber(), 7);
    // Two prompts appear: the restore question answered Yes, then the error; the connection stays
    // open and the team stays 7.
    ASSERT_EQ(prompts.requests.size(), 2);
    EXPECT_EQ(prompts.requests.last().kind, PromptKind::Error);
    EXPECT_TRUE(prompts.texts.last().contains(QStringLiteral("was not restored")));
}
