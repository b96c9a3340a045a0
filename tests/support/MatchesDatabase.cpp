/*
 * Builds the matches-list fixture. store imports the one-day, first-class and friendly scorecards
 * through StoredMatches, then writes a twenty-over match directly with TLRDB's Save operations.
 * Each save is checked with EXPECT_EQ, so a failure is recorded and the remaining rows are still
 * written.
 */
#include "support/MatchesDatabase.h"

#include "model/Vocabulary.h"

#include <gtest/gtest.h>

namespace MatchesDatabase {

namespace {

// Writes one match row, its single innings, three batting lines and one bowling line. Each save
// must return 0.
void storeTwenty20(TLRDB& db) {
    MatchRecord match;
    match.id = Twenty20;
    match.type = Vocabulary::MatchTypeTwenty20;
    match.date = QDateTime(QDate(2008, 6, 10), QTime(18, 0));
    match.season = 2;
    match.home = 6001;
    match.homeName = QStringLiteral("Rovers");
    match.away = 4711;
    match.awayName = QStringLiteral("Lions XI");
    match.ground = 6100;
    match.groundName = QStringLiteral("Rovers Ground");
    match.pitch[0] = QStringLiteral("Hard and Fast");
    match.weather[0] = 4;
    match.toss = 6001;
    match.tossDecision = 1;
    match.orders = 3;
    match.winner = 4711;
    match.result = QStringLiteral("Lions XI won by 9 wickets");
    match.botTeam = true;
    EXPECT_EQ(db.SaveMatch(match), 0);

    InningsRecord innings;
    innings.match = Twenty20;
    innings.innings = 1;
    innings.team = 6001;
    innings.runs = 95;
    innings.wickets = 2;
    innings.overs = 200;
    // fow and fowBat pair up by position. The first wicket fell at 60 with batsman 1 out, and the
    // second at 95 with batsman 3 out; batsman 2 is the one not out.
    innings.fow = QStringList{QStringLiteral("60"), QStringLiteral("95")};
    innings.fowBat = QStringList{QStringLiteral("1"), QStringLiteral("3")};
    EXPECT_EQ(db.SaveMatchInnings(innings), 0);
    // Bowled for 50, 40 not out, and a duck.
    const BattingLine lines[] = {
        {Twenty20,
         1,
         1,
         600001,
         3,
         8,
         123456,
         50,
         40,
         5,
         1,
         0,
         QStringLiteral("K. Rover"),
         QStringLiteral("J. Smith"),
         {}},
        {Twenty20, 1, 2, 600002, 3, 4, 0, 40, 80, 3, 0, 0, QStringLiteral("L. Rover"), {}, {}},
        {Twenty20,
         1,
         3,
         600003,
         3,
         2,
         123456,
         0,
         1,
         0,
         0,
         0,
         QStringLiteral("M. Rover"),
         QStringLiteral("J. Smith"),
         {}},
    };
    // Lines are saved in batting order. A failed save is reported but does not stop the others.
    for (const BattingLine& line : lines)
        EXPECT_EQ(db.SaveBattingLine(line), 0);
    // The bowler carries the same id and name (123456, J. Smith) as the bowler in the first and
    // third batting lines.
    BowlingLine bowler{Twenty20, 1, 1, 123456, 3, 40, 0, 30, 2, 0, 0, QStringLiteral("J. Smith")};
    EXPECT_EQ(db.SaveBowlingLine(bowler), 0);
}

} // namespace

void store(ImportTestDatabase& data) {
    // This must run first: it sets SeasonNumber and TeamNumber, and the friendly's import then
    // runs with them. The results of import are not checked here, since import reports its own
    // failures to the test.
    StoredMatches::storeBoth(data);
    StoredMatches::import(data, QStringLiteral("match/tie-no-result.html"),
                          Vocabulary::MatchTypeFriendly);
    storeTwenty20(data.db());
}

} // namespace MatchesDatabase
