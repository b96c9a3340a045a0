/*
 * Tests DatabaseSwitch, which puts a rebuilt database file in place of an existing one and keeps
 * the previous content in a copy beside it. Each test writes one LRRegistry row whose value tells
 * old content from new, then reads it back after run to see which content sits where; a fixed
 * clock makes the generated file names predictable.
 */
#include "service/DatabaseSwitch.h"

#include "core/FixedClock.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fixed moment, so the timestamp in rebuiltPath and keptCopyPath names is known in advance.
const FixedClock Moment(QDateTime(QDate(2026, 12, 13), QTime(8, 15, 0)));

// Creates the file at path, since open is called without ExistingOnly, with a single LRRegistry
// row whose REG_Data is value, the marker that which() reads back.
void makeDatabase(const QString& path, const char* value) {
    DbConnection connection(path);
    ASSERT_TRUE(connection.open());
    connection.exec(QStringLiteral("create table LRRegistry (REG_Name varchar(250), REG_Data "
                                   "varchar(250)); insert into LRRegistry values ('Which', '%1')")
                        .arg(QLatin1String(value)));
}

// Opening with ExistingOnly keeps this check from creating a file, so a missing path gives a null
// string and the failure test's folder listing stays untouched.
QString which(const QString& path) {
    DbConnection connection(path);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly))
        return {};
    DbStatement query(connection, QStringLiteral("select REG_Data from LRRegistry"));
    return query.step() ? query.text(0) : QString();
}

} // namespace

TEST(DatabaseSwitch, TheNewContentTakesThePlaceAndTheOldIsKeptBesideIt) {
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("Longroom.db3"));
    makeDatabase(database, "old");
    DatabaseSwitch change(database, Moment);
    const QString rebuilt = change.rebuiltPath();
    EXPECT_EQ(QFileInfo(rebuilt).fileName(), QStringLiteral("Longroom_rebuilt_20261213_081500.db3"));
    makeDatabase(rebuilt, "new");

    // A connection open on the database all along sees the new content afterwards.
    DbConnection open(database);
    // Opened before run and held through it, so the test requires the switch to work while another
    // connection has the database open, and that connection then to read the new row.
    ASSERT_TRUE(open.open());
    const DatabaseSwitch::Result result = change.run(rebuilt);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(QFileInfo(result.keptCopy).fileName(),
              QStringLiteral("Longroom_before_rebuild_20261213_081500.db3"));
    EXPECT_EQ(which(result.keptCopy), QStringLiteral("old"));
    EXPECT_EQ(which(database), QStringLiteral("new"));
    // The rebuilt file is consumed by run and not left as a second copy.
    EXPECT_FALSE(QFileInfo::exists(rebuilt));
    DbStatement seen(open, QStringLiteral("select REG_Data from LRRegistry"));
    ASSERT_TRUE(seen.step());
    EXPECT_EQ(seen.text(0), QStringLiteral("new"));
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(result.keptCopy)));

    // The next names are free ones.
    EXPECT_EQ(QFileInfo(change.keptCopyPath()).fileName(),
              QStringLiteral("Longroom_before_rebuild_20261213_081500_2.db3"));
}

TEST(DatabaseSwitch, ANewDatabaseThatCannotBeReadChangesNothing) {
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("Longroom.db3"));
    makeDatabase(database, "old");
    const QString broken = QDir(folder.path()).filePath(QStringLiteral("broken.db3"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of filler are not a database the switch can read, so run must refuse it.
    file.write(QByteArray(4096, 'x'));
    file.close();
    // This listing already includes broken.db3, so equality afterwards means run neither removed
    // the broken file nor left a kept copy behind.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    const DatabaseSwitch::Result result = DatabaseSwitch(database, Moment).run(broken);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("has not been changed")))
        << result.message.toStdString();
    EXPECT_EQ(which(database), QStringLiteral("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before) << "no kept copy is left";
}
