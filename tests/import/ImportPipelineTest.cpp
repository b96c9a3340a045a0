/*
 * Drives ImportPipeline against a test database, queued prompt answers and a fixed clock. The
 * tests check recognition of the hand-made pages under tests/data, the message and focus each
 * refusal leaves, whether a writer's work is committed or rolled back, the training weeks offered,
 * and how browser pages are listed. A test first loads a page with a chosen kind; LoadSource then
 * sets the detected kind and fills the importers' header fields. Run is then called on the source
 * the pipeline kept. The refusal cases each build their own database, prompts and pipeline, so no
 * state leaks from one case to the next.
 */
#include "import/ImportPipeline.h"
#include "core/FixedClock.h"
#include "import/BrowserPages.h"
#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/PageFile.h"
#include "import/TGroundImport1.h"
#include "import/TMatchImport1.h"
#include "import/TMatchSummaryImport1.h"
#include "import/TPlayerImport1.h"
#include "import/TSquadImport1.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/StoredMatches.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A failed read is recorded as a test failure naming the file and the error, but the test goes on
// with whatever text was read.
QString readPage(const QString& relative) {
    QString text;
    QString error;
    EXPECT_TRUE(PageFile::Read(TestEnvironment::dataFile(relative), text, error))
        << relative.toStdString() << ": " << error.toStdString();
    return text;
}

class ImportPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Season 3 and team 4711 let runs get past the season check. The refusal cases run on
        // fresh databases without these settings and stop at NoSeasonNumber instead. The ground
        // writer is expected to see team 4711.
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    }

    // Loads a page of tests/data (or an empty source) the way Paste does.
    void load(const char* relative, TImportKind chosen) {
        pipeline.SetChosenKind(chosen);
        // A null path loads an empty string, which Run answers with InputSomeData.
        pipeline.LoadSource(relative ? readPage(QString::fromUtf8(relative)) : QString());
    }
    ImportOutcome run() { return pipeline.Run(pipeline.Source()); }

    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2009, 3, 18), QTime(10, 0))};
    // Members are built in declaration order, so data, prompts and clock already exist when the
    // pipeline is built from them.
    ImportPipeline pipeline{data.db(), data.settings(), prompts, clock};
};

} // namespace

// Every page under tests/data/<kind>/ is recognised as that kind; pages that no importer accepts
// live under tests/data/none/.
TEST_F(ImportPipelineTest, RecognisesEveryHandMadePageAsItsFolderSays) {
    QSet<int> kindsSeen;
    QDirIterator folders(TestEnvironment::dataFile(QString()), QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        bool known = false;
        // Folders whose name FromName does not know are skipped.
        const TImportKind kind = ImportKinds::FromName(QFileInfo(folder).fileName(), &known);
        if (!known)
            continue;
        QDirIterator pages(folder, {QStringLiteral("*.html")}, QDir::Files);
        while (pages.hasNext()) {
            const QString page = pages.next();
            QString text;
            QString error;
            ASSERT_TRUE(PageFile::Read(page, text, error)) << error.toStdString();
            // LoadSource returns the kind it detected, so each page is checked against its
            // folder's kind.
            EXPECT_EQ(pipeline.LoadSource(text), kind) << page.toStdString();
            kindsSeen.insert(kind);
        }
    }
    // The set holds distinct kinds, so the test fails when a kind has no page.
    EXPECT_EQ(kindsSeen.size(), ImportKinds::Count) << "a kind has no page under tests/data";
    // Recognition alone must never prompt.
    EXPECT_TRUE(prompts.texts.isEmpty());
}

