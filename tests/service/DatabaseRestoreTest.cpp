/*
 * Tests DatabaseRestore, which takes an archive made by DatabaseBackup or built by hand with
 * writeZip and replaces the database file in place, keeping the replaced file as a copy named from
 * the clock beside it. run returns whether it succeeded, a message for the user and the kept
 * copy's path; FakePrompts collects any texts the restore shows, and setFileFactory swaps in files
 * that fail while being written. Most refusal tests close the connection, record the database
 * folder's names and bytes, run the restore and compare again, to show that a refused restore
 * changes nothing: no kept copy, no working file, no altered byte.
 */
#include "service/DatabaseRestore.h"
#include "service/BackupArchive.h"
#include "service/DatabaseBackup.h"
#include "support/BackupTestSupport.h"

#include "core/FixedClock.h"
#include "storage/DbStatement.h"
#include "storage/LineUpDefaults.h"
#include "storage/SchemaTables.h"
#include "support/ImportTestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BackupTestSupport;

namespace {

// The kept copy's name is built from this moment, down to the second, as the expected name in the
// first test shows.
const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 5, 7));

qint64 count(DbConnection& connection, const QString& sql) {
    DbStatement query(connection, sql);
    return query.step() ? query.integer(0) : -1;
}

// Runs a complete backup and returns its archive path; EXPECT is used because this helper returns
// a value and cannot use ASSERT.
QString backupOf(ImportTestDatabase& database, const QTemporaryDir& folder, const Clock& clock) {
    DatabaseBackup backup(database.path(), folder.path(), clock);
    EXPECT_EQ(backup.run().outcome, DatabaseBackup::Outcome::Complete);
    return backup.archivePath();
}

} // namespace

// The connection the window keeps open sees the restored content at once: no restart needed.
TEST(DatabaseRestore, RestoreRoundTripsAndKeepsTheReplacedDatabase) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    database.addPlayer(301, 7);
    // The archive holds only player 301; the live database is then changed to hold only 302, so
    // each count afterwards shows which content it is reading.
    const QString archive = backupOf(database, folder, clock);
    database.connection().exec(QStringLiteral("delete from LRPlayers"));
    database.addPlayer(302, 7);

    FakePrompts prompts;
    const DatabaseRestore::Result result =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    // A clean restore shows no texts at all; any that were shown are joined into the failure
    // output.
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
    // Read through the connection that was opened before the restore and never closed, so the
    // restored content is visible without reopening.
    EXPECT_EQ(
        count(database.connection(), QStringLiteral("select group_concat(PLY_ID) from LRPlayers")),
        301);

    // The kept copy sits in the database's own folder, named with a fixed prefix and the clock's
    // date and time down to the second.
    const QString kept =
        QFileInfo(database.path())
            .dir()
            .filePath(QStringLiteral("Longroom_before_restore_20261213_190507.db3"));
    EXPECT_EQ(result.keptCopy, kept);
    // The message gives the copy's path with the platform's native separators, as the user would
    // see it.
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(kept)));
    DbConnection before(kept);
    ASSERT_TRUE(before.open(DbConnection::OpenMode::ExistingOnly));
    // The kept copy holds player 302, the database as it was just before the restore.
    EXPECT_EQ(count(before, QStringLiteral("select group_concat(PLY_ID) from LRPlayers")), 302);

    // A second restore in the same second keeps its copy under a name of its own.
    const DatabaseRestore::Result again =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    // The clock has not moved, so the name built from it would clash with the first copy; the
    // second copy must get a different name and exist.
    ASSERT_TRUE(again.ok);
    EXPECT_NE(again.keptCopy, kept);
    EXPECT_TRUE(QFileInfo::exists(again.keptCopy));
}

TEST(DatabaseRestore, OlderBackupIsBroughtUpToDate) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    database.connection().exec(QStringLiteral("drop table LRPartnerships"));
    // The archive is made while the table is missing, so what it holds is an older layout.
    const QString archive = backupOf(database, folder, clock);
    database.connection().exec(QStringLiteral("create table LRPartnerships (x integer)"));
    database.connection().exec(QStringLiteral("drop table LRPartnerships"));

    FakePrompts prompts;
    ASSERT_TRUE(DatabaseRestore(database.path(), prompts, clock).run(archive).ok);
    // Exactly one schema entry named LRPartnerships after the restore shows that the missing table
    // was created again.
    EXPECT_EQ(count(database.connection(), QStringLiteral("select count(*) from sqlite_master "
                                                          "where name = 'LRPartnerships'")),
              1);
}

