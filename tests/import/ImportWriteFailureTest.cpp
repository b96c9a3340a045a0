#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "storage/DbConnection.h"
#include "support/LockHolder.h"
#include "support/QStringPrinter.h"

#include <chrono>

// A write that fails says what failed and why, and leaves the database as it was: a squad page
// is the import with the most rows to write.
namespace {

const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0));

class ImportWriteFailureTest : public PageImportFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported)
            << prompts.texts.join(QLatin1Char('|')).toStdString();
        prompts.clear();
    }

    // Imports the squad page and checks that nothing was stored and one message was shown.
    QString refusedSquadMessage() {
        const QStringList before = DatabaseDump::Dump(data.connection());
        const ImportOutcome outcome = importPage("squad/week-1.html", Wednesday);
        EXPECT_FALSE(outcome.imported);
        EXPECT_FALSE(pipeline.ImportedKinds()[ikSquad]);
        EXPECT_EQ(prompts.texts.size(), 1) << prompts.texts.join(QLatin1Char('|')).toStdString();
        data.connection().exec(QStringLiteral("PRAGMA query_only = 0"));
        data.connection().exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
        return prompts.texts.value(0);
    }
};

} // namespace

// A lock held for a moment while the import starts: the import waits for it and files the
// squad under the stored team and season.
TEST_F(ImportWriteFailureTest, AShortLockIsWaitedFor) {
    {
        LockHolder other(data.path());
        other.holdExclusiveLock();
        other.commitAfter(std::chrono::milliseconds(300));
        const ImportOutcome outcome = importPage("squad/week-1.html", Wednesday);
        ASSERT_TRUE(outcome.imported) << prompts.texts.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = 0")), 0);
    EXPECT_GT(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = 4711")), 0);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerTraining where PTN_Season <> 3")), 0);
    EXPECT_GT(data.number(QStringLiteral("select count(*) from LRPlayerTraining")), 0);
}

// A lock held past the timeout: the import is refused with the reason, and nothing is stored.
TEST_F(ImportWriteFailureTest, ALongLockIsRefusedAsInUse) {
    const QStringList before = DatabaseDump::Dump(data.connection());
    data.connection().setBusyTimeout(100);
    {
        LockHolder other(data.path());
        other.holdExclusiveLock();
        EXPECT_FALSE(importPage("squad/week-1.html", Wednesday).imported);
        other.release();
    }
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts.first().startsWith(ImportMessages::ImportProblem()));
    EXPECT_TRUE(prompts.texts.first().contains(QLatin1String("in use by another program")))
        << prompts.texts.first().toStdString();
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
}

TEST_F(ImportWriteFailureTest, AReadOnlyDatabaseSaysSo) {
    data.connection().exec(QStringLiteral("PRAGMA query_only = 1"));
    const QString message = refusedSquadMessage();
    EXPECT_TRUE(message.startsWith(ImportMessages::ImportProblem())) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("readonly"))) << message.toStdString();
}

TEST_F(ImportWriteFailureTest, AFullDiskSaysSo) {
    // SQLite's page limit stands in for a full disk: the file cannot grow by one page, and each
    // training row written brings a large record with it that needs new pages.
    data.connection().exec(QStringLiteral(
        "create table Filler(data); create temp trigger fill after insert on LRPlayerTraining "
        "begin insert into Filler values(zeroblob(100000)); end"));
    qint64 pages = 0;
    {
        DbStatement count(data.connection(), QStringLiteral("PRAGMA page_count"));
        ASSERT_TRUE(count.step());
        pages = count.integer(0);
    }
    data.connection().exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const QString message = refusedSquadMessage();
    EXPECT_TRUE(message.contains(QLatin1String("full"))) << message.toStdString();
}

// The team and season are read inside the writer's transaction: when they cannot be read the
// import stops with the reason instead of filing the squad under team 0 and season 0.
TEST_F(ImportWriteFailureTest, UnreadableSettingsStopTheImport) {
    data.connection().exec(QStringLiteral("alter table LRRegistry rename to LRRegistryAway"));
    const QStringList before = DatabaseDump::Dump(data.connection());
    EXPECT_FALSE(importPage("squad/week-1.html", Wednesday).imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportProblem() +
                                         QStringLiteral("no such table: LRRegistry")});
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
}

// Season 0, or no team for a page of the team, refuses the page with the window's messages.
TEST_F(ImportWriteFailureTest, ATeamOrSeasonOfZeroIsRefused) {
    struct Case {
        const char* what;
        const char* key;
        QString message;
    };
    const Case cases[] = {
        {"no season", "SeasonNumber", ImportMessages::NoSeasonNumber()},
        {"no team", "TeamNumber", ImportMessages::ImportPavilionFirst(ikSquad)},
    };
    for (const Case& c : cases) {
        const QString kept = data.setting(QString::fromLatin1(c.key));
        data.setSetting(QString::fromLatin1(c.key), QStringLiteral("0"));
        prompts.clear();
        const QStringList before = DatabaseDump::Dump(data.connection());
        EXPECT_FALSE(importPage("squad/week-1.html", Wednesday).imported) << c.what;
        EXPECT_EQ(prompts.texts, QStringList{c.message}) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
        data.setSetting(QString::fromLatin1(c.key), kept);
    }
}