TEST_F(ImportPipelineTest, RecognitionReadsTheHeadersTheWindowShows) {
    load("summary/reporters-summary.html", ikMatchSummary);
    // The headers are read during LoadSource, before any Run.
    EXPECT_EQ(pipeline.SummaryImporter().MatchID, 987654);
    EXPECT_EQ(pipeline.SummaryImporter().SummaryTitle, QStringLiteral("Lions XI v Tigers CC"));

    load("match/one-day-friday.html", ikMatch);
    EXPECT_EQ(pipeline.MatchImporter().MatchTitle, QStringLiteral("Lions XI v Tigers CC"));
    EXPECT_EQ(pipeline.MatchImporter().InningsCount, 2);
    // The match type is proposed from the page itself; this page yields OneDay.
    EXPECT_EQ(pipeline.ProposedMatchType(), int(TMatchImport1::OneDay));

    // A page saved in the old Windows code page reads with its accents.
    load("player/windows-1252.html", ikPlayer);
    EXPECT_EQ(pipeline.DetectedKind(), ikPlayer);
    EXPECT_EQ(pipeline.PlayerImporter().PageTitle, QStringLiteral("4. André Müller (334455)"));
    // The kept source is the cleaned page, so the logo script call is no longer in it.
    EXPECT_FALSE(pipeline.Source().contains(QLatin1String("rvDrawLogo")));
}

namespace {
struct MessageCase {
    const char* what;
    const char* page; // nullptr: an empty source
    TImportKind chosen;
    // Runs after LoadSource and before Run, so it can override what loading proposed, store rows
    // the checks look up, or queue answers.
    std::function<void(ImportTestDatabase&, ImportPipeline&, FakePrompts&)> setup;
    QStringList expected;
    // The chosen kind after the run: a mismatch answered Yes, or not asked about, switches it to
    // the detected kind.
    TImportKind chosenAfter;
    // The option the window should focus so the user can supply what was missing.
    ImportOption focus;
};
} // namespace