// The default line-ups are part of the database: a restore brings back those of the backup, and
// a backup made before there were defaults is given their table.
TEST(DatabaseRestore, DefaultLineUpsSurviveBackupAndRestore) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    SavedLineUp kept;
    kept.rows[0].player = 301;
    kept.rows[0].spells[2] = true;
    kept.teamOrders = 3;
    // The first argument to save is the key the line-up is stored under; load later reads back by
    // the same key.
    LineUpDefaults(database.connection()).save(3, kept);
    const QString archive = backupOf(database, folder, clock);
    SavedLineUp later = kept;
    later.rows[0].player = 302;
    LineUpDefaults(database.connection()).save(3, later);
    // After the backup, key 3 is changed and key 4 is added, both of which the restore must undo.
    LineUpDefaults(database.connection()).save(4, later);

    FakePrompts prompts;
    const DatabaseRestore::Result result =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(LineUpDefaults(database.connection()).load(3), kept);
    // Key 4 is gone, so the restored defaults replace the live ones as a whole instead of being
    // merged with them.
    EXPECT_FALSE(LineUpDefaults(database.connection()).load(4));

    // A backup without the defaults table; after restoring it nothing is found under key 3,
    // although the live database held a line-up there.
    database.connection().exec(QStringLiteral("drop table LROrderDefaults"));
    QTemporaryDir older;
    const QString olderArchive = backupOf(database, older, clock);
    ASSERT_TRUE(DatabaseRestore(database.path(), prompts, clock).run(olderArchive).ok);
    EXPECT_FALSE(LineUpDefaults(database.connection()).load(3));
}

// Whatever is wrong with the archive, the database and its folder stay exactly as they were.
TEST(DatabaseRestore, DamagedOrForeignArchiveIsRefusedTouchingNothing) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    const QString good = backupOf(database, folder, clock);
    const QByteArray goodZip = readFile(good);
    QTemporaryDir work;
    // Nothing is being written: the file on disk is the whole database.
    const QByteArray dbBytes = readFile(database.path());
    // More than three 4096-byte pages, so the damage below has bytes to hit between the first page
    // and the last one.
    ASSERT_GT(dbBytes.size(), 3 * 4096);

    QByteArray damaged = dbBytes;
    // Every seventh byte from offset 4096 up to the last 4096 bytes is overwritten, so the first
    // page with the file header stays intact; for a 20480-byte file, i runs 4096, 4103, and so on,
    // while it stays below 16384.
    for (qsizetype i = 4096; i < damaged.size() - 4096; i += 7)
        damaged[i] = char(0xA5);
    QByteArray foreign;
    {
        // A valid SQLite database that holds none of the program's tables.
        const QString other = work.filePath(QStringLiteral("other.db3"));
        DbConnection connection(other);
        ASSERT_TRUE(connection.open());
        connection.exec(QStringLiteral("create table Recipes (name text); "
                                       "insert into Recipes values ('scones');"));
        connection.close();
        foreign = readFile(other);
    }

    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    // Each maker captures its entries by value, so it still holds them when it is called later in
    // the loop.
    const auto zipOf = [](QList<QPair<QString, QByteArray>> entries) {
        return [entries](const QString& path) { writeZip(path, entries); };
    };
    // Half of a valid ZIP loses the central directory, which sits at the end of a ZIP file, so it
    // is refused with the same reason as a plain text file; the damaged database has an empty
    // reason, so only the general refusal text is checked.
    const Case cases[] = {
        {"not a ZIP archive",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("these are not the archives you are looking for\n");
         },
         "not a ZIP archive"},
        {"cut short",
         [&goodZip](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(goodZip.left(goodZip.size() / 2));
         },
         "not a ZIP archive"},
        {"two files",
         zipOf({{QStringLiteral("Longroom.db3"), dbBytes}, {QStringLiteral("notes.txt"), "x"}}),
         "one database file"},
        {"a text file",
         zipOf({{QStringLiteral("Longroom.db3"), QByteArray("hello\n").repeated(900)}}),
         "does not hold a database"},
        {"a damaged database", zipOf({{QStringLiteral("Longroom.db3"), damaged}}), ""},
        {"another program's database", zipOf({{QStringLiteral("Longroom.db3"), foreign}}),
         "holds no Longroom database"},
    };
    // Closed so that the file on disk is complete and nothing writes to it while it is compared.
    database.connection().close();
    const QByteArray before = readFile(database.path());
    // The folder listing is compared as well, so a kept copy or a working file left behind would
    // also fail.
    const QStringList filesBefore = filesIn(QFileInfo(database.path()).path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = work.filePath(QStringLiteral("archive.zip"));
        QFile::remove(archive);
        c.make(archive);
        FakePrompts prompts;
        const DatabaseRestore::Result result =
            DatabaseRestore(database.path(), prompts, clock).run(archive);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.contains(QStringLiteral("was not restored")));
        EXPECT_TRUE(result.message.contains(QString::fromLatin1(c.reason)))
            << result.message.toStdString();
        // Nothing was replaced, so there is no kept copy to report.
        EXPECT_TRUE(result.keptCopy.isEmpty());
        EXPECT_EQ(readFile(database.path()), before);
        EXPECT_EQ(filesIn(QFileInfo(database.path()).path()), filesBefore);
    }
}

