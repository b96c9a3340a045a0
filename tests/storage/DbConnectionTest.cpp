/*
 * Tests that DbConnection waits for a write lock held by another connection and, once its busy
 * timeout passes, refuses with a busy DbError whose message says the file is in use. It also tests
 * that opening a locked file fails the same way, that ExistingOnly never creates a file, and that
 * closing a connection finishes the statements still open on it. The fixture gives each test a
 * temporary database with an empty table T. The lock tests run every entry of WriteKinds, so each
 * way of writing is checked against the same lock.
 */
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "support/LockHolder.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// The text every busy refusal must contain, whether it is thrown in a DbError or left in
// lastError.
const QString InUse = QStringLiteral("in use by another program");
// What the other connection has written, uncommitted, while it holds the write lock.
const QString HeldWrite = QStringLiteral("insert into T values ('held')");

class DbConnectionLockTest : public ::testing::Test {
protected:
    void SetUp() override { file.connection().exec(QStringLiteral("CREATE TABLE T (V text)")); }
    DbConnection& connection() { return file.connection(); }
    // Returns the first column of the first row, or -1 when the query gives no row, so a missing
    // result fails the comparison instead of reading a row that is not there.
    qint64 count(const char* sql) {
        DbStatement query(connection(), QString::fromUtf8(sql));
        return query.step() ? query.integer(0) : -1;
    }
    TempDatabase file;
};

// The ways a write reaches SQLite: each must wait for a lock and, past the timeout, say why.
struct WriteKind {
    const char* name;
    std::function<void(DbConnection&)> write;
};

// The transaction kind takes the write lock at BEGIN IMMEDIATE rather than at its insert, so the
// wait is tested at each of the three places a write can start.
const WriteKind WriteKinds[] = {
    {"exec", [](DbConnection& c) { c.exec(QStringLiteral("insert into T values ('mine')")); }},
    {"statement",
     [](DbConnection& c) {
         DbStatement insert(c, QStringLiteral("insert into T values (?)"));
         insert.bind(1, QStringLiteral("mine"));
         insert.execute();
     }},
    {"transaction",
     [](DbConnection& c) {
         c.exec(QStringLiteral("BEGIN IMMEDIATE"));
         c.exec(QStringLiteral("insert into T values ('mine')"));
         c.exec(QStringLiteral("COMMIT"));
     }},
};

} // namespace

// The default must lie between 2 and 10 seconds, and a new connection starts with it.
TEST(DbConnection, EveryConnectionWaitsSecondsForALock) {
    EXPECT_GE(DbConnection::DefaultBusyTimeoutMs, 2000);
    EXPECT_LE(DbConnection::DefaultBusyTimeoutMs, 10000);
    DbConnection connection;
    EXPECT_EQ(connection.busyTimeout(), DbConnection::DefaultBusyTimeoutMs);
}

TEST_F(DbConnectionLockTest, ABriefLockIsWaitedFor) {
    for (const WriteKind& kind : WriteKinds) {
        SCOPED_TRACE(kind.name);
        // T is emptied on each pass so the counts below see only this kind's rows.
        connection().exec(QStringLiteral("delete from T"));
        {
            LockHolder other(file.path());
            other.holdWriteLock(HeldWrite);
            // The other holder commits after 200 ms, well inside the default timeout, so the write
            // must block and then succeed rather than throw.
            other.commitAfter(std::chrono::milliseconds(200));
            ASSERT_NO_THROW(kind.write(connection()));
        }
        // The other program's row was committed before this write could begin.
        EXPECT_EQ(count("select count(*) from T where V = 'held'"), 1);
        EXPECT_EQ(count("select count(*) from T where V = 'mine'"), 1);
    }
}

