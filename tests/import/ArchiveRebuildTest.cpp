/*
 * Checks that ArchiveRebuild, given a source database path and a target path, makes a new database
 * from the source's rows and its archived pages, and returns a Report with pages, replayed,
 * refused and error. The fixture imports five pages through the pipeline, so the archive has known
 * ids, kinds and times. Each rebuild goes through a helper that also checks the source file's hash
 * is unchanged. The tests compare the two databases by dump, leaving out the archive table, and
 * swap importers with setImporter to show that a mended importer changes stored values and a
 * refusing one is reported. They also cover edits made only by SQL, rows with no page behind them,
 * and targets that must not be written.
 */
#include "import/ArchiveRebuild.h"

#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportContext.h"
#include "import/TMatchImport1.h"
#include "import/TSquadImport1.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/PageArchive.h"
#include "support/QStringPrinter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

// A database made again from its page archive holds what the pages made, read by the
// importers of this build, and what the user made that is in no page.
namespace {

// Fixed times give each archived page a known date: the squad page of week one is stored at
// Wednesday plus 60 seconds, which is why describe prints it as 2009-01-21 19:01.
const QDateTime Wednesday(QDate(2009, 1, 21), QTime(19, 0));
const QDateTime MatchEvening(QDate(2009, 1, 24), QTime(20, 0));

// Reads the batting of every player one level too high: an importer with a fault of the kind
// that a later version mends.
class OneTooManyBattingSquadImport : public TSquadImport1 {
public:
    // Runs the base import and then raises each read player's batting by one, so every level it
    // stores is one above what the page shows; the base return code is passed on unchanged.
    int Import() override {
        const int rc = TSquadImport1::Import();
        for (TPlayerDetails& player : Players)
            player.batting += 1;
        return rc;
    }
};

// Recognises no page: a page kind whose importer a later version no longer reads.
class RefusingSquadImport : public TSquadImport1 {
public:
    // Answers 1 for every page; the refusal test expects each squad page to be refused with the
    // reason "no importer recognises the page now".
    int Validate() override { return 1; }
};

// SHA-256 of the whole file; a file that cannot be opened gives an empty array, so a path that
// stays absent hashes the same before and after.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Every row but the archive's own.
QStringList rowsWithoutArchive(DbConnection& connection) {
    // Dump lines begin with the table name and a colon, so this prefix picks out exactly the
    // archive table's rows; the archive is checked apart, by its page count.
    QStringList rows = DatabaseDump::Dump(connection);
    rows.removeIf([](const QString& row) { return row.startsWith(QStringLiteral("LRPageArchive:")); });
    return rows;
}

class ArchiveRebuildTest : public PageImportFixture {
protected:
    // All prompt texts joined by '|', used as the failure message of an assertion.
    QString failures() const { return prompts.texts.join(QLatin1Char('|')); }
    // The rebuilt file sits in the same folder as the source; tests that need a second target add
    // a suffix to this path.
    QString target() const { return QDir(QFileInfo(data.path()).absolutePath()).filePath(QStringLiteral("rebuilt.db3")); }

    // A few weeks of a club: the pavilion, two squad pages, a scorecard and its summary.
    void importClub() {
        // Team 4711 is the user's team; later queries such as the one on PLY_TeamID = 4711 depend
        // on the pages being filed under it.
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported) << failures().toStdString();
        // Squad week one comes a minute after the pavilion, so archive ids 1 and 2 are the
        // pavilion and this page, in that order.
        ASSERT_TRUE(importPage("squad/week-1.html", Wednesday.addSecs(60)).imported) << failures().toStdString();
        // The scorecard is imported with a one-day match type and a bot opponent, both set on the
        // pipeline before that page.
        pipeline.SetMatchType(TMatchImport1::OneDay);
        pipeline.SetBotOpponent(true);
        ASSERT_TRUE(importPage("match/one-day-friday.html", MatchEvening).imported) << failures().toStdString();
        ASSERT_TRUE(importPage("summary/reporters-summary.html", MatchEvening.addSecs(300)).imported)
            << failures().toStdString();
        ASSERT_TRUE(importPage("squad/week-2.html", Wednesday.addDays(7)).imported) << failures().toStdString();
        // Cleared so that failures() in later assertions shows only prompts raised by the test
        // itself.
        prompts.clear();
    }

