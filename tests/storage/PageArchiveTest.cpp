/*
 * Exercises PageArchive in two parts. pack and unpack turn page text into compressed bytes and
 * back. A PageArchive on a connection stores pages with their import details, folds repeats of one
 * page into one id, lists and reads pages back, and removes them. Each test after the first uses a
 * fresh TempDatabase, so ids start at 1 and the archive table exists only once something is
 * stored.
 */
#include "storage/PageArchive.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "support/QStringPrinter.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

ArchivedPage squadPage(const QDateTime& moment) {
    ArchivedPage page;
    page.kind = 2;
    page.moment = moment;
    page.teamId = 4711;
    page.seasonNumber = 15;
    return page;
}

// The 250 milliseconds make the read-back check fail if moments are kept to whole seconds only.
const QDateTime Wednesday(QDate(2010, 3, 17), QTime(19, 30, 5, 250));

} // namespace

TEST(PageArchive, PagesUnpackAsTheyWerePackedAndDamageReadsAsNull) {
    const QString texts[] = {
        QStringLiteral("<html><body>squad</body></html>"),
        QString::fromUtf8("<td>Ünal Şahin</td><td>£1,250</td><td>अर्जुन</td>"),
        QStringLiteral(""),
        QStringLiteral("<tr><td>row</td></tr>").repeated(5000),
    };
    for (const QString& text : texts) {
        const QString back = PageArchive::unpack(PageArchive::pack(text));
        // Even the empty text must come back non-null, since null is what unpack gives for damaged
        // input.
        EXPECT_FALSE(back.isNull());
        EXPECT_EQ(back, text);
    }
    const QByteArray packed = PageArchive::pack(texts[3]);
    // texts[3] is 5000 copies of a 21-byte row, 105000 UTF-8 bytes, so the packed form must stay
    // under 5250 bytes.
    EXPECT_LT(packed.size(), texts[3].toUtf8().size() / 20) << "repeated rows pack small";
    QByteArray cut = packed.left(packed.size() / 2);
    QByteArray garbled = packed;
    // The XOR changes several bits of one byte inside the packed data and leaves its length as it
    // was.
    garbled[10] = char(garbled[10] ^ 0x5a);
    // Empty, never-packed, truncated and altered bytes must all give a null string rather than
    // partial text; the hex of the first 12 bytes shows which input failed.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("not packed"), cut, garbled})
        EXPECT_TRUE(PageArchive::unpack(damaged).isNull()) << damaged.left(12).toHex().constData();
}

// The same text with the same options is one import; any option that a page reads makes
// another.
TEST(PageArchive, TheSamePageWithTheSameOptionsIsKeptOnce) {
    TempDatabase database;
    PageArchive archive(database.connection());
    const QString text = QStringLiteral("<html>match 123</html>");
    ArchivedPage first = squadPage(Wednesday);
    first.kind = 4;
    first.matchType = 3;
    const qint64 id = archive.store(first, text);
    ASSERT_EQ(id, 1);

    ArchivedPage later = first;
    later.moment = Wednesday.addDays(7);
    later.seasonNumber = 16;
    // The moment and the season differ, yet the same id comes back, so neither takes part in
    // telling pages apart.
    EXPECT_EQ(archive.store(later, text), id) << "a later import of the same page";
    EXPECT_EQ(archive.count(), 1);

    const struct {
        const char* name;
        std::function<void(ArchivedPage&, QString&)> change;
    } cases[] = {
        {"another text", [](ArchivedPage&, QString& t) { t += QLatin1Char(' '); }},
        {"another kind", [](ArchivedPage& p, QString&) { p.kind = 6; }},
        {"another match type", [](ArchivedPage& p, QString&) { p.matchType = 4; }},
        {"the bot mark", [](ArchivedPage& p, QString&) { p.botOpponent = true; }},
        {"a nets week", [](ArchivedPage& p, QString&) { p.netsWeek = QDate(2010, 3, 13); }},
    };
    qint64 expected = id;
    // Each case changes one thing from first. Its first store must hand out the next id, 2 for the
    // first case and 6 for the last, and the repeat must return that same id.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchivedPage page = first;
        QString changed = text;
        c.change(page, changed);
        EXPECT_EQ(archive.store(page, changed), ++expected);
        EXPECT_EQ(archive.store(page, changed), expected) << "and once only";
    }
    EXPECT_EQ(archive.count(), expected);
}

