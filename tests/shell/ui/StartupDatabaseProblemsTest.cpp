// Start-up with a database that cannot be used as it is: damaged, another program's, held by
// another program, or in a folder that cannot be written. Each is told plainly, the file is
// left byte for byte as it was, and the program ends without a main window.
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "support/FakePrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Part of the in-use message, shared by the check below.
const QString InUse = QStringLiteral("is in use by another program");

// Yields an empty array when the file cannot be opened, so a missing file compares equal only to
// an empty snapshot.
QByteArray fileBytes(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class StartupDatabaseProblemsTest : public ::testing::Test {
protected:
    // All three folders point at the one temporary folder; databaseFile lies in its db subfolder.
    AppPaths paths() const { return AppPaths(dir.path(), dir.path(), dir.path()); }
    QString databaseFile() const { return paths().databaseFile(); }

    // Returns a null window when start-up gives up; the busy timeout bounds how long it waits on a
    // locked database.
    std::unique_ptr<TFormMain> start(int busyTimeoutMs = DbConnection::DefaultBusyTimeoutMs) {
        prompts.defaultAnswer = {false, false};
        ApplicationStartup startup(paths(), prompts, clock);
        startup.setBusyTimeout(busyTimeoutMs);
        return startup.run();
    }

    // A database made by a first start, with a season number so that later starts ask nothing.
    void firstStart() {
        // The window is a temporary destroyed at the end of this statement, so the database is
        // closed before the second connection writes.
        ASSERT_TRUE(start());
        DbConnection connection(databaseFile());
        ASSERT_TRUE(connection.open());
        SettingsStore(connection).SetSetting(QStringLiteral("SeasonNumber"), QStringLiteral("41"));
        prompts.clear();
    }

    // ... with a squad of players spread over many pages.
    void makeDatabaseWithPlayers() {
        firstStart();
        DbConnection connection(databaseFile());
        ASSERT_TRUE(connection.open());
        // One transaction around the 2000 inserts keeps setup fast; the rows spread the table over
        // many pages.
        connection.exec(QStringLiteral("BEGIN"));
        DbStatement insert(connection, QStringLiteral(
            "insert into LRPlayers (PLY_ID, PLY_Name, PLY_TeamID) values (?, ?, 900)"));
        for (int id = 1; id <= 2000; ++id) {
            insert.bind(1, id).bind(2, QStringLiteral("Player number %1 of the club").arg(id));
            insert.execute();
            // Reset lets the same prepared statement run again with new bindings.
            insert.reset();
        }
        connection.exec(QStringLiteral("COMMIT"));
    }

    // Overwrites the page header of the players table's root page, as a failing disk would.
    void damagePlayersTable() {
        // Page size and root page are read in an inner scope, so that connection is closed before
        // the file is written raw.
        qint64 pageSize = 0;
        qint64 rootPage = 0;
        {
            DbConnection connection(databaseFile());
            ASSERT_TRUE(connection.open());
            DbStatement size(connection, QStringLiteral("PRAGMA page_size"));
            ASSERT_TRUE(size.step());
            pageSize = size.integer(0);
            DbStatement root(connection, QStringLiteral(
                "select rootpage from sqlite_master where name = 'LRPlayers'"));
            ASSERT_TRUE(root.step());
            rootPage = root.integer(0);
        }
        // Page 1 holds the database header and schema, so the players table must lie beyond it.
        ASSERT_GT(rootPage, 1);
        QFile file(databaseFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Pages count from 1, so root page 3 of 4096-byte pages starts at byte 8192.
        ASSERT_TRUE(file.seek((rootPage - 1) * pageSize));
        file.write(QByteArray(16, '\xEE'));
    }

    // Exactly one prompt, of the error kind, whose text contains the given part.
    void expectOneError(const QString& part) {
        ASSERT_EQ(prompts.requests.size(), 1) << prompts.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(prompts.requests.first().kind, PromptKind::Error);
        EXPECT_TRUE(prompts.texts.first().contains(part)) << prompts.texts.first().toStdString();
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
};

} // namespace

TEST_F(StartupDatabaseProblemsTest, DamagedDatabaseIsReportedAndLeftAsItIs) {
    makeDatabaseWithPlayers();
    damagePlayersTable();
    // The snapshot is taken after the damage, so any write by start-up would show.
    const QByteArray before = fileBytes(databaseFile());

    EXPECT_FALSE(start());
    expectOneError(QStringLiteral("is damaged"));
    const QString& text = prompts.texts.first();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(databaseFile())));
    EXPECT_TRUE(text.contains(QStringLiteral("backup")));
    EXPECT_EQ(fileBytes(databaseFile()), before);
    // No journal left over shows start-up began no write on the damaged file.
    EXPECT_FALSE(QFile::exists(databaseFile() + QStringLiteral("-journal")));
}

