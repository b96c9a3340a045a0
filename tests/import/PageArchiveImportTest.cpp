#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/TMatchImport1.h"
#include "storage/DbConnection.h"
#include "storage/PageArchive.h"
#include "support/QStringPrinter.h"

// Every page an import stores is kept with what it was stored under, in the same transaction
// as its rows.
namespace {

const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0, 12, 345));

class PageArchiveImportTest : public PageImportFixture {
protected:
    QString failures() const { return prompts.texts.join(QLatin1Char('|')); }
    PageArchive archive{data.connection()};
};

} // namespace

TEST_F(PageArchiveImportTest, AStoredPageIsKeptWithItsMomentSettingsAndText) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported) << failures().toStdString();
    const QString pavilionText = pipeline.Source();
    const QDateTime later = Wednesday.addSecs(60);
    ASSERT_TRUE(importPage("squad/week-1.html", later).imported) << failures().toStdString();

    const QList<ArchivedPage> pages = archive.inImportOrder();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].kind, ikPavilion);
    EXPECT_EQ(pages[0].moment, Wednesday);
    EXPECT_EQ(pages[0].teamId, 0) << "the pavilion is read before any team is named";
    EXPECT_EQ(pages[0].seasonNumber, 3);
    EXPECT_EQ(archive.text(pages[0].id), pavilionText);

    const int team = data.setting(QStringLiteral("TeamNumber")).toInt();
    ASSERT_NE(team, 0);
    EXPECT_EQ(pages[1].kind, ikSquad);
    EXPECT_EQ(pages[1].moment, later);
    EXPECT_EQ(pages[1].teamId, team);
    EXPECT_EQ(pages[1].seasonNumber, 3);
    EXPECT_EQ(archive.text(pages[1].id), pipeline.Source());
    EXPECT_EQ(pages[1].size, pipeline.Source().toUtf8().size());
    EXPECT_LT(pages[1].storedSize, pages[1].size);
}

TEST_F(PageArchiveImportTest, TheSamePageImportedAgainIsKeptOnce) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday.addSecs(3600)).imported);
    ASSERT_TRUE(importPage("squad/week-2.html", Wednesday.addDays(7)).imported);
    QList<int> kinds;
    for (const ArchivedPage& page : archive.inImportOrder())
        kinds << page.kind;
    EXPECT_EQ(kinds, (QList<int>{ikPavilion, ikSquad, ikSquad}));
}

// A page that is refused, before or by its writer, leaves no page in the archive.
TEST_F(PageArchiveImportTest, ARefusedPageIsNotKept) {
    EXPECT_FALSE(importPage("squad/week-1.html", Wednesday).imported) << "no team named yet";
    EXPECT_FALSE(importPage("fixtures/fixtures.html", Wednesday).imported);
    pipeline.SetMatchType(-1);
    EXPECT_FALSE(importPage("match/one-day-friday.html", Wednesday).imported) << "no match type";
    EXPECT_EQ(archive.count(), 0);
    EXPECT_FALSE(archive.exists()) << "nothing was stored, so nothing was made";
}

// When the page cannot be kept, its rows are not stored either: data and archive agree.
TEST_F(PageArchiveImportTest, APageThatCannotBeKeptIsNotStored) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    // An archive table that refuses every row, as a full disk or a damaged file would.
    data.connection().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON LRPageArchive BEGIN SELECT RAISE(ABORT, "
        "'archive refused'); END;"));
    const QStringList before = DatabaseDump::Dump(data.connection());
    prompts.clear();
    EXPECT_FALSE(importPage("squad/week-1.html", Wednesday).imported);
    EXPECT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts.value(0).contains(QStringLiteral("archive refused")))
        << failures().toStdString();
    EXPECT_EQ(DatabaseDump::Dump(data.connection()), before);
}

// The options a page reads are kept with it, and so is the answer to the question whether a
// stored match may change its competition.
TEST_F(PageArchiveImportTest, AScorecardKeepsItsTypeBotMarkAndTheOverwriteAnswer) {
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    pipeline.SetMatchType(TMatchImport1::OneDay);
    pipeline.SetBotOpponent(true);
    ASSERT_TRUE(importPage("match/one-day-friday.html", Wednesday).imported) << failures().toStdString();
    pipeline.SetMatchType(TMatchImport1::Friendly);
    pipeline.SetBotOpponent(false);
    prompts.queue(true); // Yes: change the stored type
    ASSERT_TRUE(importPage("match/one-day-friday.html", Wednesday.addDays(1)).imported)
        << failures().toStdString();

    const QList<ArchivedPage> pages = archive.inImportOrder();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].matchType, TMatchImport1::OneDay);
    EXPECT_TRUE(pages[0].botOpponent);
    EXPECT_FALSE(pages[0].overwrite);
    EXPECT_EQ(pages[1].matchType, TMatchImport1::Friendly);
    EXPECT_FALSE(pages[1].botOpponent);
    EXPECT_TRUE(pages[1].overwrite);
    EXPECT_EQ(archive.text(pages[0].id), archive.text(pages[1].id));
}

// Options a page does not read are not kept: a squad page does not become another import by
// the match type left chosen in the window.
TEST_F(PageArchiveImportTest, OptionsThePageDoesNotReadAreNotKept) {
    ASSERT_TRUE(importPage("pavilion/own-pavilion.html", Wednesday).imported);
    pipeline.SetMatchType(TMatchImport1::FirstClass);
    pipeline.SetBotOpponent(true);
    pipeline.SetNetsWeek(QDate(2010, 3, 13));
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    pipeline.SetMatchType(-1);
    pipeline.SetBotOpponent(false);
    pipeline.SetNetsWeek({});
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    const QList<ArchivedPage> pages = archive.list(ikSquad);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].matchType, 0);
    EXPECT_FALSE(pages[0].botOpponent);
    EXPECT_FALSE(pages[0].netsWeek.isValid());
}