TEST_F(ImportPipelineTest, EveryStopSaysWhyAndImportsNothing) {
    const auto none = [](ImportTestDatabase&, ImportPipeline&, FakePrompts&) {};
    const auto answerNo = [](ImportTestDatabase&, ImportPipeline&, FakePrompts& p) {
        // A single No for the next question; without a queued answer the prompt is answered Yes,
        // as the "answered Yes" case relies on.
        p.queue(false);
    };
    const QDate storedWeek(2009, 3, 14);
    const MessageCase cases[] = {
        {"empty source",
         nullptr,
         ikSquad,
         none,
         {ImportMessages::InputSomeData()},
         ikSquad,
         ImportOption::None},
        {"no importer accepts the page",
         "none/transfer-list.html",
         ikPavilion,
         none,
         {ImportMessages::NotRecognised()},
         ikPavilion,
         ImportOption::None},
        {"nothing chosen",
         "squad/squad-details.html",
         ikNone,
         none,
         {ImportMessages::NotRecognised()},
         ikNone,
         ImportOption::None},
        {"fixtures, whatever was chosen",
         "fixtures/fixtures.html",
         ikMatch,
         none,
         {ImportMessages::FixturesRefused()},
         ikMatch,
         ImportOption::None},
        {"another kind, answered No",
         "squad/squad-details.html",
         ikPavilion,
         answerNo,
         {ImportMessages::KindMismatch(ikSquad)},
         ikPavilion,
         ImportOption::None},
        {"another kind, answered Yes",
         "ground/ground.html",
         ikPavilion,
         none,
         {ImportMessages::KindMismatch(ikGround), ImportMessages::NoSeasonNumber()},
         ikGround,
         ImportOption::None},
        {"another kind, question switched off",
         "ground/ground.html",
         ikPavilion,
         [](ImportTestDatabase& d, ImportPipeline&, FakePrompts&) {
             // "0" switches the kind question off, so no KindMismatch text appears, yet the chosen
             // kind still becomes the detected ground.
             d.setSetting(QStringLiteral("ImportDataChanged"), QStringLiteral("0"));
         },
         {ImportMessages::NoSeasonNumber()},
         ikGround,
         ImportOption::None},
        {"match without a type",
         "match/one-day-friday.html",
         ikMatch,
         [](ImportTestDatabase&, ImportPipeline& p, FakePrompts&) { p.SetMatchType(-1); },
         {ImportMessages::SelectMatchType()},
         ikMatch,
         ImportOption::MatchType},
        {"match of type Unknown",
         "match/one-day-friday.html",
         ikMatch,
         [](ImportTestDatabase&, ImportPipeline& p, FakePrompts&) { p.SetMatchType(0); },
         {ImportMessages::SelectMatchType()},
         ikMatch,
         ImportOption::MatchType},
        {"nets without a week",
         "nets/training-sessions.html",
         ikNets,
         none,
         {ImportMessages::SelectNetsWeek()},
         ikNets,
         ImportOption::NetsWeek},
        {"nets over stored nets, cancelled",
         "nets/training-sessions.html",
         ikNets,
         [storedWeek](ImportTestDatabase& d, ImportPipeline& p, FakePrompts& f) {
             // A stored nets row for the week makes the pipeline ask before storing over it. The
             // queued No stops the run there, with the focus on the week.
             d.addNets(storedWeek, 123456, 1);
             p.SetNetsWeek(storedWeek);
             f.queue(false);
         },
         {ImportMessages::NetsAlreadyStored()},
         ikNets,
         ImportOption::NetsWeek},
        {"nets over stored nets, confirmed",
         "nets/training-sessions.html",
         ikNets,
         [storedWeek](ImportTestDatabase& d, ImportPipeline& p, FakePrompts&) {
             // Left unanswered, the question counts as Yes, so the run goes on until the missing
             // season stops it.
             d.addNets(storedWeek, 123456, 1);
             p.SetNetsWeek(storedWeek);
         },
         {ImportMessages::NetsAlreadyStored(), ImportMessages::NoSeasonNumber()},
         ikNets,
         ImportOption::None},
        {"summary of a match not stored",
         "summary/reporters-summary.html",
         ikMatchSummary,
         none,
         {ImportMessages::SummaryMatchMissing()},
         ikMatchSummary,
         ImportOption::None},
        {"summary of a stored match",
         "summary/reporters-summary.html",
         ikMatchSummary,
         [](ImportTestDatabase& d, ImportPipeline&, FakePrompts&) { d.addMatch(987654, 3); },
         {ImportMessages::NoSeasonNumber()},
         ikMatchSummary,
         ImportOption::None},
    };
    for (const MessageCase& c : cases) {
        // The fresh database has no season setting, so even cases that pass every other check stop
        // at NoSeasonNumber and import nothing.
        ImportTestDatabase db;
        FakePrompts fake;
        ImportPipeline subject(db.db(), db.settings(), fake, clock);
        subject.SetChosenKind(c.chosen);
        subject.LoadSource(c.page ? readPage(QString::fromUtf8(c.page)) : QString());
        // Runs after loading, so SetMatchType and SetNetsWeek replace what LoadSource proposed.
        c.setup(db, subject, fake);
        const ImportOutcome outcome = subject.Run(subject.Source());
        EXPECT_FALSE(outcome.imported) << c.what;
        EXPECT_EQ(fake.texts, c.expected) << c.what;
        EXPECT_EQ(subject.ChosenKind(), c.chosenAfter) << c.what;
        EXPECT_EQ(outcome.focus, c.focus) << c.what;
        // No kind may be flagged as imported after any stop.
        for (bool imported : subject.ImportedKinds())
            EXPECT_FALSE(imported) << c.what;
    }
}

TEST_F(ImportPipelineTest, TheStoredMatchTypeReachesTheSummaryImporter) {
    // Match type 7 is stored under the id the summary page names, and Run must copy it into the
    // summary importer.
    data.addMatch(987654, 7);
    load("summary/reporters-summary.html", ikMatchSummary);
    run();
    EXPECT_EQ(pipeline.SummaryImporter().MatchType, 7);
}

