/*
 * Turns the test's defaulted descriptions into the records TLRDB stores and inserts each one. An
 * insert that returns anything but 0 fails the test through ASSERT_EQ. The short innings overload
 * builds a description and passes it to the full one.
 */
#include "support/MatchRows.h"

#include <QDateTime>

#include <gtest/gtest.h>

void MatchRows::match(const Match& m) {
    MatchRecord r;
    r.id = m.id;
    r.type = m.type;
    // Every match starts at 10:00 on its day, so tests give only a date.
    r.date = QDateTime(m.date, QTime(10, 0));
    r.home = m.home;
    r.away = m.away;
    // Only the first pitch and weather slots are filled; the others stay as MatchRecord sets them.
    r.pitch[0] = m.pitch;
    r.weather[0] = m.weather;
    r.orders = m.orders;
    r.homeCaptain = m.homeCaptain;
    r.homeKeeper = m.homeKeeper;
    r.awayCaptain = m.awayCaptain;
    r.awayKeeper = m.awayKeeper;
    r.toss = m.toss;
    r.winner = m.winner;
    // ASSERT_EQ in a void helper returns from the helper only; the calling test carries on after
    // the fatal failure is recorded.
    ASSERT_EQ(m_db.InsertMatch(r), 0);
}

void MatchRows::bat(const Bat& b) {
    BattingLine line;
    line.match = b.match;
    line.innings = b.innings;
    line.position = b.position;
    line.player = b.player;
    line.order = b.order;
    line.howOut = b.howOut;
    line.bowler = b.bowler;
    line.runs = b.runs;
    line.balls = b.balls;
    line.fours = b.fours;
    line.sixes = b.sixes;
    line.fielder = b.fielder;
    ASSERT_EQ(m_db.InsertBattingLine(line), 0);
}

void MatchRows::bowl(const Bowl& b) {
    BowlingLine line;
    line.match = b.match;
    line.innings = b.innings;
    line.position = b.position;
    line.player = b.player;
    line.orders = b.orders;
    line.overs = b.overs;
    line.maidens = b.maidens;
    line.runs = b.runs;
    line.wickets = b.wickets;
    line.noBalls = b.noBalls;
    line.wides = b.wides;
    ASSERT_EQ(m_db.InsertBowlingLine(line), 0);
}

void MatchRows::manOfTheMatch(int match, int player) {
    ASSERT_EQ(m_db.SaveManOfTheMatch(match, player), 0);
}

void MatchRows::innings(const Innings& i) {
    InningsRecord r;
    r.match = i.match;
    r.innings = i.innings;
    r.team = i.team;
    r.runs = i.runs;
    r.wickets = i.wickets;
    // Empty text gives an empty list rather than one empty entry, which split would produce.
    // "10,45,46" gives three entries.
    if (!i.fow.isEmpty())
        r.fow = i.fow.split(QLatin1Char(','));
    if (!i.fowBat.isEmpty())
        r.fowBat = i.fowBat.split(QLatin1Char(','));
    ASSERT_EQ(m_db.InsertMatchInnings(r), 0);
}

void MatchRows::innings(int match, int innings, int team, int runs) {
    Innings i;
    i.match = match;
    i.innings = innings;
    i.team = team;
    i.runs = runs;
    // this-> is needed because the parameter named innings hides the member function.
    this->innings(i);
}