namespace {

// A copy of the database file, changed by the statements, in an archive of its own.
QString changedArchive(ImportTestDatabase& database, const QTemporaryDir& work, const QString& sql,
                       const QString& name = QStringLiteral("changed")) {
    // SQLite's VACUUM INTO fails when its target already exists and is not empty, hence the
    // removal; single quotes in the path are doubled to escape them inside the SQL string literal.
    const QString file = work.filePath(name + QStringLiteral(".db3"));
    QFile::remove(file);
    QString quoted = file;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    database.connection().exec(QStringLiteral("VACUUM INTO '%1'").arg(quoted));
    {
        // Scoped so that the copy's connection is closed before its bytes are read into the
        // archive.
        DbConnection copy(file);
        EXPECT_TRUE(copy.open(DbConnection::OpenMode::ExistingOnly));
        // An empty statement leaves the copy unchanged, as for the journal-mode test's header
        // check.
        if (!sql.isEmpty())
            copy.exec(sql);
    }
    const QString archive = work.filePath(name + QStringLiteral(".zip"));
    QFile::remove(archive);
    writeZip(archive, {{QStringLiteral("Longroom.db3"), readFile(file)}});
    return archive;
}

// Everything in a folder, hidden files and links included, with each file's bytes.
QMap<QString, QByteArray> contentOf(const QString& folder) {
    // Keyed by name with each entry's bytes, so a comparison catches files that are added, removed
    // or changed.
    QMap<QString, QByteArray> content;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        content.insert(name, readFile(dir.filePath(name)));
    return content;
}

} // namespace