    // Runs the given rebuild and checks that the source file is byte for byte the same afterwards;
    // EXPECT rather than ASSERT lets the report still be returned and examined.
    ArchiveRebuild::Report rebuild(ArchiveRebuild& rebuild) {
        const QByteArray before = fileHash(data.path());
        ArchiveRebuild::Report report = rebuild.run();
        EXPECT_EQ(fileHash(data.path()), before) << "the source is only read";
        return report;
    }
    // The usual rebuild: the fixture's database as source, target() as the new file, and no
    // importer swapped.
    ArchiveRebuild::Report rebuild() {
        ArchiveRebuild ours(data.path(), target());
        return rebuild(ours);
    }

    // Bound to the target path at construction; tests open it with ExistingOnly only after a
    // rebuild has made the file.
    DbConnection rebuilt{target()};
};

} // namespace

TEST_F(ArchiveRebuildTest, TheRebuiltDatabaseHoldsTheSameRows) {
    importClub();
    const ArchiveRebuild::Report report = rebuild();
    ASSERT_TRUE(report.done) << report.error.toStdString();
    // All five pages from importClub are read again and none is refused.
    EXPECT_EQ(report.pages, 5);
    EXPECT_EQ(report.replayed, 5);
    EXPECT_TRUE(report.refused.isEmpty());
    ASSERT_TRUE(rebuilt.open(DbConnection::OpenMode::ExistingOnly));
    // Apart from the archive, the rebuilt database must hold exactly the source's rows.
    EXPECT_EQ(rowsWithoutArchive(rebuilt), rowsWithoutArchive(data.connection()));
    EXPECT_EQ(PageArchive(rebuilt).count(), 5) << "the new database keeps the pages too";
    // A successful rebuild leaves no file with "rebuilding" in its name beside the target.
    const QStringList leftovers =
        QDir(QFileInfo(target()).absolutePath()).entryList({QStringLiteral("*rebuilding*")});
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(QLatin1Char(' ')).toStdString();
}

// A page archived under an importer that read a field wrongly is right after a rebuild with
// the mended one.
TEST_F(ArchiveRebuildTest, AMendedImporterRepairsThePast) {
    // The club is imported with the faulty importer, so the source database stores every batting
    // level one too high.
    OneTooManyBattingSquadImport faulty;
    ASSERT_TRUE(pipeline.SetImporter(faulty));
    importClub();
    const QString batting = QStringLiteral("select PTN_PlayerID, PTN_Date1, PTN_Batting from "
                                           "LRPlayerTraining order by 1, 2");
    // Lists each training row as "player/date=batting", ordered by player and then date, so two
    // databases can be compared entry by entry.
    const auto values = [&](DbConnection& connection) {
        QStringList list;
        DbStatement query(connection, batting);
        while (query.step())
            list << query.text(0) + u'/' + query.text(1) + u'=' + query.text(2);
        return list;
    };
    const QStringList wrong = values(data.connection());
    ASSERT_FALSE(wrong.isEmpty());

    // This rebuild uses the importers of this build, not the faulty one.
    ASSERT_TRUE(rebuild().done);
    ASSERT_TRUE(rebuilt.open(DbConnection::OpenMode::ExistingOnly));
    const QStringList mended = values(rebuilt);
    ASSERT_EQ(mended.size(), wrong.size());
    // Each stored level is one lower: what the page shows.
    DbStatement query(data.connection(), batting);
    DbStatement again(rebuilt, batting);
    // Both queries are sorted the same way and the sizes already match, so the rows pair up: a
    // level stored as 12 in the source must read 11 in the rebuilt file.
    while (query.step() && again.step())
        EXPECT_EQ(again.integer(2), query.integer(2) - 1) << query.text(0).toStdString();

    // The same rebuild with the faulty importer gives the wrong levels again.
    const QString second = target() + QStringLiteral(".faulty");
    // A separate target, because the first rebuilt file now exists and a rebuild refuses an
    // existing target.
    ArchiveRebuild withFault(data.path(), second);
    OneTooManyBattingSquadImport faultyAgain;
    // The faulty importer is set on this rebuild only; replaying the same pages with it must
    // reproduce the source's values exactly.
    withFault.setImporter(faultyAgain);
    ASSERT_TRUE(rebuild(withFault).done);
    DbConnection faultyCopy(second);
    ASSERT_TRUE(faultyCopy.open(DbConnection::OpenMode::ExistingOnly));
    EXPECT_EQ(values(faultyCopy), wrong);
}

