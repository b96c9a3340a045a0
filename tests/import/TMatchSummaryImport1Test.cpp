/*
 * Tests the match summary importer, mostly through a page import fixture whose SetUp stores two
 * scorecards so that each summary has a match to attach to. Each fixture test imports a summary
 * page, either from a file or as text altered with replaced, and compares the stored reporter and
 * pitch rows with expected strings. Refused pages are checked by dumping the database before and
 * after the import and comparing the dumps, along with the prompts shown. The last test drives the
 * importer on its own, setting its page text and match type before each Import.
 */
#include "import/TMatchSummaryImport1.h"
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/TMatchImport1.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"
#include "support/StoredMatches.h"

namespace {

// Fails the test when the substring is absent, so a changed page file cannot quietly leave a case
// testing the unaltered page; every occurrence is replaced.
QString replaced(QString text, const char* from, const char* to) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(from))) << from;
    return text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
}

const QDateTime Saturday(QDate(2009, 1, 24), QTime(21, 0));

// Both hand-made scorecards stored: the one-day match 987654 and the first-class 987800.
class SummaryImportTest : public PageImportFixture {
protected:
    // Runs before each test, so every test starts with both matches stored.
    void SetUp() override { StoredMatches::storeBoth(data); }

    QStringList reporter(int match) { return StoredMatches::reporterRow(data, match); }
    QStringList pitches(int match) { return StoredMatches::pitchRow(data, match); }
};

} // namespace

TEST_F(SummaryImportTest, AOneDaySummaryStoresTheReporterAndLeavesThePitchAsScored) {
    // Taken before the import so the test can show that a one-day summary leaves the pitch row
    // untouched.
    const QStringList scored = pitches(StoredMatches::OneDay);
    ASSERT_TRUE(importPage("summary/reporters-summary.html", Saturday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pipeline.ImportedKinds()[ikMatchSummary]);
    // Thirteen values; the last is the man of the match read from the player link, and the first
    // is the rating the next test alters from "strong", read here as 9.
    const QStringList expected =
        texts({"9", "6", "3", "10", "2", "12", "7", "5", "4", "8", "11", "1", "123456"});
    EXPECT_EQ(reporter(StoredMatches::OneDay), expected);
    EXPECT_EQ(pitches(StoredMatches::OneDay), scored);

    // Again: the one reporter row of the match, updated.
    ASSERT_TRUE(importPage("summary/reporters-summary.html", Saturday).imported);
    // The second import of the same page updates the row instead of adding one.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRMatchReporter")), 1);
    EXPECT_EQ(reporter(StoredMatches::OneDay), expected);
}

TEST_F(SummaryImportTest, AFirstClassSummaryStoresThePitchAndWeatherOfEachDay) {
    ASSERT_TRUE(importPage("summary/first-class-summary.html", Saturday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(reporter(StoredMatches::FirstClass),
              texts({"13", "7", "4", "9", "5", "8", "6", "7", "2", "9", "3", "20", "223344"}));
    EXPECT_EQ(pitches(StoredMatches::FirstClass),
              texts({"Green", "Flat", "Dusty", "4", "5", "1"}));
}

TEST_F(SummaryImportTest, NoManOfTheMatchAndAnUnknownRatingAreStoredAsZero) {
    QString text = replaced(page("summary/reporters-summary.html"),
                            "<a href=\"player.asp?playerID=123456\">J. Smith</a>", "none named");
    // An unknown rating word is stored as 0, which is why the expected first value drops from 9 to
    // 0.
    text = replaced(text, ">strong<", ">stronk<");
    ASSERT_TRUE(importText(text, Saturday).imported)
        << prompts.texts.join(QLatin1Char('|')).toStdString();
    // The player linked in the menu on the right is no man of the match.
    EXPECT_EQ(reporter(StoredMatches::OneDay),
              texts({"0", "6", "3", "10", "2", "12", "7", "5", "4", "8", "11", "1", "0"}));
}

// The summary finds its match as the scorecard stored it: the ID after the last "(" of the
// heading, whatever brackets a team's name holds; and a player link gives the number right after
// "playerID=", whatever follows it.
TEST_F(SummaryImportTest, ReadsTheMatchAndItsManOfTheMatchAsTheScorecardReadsIds) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"a team named with brackets", "Tigers CC", "Tigers (2)"},
        {"a team named with a number in brackets and more", "Tigers CC", "Tigers (2) XI"},
        {"a player link that carries more", "playerID=123456\"", "playerID=123456&amp;t=4711\""},
    };
    // Each case stores the scorecard and the summary with the same substitution, so both read the
    // match ID from the same heading.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scorecard of the same names stored again, replacing the stored match.
        QString scorecard = page("match/one-day-friday.html");
        scorecard.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        pipeline.SetMatchType(TMatchImport1::OneDay);
        ASSERT_TRUE(importText(scorecard, Saturday).imported)
            << prompts.texts.join(QLatin1Char('|')).toStdString();
        // Cleared so that a failing summary import prints only its own prompts.
        prompts.clear();
        const QString summary = replaced(page("summary/reporters-summary.html"), c.from, c.to);
        ASSERT_TRUE(importText(summary, Saturday).imported)
            << prompts.texts.join(QLatin1Char('|')).toStdString();
        // value(12) gives an empty string when the row is shorter, so a missing row fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(reporter(StoredMatches::OneDay).value(12), QStringLiteral("123456"));
        EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRMatchReporter")), 1);
    }
}

TEST_F(SummaryImportTest, ARefusedSummaryLeavesTheDatabaseAsItWas) {
    const QString problem = ImportMessages::ImportProblem();
    const QString oneDay = page("summary/reporters-summary.html");
    struct Case {
        const char* what;
        QString page;
        QString message;
    };
    // An unknown match ID gives its message without the import-problem prefix; the other refusals
    // carry that prefix.
    const Case cases[] = {
        {"a summary before its match", replaced(oneDay, "(987654)", "(987999)"),
         ImportMessages::SummaryMatchMissing()},
        {"no MOTM label", replaced(oneDay, "MOTM:", "Best:"),
         problem + QStringLiteral("Unable to find MOTM")},
        {"a rating row missing", replaced(oneDay, "Spin Bowling:", "Spin:"),
         problem + ImportMessages::InvalidImportData()},
        {"a first-class summary without its totals",
         replaced(page("summary/first-class-summary.html"), "<td>Total</td>", "<td>All</td>"),
         problem + ImportMessages::InvalidImportData()},
    };
    for (const Case& c : cases) {
        const QStringList before = DatabaseDump::Dump(data.connection());
        prompts.clear();
        EXPECT_FALSE(importText(c.page, Saturday).imported) << c.what;
        EXPECT_EQ(prompts.texts, QStringList{c.message}) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
    }
}

TEST(TMatchSummaryImport1, AStoredMatchWithoutATypeCannotBeRead) {
    TMatchSummaryImport1 importer;
    importer.PageText = dataPage("summary/reporters-summary.html");
    importer.MatchType = 0;
    // A match type of 0 is refused outright, while type 9 returns Ok and leaves the first home
    // rating at 0.
    EXPECT_EQ(importer.Import(), ResultCode::ZeroArgument);
    // Another type reads nothing, and fails on nothing.
    importer.MatchType = 9;
    EXPECT_EQ(importer.Import(), ResultCode::Ok);
    EXPECT_EQ(importer.HomeRatings[0], 0);
}