TEST_F(StartupDatabaseProblemsTest, AnotherProgramsDatabaseIsRefusedUntouched) {
    // The db subfolder must exist before the connection can create the file there.
    QDir(dir.path()).mkdir(QStringLiteral("db"));
    {
        DbConnection connection(databaseFile());
        ASSERT_TRUE(connection.open());
        // A table this program never makes, so start-up sees a database that is not its own.
        connection.exec(QStringLiteral("CREATE TABLE Invoices (Id integer, Total real); "
                                       "insert into Invoices values (7, 120.5)"));
    }
    const QByteArray before = fileBytes(databaseFile());
    EXPECT_FALSE(start());
    expectOneError(QStringLiteral("another program"));
    EXPECT_EQ(prompts.texts.first(), DatabaseSchema::otherProgramsDatabaseText(databaseFile()));
    EXPECT_EQ(fileBytes(databaseFile()), before);
}

// Another connection holds an exclusive lock that a thread drops after 200 ms. Start-up, with the
// default busy timeout, must wait and then open without a prompt.
TEST_F(StartupDatabaseProblemsTest, APassingLockIsWaitedFor) {
    firstStart();
    DbConnection other(databaseFile());
    ASSERT_TRUE(other.open());
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    // The thread captures other by reference; join below runs before other is destroyed.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.exec(QStringLiteral("COMMIT"));
    });
    auto window = start();
    release.join();
    EXPECT_TRUE(window);
    EXPECT_TRUE(prompts.requests.isEmpty()) << prompts.texts.join(QStringLiteral(" | ")).toStdString();
}

// A 100 ms timeout expires while the exclusive lock is still held, so start-up gives up and
// reports the database in use.
TEST_F(StartupDatabaseProblemsTest, ALockHeldLongerSaysTheDatabaseIsInUse) {
    firstStart();
    const QByteArray before = fileBytes(databaseFile());
    DbConnection other(databaseFile());
    ASSERT_TRUE(other.open());
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(start(100));
    // The lock is released only after start returns, then the prompt is checked.
    other.exec(QStringLiteral("COMMIT"));
    expectOneError(InUse);
    EXPECT_TRUE(prompts.texts.first().contains(QDir::toNativeSeparators(databaseFile())));
    // An in-use database is not damaged, so the message points to no backup.
    EXPECT_FALSE(prompts.texts.first().contains(QStringLiteral("backup")));
    EXPECT_EQ(fileBytes(databaseFile()), before);
}

#ifdef Q_OS_UNIX
namespace {

// Without write permission for the test: an administrator writes anywhere, so a test run as
// root takes the identity of "nobody" while start-up looks at the folder.
class WithoutWritePermission {
public:
    // Only an effective root user is switched; any other user is already bound by folder
    // permissions.
    WithoutWritePermission() {
        if (geteuid() == 0)
            m_switched = seteuid(NobodyId) == 0;
    }
    ~WithoutWritePermission() {
        // Failing to get root back aborts the run rather than run later tests under the wrong
        // identity.
        if (m_switched && seteuid(0) != 0)
            std::abort();
    }
    WithoutWritePermission(const WithoutWritePermission&) = delete;
    WithoutWritePermission& operator=(const WithoutWritePermission&) = delete;
    // True whenever the effective user is not root, whether or not a switch happened.
    bool active() const { return geteuid() != 0; }

private:
    static constexpr uid_t NobodyId = 65534;
    bool m_switched = false;
};

const QFileDevice::Permissions ReadAndEnter =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions Everything = ReadAndEnter | QFileDevice::WriteOwner |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

// Two cases: a read-only data folder, and a read-only db folder inside a writable one. Each must
// name the folder that cannot be written and must create no database.
TEST_F(StartupDatabaseProblemsTest, FolderThatCannotBeWrittenIsNamedAsSuch) {
    struct Case {
        const char* name;
        bool dbFolderExists;
        const char* readOnly; // relative to the data folder
    };
    const Case cases[] = {
        {"read-only data folder", false, "."},
        {"read-only database folder", true, "db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        // The data folder is made writable for everyone, so the switched user can write there when
        // only the db folder is read-only.
        QFile::setPermissions(data.path(), Everything);
        if (c.dbFolderExists)
            QDir(data.path()).mkdir(QStringLiteral("db"));
        const QString folder = QDir(data.path()).filePath(QString::fromUtf8(c.readOnly));
        QFile::setPermissions(folder, ReadAndEnter);
        FakePrompts folderPrompts;
        {
            WithoutWritePermission identity;
            // Under root the folder would be written anyway, and the test would prove nothing.
            ASSERT_TRUE(identity.active());
            ApplicationStartup startup(AppPaths(data.path(), data.path(), data.path()),
                                       folderPrompts, clock);
            // Start-up runs inside the scope, so root is back before permissions are restored.
            EXPECT_FALSE(startup.run());
        }
        // Restored before the asserts that may return early, so the temporary folder can still be
        // removed.
        QFile::setPermissions(folder, Everything);
        ASSERT_EQ(folderPrompts.texts.size(), 1) << folderPrompts.texts.join(QStringLiteral(" | ")).toStdString();
        const QString& text = folderPrompts.texts.first();
        EXPECT_TRUE(text.contains(QStringLiteral("cannot write to the folder")));
        // cleanPath turns the "." case into the data folder's own path before the comparison.
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::cleanPath(folder))))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("disk space")));
        // The database file was never created in either case.
        EXPECT_FALSE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("db/Longroom.db3"))));
    }
}
#endif
