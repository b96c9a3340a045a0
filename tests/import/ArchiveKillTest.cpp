#include "import/ArchiveRebuild.h"

#include "PageImportFixture.h"
#include "storage/DbConnection.h"
#include "storage/PageArchive.h"
#include "support/QStringPrinter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

// The process killed with signal 9 in the middle of an import or a rebuild: the database keeps
// the page with its rows or neither, and a rebuild leaves its source as it was and its target
// missing or whole. Each kill happens in a child process forked from the test.
namespace {

const QDateTime Wednesday(QDate(2009, 1, 21), QTime(19, 0));

int statementsLeft = 0;

// Counts SQLite's work in steps of 10 instructions and kills the process when the count runs
// out; with a negative count it only counts.
int killWhenDone(void*) {
    if (--statementsLeft == 0)
        std::raise(SIGKILL);
    return 0;
}

QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class ArchiveKillTest : public PageImportFixture {
protected:
    ArchiveKillTest() {
        GTEST_FLAG_SET(death_test_style, "fast");
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    }

    // Imports the squad page on a connection of its own, as a second program would; with
    // killAfter > 0 the process is killed after that many steps of SQLite's work. Returns how
    // many steps the import took.
    static int importSquad(const QString& path, int killAfter) {
        DbConnection connection(path);
        if (!connection.open())
            return -1;
        FakePrompts prompts;
        TLRDB db(connection, prompts);
        SettingsStore settings(connection);
        FixedClock clock(Wednesday);
        ImportPipeline pipeline(db, settings, prompts, clock);
        pipeline.LoadSource(dataPage("squad/week-1.html"));
        pipeline.SetChosenKind(pipeline.DetectedKind());
        statementsLeft = killAfter > 0 ? killAfter : -1;
        sqlite3_progress_handler(connection.handle(), 10, killWhenDone, nullptr);
        const bool imported = pipeline.Run(pipeline.Source()).imported;
        if (!imported)
            std::fprintf(stderr, "%s\n", qPrintable(prompts.texts.join(QLatin1Char('|'))));
        sqlite3_progress_handler(connection.handle(), 0, nullptr, nullptr);
        return imported ? -1 - statementsLeft : -1;
    }

    // The squad page's rows and its page in the archive.
    QList<qint64> stored(DbConnection& connection) {
        const auto number = [&](const char* sql) {
            DbStatement query(connection, QString::fromLatin1(sql));
            return query.step() ? query.integer(0) : -1;
        };
        const qint64 pages = PageArchive(connection).list(ikSquad).size();
        return {number("select count(*) from LRPlayerTraining"),
                number("select count(*) from LRPlayers where PLY_TeamID = 4711"), pages};
    }
};

} // namespace

TEST_F(ArchiveKillTest, AnImportKilledAnywhereLeavesThePageWithItsRowsOrNeither) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    const QList<qint64> none = stored(data.connection());
    ASSERT_EQ(none.value(2), 0);

    // How much work the import is, measured on a copy.
    const QString copy = data.path() + QStringLiteral(".measure");
    ASSERT_TRUE(QFile::copy(data.path(), copy));
    const int steps = importSquad(copy, 0);
    ASSERT_GT(steps, 10) << "the import ran";
    QList<qint64> whole;
    {
        DbConnection measured(copy);
        ASSERT_TRUE(measured.open());
        whole = stored(measured);
    }
    ASSERT_EQ(whole.value(2), 1);
    ASSERT_GT(whole.value(0), 0);

    data.connection().close();
    for (const int percent : {1, 10, 25, 50, 75, 90, 99}) {
        const int killAfter = std::max(1, steps * percent / 100);
        SCOPED_TRACE(killAfter);
        const QString path = data.path() + QStringLiteral(".%1").arg(percent);
        ASSERT_TRUE(QFile::copy(data.path(), path));
        EXPECT_EXIT(importSquad(path, killAfter), ::testing::KilledBySignal(SIGKILL), "");
        DbConnection after(path);
        ASSERT_TRUE(after.open());
        const QList<qint64> found = stored(after);
        EXPECT_TRUE(found == none || found == whole)
            << found.value(0) << " rows, " << found.value(1) << " players, " << found.value(2)
            << " pages";
    }
}

TEST_F(ArchiveKillTest, ARebuildKilledLeavesItsSourceAndNoTarget) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    ASSERT_TRUE(importPage("squad/week-2.html", Wednesday.addDays(7)).imported);
    data.connection().close();
    const QString source = data.path();
    const QByteArray before = fileHash(source);
    const QDir folder = QFileInfo(source).absoluteDir();

    for (const int killAt : {0, 1, 2, 3}) {
        SCOPED_TRACE(killAt);
        const QString target = folder.filePath(QStringLiteral("rebuilt-%1.db3").arg(killAt));
        const auto run = [&] {
            ArchiveRebuild rebuild(source, target);
            rebuild.run([&](int done, int total) {
                // At 3 of 3 the new file has its name: a kill then leaves it whole.
                if (done == killAt)
                    std::raise(SIGKILL);
                (void)total;
            });
            std::_Exit(0);
        };
        EXPECT_EXIT(run(), ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(fileHash(source), before);
        if (killAt < 3) {
            EXPECT_FALSE(QFileInfo::exists(target));
        } else {
            DbConnection rebuilt(target);
            ASSERT_TRUE(rebuilt.open(DbConnection::OpenMode::ExistingOnly));
            EXPECT_EQ(PageArchive(rebuilt).count(), 3);
            DbStatement rows(rebuilt, QStringLiteral("select count(*) from LRPlayerTraining"));
            ASSERT_TRUE(rows.step());
            EXPECT_GT(rows.integer(0), 0);
        }
    }
}