// An archive whose database carries what the program does not make is refused before it can
// act: nothing of the database or its folder changes.
TEST(DatabaseRestore, ArchiveWithWhatTheProgramDoesNotMakeIsRefused) {
    ImportTestDatabase database;
    database.addPlayer(401, 7);
    FixedClock clock(Evening);
    QTemporaryDir work;
    const struct {
        const char* name;
        const char* sql;
        const char* found;
    } cases[] = {
        {"a trigger that deletes the matches",
         "CREATE TRIGGER t AFTER INSERT ON LRPlayers BEGIN DELETE FROM LRMatches; END;",
         "the trigger t"},
        {"a trigger that refuses every import",
         "CREATE TRIGGER no BEFORE INSERT ON LRMatches BEGIN SELECT RAISE(ABORT, 'no'); END;",
         "the trigger no"},
        {"a trigger on the settings",
         "CREATE TRIGGER s AFTER UPDATE ON LRRegistry BEGIN DELETE FROM LRMatchBat; END;",
         "the trigger s"},
        {"a view", "CREATE VIEW v AS SELECT * FROM LRMatches;", "the view v"},
        {"a table of its own", "CREATE TABLE Extra (x);", "the table Extra"},
        {"a unique index", "CREATE UNIQUE INDEX u ON LRMatchBat (ABT_MatchID);", "the index u"},
        {"a generated column", "ALTER TABLE LRPlayers ADD COLUMN g AS (PLY_ID + 1);",
         "the generated column LRPlayers.g"},
        {"the matches with one column",
         "DROP TABLE LRMatches; CREATE TABLE LRMatches (LRM_MatchID Integer);",
         "the table LRMatches is missing its column LRM_MatchType"},
        {"the players without their names", "ALTER TABLE LRPlayers DROP COLUMN PLY_Name;",
         "the table LRPlayers is missing its column PLY_Name"},
        {"a column that may not be empty",
         "DROP TABLE LRSeason; CREATE TABLE LRSeason (SN_Number integer NOT NULL, SN_ODLeague "
         "varchar(50), SN_ODLeagueID integer, SN_RV20 varchar(100), SN_RV20ID integer, SN_FC "
         "varchar(100), SN_FCID integer);",
         "SN_Number integer NOT NULL"},
    };
    // The connection is closed while the folder is recorded, then reopened because changedArchive
    // makes its copy through it; it is closed again before each restore and reopened afterwards.
    database.connection().close();
    const QString folder = QFileInfo(database.path()).path();
    const QMap<QString, QByteArray> before = contentOf(folder);
    database.connection().open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = changedArchive(database, work, QString::fromLatin1(c.sql));
        database.connection().close();
        FakePrompts prompts;
        const DatabaseRestore::Result result =
            DatabaseRestore(database.path(), prompts, clock).run(archive);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.contains(QString::fromLatin1(c.found)))
            << result.message.toStdString();
        // Beyond naming what was found, the message must also tell the user that the database was
        // left unchanged.
        EXPECT_TRUE(result.message.contains(QStringLiteral("has not been changed")));
        // The whole folder matches the recording, including hidden working files and any kept copy
        // that a refused restore would otherwise have left.
        EXPECT_EQ(contentOf(folder), before);
        database.connection().open();
    }
}

// A backup made in WAL mode is restored in the program's own journal mode.
TEST(DatabaseRestore, RestoredFileIsInTheProgramsJournalMode) {
    ImportTestDatabase database;
    database.addPlayer(402, 7);
    FixedClock clock(Evening);
    QTemporaryDir work;
    // Setting WAL on the copy is recorded in the file's own header, so the archive carries a
    // WAL-mode database.
    const QString archive =
        changedArchive(database, work, QStringLiteral("PRAGMA journal_mode = WAL;"));
    {
        // The file itself says WAL: bytes 18 and 19 of its header are 2.
        BackupArchive reader(archive);
        const QString extracted = work.filePath(QStringLiteral("wal.db3"));
        ASSERT_TRUE(reader.extract(extracted));
        // In the SQLite file format, bytes 18 and 19 are the write and read versions; 2 means WAL
        // and 1 means the rollback journal.
        ASSERT_EQ(readFile(extracted).mid(18, 2), QByteArray("\x02\x02", 2));
    }
    database.connection().close();
    FakePrompts prompts;
    const DatabaseRestore::Result result =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    // After the restore both bytes are 1: the file on disk is in rollback-journal mode, not WAL.
    EXPECT_EQ(readFile(database.path()).mid(18, 2), QByteArray("\x01\x01", 2));
    DbConnection restored(database.path());
    ASSERT_TRUE(restored.open(DbConnection::OpenMode::ExistingOnly));
    DbStatement mode(restored, QStringLiteral("PRAGMA journal_mode"));
    ASSERT_TRUE(mode.step());
    // SQLite reports the mode as delete, and no -wal file is left beside the database.
    EXPECT_EQ(mode.text(0), QStringLiteral("delete"));
    EXPECT_FALSE(QFileInfo::exists(database.path() + QStringLiteral("-wal")));
}