TEST_F(ArchiveRebuildTest, PagesTheImportersRefuseAreReportedWithTheReason) {
    importClub();
    // Both squad pages (weeks one and two) are refused, so of five pages only three are replayed:
    // 5 = 3 + 2.
    ArchiveRebuild ours(data.path(), target());
    RefusingSquadImport refusing;
    ours.setImporter(refusing);
    const ArchiveRebuild::Report report = rebuild(ours);
    ASSERT_TRUE(report.done) << report.error.toStdString();
    EXPECT_EQ(report.pages, 5);
    EXPECT_EQ(report.replayed, 3);
    ASSERT_EQ(report.refused.size(), 2);
    for (const ArchiveRebuild::Refusal& refusal : report.refused) {
        EXPECT_EQ(refusal.page.kind, ikSquad);
        EXPECT_EQ(refusal.reason, QStringLiteral("no importer recognises the page now"));
    }
    // Page 2 is squad week one, stored at Wednesday 19:00 plus 60 seconds; describe gives the
    // archive id, the kind, the date and time to the minute, and then the reason.
    EXPECT_EQ(ArchiveRebuild::describe(report.refused[0]),
              QStringLiteral("page 2 (squad, 2009-01-21 19:01): no importer recognises the page "
                             "now"));
}

// What the user typed, chose or set is in no page, and comes over as it is.
TEST_F(ArchiveRebuildTest, TheUsersOwnEditsComeOver) {
    importClub();
    // The lowest player id of team 4711 and the latest training week; the edits below aim at this
    // player and week.
    const int player = int(data.number(QStringLiteral("select min(PLY_ID) from LRPlayers where PLY_TeamID = 4711")));
    const qint64 week = data.number(QStringLiteral("select max(PTN_Date1) from LRPlayerTraining"));
    // Each edit pairs the SQL that makes it with a query that reads its value back, and a label
    // for the trace.
    const struct {
        const char* what;
        QString sql;
        QString check;
    } edits[] = {
        {"a setting", QStringLiteral("insert into LRRegistry values ('LoadAll', '-1')"),
         QStringLiteral("select REG_Data from LRRegistry where REG_Name = 'LoadAll'")},
        {"a note", QStringLiteral("insert into LRPlayerNotes (APN_PlayerID, APN_General) values (%1, 'keep him')").arg(player),
         QStringLiteral("select APN_General from LRPlayerNotes where APN_PlayerID = %1").arg(player)},
        {"start values", QStringLiteral("insert into LRPlayerStart (APS_PlayerID, APS_Batting) values (%1, 45)").arg(player),
         QStringLiteral("select APS_Batting from LRPlayerStart where APS_PlayerID = %1").arg(player)},
        {"the match type changed later", QStringLiteral("update LRMatches set LRM_MatchType = 1"),
         QStringLiteral("select group_concat(LRM_MatchType) from LRMatches")},
        {"the weather typed in", QStringLiteral("update LRMatches set LRM_Weather2 = 3"),
         QStringLiteral("select group_concat(LRM_Weather2) from LRMatches")},
        {"nets set by hand", QStringLiteral("update LRPlayerTraining set PTN_NetsBat = 2 where PTN_PlayerID = %1 and PTN_Date1 = %2").arg(player).arg(week),
         QStringLiteral("select PTN_NetsBat from LRPlayerTraining where PTN_PlayerID = %1 and PTN_Date1 = %2").arg(player).arg(week)},
        {"a released player", QStringLiteral("update LRPlayers set PLY_TeamID = 0 where PLY_ID = %1").arg(player),
         QStringLiteral("select PLY_TeamID from LRPlayers where PLY_ID = %1").arg(player)},
        {"a season start", QStringLiteral("insert into LRSeasonData values (4, 'x', 1234567)"),
         QStringLiteral("select SD_StartDate1 from LRSeasonData where SD_SeasonNum = 4")},
        {"training weeks", QStringLiteral("update LRTraining set LRT_Weeks = 9.5 where LRT_Age = 20"),
         QStringLiteral("select group_concat(LRT_Weeks) from LRTraining where LRT_Age = 20")},
        {"a default line-up", QStringLiteral("insert into LROrderDefaults (AOD_MatchType, AOD_Row, AOD_PlayerID) values (3, 1, %1)").arg(player),
         QStringLiteral("select AOD_PlayerID from LROrderDefaults where AOD_MatchType = 3 and AOD_Row = 1")},
    };
    // The edits go straight into the database by SQL and bypass the importers, so no archived page
    // holds them.
    for (const auto& edit : edits)
        data.connection().exec(edit.sql);
    ASSERT_TRUE(rebuild().done);
    ASSERT_TRUE(rebuilt.open(DbConnection::OpenMode::ExistingOnly));
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        DbStatement before(data.connection(), edit.check);
        DbStatement after(rebuilt, edit.check);
        // The check must return a row whose value is not null in the source, so an edit that did
        // nothing cannot pass as null equal to null.
        ASSERT_TRUE(before.step());
        ASSERT_TRUE(after.step());
        EXPECT_FALSE(before.isNull(0));
        EXPECT_EQ(after.text(0), before.text(0));
    }
    // The full comparison also catches rows the edits changed beyond the checked values.
    EXPECT_EQ(rowsWithoutArchive(rebuilt), rowsWithoutArchive(data.connection()));
}