TEST_F(DbConnectionLockTest, ALockHeldPastTheTimeoutIsRefusedAsInUse) {
    // Kept at 100 ms so each refusal comes quickly; the holder below never commits while this
    // connection waits.
    connection().setBusyTimeout(100);
    for (const WriteKind& kind : WriteKinds) {
        SCOPED_TRACE(kind.name);
        LockHolder other(file.path());
        other.holdWriteLock(HeldWrite);
        try {
            kind.write(connection());
            ADD_FAILURE() << "the write went through a held lock";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isBusy()) << e.code();
            EXPECT_TRUE(e.message().contains(InUse)) << e.message().toStdString();
        }
        // A failed write may leave no transaction open, so ROLLBACK goes through tryExec, whose
        // failure does not throw.
        connection().tryExec(QStringLiteral("ROLLBACK"));
        other.release();
        // Nothing from the refused write may survive the rollback and the release.
        EXPECT_EQ(count("select count(*) from T where V = 'mine'"), 0);
    }
    // tryExec keeps the same reason for its caller.
    LockHolder other(file.path());
    other.holdWriteLock(HeldWrite);
    // tryExec returns false and leaves the busy code and message on the connection rather than
    // throwing.
    EXPECT_FALSE(connection().tryExec(QStringLiteral("insert into T values ('mine')")));
    EXPECT_TRUE(DbError::isBusyCode(connection().lastErrorCode()));
    EXPECT_TRUE(connection().lastError().contains(InUse));
}

TEST_F(DbConnectionLockTest, OpeningALockedFileSaysItIsInUse) {
    LockHolder other(file.path());
    // With an exclusive lock held, even open must fail as busy after the 100 ms set on the new
    // connection, then succeed once the lock is released, keeping that timeout.
    other.holdExclusiveLock();
    DbConnection second(file.path());
    second.setBusyTimeout(100);
    EXPECT_FALSE(second.open());
    EXPECT_TRUE(DbError::isBusyCode(second.lastErrorCode())) << second.lastErrorCode();
    EXPECT_TRUE(second.lastError().contains(InUse)) << second.lastError().toStdString();
    other.release();
    EXPECT_TRUE(second.open());
    EXPECT_EQ(second.busyTimeout(), 100);
}

TEST(DbConnection, ExistingOnlyNeverMakesAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Longroom.db3"));
    DbConnection connection(path);
    // ExistingOnly fails on a missing path and must not create it; CreateIfMissing then does,
    // after which ExistingOnly succeeds.
    EXPECT_FALSE(connection.open(DbConnection::OpenMode::ExistingOnly));
    EXPECT_FALSE(connection.lastError().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(connection.open(DbConnection::OpenMode::CreateIfMissing));
    connection.close();
    EXPECT_TRUE(connection.open(DbConnection::OpenMode::ExistingOnly));
}

// Closing finishes the statements still open on the connection; each is finished once, by
// its owner's side, so nothing is freed twice (run under AddressSanitizer in CI).
TEST(DbConnection, ClosingWithALiveStatementFinishesItOnce) {
    TempDatabase file;
    DbConnection& connection = file.connection();
    connection.exec(QStringLiteral("CREATE TABLE T (V integer); insert into T values (1), (2)"));
    {
        DbStatement rows(connection, QStringLiteral("select V from T"));
        ASSERT_TRUE(rows.step());
        connection.close();
        // Once the connection is closed, stepping the finished statement throws instead of using
        // the freed handle.
        EXPECT_THROW(rows.step(), DbError);
        // Opening again gives a new handle; the old statement stays finished.
        ASSERT_TRUE(connection.open());
        EXPECT_THROW(rows.step(), DbError);
        DbStatement fresh(connection, QStringLiteral("select count(*) from T"));
        ASSERT_TRUE(fresh.step());
        EXPECT_EQ(fresh.integer(0), 2);
    }
    // A statement may even outlive its connection.
    auto owner = std::make_unique<DbConnection>(file.path());
    ASSERT_TRUE(owner->open());
    auto statement = std::make_unique<DbStatement>(*owner, QStringLiteral("select V from T"));
    ASSERT_TRUE(statement->step());
    // Destroying the connection first; the statement must then throw on step, and its own
    // destruction must not finish it a second time.
    owner.reset();
    EXPECT_THROW(statement->step(), DbError);
    statement.reset();
}
