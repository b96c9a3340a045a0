/*
 * Checks that DataFolderMigration::Run moves the database from the earlier data folder into the
 * new one only when there is something to move and nothing to overwrite. The fixture builds both
 * folders inside one temporary home and writes and reads files with known bytes. Each test calls
 * Run with the old and new folders, then checks the outcome and what is left on disk. A move must
 * carry the journal along, remove the emptied old folder and report itself, and a second run must
 * find nothing. Where the new folder already holds a database, or the old one holds none, no file
 * changes.
 */
#include "shell/DataFolderMigration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = DataFolderMigration::Outcome;

// Each test gets a fresh home inside a temporary folder, removed with the fixture, so no test sees
// another's files.
class DataFolderMigrationTest : public ::testing::Test {
protected:
    // The earlier default place lies inside the new one, as on Linux:
    // ~/.local/share/Longroom/Longroom/db and ~/.local/share/Longroom/DB.
    QString newDir() const { return home.filePath(QStringLiteral("Longroom")); }
    QString oldDir() const { return home.filePath(QStringLiteral("Longroom/Longroom")); }

    // mkpath comes first because QFile does not create missing parent folders; a failed open ends
    // only this helper, since an ASSERT in a void helper returns from the helper and not from the
    // test.
    static void write(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile in(file);
        // An absent or unreadable file reads as empty bytes, so a content check fails rather than
        // crashing.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir home;
};

TEST_F(DataFolderMigrationTest, AnEarlierDatabaseMovesOnceWithItsJournal) {
    write(oldDir() + QStringLiteral("/db/Longroom.db3"), "old data");
    write(oldDir() + QStringLiteral("/db/Longroom.db3-journal"), "journal");
    // The result names both the source and the target file: the old database lives under db, the
    // new one under DB.
    const DataFolderMigration::Result result = DataFolderMigration::Run(oldDir(), newDir());
    ASSERT_EQ(result.outcome, Outcome::Moved);
    EXPECT_EQ(result.to, newDir() + QStringLiteral("/DB/Longroom.db3"));
    EXPECT_EQ(read(result.to), QByteArray("old data"));
    EXPECT_EQ(read(newDir() + QStringLiteral("/DB/Longroom.db3-journal")), QByteArray("journal"));
    EXPECT_FALSE(QFile::exists(result.from));
    EXPECT_FALSE(QDir(oldDir()).exists()) << "the emptied folder goes";
    EXPECT_TRUE(result.message().contains(QStringLiteral("moved")));

    // Once: the next start finds nothing to move.
    EXPECT_EQ(DataFolderMigration::Run(oldDir(), newDir()).outcome, Outcome::Nothing);
}

TEST_F(DataFolderMigrationTest, NothingIsOverwrittenOrMovedWithoutReason) {
    const struct {
        const char* what;
        bool oldDatabase;
        bool newDatabase;
        bool newEmptyFolder;
        Outcome outcome;
    } cases[] = {
        {"nothing anywhere", false, false, false, Outcome::Nothing},
        {"only the new database", false, true, false, Outcome::Nothing},
        {"both: the new one wins", true, true, false, Outcome::Nothing},
        {"an empty new DB folder", true, false, true, Outcome::Moved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old folder lies inside the new one, so this clears both and each case starts from an
        // empty home.
        QDir(newDir()).removeRecursively();
        if (c.oldDatabase)
            write(oldDir() + QStringLiteral("/db/Longroom.db3"), "old");
        if (c.newDatabase)
            write(newDir() + QStringLiteral("/DB/Longroom.db3"), "new");
        if (c.newEmptyFolder)
            QDir().mkpath(newDir() + QStringLiteral("/DB"));
        // The last case shows that an existing but empty DB folder does not stop the move: only a
        // database file there does.
        EXPECT_EQ(DataFolderMigration::Run(oldDir(), newDir()).outcome, c.outcome);
        if (c.newDatabase) {
            EXPECT_EQ(read(newDir() + QStringLiteral("/DB/Longroom.db3")), QByteArray("new"));
        }
        if (c.oldDatabase && c.outcome == Outcome::Nothing) {
            EXPECT_EQ(read(oldDir() + QStringLiteral("/db/Longroom.db3")), QByteArray("old"));
        }
        if (c.outcome == Outcome::Moved) {
            EXPECT_EQ(read(newDir() + QStringLiteral("/DB/Longroom.db3")), QByteArray("old"));
        }
    }
}

} // namespace