// Rows stored before the archive began have no page to be read from: they come over as they
// are, and the pages of the archive are read again on top of them.
TEST_F(ArchiveRebuildTest, RowsFromBeforeTheArchiveComeOver) {
    importClub();
    // As a file from before the archive: the first pavilion and squad page were never kept.
    data.connection().exec(QStringLiteral("delete from LRPageArchive where ARC_ID <= 2"));
    const ArchiveRebuild::Report report = rebuild();
    ASSERT_TRUE(report.done) << report.error.toStdString();
    EXPECT_EQ(report.pages, 3);
    EXPECT_EQ(report.replayed, 3);
    ASSERT_TRUE(rebuilt.open(DbConnection::OpenMode::ExistingOnly));
    EXPECT_EQ(rowsWithoutArchive(rebuilt), rowsWithoutArchive(data.connection()));

    // A file with no archive at all gives a copy of its rows.
    const QString second = target() + QStringLiteral(".none");
    // With the archive table gone there are no pages to replay, so the rebuild can only copy rows.
    data.connection().exec(QStringLiteral("drop table LRPageArchive"));
    ArchiveRebuild none(data.path(), second);
    const ArchiveRebuild::Report empty = rebuild(none);
    ASSERT_TRUE(empty.done) << empty.error.toStdString();
    EXPECT_EQ(empty.pages, 0);
    DbConnection copy(second);
    ASSERT_TRUE(copy.open(DbConnection::OpenMode::ExistingOnly));
    // Compared whole, archive included, since the source has no archive rows left to set aside.
    EXPECT_EQ(DatabaseDump::Dump(copy), DatabaseDump::Dump(data.connection()));
}

TEST_F(ArchiveRebuildTest, TheTargetIsNeverWrittenOver) {
    importClub();
    // Each case makes a target path and names the fragment the error must contain; after the
    // refused rebuild, the target must hash as it did before.
    const struct {
        const char* what;
        std::function<QString()> target;
        QString error;
    } cases[] = {
        {"an existing file", [&]() -> QString {
             // Written with content, so its hash is not empty and any overwrite would show.
             QFile file(target());
             file.open(QIODevice::WriteOnly);
             file.write("mine");
             return target();
         }, QStringLiteral("exists already")},
        {"the source itself", [&]() -> QString { return data.path(); },
         QStringLiteral("exists already")},
        {"a folder that is not there",
         [&]() -> QString { return target() + QStringLiteral(".d/rebuilt.db3"); },
         QStringLiteral("does not exist")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.target();
        // For the missing folder both hashes are empty, so the check still holds.
        const QByteArray before = fileHash(path);
        ArchiveRebuild ours(data.path(), path);
        const ArchiveRebuild::Report report = rebuild(ours);
        // The rebuild helper also checks that the source is untouched, which matters most when the
        // source itself is the target.
        EXPECT_FALSE(report.done);
        EXPECT_TRUE(report.error.contains(c.error)) << report.error.toStdString();
        EXPECT_EQ(fileHash(path), before);
    }
}
