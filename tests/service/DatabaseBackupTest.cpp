/*
 * Runs DatabaseBackup end to end against a real test database, with a FixedClock so that the day's
 * archive name is known in advance. A run returns a Result holding an outcome, a message and
 * whether the day's earlier archive survived. setProgressHook watches fractional progress and may
 * call cancel from inside a report, and setArchiveFileFactory swaps in files from
 * BackupTestSupport that fail while being written. Each test then either reads the archive back
 * through BackupArchive and checks the extracted database with IntegrityCheck, or lists the
 * destination folder to show that only the expected files are there.
 */
#include "service/DatabaseBackup.h"
#include "service/BackupArchive.h"
#include "support/BackupTestSupport.h"

#include "core/FixedClock.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/IntegrityCheck.h"
#include "support/ImportTestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace BackupTestSupport;

namespace {

// Only the day of this moment matters for the archive name, so TodaysArchive must carry the same
// day as eight digits.
const QDateTime Morning(QDate(2026, 12, 13), QTime(9, 30, 0));
const QString TodaysArchive = QStringLiteral("Longroom_20261213.zip");

// Returns the first column of the first row, or -1 when the query yields no row, so an empty
// result cannot pass for a count of zero.
qint64 count(DbConnection& connection, const QString& sql) {
    DbStatement query(connection, sql);
    return query.step() ? query.integer(0) : -1;
}

// The database of an archive, extracted into the folder.
QString extracted(const QString& archive, const QTemporaryDir& into) {
    const QString file = into.filePath(QStringLiteral("extracted.db3"));
    // Removed first, so that what is checked afterwards can only have come from this archive.
    QFile::remove(file);
    BackupArchive reader(archive);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and cannot
    // be used in one that returns a QString; on failure the path is still returned, and the later
    // open fails.
    EXPECT_TRUE(reader.extract(file)) << reader.error().toStdString();
    EXPECT_EQ(reader.entryName(), QStringLiteral("Longroom.db3"));
    return file;
}

} // namespace

TEST(DatabaseBackup, TwoBackupsOnOneDayLeaveOneArchiveHoldingTheLaterDatabase) {
    ImportTestDatabase database;
    QTemporaryDir folder;
    FixedClock clock(Morning);
    database.addPlayer(101, 7);
    {
        // Scoped, so that the first backup object is destroyed before the second one works on the
        // same folder.
        DatabaseBackup backup(database.path(), folder.path(), clock);
        QList<double> reports;
        // For this small database every report has the entry's fraction equal to the overall one;
        // the totals are collected to show that they never go back and end at exactly 1.0.
        backup.setProgressHook([&](const DatabaseBackup::Progress& p) {
            EXPECT_DOUBLE_EQ(p.entry, p.total);
            reports << p.total;
        });
        const DatabaseBackup::Result result = backup.run();
        ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Complete)
            << result.message.toStdString();
        EXPECT_EQ(backup.archivePath(), QDir(folder.path()).filePath(TodaysArchive));
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        EXPECT_DOUBLE_EQ(reports.last(), 1.0);
    }
    database.addPlayer(102, 7);
    // Eight hours later is still the same day, so the second run must replace the archive of the
    // same name rather than add a second one.
    clock.set(Morning.addSecs(8 * 3600));
    DatabaseBackup later(database.path(), folder.path(), clock);
    ASSERT_EQ(later.run().outcome, DatabaseBackup::Outcome::Complete);

    // A single archive is left, and the player count below shows that it holds the later database
    // with both players.
    EXPECT_EQ(filesIn(folder.path()), QStringList{TodaysArchive});
    QTemporaryDir work;
    DbConnection restored(extracted(later.archivePath(), work));
    // ExistingOnly makes a failed extraction show up as a failed open rather than as a new, empty
    // database.
    ASSERT_TRUE(restored.open(DbConnection::OpenMode::ExistingOnly));
    EXPECT_TRUE(IntegrityCheck::problems(restored, IntegrityCheck::Depth::Full).isEmpty());
    EXPECT_EQ(count(restored,
                    QStringLiteral("select count(*) from LRPlayers where PLY_ID in (101, 102)")),
              2);
}