TEST_F(ImportPipelineTest, TheKindQuestionMarksTheTitleAndCanBeSwitchedOff) {
    QStringList marked;
    // The callback receives the page title while the kind question is on show.
    pipeline.SetMarkTitle([&marked](const QString& title) { marked << title; });
    load("squad/squad-details.html", ikPavilion);
    // Answers No and ticks the box that stops the question.
    prompts.queue(false, true); // No, and do not ask again
    run();
    EXPECT_EQ(marked, QStringList{QStringLiteral("Ravelin \u00bb Squad Details")});
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests[0].buttons, PromptButtons::YesNo);
    EXPECT_FALSE(prompts.requests[0].tickText.isEmpty());
    // The ticked box is kept as ImportDataChanged set to "0".
    EXPECT_EQ(data.setting(QStringLiteral("ImportDataChanged")), QStringLiteral("0"));
    EXPECT_EQ(pipeline.ChosenKind(), ikPavilion);

    // Asked no more: the page goes on as what it is, and is stored as a squad page.
    prompts.clear();
    // The second run asks nothing: the chosen kind switches to squad, and the fixture's season and
    // team let the page be stored.
    EXPECT_TRUE(run().imported);
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(pipeline.ChosenKind(), ikSquad);
}

namespace {

// Stands in for a writer: stores one setting and reports the result it is told to.
class FakeGroundImporter : public TGroundImport1 {
public:
    // Throwing here shows that an error raised while reading is reported as ImportProblem followed
    // by its text.
    int Import() override {
        if (throwOnImport)
            throw DbError(1, QStringLiteral("no such table: LRGrounds"));
        return ResultCode::Ok;
    }
    // The setting is written through the run's context, so the test can see whether the write was
    // committed or rolled back. ErrorText is always set but is only expected in the message when
    // result is a failure.
    int Write(ImportContext& context) override {
        context.settings.SetSetting(QStringLiteral("FakeWriter"), QStringLiteral("written"));
        ErrorText = QStringLiteral("the ground was not stored");
        teamSeen = context.teamId;
        return result;
    }
    int result = ResultCode::Ok;
    bool throwOnImport = false;
    int teamSeen = 0;
};

// Fails without an ErrorText of its own, so the pipeline's report has to carry the result code
// instead.
class FakeSquadImporter : public TSquadImport1 {
public:
    int Import() override { return ResultCode::Ok; }
    int Write(ImportContext&) override { return ResultCode::UpdateFailed; }
};

} // namespace

TEST_F(ImportPipelineTest, ASuccessfulWriterIsCommittedAndFlagged) {
    FakeGroundImporter ground;
    // Accepted because the fake derives from TGroundImport1; it replaces the pipeline's ground
    // importer.
    ASSERT_TRUE(pipeline.SetImporter(ground));
    load("ground/ground.html", ikGround);
    const ImportOutcome outcome = run();
    EXPECT_TRUE(outcome.imported);
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_TRUE(pipeline.ImportedKinds()[ikGround]);
    // The writer receives the team number from the fixture's TeamNumber setting.
    EXPECT_EQ(ground.teamSeen, 4711);
    EXPECT_EQ(data.setting(QStringLiteral("FakeWriter")), QStringLiteral("written"));
    // The imported flags stay set until cleared.
    pipeline.ClearImportedKinds();
    EXPECT_FALSE(pipeline.ImportedKinds()[ikGround]);
}

TEST_F(ImportPipelineTest, AFailedWriterLeavesNothingBehind) {
    FakeGroundImporter ground;
    ground.result = ResultCode::UpdateFailed;
    pipeline.SetImporter(ground);
    load("ground/ground.html", ikGround);
    EXPECT_FALSE(run().imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportProblem() +
                                         QStringLiteral("the ground was not stored")});
    // The setting written inside the failed Write is gone, so the whole write was undone.
    EXPECT_TRUE(data.setting(QStringLiteral("FakeWriter")).isEmpty());
    EXPECT_FALSE(pipeline.ImportedKinds()[ikGround]);

    // An error raised while reading is reported with its text.
    prompts.clear();
    ground.throwOnImport = true;
    EXPECT_FALSE(run().imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportProblem() +
                                         QStringLiteral("no such table: LRGrounds")});

    // A squad writer that fails without a text of its own is still reported, with its result.
    prompts.clear();
    FakeSquadImporter squad;
    pipeline.SetImporter(squad);
    load("squad/squad-details.html", ikSquad);
    const ImportOutcome outcome = run();
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportProblem() +
                                         QStringLiteral("(the page was not stored, result 71)")});
}

