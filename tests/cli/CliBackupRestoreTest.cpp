/*
 * Drives the built command-line program as a child process to check backup and restore from end to
 * end. Each test makes a database in a temporary folder with init, then changes and reads settings
 * through set and get, so only the program's own code touches the data between steps. The tests
 * check exit codes, the messages on standard output and standard error, and, where the program
 * refuses, that the bytes of the target file are unchanged. A fixed --now keeps the archive's file
 * name predictable.
 */
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program at the path fixed at build time and waits up to 60 seconds. Standard output
// and standard error are read whole after it ends and decoded as UTF-8.
CliRun cli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Reads one setting back through the program's get command. trimmed drops the line end so the
// value compares as plain text.
QString setting(const QString& db, const QString& key) {
    return cli({QStringLiteral("get"), QStringLiteral("--db"), db, key}).out.trimmed();
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// file with content.
QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Passed as --now so the backup's archive name does not depend on the clock.
const QString Now = QStringLiteral("2026-12-13 08:15:00");

} // namespace

TEST(CliBackupRestore, BackupThenRestoreBringsTheSettingsBack) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    const QString to = dir.filePath(QStringLiteral("backups"));
    // The target folder has to exist beforehand: the next test shows that a backup into a missing
    // folder fails.
    QDir(dir.path()).mkdir(QStringLiteral("backups"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("TeamNumber"),
                   QStringLiteral("4242")})
                  .exitCode,
              0);

    const CliRun backup = cli({QStringLiteral("backup"), QStringLiteral("--db"), db,
                               QStringLiteral("--to"), to, QStringLiteral("--now"), Now});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    // The archive name is built from the day given by --now, so this path is known before the
    // backup runs.
    const QString archive = QDir(to).filePath(QStringLiteral("Longroom_20261213.zip"));
    EXPECT_EQ(backup.out, QStringLiteral("backed up to ") + archive + QLatin1Char('\n'));

    // The setting is changed after the backup so the restore must show that it put back the
    // backed-up value rather than leaving the current one.
    ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("TeamNumber"),
                   QStringLiteral("7")})
                  .exitCode,
              0);
    const CliRun restore = cli({QStringLiteral("restore"), QStringLiteral("--db"), db, archive});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_TRUE(restore.out.contains(QStringLiteral("restored"))) << restore.out.toStdString();
    EXPECT_EQ(setting(db, QStringLiteral("TeamNumber")), QStringLiteral("4242"));

    // A database that is not there yet is made from the backup.
    const QString fresh = dir.filePath(QStringLiteral("fresh.db3"));
    ASSERT_EQ(cli({QStringLiteral("restore"), QStringLiteral("--db"), fresh, archive}).exitCode, 0);
    EXPECT_EQ(setting(fresh, QStringLiteral("TeamNumber")), QStringLiteral("4242"));
}

TEST(CliBackupRestore, FailuresAndUsageErrors) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    const QString junk = dir.filePath(QStringLiteral("junk.zip"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an archive");
    }
    // Snapshot of the database file. Every case below must leave it the same, byte for byte.
    const QByteArray before = bytes(db);
    // Usage errors exit with 2 and runtime failures with 1. Each message is a fragment looked for
    // in standard error.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"backup without --to", {QStringLiteral("backup"), QStringLiteral("--db"), db}, 2, "usage"},
        {"restore without archive",
         {QStringLiteral("restore"), QStringLiteral("--db"), db},
         2,
         "usage"},
        {"backup into a missing folder",
         {QStringLiteral("backup"), QStringLiteral("--db"), db, QStringLiteral("--to"),
          dir.filePath(QStringLiteral("nowhere"))},
         1,
         "does not exist"},
        {"backup of a missing database",
         {QStringLiteral("backup"), QStringLiteral("--db"),
          dir.filePath(QStringLiteral("none.db3")), QStringLiteral("--to"), dir.path()},
         1,
         "there is no database"},
        {"restore of a damaged archive",
         {QStringLiteral("restore"), QStringLiteral("--db"), db, junk},
         1,
         "was not restored"},
        {"restore of a missing archive",
         {QStringLiteral("restore"), QStringLiteral("--db"), db,
          dir.filePath(QStringLiteral("gone.zip"))},
         1,
         "there is no archive"},
    };
    for (const auto& c : cases) {
        // Names the failing case in gtest's output, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << run.err.toStdString();
    }
    EXPECT_EQ(bytes(db), before);
    // A backup of a missing database must not create one as a side effect.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.db3"))));
}

// A restore writes over no file that holds none of the program's tables.
TEST(CliBackupRestore, RestoreRefusesAnotherProgramsDatabase) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("backup"), QStringLiteral("--db"), db, QStringLiteral("--to"),
                   dir.path(), QStringLiteral("--now"), Now})
                  .exitCode,
              0);
    const QString archive = dir.filePath(QStringLiteral("Longroom_20261213.zip"));
    const QString other = dir.filePath(QStringLiteral("other.db"));
    {
        // Made through DbConnection directly, not through the program, so the file holds only a
        // foreign table.
        DbConnection connection(other);
        ASSERT_TRUE(connection.open());
        connection.exec(QStringLiteral("create table Recipes (name text); "
                                       "insert into Recipes values ('scones');"));
    }
    const QByteArray before = bytes(other);
    const CliRun restore = cli({QStringLiteral("restore"), QStringLiteral("--db"), other, archive});
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_TRUE(restore.err.contains(QStringLiteral("another program's database")))
        << restore.err.toStdString();
    // The refusal must leave the foreign file untouched.
    EXPECT_EQ(bytes(other), before);
}