TEST(DatabaseBackup, ArchiveOfADatabaseWrittenMeanwhileIsConsistent) {
    ImportTestDatabase database;
    database.connection().exec(QStringLiteral("create table Halves (n integer); "
                                              "create table OtherHalves (n integer);"));
    // Each transaction writes one row to both tables: a copy taken halfway through one would
    // hold more rows in the first.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    // The writer opens a connection of its own to the same file, so its commits compete with the
    // backup's reads at the file level.
    std::thread writer([&] {
        DbConnection connection(database.path());
        if (!connection.open())
            return;
        // stop is checked on every pass, and a failed transaction is rolled back so the next begin
        // does not start inside a transaction that is still open.
        for (int n = 0; !stop; ++n) {
            if (connection.tryExec(QStringLiteral("begin; insert into Halves values(%1); "
                                                  "insert into OtherHalves values(%1); commit;")
                                       .arg(n)))
                ++written;
            else
                connection.tryExec(QStringLiteral("rollback"));
            // A writer that never pauses would keep every reader out of the file, the backup's
            // snapshot as much as the program's own pages.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // At least 20 pairs are committed before the backup starts, which is why the copy is expected
    // to hold 20 rows or more.
    while (written < 20)
        std::this_thread::yield();

    QTemporaryDir folder;
    FixedClock clock(Morning);
    DatabaseBackup backup(database.path(), folder.path(), clock);
    const DatabaseBackup::Result result = backup.run();
    // The count is taken when run returns; five more commits after that show the writer kept going
    // past the backup, so the snapshot must hold fewer rows than the final count.
    const int writtenDuringBackup = written;
    while (written < writtenDuringBackup + 5)
        std::this_thread::yield();
    stop = true;
    writer.join();
    ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Complete) << result.message.toStdString();

    QTemporaryDir work;
    DbConnection copy(extracted(backup.archivePath(), work));
    ASSERT_TRUE(copy.open(DbConnection::OpenMode::ExistingOnly));
    EXPECT_TRUE(IntegrityCheck::problems(copy, IntegrityCheck::Depth::Full).isEmpty());
    const qint64 rows = count(copy, QStringLiteral("select count(*) from Halves"));
    EXPECT_GE(rows, 20);
    EXPECT_LT(rows, written.load());
    // Equal counts in both tables show that the copy was taken between two transactions and never
    // halfway through one.
    EXPECT_EQ(count(copy, QStringLiteral("select count(*) from OtherHalves")), rows);
}

// Whatever stops a backup, the day's earlier archive stays as it was, nothing else is left in
// the folder, and the outcome says what happened.
TEST(DatabaseBackup, FailedOrCancelledBackupKeepsTheEarlierArchive) {
    struct Case {
        const char* name;
        DatabaseBackup::Outcome outcome;
        // An empty reason checks only the outcome, because QString::contains of an empty string is
        // always true.
        const char* reason; // part of the message
    };
    const Case cases[] = {
        {"folder that cannot be written", DatabaseBackup::Outcome::Failed, "Permission denied"},
        {"disk full", DatabaseBackup::Outcome::Failed, "No space left on device"},
        {"cancelled while writing", DatabaseBackup::Outcome::Cancelled, ""},
        {"cancelled before starting", DatabaseBackup::Outcome::Cancelled, ""},
    };
    ImportTestDatabase database;
    FixedClock clock(Morning);
    // The database is shared by all cases; player 201 is added again each time because each case
    // ends with every player deleted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        database.addPlayer(201, 7);
        DatabaseBackup first(database.path(), folder.path(), clock);
        ASSERT_EQ(first.run().outcome, DatabaseBackup::Outcome::Complete);
        // The earlier archive's bytes are kept for comparison; deleting the players makes the
        // second database differ, so an archive that had been overwritten would show.
        const QByteArray earlier = readFile(first.archivePath());
        database.connection().exec(QStringLiteral("delete from LRPlayers"));

        DatabaseBackup backup(database.path(), folder.path(), clock);
        const QString name(QString::fromLatin1(c.name));
        if (name == QLatin1String("folder that cannot be written")) {
            // The archive is written through whatever file the factory returns; this one refuses,
            // and the run must report the Permission denied reason.
            backup.setArchiveFileFactory(
                [](const QString& path) { return std::make_unique<RefusingFile>(path); });
        } else if (name == QLatin1String("disk full")) {
            // This file fails partway through writing with the disk-full reason, after part of the
            // archive has already gone out.
            backup.setArchiveFileFactory(
                [](const QString& path) { return std::make_unique<FullDiskFile>(path, 2048); });
        } else if (name == QLatin1String("cancelled while writing")) {
            // Cancelling from the first progress report stops the run while it is under way; the
            // lambda captures backup by reference and is only called during run, while backup
            // exists.
            backup.setProgressHook([&backup](const DatabaseBackup::Progress&) { backup.cancel(); });
        } else {
            // A cancel requested before run must still be honoured, so the run ends as Cancelled
            // without replacing anything.
            backup.cancel();
        }
        const DatabaseBackup::Result result = backup.run();
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.message.contains(QString::fromLatin1(c.reason)))
            << result.message.toStdString();
        EXPECT_TRUE(result.earlierArchiveKept);
        EXPECT_EQ(readFile(first.archivePath()), earlier);
        // Only the earlier archive is left: no partial new archive and no working file.
        EXPECT_EQ(filesIn(folder.path()), QStringList{TodaysArchive});
    }
}