TEST_F(ImportPipelineTest, AnImporterOfAnotherClassCannotStandInForAKindWithOptions) {
    // Derives only from PageImporter, so it cannot carry the match-type option that TMatchImport1
    // has.
    class NotAMatchImporter : public PageImporter {
    public:
        NotAMatchImporter() : PageImporter(ikMatch) {}
        int Validate() override { return 0; }
    } stranger;
    // The refusal keeps the pipeline's own match importer, which still recognises the page and is
    // what Importer(ikMatch) returns.
    EXPECT_FALSE(pipeline.SetImporter(stranger));
    load("match/one-day-friday.html", ikMatch);
    EXPECT_EQ(pipeline.DetectedKind(), ikMatch);
    EXPECT_EQ(pipeline.Importer(ikMatch), static_cast<PageImporter*>(&pipeline.MatchImporter()));
}

TEST_F(ImportPipelineTest, OffersTenTrainingWeeksMarkingThoseWithNets) {
    // The newest week offered is four days before the clock's day, and each next week is seven
    // days earlier.
    clock.set(QDateTime(QDate(2010, 3, 17), QTime(10, 0)));
    // Nets stored on the second week offered mark that row and add "(has nets)" to its text.
    data.addNets(QDate(2010, 3, 6), 123456, 2);
    const QList<NetsWeek> weeks = pipeline.NetsWeeks();
    ASSERT_EQ(weeks.size(), 10);
    EXPECT_EQ(weeks[0].date, QDate(2010, 3, 13));
    for (int k = 1; k < weeks.size(); ++k)
        EXPECT_EQ(weeks[k].date, weeks[k - 1].date.addDays(-7));
    EXPECT_FALSE(weeks[0].hasNets);
    EXPECT_TRUE(weeks[1].hasNets);
    EXPECT_EQ(weeks[1].text, QStringLiteral("06/03/2010 (has nets)"));
    EXPECT_EQ(weeks[2].text, QStringLiteral("27/02/2010"));
}

namespace {
class FakeBrowserPages : public BrowserPages {
public:
    // Returns the set pages whatever the argument.
    QList<Page> OpenPages(const QString&) override { return pages; }
    QList<Page> pages;
};
} // namespace

TEST_F(ImportPipelineTest, ListsTheBrowserPagesOfTheGameCleanedAndRecognised) {
    FakeBrowserPages browsers;
    const QString squadBody = QStringLiteral(
        "<BODY id=squad onLoad=\"rvDrawLogo()\"><DIV id=menuBarWrapper><A href=\"squad.asp\">Squad "
        "Details</A></DIV><DIV id=page><SCRIPT>var x = 1;</SCRIPT><DIV class=pagetitle>Ravelin "
        "\u00bb Squad Details</DIV><H3 class=squaddetails>Squad Details</H3></DIV></BODY>");
    // Only the two pages on the game's site come back, in their order. The host with www in mixed
    // case and the bare host both count; a page on another site and a page without an address are
    // left out.
    browsers.pages = {{QStringLiteral("http://www.example.com/news"), squadBody},
                      {QStringLiteral("http://www.Ravelin-cricket.test/squad.asp"), squadBody},
                      {QString(), squadBody},
                      {QStringLiteral("http://ravelin-cricket.test/help.asp"),
                       QStringLiteral("<BODY><P>Help</P></BODY>")}};
    const QList<TBrowserData> rows = pipeline.BrowserRows(browsers);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Kind, ikSquad);
    EXPECT_EQ(rows[0].KindCaption, QStringLiteral("Squad"));
    EXPECT_EQ(rows[0].Description, QStringLiteral("This is your Squad of players"));
    // A listed page is wrapped in an empty head, with the menu bar and script content cut. The
    // expected "comment" text is still found in it.
    EXPECT_TRUE(rows[0].Text.startsWith(QLatin1String("<html><head></head><BODY id=squad")));
    EXPECT_FALSE(rows[0].Text.contains(QLatin1String("menuBarWrapper")));
    EXPECT_FALSE(rows[0].Text.contains(QLatin1String("var x")));
    EXPECT_TRUE(rows[0].Text.contains(QLatin1String("comment")));
    // A game page that no importer accepts is still listed, as Unknown.
    EXPECT_EQ(rows[1].Kind, ikNone);
    EXPECT_EQ(rows[1].KindCaption, QStringLiteral("Unknown"));
    EXPECT_EQ(rows[1].Description, QStringLiteral("Unknown"));
}

