#include "core/SystemClock.h"
#include "import/ImportMessages.h"
#include "import/ImportPipeline.h"
#include "import/PageCleaner.h"
#include "import/PageFile.h"
#include "import/THyperParse.h"
#include "import/TPavilionImport1.h"
#include "import/TSquadImport1.h"
#include "storage/DbConnection.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <random>
#include <utility>

namespace {

QStringList dataPages() {
    QStringList pages;
    QDirIterator it(TestEnvironment::dataFile(QString()), {QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString text;
        QString error;
        if (PageFile::Read(it.next(), text, error))
            pages << text;
    }
    return pages;
}

// Pieces that meet the tokenizer's and the cleaning's corner cases.
const char16_t* const Pieces[] = {
    u"<",        u">",         u"&",           u"&#",         u"&#x",
    u";",        u" ",         u"\"",          u"'",          u"=",
    u"\r\n",     u"\t",        u"!",           u"<!--",       u"-->",
    u"<script>", u"</script>", u"<SCRIPT",     u"onLoad=\"",  u"rvDrawLogo()",
    u"&amp;",    u"&#322;",    u"&#99999;",    u"&nbsp;",     u"&#x0;",
    u"\u00bb",   u"\u00a0",    u"<div class=", u"pagetitle",  u"<body id=",
    u"Ravelin",  u" v ",       u"(",           u"Innings of", u"Total",
    u"Date:",    u"<td>",      u"\x01",        u"\xd800",     u"\xdc00"};

// Changes a page in a few random places: inserts pieces or random characters, deletes,
// duplicates or cuts.
QString mutate(QString page, std::mt19937& random) {
    const int operations = 1 + int(random() % 8);
    for (int i = 0; i < operations; ++i) {
        const qsizetype at = page.isEmpty() ? 0 : qsizetype(random() % page.size());
        switch (random() % 6) {
        case 0:
            page.insert(at, QString::fromUtf16(Pieces[random() % std::size(Pieces)]));
            break;
        case 1:
            page.insert(at, QChar(char16_t(random() % 0x10000)));
            break;
        case 2:
            page.remove(at, qsizetype(random() % 60));
            break;
        case 3:
            page.insert(
                at, page.mid(qsizetype(random() % (page.size() + 1)), qsizetype(random() % 200)));
            break;
        case 4:
            page.truncate(at);
            break;
        default:
            page.replace(at, 1, QLatin1Char(char(random() % 128)));
            break;
        }
    }
    return page;
}

void checkTokens(const QString& page) {
    THyperParse parser;
    parser.Source = page;
    parser.Execute();
    const int count = parser.Count();
    ASSERT_LE(count, page.size() + 1);
    qsizetype characters = 0;
    for (int i = 0; i < count; ++i) {
        const THtmlInfo& token = parser.Items(i);
        characters += token.Text().size();
        for (int p = 0; p < token.ParamCount(); ++p)
            ASSERT_LE(token.ParamFull(p).size(), token.Text().size());
        token.ParamValue(QLatin1String("class"));
    }
    ASSERT_LE(characters, page.size());
    parser.Execute();
    ASSERT_EQ(parser.Count(), count);
}

} // namespace

// A few thousand damaged pages made from the hand-made ones: tokenizing, cleaning and
// recognising each must end without a crash (a hang ends the test by its time limit).
TEST(ImportRobustness, DamagedPagesAreTokenizedAndRecognisedWithoutFailing) {
    const QStringList pages = dataPages();
    ASSERT_FALSE(pages.isEmpty());
    DbConnection connection; // recognising reads nothing from the database
    FakePrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    SystemClock clock;
    ImportPipeline pipeline(db, settings, prompts, clock);
    std::mt19937 random(20090117);
    int recognised = 0;
    for (int round = 0; round < 3000; ++round) {
        const QString page = mutate(pages[int(random() % pages.size())], random);
        checkTokens(page);
        if (pipeline.LoadSource(page) != ikNone)
            ++recognised;
        PageCleaner::CleanBrowserPage(PageCleaner::CutMenuBar(page));
    }
    EXPECT_TRUE(prompts.texts.isEmpty());
    // Most damage misses the headers, so most pages are still recognised.
    EXPECT_GT(recognised, 1000);
}

// The nine importers of a page share one token list. When memory runs out while the first of
// them tokenizes it, that one says so, and the next tokenizes the page again instead of reading
// tokens whose attributes were never filled in.
TEST(ImportRobustness, ImportersSharingTokensSurviveARunThatRanOutOfMemory) {
    QString page;
    QString error;
    ASSERT_TRUE(PageFile::Read(TestEnvironment::dataFile(QStringLiteral("squad/week-1.html")), page,
                               error));
    for (int i = 0; i < 2000; ++i)
        page += QStringLiteral("<span class='filler'>%1</span>").arg(i);
    auto parser = std::make_shared<THyperParse>();
    bool fail = true;
    parser->setProgress(
        [&fail](qint64, qint64) {
            if (std::exchange(fail, false))
                throw std::bad_alloc();
        },
        0);
    TPavilionImport1 pavilion;
    TSquadImport1 squad;
    for (PageImporter* importer :
         {static_cast<PageImporter*>(&pavilion), static_cast<PageImporter*>(&squad)}) {
        importer->SetParser(parser);
        importer->PageText = PageCleaner::Clean(page);
    }
    EXPECT_EQ(pavilion.Validate(), ResultCode::ZeroArgument);
    EXPECT_EQ(pavilion.ErrorText, ImportMessages::PageOutOfMemory());
    EXPECT_EQ(pavilion.PageReadError(), ImportMessages::PageOutOfMemory());
    EXPECT_EQ(squad.Validate(), ResultCode::Ok) << squad.ErrorText.toStdString();
    EXPECT_TRUE(squad.PageReadError().isEmpty());
    ASSERT_EQ(squad.Import(), ResultCode::Ok) << squad.ErrorText.toStdString();
    EXPECT_EQ(squad.Players.size(), 3u);
}

// A page above the size limit is refused as such by every importer, not read as damaged.
TEST(ImportRobustness, APageAboveTheSizeLimitIsRefusedWithItsReason) {
    TSquadImport1 squad;
    squad.PageText = QString(THyperParse::MaxSourceLength + 1, QLatin1Char('x'));
    EXPECT_EQ(squad.Validate(), ResultCode::ZeroArgument);
    EXPECT_EQ(squad.ErrorText, ImportMessages::PageTooLarge());
    EXPECT_EQ(squad.Import(), ResultCode::ZeroArgument);
    EXPECT_EQ(squad.ErrorText, ImportMessages::PageTooLarge());
}