TEST(DatabaseBackup, MissingFolderIsReported) {
    ImportTestDatabase database;
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("gone"));
    FixedClock clock(Morning);
    const DatabaseBackup::Result result = DatabaseBackup(database.path(), missing, clock).run();
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("does not exist")))
        << result.message.toStdString();
    // The backup reports the missing folder and does not create it.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

namespace {

// A database of several megabytes, so that its snapshot takes several steps.
void grow(ImportTestDatabase& database, int megabytes) {
    database.connection().exec(QStringLiteral("create table Ballast (b blob)"));
    // randomblob(1048576) adds one mebibyte per row, so a call with 16 makes the file at least 16
    // MiB.
    for (int i = 0; i < megabytes; ++i)
        database.connection().exec(QStringLiteral("insert into Ballast values (randomblob(1048576))"));
}

// The temporary folder is pointed at a folder of the test's own for as long as it lives, so
// that what a run writes there can be seen.
class PrivateTemporaryFolder {
public:
    // m_dir is declared before m_before, so it is created under the original temporary folder
    // before TMPDIR is pointed at it, and the previous value is saved first.
    PrivateTemporaryFolder() : m_before(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    }
    ~PrivateTemporaryFolder() {
        // An empty saved value is treated as unset, so TMPDIR is removed rather than left set to
        // an empty string.
        if (m_before.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_before);
    }
    QStringList files() const {
        // Hidden and AllEntries are included so that dot-prefixed working files and folders are
        // listed too.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

QStringList scratchFilesIn(const QString& folder) {
    // System is included so that entries such as broken links are listed as well as regular files.
    return QDir(folder).entryList({QStringLiteral(".longroom-*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// The snapshot is taken in the chosen folder, not the temporary one, a few pages at a time:
// the window shows its progress and Cancel stops it.
TEST(DatabaseBackup, SnapshotIsTakenBesideTheArchiveInStepsThatCanBeCancelled) {
    ImportTestDatabase database;
    grow(database, 16);
    FixedClock clock(Morning);
    QTemporaryDir folder;
    QTemporaryDir cancelledFolder;
    // Created before both runs, so TMPDIR stays redirected through both and every report can check
    // that the temporary folder stays empty.
    PrivateTemporaryFolder temporary;

    DatabaseBackup backup(database.path(), folder.path(), clock);
    QList<double> snapshotReports;
    backup.setProgressHook([&](const DatabaseBackup::Progress& p) {
        // A report below one half is counted as part of the snapshot only while a working file is
        // present in the destination folder, which shows that the snapshot is written beside the
        // archive.
        if (p.total < 0.5 && !scratchFilesIn(folder.path()).isEmpty())
            snapshotReports << p.total;
        EXPECT_TRUE(temporary.files().isEmpty()) << temporary.files().join(u' ').toStdString();
    });
    ASSERT_EQ(backup.run().outcome, DatabaseBackup::Outcome::Complete);
    // Three or more snapshot reports in rising order show that the snapshot is copied in several
    // steps rather than all at once.
    EXPECT_GE(snapshotReports.size(), 3);
    EXPECT_TRUE(std::is_sorted(snapshotReports.begin(), snapshotReports.end()));
    EXPECT_EQ(filesIn(folder.path()), QStringList{TodaysArchive});

    DatabaseBackup cancelled(database.path(), cancelledFolder.path(), clock);
    int reports = 0;
    // Its first report still falls within the snapshot (below one half), and cancelling from it
    // must stop the run there.
    cancelled.setProgressHook([&](const DatabaseBackup::Progress& p) {
        ++reports;
        EXPECT_LT(p.total, 0.5);
        cancelled.cancel();
    });
    const DatabaseBackup::Result result = cancelled.run();
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Cancelled);
    // Exactly one report: nothing more is reported after the cancel.
    EXPECT_EQ(reports, 1);
    // This folder had no archive for the day, so there was none to keep; the folder and the
    // temporary one both end empty, with the partly taken snapshot gone as well.
    EXPECT_FALSE(result.earlierArchiveKept);
    EXPECT_TRUE(filesIn(cancelledFolder.path()).isEmpty());
    EXPECT_TRUE(temporary.files().isEmpty());
}

// A link planted at today's archive name, or standing for the database, is not followed: the
// file it points to stays as it was.
TEST(DatabaseBackup, SymbolicLinksAreRefused) {
    ImportTestDatabase database;
    FixedClock clock(Morning);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("precious.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString archive = QDir(folder.path()).filePath(TodaysArchive);
    // QFile::link(target, name) makes today's archive name a link to the victim, so writing the
    // archive through it would overwrite the victim.
    ASSERT_TRUE(QFile::link(victim, archive));
    const QString linkedDatabase = elsewhere.filePath(QStringLiteral("Linked.db3"));
    // The database path itself is a link; the backup is run into the folder that holds the link,
    // which has no archive yet.
    ASSERT_TRUE(QFile::link(database.path(), linkedDatabase));

    const struct {
        const char* name;
        QString databaseFile;
        QString folder;
    } cases[] = {
        {"link at the archive name", database.path(), folder.path()},
        {"link at the database name", linkedDatabase, elsewhere.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DatabaseBackup::Result result = DatabaseBackup(c.databaseFile, c.folder, clock).run();
        EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
        EXPECT_TRUE(result.message.contains(QStringLiteral("symbolic link")))
            << result.message.toStdString();
    }
    EXPECT_EQ(readFile(victim), QByteArray("keep me"));
    // The link is still a link afterwards, so it was neither followed nor replaced by a regular
    // file.
    EXPECT_TRUE(QFileInfo(archive).isSymLink());
    EXPECT_EQ(filesIn(folder.path()), QStringList{TodaysArchive});
}

// The working files of a backup that was killed are removed by the next one; those of a run
// still going (its process is there) and the user's own files are left.
TEST(DatabaseBackup, WorkingFilesOfAKilledBackupAreRemovedByTheNext) {
    ImportTestDatabase database;
    FixedClock clock(Morning);
    QTemporaryDir folder;
    // The name carries this process's own id, so the cleanup finds its process alive and must
    // leave the file alone.
    const QString running = QStringLiteral(".longroom-snapshot-%1-00c0ffee.tmp")
                                .arg(QCoreApplication::applicationPid());
    // Ids this large are taken to belong to no running process, so the archive and snapshot
    // working files, together with the snapshot's -journal companion, count as left over from a
    // killed run.
    const QStringList left = {QStringLiteral(".longroom-archive-2147480000-0badf00d.tmp"),
                              QStringLiteral(".longroom-snapshot-2147480001-12345678.tmp"),
                              QStringLiteral(".longroom-snapshot-2147480001-12345678.tmp-journal")};
    // Besides this run's own file, a dot-prefixed file outside the working-file pattern and
    // another day's archive must survive.
    const QStringList kept = {running, QStringLiteral(".longroom-notes.txt"),
                              QStringLiteral("Longroom_20261212.zip")};
    for (const QString& name : left + kept) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    ASSERT_EQ(DatabaseBackup(database.path(), folder.path(), clock).run().outcome,
              DatabaseBackup::Outcome::Complete);
    QStringList expected = kept;
    expected << TodaysArchive;
    // Sorted so that the comparison does not depend on the order in which the files were created.
    expected.sort();
    EXPECT_EQ(filesIn(folder.path()), expected);
}

TEST(DatabaseBackup, FirstBackupOfTheDayHasNoEarlierArchiveToKeep) {
    ImportTestDatabase database;
    FixedClock clock(Morning);
    QTemporaryDir folder;
    DatabaseBackup backup(database.path(), folder.path(), clock);
    // Same failing file as in the disk-full case, but with no earlier archive in the folder.
    backup.setArchiveFileFactory(
        [](const QString& path) { return std::make_unique<FullDiskFile>(path, 2048); });
    const DatabaseBackup::Result result = backup.run();
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("No space left on device")))
        << result.message.toStdString();
    // With nothing there before, nothing is reported kept, and the failed write leaves no partial
    // archive behind.
    EXPECT_FALSE(result.earlierArchiveKept);
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}