// A file of an older version: only the tables it was first made with, no indexes, the pitch
// table of its old layout. It is brought up to date and restored.
TEST(DatabaseRestore, OlderSchemaOfTheProgramIsRestoredAndUpgraded) {
    QTemporaryDir work;
    const QString old = work.filePath(QStringLiteral("old.db3"));
    {
        DbConnection connection(old);
        ASSERT_TRUE(connection.open());
        // Each table gets only its create statement from SchemaTables, leaving out the three
        // tables named here and any index.
        for (const SchemaTable& table : SchemaTables::all()) {
            const QString name = QLatin1String(table.name);
            if (name == QLatin1String("LRPitches") || name == QLatin1String("LRPartnerships") ||
                name == QLatin1String("LRPlayerBidding"))
                continue;
            connection.exec(SchemaTables::createStatement(table));
        }
        // The pitch table takes its old single-column layout, and one player is given only an id
        // and a name.
        connection.exec(QStringLiteral("CREATE TABLE LRPitches (LRP_Pitch varchar(30)); "
                                       "INSERT INTO LRPlayers (PLY_ID, PLY_Name) "
                                       "VALUES (77, 'Old Timer');"));
    }
    const QString archive = work.filePath(QStringLiteral("old.zip"));
    writeZip(archive, {{QStringLiteral("Longroom.db3"), readFile(old)}});

    ImportTestDatabase database;
    database.connection().close();
    FixedClock clock(Evening);
    FakePrompts prompts;
    const DatabaseRestore::Result result =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    ASSERT_TRUE(database.connection().open());
    // The old player survives, and the query only matches if the upgraded table has
    // PLY_BowlAggression with value 0 for that row.
    EXPECT_EQ(count(database.connection(),
                    QStringLiteral("select count(*) from LRPlayers where PLY_ID = 77 and "
                                   "PLY_BowlAggression = 0")),
              1);
    // Four entries are expected: the two tables the old file lacked, the index LRIdx_Players, and
    // the rebuilt pitch table whose statement mentions LRP_From.
    EXPECT_EQ(count(database.connection(),
                    QStringLiteral("select count(*) from sqlite_master where name in "
                                   "('LRPartnerships', 'LRPlayerBidding', 'LRIdx_Players') or "
                                   "sql like '%LRP_From%'")),
              4);
}

// An archive that claims 8 GiB is refused from its directory alone: nothing is inflated, in
// the temporary folder or beside the database.
TEST(DatabaseRestore, ArchiveBombIsRefusedBeforeAnythingIsWritten) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("bomb.zip"));
    // The 16 bytes include the terminating zero, which together make the SQLite header string,
    // followed by 1 MiB of zero bytes, so the start looks like a database.
    QByteArray start = QByteArray("SQLite format 3", 16) + QByteArray(1 << 20, '\0');
    // The directory claims 8 << 30 bytes, that is 8 GiB, for the single entry.
    writeClaimingZip(archive, QStringLiteral("Longroom.db3"), qint64(8) << 30, start);
    // The file itself stays below 100 KiB, so only the directory's claim is large.
    ASSERT_LT(QFileInfo(archive).size(), 100 * 1024);

    database.connection().close();
    const QString folder = QFileInfo(database.path()).path();
    const QMap<QString, QByteArray> before = contentOf(folder);
    QTemporaryDir temporary;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // TMPDIR points to an empty folder for the run so that anything extracted there would show; it
    // is set back before any expectation is checked.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    FakePrompts prompts;
    const DatabaseRestore::Result result =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    if (tmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    EXPECT_FALSE(result.ok);
    // 8 << 30 bytes divided by 1 << 20 gives 8192, the size the message quotes.
    EXPECT_TRUE(result.message.contains(QStringLiteral("would take 8192 MB")))
        << result.message.toStdString();
    EXPECT_EQ(contentOf(folder), before);
    EXPECT_TRUE(contentOf(temporary.path()).isEmpty());
}

