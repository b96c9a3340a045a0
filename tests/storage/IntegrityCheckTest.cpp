/*
 * Tests IntegrityCheck::problems: it returns no problems for a sound file, whether empty or
 * filled, and reports damage naming the page after bytes of a table's root page are overwritten.
 * It must also leave the damaged file's bytes exactly as they were. When another connection holds
 * an exclusive lock, the check throws a busy DbError instead of reporting the lock as damage. The
 * fill and single helpers build the test table and read single values.
 */
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/IntegrityCheck.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A table spread over many pages.
void fill(DbConnection& connection) {
    // The thousand inserts run inside one transaction, and reset lets the same prepared statement
    // be bound and run again.
    connection.exec(QStringLiteral("CREATE TABLE Notes (Id integer, Text varchar(100)); BEGIN"));
    DbStatement insert(connection, QStringLiteral("insert into Notes values (?, ?)"));
    for (int id = 1; id <= 1000; ++id) {
        insert.bind(1, id).bind(2, QStringLiteral("Note number %1 about the club").arg(id));
        insert.execute();
        insert.reset();
    }
    connection.exec(QStringLiteral("COMMIT"));
}

// Returns the first column of the first row, or -1 when there is no row.
qint64 single(DbConnection& connection, const char* sql) {
    DbStatement query(connection, QString::fromUtf8(sql));
    return query.step() ? query.integer(0) : -1;
}

} // namespace

TEST(IntegrityCheck, SoundFileHasNoProblems) {
    TempDatabase file;
    EXPECT_TRUE(IntegrityCheck::problems(file.connection()).isEmpty());
    fill(file.connection());
    EXPECT_TRUE(IntegrityCheck::problems(file.connection()).isEmpty());
}

TEST(IntegrityCheck, DamagedPageIsFoundAndTheFileIsOnlyRead) {
    TempDatabase file;
    fill(file.connection());
    const qint64 pageSize = single(file.connection(), "PRAGMA page_size");
    const qint64 root = single(file.connection(), "select rootpage from sqlite_master where name = 'Notes'");
    // Closed before editing, so that no open connection is using the file while its bytes change.
    file.connection().close();
    {
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so page n starts at (n - 1) * pageSize: with root 2 and
        // 4096-byte pages the write begins at byte 4096.
        ASSERT_TRUE(out.seek((root - 1) * pageSize));
        out.write(QByteArray(16, '\xEE'));
    }
    QFile in(file.path());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // A snapshot of the damaged file, compared at the end to show the check wrote nothing.
    const QByteArray before = in.readAll();
    in.close();

    ASSERT_TRUE(file.connection().open());
    const QStringList problems = IntegrityCheck::problems(file.connection());
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_TRUE(problems.join(QLatin1Char(' ')).contains(QStringLiteral("Page %1").arg(root)))
        << problems.join(QLatin1Char('\n')).toStdString();
    file.connection().close();
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
}

TEST(IntegrityCheck, ALockIsNotDamage) {
    TempDatabase file;
    fill(file.connection());
    DbConnection checker(file.path());
    ASSERT_TRUE(checker.open());
    checker.setBusyTimeout(100);
    DbConnection other(file.path());
    ASSERT_TRUE(other.open());
    // Holding an exclusive transaction on a second connection blocks the checker's reads past its
    // 100 ms timeout.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        IntegrityCheck::problems(checker);
        ADD_FAILURE() << "the check read through an exclusive lock";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isBusy());
    }
    other.exec(QStringLiteral("COMMIT"));
    // Once the lock is gone, the same file checks clean.
    EXPECT_TRUE(IntegrityCheck::problems(checker).isEmpty());
}
