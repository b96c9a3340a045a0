#include "service/DatabaseRestore.h"
#include "service/DatabaseBackup.h"
#include "support/BackupTestSupport.h"

#include "core/FixedClock.h"
#include "storage/DbStatement.h"
#include "support/ImportTestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BackupTestSupport;

namespace {

const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 5, 7));

qint64 count(DbConnection& connection, const QString& sql) {
    DbStatement query(connection, sql);
    return query.step() ? query.integer(0) : -1;
}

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
    const QString archive = backupOf(database, folder, clock);
    database.connection().exec(QStringLiteral("delete from LRPlayers"));
    database.addPlayer(302, 7);

    FakePrompts prompts;
    const DatabaseRestore::Result result =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        count(database.connection(), QStringLiteral("select group_concat(PLY_ID) from LRPlayers")),
        301);

    const QString kept =
        QFileInfo(database.path())
            .dir()
            .filePath(QStringLiteral("Longroom_before_restore_20261213_190507.db3"));
    EXPECT_EQ(result.keptCopy, kept);
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(kept)));
    DbConnection before(kept);
    ASSERT_TRUE(before.open(DbConnection::OpenMode::ExistingOnly));
    EXPECT_EQ(count(before, QStringLiteral("select group_concat(PLY_ID) from LRPlayers")), 302);

    // A second restore in the same second keeps its copy under a name of its own.
    const DatabaseRestore::Result again =
        DatabaseRestore(database.path(), prompts, clock).run(archive);
    ASSERT_TRUE(again.ok);
    EXPECT_NE(again.keptCopy, kept);
    EXPECT_TRUE(QFileInfo::exists(again.keptCopy));
}

TEST(DatabaseRestore, OlderBackupIsBroughtUpToDate) {
    ImportTestDatabase database;
    FixedClock clock(Evening);
    QTemporaryDir folder;
    database.connection().exec(QStringLiteral("drop table LRPartnerships"));
    const QString archive = backupOf(database, folder, clock);
    database.connection().exec(QStringLiteral("create table LRPartnerships (x integer)"));
    database.connection().exec(QStringLiteral("drop table LRPartnerships"));

    FakePrompts prompts;
    ASSERT_TRUE(DatabaseRestore(database.path(), prompts, clock).run(archive).ok);
    EXPECT_EQ(count(database.connection(), QStringLiteral("select count(*) from sqlite_master "
                                                          "where name = 'LRPartnerships'")),
              1);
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
    ASSERT_GT(dbBytes.size(), 3 * 4096);

    QByteArray damaged = dbBytes;
    for (qsizetype i = 4096; i < damaged.size() - 4096; i += 7)
        damaged[i] = char(0xA5);
    QByteArray foreign;
    {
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
    const auto zipOf = [](QList<QPair<QString, QByteArray>> entries) {
        return [entries](const QString& path) { writeZip(path, entries); };
    };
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
    database.connection().close();
    const QByteArray before = readFile(database.path());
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
        EXPECT_TRUE(result.keptCopy.isEmpty());
        EXPECT_EQ(readFile(database.path()), before);
        EXPECT_EQ(filesIn(QFileInfo(database.path()).path()), filesBefore);
    }
}