// The target is refused when it is another program's database or a link, and the archive when
// it is a link: the files they name, and those the links point to, stay as they were.
TEST(DatabaseRestore, ForeignDatabaseAndSymbolicLinksAreRefused) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    const QString archive = backupOf(database, folder, clock);
    QTemporaryDir work;
    const QString other = work.filePath(QStringLiteral("other.db"));
    {
        DbConnection connection(other);
        ASSERT_TRUE(connection.open());
        // A valid database holding no table the program makes, so replacing it would destroy
        // another program's data.
        connection.exec(QStringLiteral("create table Recipes (name text); "
                                       "insert into Recipes values ('scones');"));
    }
    const QString linkedDatabase = work.filePath(QStringLiteral("linked.db3"));
    ASSERT_TRUE(QFile::link(database.path(), linkedDatabase));
    const QString linkedArchive = work.filePath(QStringLiteral("linked.zip"));
    // Links to the real database and to a real archive: following either one would reach a file
    // the checks below compare.
    ASSERT_TRUE(QFile::link(archive, linkedArchive));

    const struct {
        const char* name;
        QString databaseFile;
        QString archive;
        const char* reason;
    } cases[] = {
        {"another program's database", other, archive, "another program's database"},
        {"a link at the database name", linkedDatabase, archive, "symbolic link"},
        {"a link at the archive name", database.path(), linkedArchive, "symbolic link"},
    };
    // Both folders are recorded with the connection closed, so a changed link, link target or a
    // left-over working file shows up in either one.
    database.connection().close();
    const QMap<QString, QByteArray> workBefore = contentOf(work.path());
    const QMap<QString, QByteArray> dataBefore = contentOf(QFileInfo(database.path()).path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePrompts prompts;
        const DatabaseRestore::Result result =
            DatabaseRestore(c.databaseFile, prompts, clock).run(c.archive);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.contains(QString::fromLatin1(c.reason)))
            << result.message.toStdString();
        EXPECT_EQ(contentOf(work.path()), workBefore);
        EXPECT_EQ(contentOf(QFileInfo(database.path()).path()), dataBefore);
    }
}

// A full disk while the archive's database is extracted says the system's reason, and leaves
// nothing behind.
TEST(DatabaseRestore, FullDiskSaysWhy) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    const QString archive = backupOf(database, folder, clock);
    database.connection().close();
    const QString data = QFileInfo(database.path()).path();
    const QMap<QString, QByteArray> before = contentOf(data);
    FakePrompts prompts;
    DatabaseRestore restore(database.path(), prompts, clock);
    // Only the restore's own writes go through these failing files; the archive was made earlier
    // without them.
    restore.setFileFactory(
        [](const QString& path) { return std::make_unique<FullDiskFile>(path, 8192); });
    const DatabaseRestore::Result result = restore.run(archive);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("No space left on device")))
        << result.message.toStdString();
    // After the disk-full failure, the database folder is byte for byte as it was, with no partial
    // file left.
    EXPECT_EQ(contentOf(data), before);
}

// The working files of a restore that was killed are removed by the next one; those of a run
// still going are left.
TEST(DatabaseRestore, WorkingFilesOfAKilledRestoreAreRemovedByTheNext) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    const QString archive = backupOf(database, folder, clock);
    database.connection().close();
    const QDir data = QFileInfo(database.path()).dir();
    // This process's own id marks a restore still running, which must be left in place.
    const QString running = QStringLiteral(".longroom-restore-%1-00c0ffee.tmp")
                                .arg(QCoreApplication::applicationPid());
    // Ids assumed to belong to no running process: a restore's working file, its -journal
    // companion and a kept-copy working file, all to be removed by the next run.
    const QStringList stale = {QStringLiteral(".longroom-restore-2147480000-0badf00d.tmp"),
                               QStringLiteral(".longroom-restore-2147480000-0badf00d.tmp-journal"),
                               QStringLiteral(".longroom-kept-2147480002-87654321.tmp")};
    for (const QString& name : stale + QStringList{running}) {
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    FakePrompts prompts;
    ASSERT_TRUE(DatabaseRestore(database.path(), prompts, clock).run(archive).ok);
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(data.filePath(name))) << name.toStdString();
    // Only the stale files were removed; the file of the run still going is untouched.
    EXPECT_TRUE(QFileInfo::exists(data.filePath(running)));
}
