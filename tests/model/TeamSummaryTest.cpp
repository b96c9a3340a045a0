/*
 * Tests TeamSummary. Two static helpers turn a gauge code or a rank into display text, and Load
 * reads a team's newest stored snapshot and ranks through db. Load fills three gauges and two
 * ranking strings. The fixture builds a database and gives it a fixed clock later than the three
 * week times the tests save under.
 */
#include "storage/StorageTestSupport.h"

#include "core/FixedClock.h"
#include "model/TeamSummary.h"
#include "storage/ResultCode.h"

namespace {

// The week times are one week apart and saved in order, so Week3 is always the newest snapshot.
const QDateTime Week1(QDate(2011, 1, 8), QTime(0, 0));
const QDateTime Week2(QDate(2011, 1, 15), QTime(0, 0));
const QDateTime Week3(QDate(2011, 1, 22), QTime(0, 0));

class TeamSummaryTest : public StorageTest {
protected:
    void SetUp() override {
        ASSERT_EQ(create(), ResultCode::Ok);
        // The database reads its time from this fixed clock instead of the system clock, so
        // results are the same on every run.
        db.setClock(clock);
    }
    FixedClock clock{QDateTime(QDate(2011, 2, 1), QTime(9, 0))};
};

} // namespace

// The text is the table's word at the given code, followed by the code in brackets. A code outside
// the table gives an empty word, so the text starts with the space.
TEST(TeamSummaryTexts, GaugeTextIsTheWordAndTheValue) {
    struct Case {
        const Vocabulary::WordTable& words;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {Vocabulary::MoraleWords, 0, "desolate (0)"},
        {Vocabulary::MoraleWords, 3, "hopeful (3)"},
        {Vocabulary::SponsorWords, 8, "over the moon (8)"},
        {Vocabulary::MoraleWords, 10, "changeable (10)"},
        // A code outside the table (a damaged or newer file) shows no word, never garbage.
        {Vocabulary::SponsorWords, 11, " (11)"},
        {Vocabulary::MoraleWords, -1, " (-1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamSummary::gaugeText(c.words, c.value), QString::fromUtf8(c.text)) << c.value;
}

// The text is the current rank, then "Best :", the best rank and its date in brackets. It is empty
// when the best rank is NoRank or 0, whatever the current rank is.
TEST(TeamSummaryTexts, RankingTextNeedsAPositiveBestRank) {
    struct Case {
        int current;
        int best;
        QDateTime date;
        const char* text;
    };
    const Case cases[] = {
        {12, 9, Week3, "12 Best : 9 (22/01/2011)"},
        {9, 9, QDateTime(QDate(2010, 12, 31), QTime(14, 30)), "9 Best : 9 (31/12/2010)"},
        // The newest row may carry no rank (a fitness page of a new week).
        {0, 9, Week3, "0 Best : 9 (22/01/2011)"},
        {0, BestRanks::NoRank, {}, ""},
        {0, 0, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamSummary::rankingText(c.current, c.best, c.date), QString::fromUtf8(c.text))
            << c.current << " " << c.best;
}

TEST_F(TeamSummaryTest, NewestSnapshotGivesGaugesAndRankings) {
    // National ranks 12, 9 and 11 give a best of 9 from Week2. Of the global ranks 0, 1500 and
    // 1400, the 0 is passed over and 1400, the newest, is the best.
    ASSERT_EQ(db.SaveTeamRanks(900, Week1, 12, 0, 1, 1, 1), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamRanks(900, Week2, 9, 1500, 1, 1, 1), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamRanks(900, Week3, 11, 1400, 1, 1, 1), ResultCode::Ok);
    // The Week3 club information row gives member confidence 5 and sponsor confidence 8. The
    // fitness and morale row gives morale 3.
    ASSERT_EQ(db.SaveTeamClubInfo(900, Week3, 2, 8, 5, 0, 0, 2600), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamFitnessMorale(900, 0, Week3, 3), ResultCode::Ok);

    TeamSummary summary;
    ASSERT_EQ(summary.Load(db, 900), ResultCode::Ok);
    EXPECT_TRUE(summary.morale.shown);
    EXPECT_EQ(summary.morale.value, 3);
    EXPECT_EQ(summary.morale.text, QStringLiteral("hopeful (3)"));
    EXPECT_EQ(summary.membersConfidence.text, QStringLiteral("animated (5)"));
    EXPECT_EQ(summary.sponsorsConfidence.text, QStringLiteral("over the moon (8)"));
    EXPECT_EQ(summary.nationalRanking, QStringLiteral("11 Best : 9 (15/01/2011)"));
    EXPECT_EQ(summary.globalRanking, QStringLiteral("1400 Best : 1400 (22/01/2011)"));
}

// A club information page stores no rank: its snapshot, the newest, holds 0. The rankings show
// the newest rank a page gave, never "0".
TEST_F(TeamSummaryTest, ASnapshotWithoutRanksShowsTheNewestStoredRanks) {
    ASSERT_EQ(db.SaveTeamRanks(900, Week1, 512, 21000, 1, 1, 1), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamRanks(900, Week2, 486, 20500, 1, 1, 1), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamClubInfo(900, Week3, 2, 8, 5, 0, 0, 2600), ResultCode::Ok);

    TeamSummary summary;
    ASSERT_EQ(summary.Load(db, 900), ResultCode::Ok);
    // 486 is both the newest rank a page gave and the lower of the two, so it is also the best.
    EXPECT_EQ(summary.nationalRanking, QStringLiteral("486 Best : 486 (15/01/2011)"));
    EXPECT_EQ(summary.globalRanking, QStringLiteral("20500 Best : 20500 (15/01/2011)"));
}

// Without a snapshot nothing is known about morale or confidence: the gauges stay clear instead
// of claiming "desolate (0)".
TEST_F(TeamSummaryTest, NoSnapshotLeavesEverythingClear) {
    ASSERT_EQ(db.SaveTeamRanks(901, Week1, 12, 800, 1, 1, 1), ResultCode::Ok); // another team
    // Team 900 has no rows at all, and team 0 is checked the same way.
    for (int team : {900, 0}) {
        TeamSummary summary;
        // The preset text checks that Load clears earlier rankings instead of leaving them.
        summary.nationalRanking = QStringLiteral("stale");
        ASSERT_EQ(summary.Load(db, team), ResultCode::Ok);
        for (const TeamSummary::Gauge* gauge :
             {&summary.morale, &summary.membersConfidence, &summary.sponsorsConfidence}) {
            EXPECT_FALSE(gauge->shown) << team;
            EXPECT_TRUE(gauge->text.isEmpty()) << team;
        }
        EXPECT_TRUE(summary.nationalRanking.isEmpty()) << team;
        EXPECT_TRUE(summary.globalRanking.isEmpty()) << team;
    }
}