// Listing the browser's pages hands each of them to the importers to recognise it; afterwards
// they hold the page loaded before again, so that OK imports what is on show and not the last
// page listed.
TEST_F(ImportPipelineTest, ListingBrowserPagesLeavesTheImportersOnTheLoadedPage) {
    struct Case {
        const char* what;
        const char* loaded; // nullptr: nothing loaded
    };
    const Case cases[] = {{"a ground page on show", "ground/ground.html"},
                          {"nothing on show", nullptr}};
    // Stores the team and its ground, so that importing the ground page can succeed.
    StoredMatches::storeBoth(data); // the team and its ground
    for (const Case& c : cases) {
        load(c.loaded, ikGround);
        const TImportKind before = pipeline.DetectedKind();
        const QString page = readPage(QStringLiteral("ground/ground.html"));
        FakeBrowserPages browsers;
        // The body onward, with the stand changed from 5,000 to 7,000, so anything stored from the
        // browser page would show up in the count below.
        browsers.pages = {{QStringLiteral("http://ravelin.test/ground.asp"),
                           page.mid(page.indexOf(QLatin1String("<body")))
                               .replace(QLatin1String("5,000"), QLatin1String("7,000"))}};
        // Listing runs recognition on the browser page through the same importers.
        ASSERT_EQ(pipeline.BrowserRows(browsers).value(0).Kind, ikGround) << c.what;
        EXPECT_EQ(pipeline.DetectedKind(), before) << c.what;
        for (TImportKind kind : ImportKinds::RecognitionOrder)
            EXPECT_EQ(pipeline.Importer(kind)->PageText, pipeline.Source()) << c.what << " " << kind;
        const ImportOutcome outcome = run();
        // With nothing loaded, the run stops and imports nothing.
        EXPECT_EQ(outcome.imported, c.loaded != nullptr)
            << c.what << ": " << prompts.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRGrounds where GD_Stand = 7000")),
                  0)
            << c.what;
    }
    // Only the loaded page's stand of 5,000 was ever stored.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRGrounds where GD_Stand = 5000")), 1);
}

// A page above the size limit is listed as unknown and marked, without being read.
TEST_F(ImportPipelineTest, ABrowserPageAboveTheSizeLimitIsListedUnread) {
    FakeBrowserPages browsers;
    // The third field marks a page the browser already reports as too large. The second page is
    // one character over MaxSourceLength. Both are expected to be listed as too large and unknown,
    // with no text.
    browsers.pages = {{QStringLiteral("http://ravelin.test/big.asp"), QString(), true},
                      {QStringLiteral("http://ravelin.test/long.asp"),
                       QString(THyperParse::MaxSourceLength + 1, QLatin1Char(' ')), false}};
    const QList<TBrowserData> rows = pipeline.BrowserRows(browsers);
    ASSERT_EQ(rows.size(), 2);
    for (const TBrowserData& row : rows) {
        EXPECT_TRUE(row.TooLarge) << row.Address.toStdString();
        EXPECT_EQ(row.Kind, ikNone);
        EXPECT_EQ(row.KindCaption, QStringLiteral("Unknown"));
        EXPECT_TRUE(row.Text.isEmpty());
    }
}
