/*
 * Builds a three-season synthetic club database through the import pipeline, rebuilds a second
 * database from its page archive alone with ArchiveRebuild, and compares the two. The club is
 * written inside its own scope, so its connection is closed before the rebuild reads the file.
 * Both databases are then dumped row by row, the archive table's rows are dropped from each, and
 * the dumps are compared line by line with at most ten mismatches reported. The archives
 * themselves are compared only by their page counts.
 */
#include "ClubGenerator.h"
#include "import/ArchiveRebuild.h"
#include "import/DatabaseDump.h"
#include "storage/DbConnection.h"
#include "storage/PageArchive.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Three seasons of the synthetic club, every page of them imported through the pipeline, made
// again from the page archive: every table holds the same rows, the archive apart.
TEST(ClubRebuild, ThreeSeasonsRebuiltHoldTheSameRows) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("club.db3"));
    const QString target = QDir(folder.path()).filePath(QStringLiteral("rebuilt.db3"));
    ClubGenerator::Options options;
    options.seasons = 3;
    options.seed = 3;
    QString error;
    {
        DbConnection club(path);
        ASSERT_TRUE(club.open());
        ASSERT_TRUE(ClubGenerator::CreateDatabase(club, error)) << error.toStdString();
        ASSERT_TRUE(ClubGenerator::Import(club, ClubGenerator(options).Pages(), error))
            << error.toStdString();
    }

    const ArchiveRebuild::Report report = ArchiveRebuild(path, target).run();
    ASSERT_TRUE(report.done) << report.error.toStdString();
    // The page count is checked only against a lower bound, but replayed must equal pages, so the
    // rebuild may skip no archived page.
    EXPECT_GT(report.pages, 3 * 16 * 3) << "a squad page and more every week";
    EXPECT_EQ(report.replayed, report.pages);
    for (const ArchiveRebuild::Refusal& refusal : report.refused)
        ADD_FAILURE() << ArchiveRebuild::describe(refusal).toStdString();

    DbConnection club(path);
    DbConnection rebuilt(target);
    ASSERT_TRUE(club.open(DbConnection::OpenMode::ExistingOnly));
    ASSERT_TRUE(rebuilt.open(DbConnection::OpenMode::ExistingOnly));
    const auto rows = [](DbConnection& connection) {
        QStringList dump = DatabaseDump::Dump(connection);
        // Each dumped row starts with its table name and a colon, which is how the archive's own
        // rows are recognised and removed from both dumps.
        dump.removeIf([](const QString& row) {
            return row.startsWith(QLatin1String(PageArchive::TableName) + QLatin1Char(':'));
        });
        return dump;
    };
    const QStringList expected = rows(club);
    const QStringList found = rows(rebuilt);
    EXPECT_EQ(found.size(), expected.size());
    // The first rows that differ say more than two dumps of many thousand lines.
    int shown = 0;
    // Rows are compared by position, so both dumps must list their rows in the same order. A
    // length mismatch is reported above, and the walk stops at the end of the shorter dump.
    for (qsizetype i = 0; i < std::min(found.size(), expected.size()) && shown < 10; ++i) {
        if (found[i] != expected[i]) {
            ADD_FAILURE() << "expected " << expected[i].toStdString() << "\n   found "
                          << found[i].toStdString();
            ++shown;
        }
    }
    EXPECT_EQ(PageArchive(rebuilt).count(), PageArchive(club).count());
}