TEST(PageArchive, EveryFieldIsReadBackAsStored) {
    TempDatabase database;
    PageArchive archive(database.connection());
    ArchivedPage page = squadPage(Wednesday);
    page.kind = 3;
    page.netsWeek = QDate(2010, 3, 13);
    page.overwrite = true;
    const QString text = QString::fromUtf8("<html>nets £ ü</html>");
    const qint64 id = archive.store(page, text);

    ArchivedPage back;
    ASSERT_TRUE(archive.find(id, back));
    EXPECT_EQ(back.id, id);
    EXPECT_EQ(back.kind, 3);
    EXPECT_EQ(back.moment, Wednesday) << "to the millisecond";
    EXPECT_EQ(back.teamId, 4711);
    EXPECT_EQ(back.seasonNumber, 15);
    EXPECT_EQ(back.matchType, 0);
    EXPECT_FALSE(back.botOpponent);
    EXPECT_EQ(back.netsWeek, QDate(2010, 3, 13));
    EXPECT_TRUE(back.overwrite);
    // size is the UTF-8 byte count of the text, not its character count; £ and ü take two bytes
    // each.
    EXPECT_EQ(back.size, text.toUtf8().size());
    EXPECT_GT(back.storedSize, 0);
    EXPECT_EQ(archive.text(id), text);
    // With one page stored, the archive's total equals that page's stored size.
    EXPECT_EQ(archive.storedBytes(), back.storedSize);
    EXPECT_FALSE(archive.find(id + 1, back));
    EXPECT_TRUE(archive.text(id + 1).isNull());
}

TEST(PageArchive, ListsNewestFirstByKindAndReplaysInImportOrder) {
    TempDatabase database;
    PageArchive archive(database.connection());
    // Stored out of the order of their moments: a page of an earlier day imported later.
    const struct {
        int kind;
        int day;
    } stored[] = {{2, 10}, {1, 3}, {2, 17}, {4, 12}};
    for (const auto& s : stored) {
        ArchivedPage page = squadPage(QDateTime(QDate(2010, 3, s.day), QTime(12, 0)));
        page.kind = s.kind;
        archive.store(page, QStringLiteral("page of day %1").arg(s.day));
    }
    const auto ids = [](const QList<ArchivedPage>& pages) {
        QList<qint64> list;
        for (const ArchivedPage& page : pages)
            list << page.id;
        return list;
    };
    // Ids 1 to 4 were stored with days 10, 3, 17 and 12, so newest moment first is 3, 4, 1, 2;
    // kind 2 keeps only 3 (day 17) and 1 (day 10).
    EXPECT_EQ(ids(archive.list()), (QList<qint64>{3, 4, 1, 2}));
    EXPECT_EQ(ids(archive.list(2)), (QList<qint64>{3, 1}));
    EXPECT_EQ(ids(archive.list(9)), QList<qint64>{});
    EXPECT_EQ(ids(archive.inImportOrder()), (QList<qint64>{1, 2, 3, 4}));

    // remove reports whether a row went away, so a second remove of id 3 gives false.
    EXPECT_TRUE(archive.remove(3));
    EXPECT_FALSE(archive.remove(3));
    EXPECT_EQ(ids(archive.inImportOrder()), (QList<qint64>{1, 2, 4}));
    ArchivedPage page = squadPage(Wednesday);
    EXPECT_EQ(archive.store(page, QStringLiteral("a new page")), 5) << "ids are not reused";
}

// A file from before the archive, or one that never stored a page: every question has its
// empty answer and nothing is made by asking.
TEST(PageArchive, AFileWithoutTheArchiveIsAnsweredEmptyAndLeftAlone) {
    TempDatabase database;
    database.connection().exec(QStringLiteral("CREATE TABLE LRPlayers (PLY_ID integer)"));
    PageArchive archive(database.connection());
    EXPECT_FALSE(archive.exists());
    EXPECT_TRUE(archive.list().isEmpty());
    EXPECT_TRUE(archive.inImportOrder().isEmpty());
    ArchivedPage page;
    EXPECT_FALSE(archive.find(1, page));
    EXPECT_TRUE(archive.text(1).isNull());
    EXPECT_FALSE(archive.remove(1));
    EXPECT_EQ(archive.count(), 0);
    EXPECT_EQ(archive.storedBytes(), 0);
    // Asking again after all the other calls shows that none of them created the archive table.
    EXPECT_FALSE(archive.exists());
}
