/*
 * Checks MatchChanges, which deletes one match from all of its tables and sets the match type or
 * the bot-team mark of a list of matches, each call being all or nothing. The fixture stores the
 * MatchesDatabase matches. rowsOf counts a match's rows in LRMatches, LRMatchReporter,
 * LRMatchInnings, LRMatchBowl and LRMatchBat. value reads one LRMatches column for a match. A
 * failure is shown by the ResultCode, by the rows being unchanged, and for a delete by lastError.
 */
#include "views/matches/MatchChanges.h"

#include "storage/DbConnection.h"
#include "storage/ResultCode.h"
#include "support/MatchesDatabase.h"

#include <gtest/gtest.h>

// Deleting a match and changing the type or bot mark of several, each whole or not at all.
namespace {

namespace M = MatchesDatabase;

class MatchChangesTest : public ::testing::Test {
protected:
    MatchChangesTest() { MatchesDatabase::store(data); }

    // Sums the rows of one match over the five tables, so zero means every part of the match is
    // gone.
    qint64 rowsOf(int match) {
        qint64 rows = 0;
        const char* const tables[][2] = {{"LRMatches", "LRM_MatchID"},
                                         {"LRMatchReporter", "AMR_MatchID"},
                                         {"LRMatchInnings", "AMI_MatchID"},
                                         {"LRMatchBowl", "ABO_MatchID"},
                                         {"LRMatchBat", "ABT_MatchID"}};
        for (const auto& t : tables)
            rows += data.number(QStringLiteral("select count(*) from %1 where %2 = %3")
                                    .arg(QLatin1String(t[0]), QLatin1String(t[1]))
                                    .arg(match));
        return rows;
    }
    qint64 value(const char* column, int match) {
        return data.number(QStringLiteral("select %1 from LRMatches where LRM_MatchID = %2")
                               .arg(QLatin1String(column))
                               .arg(match));
    }

    ImportTestDatabase data;
    // Members are built in declaration order, so data exists before changes takes its database.
    MatchChanges changes{data.db()};
};

} // namespace

TEST_F(MatchChangesTest, DeletingAMatchLeavesTheOthers) {
    // Adds a reporter row, so that the delete has rows in all five tables to remove.
    ASSERT_EQ(data.db().SaveManOfTheMatch(M::FirstClass, 123456), 0);
    const qint64 others = rowsOf(M::OneDay) + rowsOf(M::Friendly) + rowsOf(M::Twenty20);
    EXPECT_EQ(changes.DeleteMatch(M::FirstClass), ResultCode::Ok);
    EXPECT_EQ(rowsOf(M::FirstClass), 0);
    EXPECT_EQ(rowsOf(M::OneDay) + rowsOf(M::Friendly) + rowsOf(M::Twenty20), others);
    // Deleting match 0, which is not stored, is not an error.
    EXPECT_EQ(changes.DeleteMatch(0), ResultCode::Ok);
}

TEST_F(MatchChangesTest, ADeleteThatCannotFinishDeletesNothing) {
    // A trigger refuses to delete batting lines: the match keeps every one of its rows.
    data.connection().exec(
        QStringLiteral("create trigger keep_bat before delete on LRMatchBat begin "
                       "select raise(abort, 'batting lines are kept'); end"));
    const qint64 before = rowsOf(M::FirstClass);
    EXPECT_EQ(changes.DeleteMatch(M::FirstClass), ResultCode::DeleteFailed);
    EXPECT_EQ(rowsOf(M::FirstClass), before);
    EXPECT_TRUE(changes.lastError().contains(QStringLiteral("batting lines are kept")))
        << changes.lastError().toStdString();
}

TEST_F(MatchChangesTest, TheTypeOfThreeMatchesChangesWithProgress) {
    QList<int> progress;
    // The callback receives the number of matches done after each one: 1, 2, 3 for three matches.
    EXPECT_EQ(changes.SetMatchType({M::OneDay, M::Friendly, M::Twenty20}, 7,
                                   [&](int done) { progress << done; }),
              ResultCode::Ok);
    EXPECT_EQ(progress, QList<int>({1, 2, 3}));
    for (const int match : {M::OneDay, M::Friendly, M::Twenty20})
        EXPECT_EQ(value("LRM_MatchType", match), 7) << match;
    // The match outside the list keeps its type 4.
    EXPECT_EQ(value("LRM_MatchType", M::FirstClass), 4);
    // "All" in the dialog stores type 0.
    EXPECT_EQ(changes.SetMatchType({M::OneDay}, 0), ResultCode::Ok);
    EXPECT_EQ(value("LRM_MatchType", M::OneDay), 0);
}

TEST_F(MatchChangesTest, AMatchNoLongerStoredChangesNoneOfTheOthers) {
    // Match 555 is not stored. The whole call fails, and OneDay, listed before it, keeps its type
    // 3, so its earlier update was undone.
    EXPECT_EQ(changes.SetMatchType({M::OneDay, 555, M::Friendly}, 2), ResultCode::UpdateFailed);
    EXPECT_EQ(value("LRM_MatchType", M::OneDay), 3);
    EXPECT_EQ(value("LRM_MatchType", M::Friendly), 1);
    EXPECT_EQ(changes.SetBotTeam({M::OneDay, 555}, true), ResultCode::UpdateFailed);
    EXPECT_EQ(value("LRM_BotTeam", M::OneDay), 0);
}

TEST_F(MatchChangesTest, TheBotMarkIsSetAndCleared) {
    EXPECT_EQ(changes.SetBotTeam({M::OneDay, M::FirstClass}, true), ResultCode::Ok);
    EXPECT_EQ(value("LRM_BotTeam", M::OneDay), 1);
    EXPECT_EQ(value("LRM_BotTeam", M::FirstClass), 1);
    EXPECT_EQ(changes.SetBotTeam({M::Twenty20}, false), ResultCode::Ok);
    EXPECT_EQ(value("LRM_BotTeam", M::Twenty20), 0);
}
