/*
 * Drives the backup window TFormBackupdb through its modal run, with a temporary folder, a test
 * database, a fixed clock and fake prompts. runToClose runs exec(); once backupEnded arrives it
 * snapshots the caption, button, labels and progress bars, then clicks the button to close. The
 * tests cover a complete backup whose window refuses to close while running, a cancel that leaves
 * an earlier archive untouched, and a full-disk failure. That failure reports why and keeps an
 * earlier archive or leaves no file at all.
 */
#include "service/ui/TFormBackupdb.h"

#include "core/FixedClock.h"
#include "support/BackupTestSupport.h"
#include "support/FakePrompts.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BackupTestSupport;

namespace {

// The failure prompt must hold this sentence only when an archive of the same name existed before
// the backup.
const QString EarlierArchiveKept =
    QStringLiteral("An earlier archive of the same name has been left as it was.");

class TFormBackupdbTest : public ::testing::Test {
protected:
    QString text(const char* name) {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
    int progress(const char* name) {
        return window->findChild<QProgressBar*>(QLatin1String(name))->value();
    }
    QPushButton* button() {
        return window->findChild<QPushButton*>(QStringLiteral("ButtonCancel"));
    }
    // The clock's date, 13 December 2026, gives the archive name Longroom_20261213.zip.
    QString archive() const {
        return QDir(folder.path()).filePath(QStringLiteral("Longroom_20261213.zip"));
    }

    // Shows the window as the Data menu does and presses Close once the backup has ended.
    void runToClose() {
        // Queued, so the slot runs from exec()'s event loop after the code that emitted
        // backupEnded has returned.
        QObject::connect(
            window.get(), &TFormBackupdb::backupEnded, window.get(),
            [this] {
                ended = snapshot();
                // The click is posted to a later pass of the loop, so the snapshot is taken first
                // and exec() then returns.
                QTimer::singleShot(0, button(), &QPushButton::click);
            },
            Qt::QueuedConnection);
        window->exec();
    }

    struct Seen {
        QString caption, button, name, elapsed, file;
        // -1 marks a progress value that was never read.
        int fileProgress = -1, totalProgress = -1;
    };
    Seen snapshot() {
        return {window->windowTitle(),       button()->text(),         text("LabelBackupName"),
                text("LabelTimeElapsed"),    text("LabelCurrentFile"), progress("ProgressBarFile"),
                progress("ProgressBarTotal")};
    }

    ImportTestDatabase database;
    QTemporaryDir folder;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(8, 30))};
    FakePrompts prompts;
    // Built after database, folder, clock and prompts, which it needs, because members are
    // initialised in declaration order.
    std::unique_ptr<TFormBackupdb> window =
        std::make_unique<TFormBackupdb>(folder.path(), database.path(), clock, prompts);
    Seen ended;
};

} // namespace

TEST_F(TFormBackupdbTest, ShowsTheBackupAndClosesOnlyOnceItHasEnded) {
    const Seen before = snapshot();
    EXPECT_EQ(before.caption, QStringLiteral("Backup DB"));
    EXPECT_EQ(before.button, QStringLiteral("Cancel"));
    EXPECT_TRUE(before.name.isEmpty() && before.elapsed.isEmpty() && before.file.isEmpty());
    EXPECT_EQ(before.fileProgress, 0);
    EXPECT_EQ(before.totalProgress, 0);

    int refusedCloses = 0;
    // Each progress update tries both close() and Escape; refusedCloses counts the tries after
    // which the window stayed open.
    QObject::connect(window.get(), &TFormBackupdb::progressShown, window.get(), [&] {
        window->close();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        if (window->isVisible())
            ++refusedCloses;
    });
    runToClose();

    EXPECT_GT(refusedCloses, 0);
    EXPECT_EQ(window->outcome(), DatabaseBackup::Outcome::Complete);
    EXPECT_EQ(ended.caption, QStringLiteral("Backup DB Complete"));
    EXPECT_EQ(ended.button, QStringLiteral("Close"));
    EXPECT_EQ(ended.name, QDir::toNativeSeparators(archive()));
    // The fixed clock never advances, so the elapsed time reads 0 s.
    EXPECT_EQ(ended.elapsed, QStringLiteral("0 s"));
    EXPECT_EQ(ended.file, QStringLiteral("Longroom.db3"));
    EXPECT_EQ(ended.fileProgress, 100);
    EXPECT_EQ(ended.totalProgress, 100);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(archive()));
}

TEST_F(TFormBackupdbTest, CancelStopsTheBackupAndSaysSo) {
    writeZip(archive(), {{QStringLiteral("Longroom.db3"), QByteArray("yesterday's")}});
    const QByteArray earlier = readFile(archive());
    // Cancel is clicked at the first progress update, so the backup stops before it replaces the
    // archive written above.
    QObject::connect(window.get(), &TFormBackupdb::progressShown, window.get(),
                     [this] { QTest::mouseClick(button(), Qt::LeftButton); });
    runToClose();
    EXPECT_EQ(ended.caption, QStringLiteral("Backup DB Cancelled"));
    EXPECT_EQ(ended.button, QStringLiteral("Close"));
    EXPECT_EQ(readFile(archive()), earlier);
    EXPECT_TRUE(prompts.texts.isEmpty());
}

TEST_F(TFormBackupdbTest, FailedBackupSaysWhyAndKeepsTheEarlierArchive) {
    writeZip(archive(), {{QStringLiteral("Longroom.db3"), QByteArray("yesterday's")}});
    const QByteArray earlier = readFile(archive());
    // Archive files are made through FullDiskFile, so writing the archive fails with the no-space
    // error checked below.
    window->backup().setArchiveFileFactory(
        [](const QString& path) { return std::make_unique<FullDiskFile>(path, 1024); });
    runToClose();
    EXPECT_EQ(ended.caption, QStringLiteral("Backup DB Failed"));
    EXPECT_EQ(ended.button, QStringLiteral("Close"));
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
    EXPECT_TRUE(prompts.texts.first().contains(QStringLiteral("No space left on device")));
    EXPECT_TRUE(prompts.texts.first().contains(EarlierArchiveKept));
    EXPECT_EQ(readFile(archive()), earlier);
    // Only the earlier archive remains; no partial file is left beside it.
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("Longroom_20261213.zip")});
}

TEST_F(TFormBackupdbTest, FailedFirstBackupOfTheDaySpeaksOfNoEarlierArchive) {
    window->backup().setArchiveFileFactory(
        [](const QString& path) { return std::make_unique<FullDiskFile>(path, 1024); });
    runToClose();
    EXPECT_EQ(ended.caption, QStringLiteral("Backup DB Failed"));
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts.first().contains(QStringLiteral("No space left on device")))
        << prompts.texts.first().toStdString();
    EXPECT_FALSE(prompts.texts.first().contains(EarlierArchiveKept));
    // With no earlier archive, the failed backup leaves the folder empty.
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}
