/*
 * Checks how db stores a played match and the rows that hang off it. These are the match row, its
 * innings, batting and bowling lines, the reporter ratings and man of the match, plus the team,
 * ground and player rows these saves create or rename. The helpers build one fixed match (id
 * 987654, home 4711 against away 5150) and child records for it. Each test therefore saves the
 * match first and then adds or rereads children. SetUp makes 4711 the user's team, which decides
 * how short player names are formed when lines are read back. Raw SQL through count(), integer()
 * and text() checks what landed in the tables beyond what the getters return.
 */
#include "StorageTestSupport.h"

#include "storage/DatePair.h"
#include "storage/ResultCode.h"

#include <tuple>

namespace {

class TLRDBMatchesTest : public StorageTest {
protected:
    void SetUp() override {
        ASSERT_EQ(create(), ResultCode::Ok);
        // Team 4711 is the home side of match(), so in the default match the user's team plays at
        // home; GetLatestMatch with true and the short names below depend on this.
        settings.setInteger(SettingsKeys::TeamNumber, 4711);
    }

    // Every field is filled so that a round trip covers all the columns; the default id is the one
    // the other helpers and count() use.
    static MatchRecord match(int id = 987654) {
        MatchRecord r;
        r.id = id;
        r.type = 3;
        r.date = QDateTime(QDate(2009, 1, 16), QTime(14, 0));
        r.season = 12;
        r.home = 4711;
        r.away = 5150;
        r.ground = 31;
        // Only day 1 of pitch and weather is set; days 2 and 3 stay empty and 0.
        r.pitch = {QStringLiteral("Green"), QString(), QString()};
        r.weather = {4, 0, 0};
        r.toss = 5150;
        r.tossDecision = 1;
        r.standing = 1200;
        r.uncovered = 1500;
        r.covered = 1312;
        r.members = 500;
        r.orders = 3;
        r.winner = 5150;
        r.result = QStringLiteral("Tigers' CC won by 21 runs.");
        r.homeCaptain = 223344;
        r.homeKeeper = 445566;
        r.awayCaptain = 555001;
        r.awayKeeper = 555003;
        r.botTeam = true;
        r.homeName = QStringLiteral("Lions XI");
        r.awayName = QStringLiteral("Tigers' CC");
        r.groundName = QStringLiteral("Lions Park");
        return r;
    }

    // Always belongs to match 987654 and team 5150; only the innings number varies.
    static InningsRecord innings(int number) {
        InningsRecord r;
        r.match = 987654;
        r.innings = number;
        r.team = 5150;
        r.runs = 201;
        r.wickets = 8;
        r.overs = 500;
        r.byes = 4;
        r.legByes = 3;
        r.wides = 4;
        r.noBalls = 1;
        // Each list is stored as one comma-separated text column;
        // InningsKeepTheirFallOfWicketListsAndTeamName shows the quoting.
        r.fow = {QStringLiteral("20"), QStringLiteral("45"), QStringLiteral("0")};
        r.fowBat = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")};
        return r;
    }

    // Names follow the ids, so a player row created from the line carries, for example, Batsman
    // 555001 for player 555001.
    static BattingLine batting(int position, int player, int bowler, int fielder) {
        BattingLine l;
        l.match = 987654;
        l.innings = 1;
        l.position = position;
        l.player = player;
        l.order = 3;
        l.howOut = 1;
        l.bowler = bowler;
        l.runs = 45;
        l.balls = 60;
        l.fours = 5;
        l.sixes = 1;
        l.fielder = fielder;
        l.playerName = QStringLiteral("Batsman %1").arg(player);
        l.bowlerName = QStringLiteral("Bowler %1").arg(bowler);
        l.fielderName = QStringLiteral("Fielder %1").arg(fielder);
        return l;
    }

    static BowlingLine bowling(int position, int player) {
        BowlingLine l;
        l.match = 987654;
        l.innings = 1;
        l.position = position;
        l.player = player;
        l.orders = 4;
        l.overs = 32;
        l.maidens = 1;
        l.runs = 40;
        l.wickets = 3;
        l.noBalls = 0;
        l.wides = 1;
        l.playerName = QStringLiteral("Bowler %1").arg(player);
        return l;
    }

    // Six ratings per side plus the man of the match, all stored in one LRMatchReporter row.
    static MatchReporter reporter() {
        MatchReporter r;
        r.home = {9, 8, 7, 6, 5, 4};
        r.away = {3, 2, 1, 10, 11, 12};
        r.manOfTheMatch = 555005;
        return r;
    }

    // The table and key are literals from the tests, and the match id is fixed at 987654, so this
    // counts only the default match's rows.
    qint64 count(const char* table, const char* key) {
        const QByteArray sql = QByteArray("select count(*) from ") + table + " where " + key +
                               " = 987654";
        return integer(sql.constData());
    }
    // Sums the match row and its four child tables, so 5 means one of each and 1 means only the
    // match row is left.
    qint64 rowsOfTheMatch() {
        return count("LRMatches", "LRM_MatchID") + count("LRMatchInnings", "AMI_MatchID") +
               count("LRMatchBat", "ABT_MatchID") + count("LRMatchBowl", "ABO_MatchID") +
               count("LRMatchReporter", "AMR_MatchID");
    }
};

} // namespace

TEST_F(TLRDBMatchesTest, AMatchReadsBackAsItWasSavedWithItsNames) {
    ASSERT_EQ(db.SaveMatch(match()), ResultCode::Ok);
    MatchRecord read;
    ASSERT_EQ(db.GetMatch(987654, read), ResultCode::Ok);
    const MatchRecord m = match();
    EXPECT_EQ(std::tuple(read.id, read.type, read.date, read.season, read.home, read.away,
                         read.ground, read.pitch, read.weather, read.toss, read.tossDecision),
              std::tuple(m.id, m.type, m.date, m.season, m.home, m.away, m.ground, m.pitch,
                         m.weather, m.toss, m.tossDecision));
    EXPECT_EQ(std::tuple(read.standing, read.uncovered, read.covered, read.members, read.orders,
                         read.winner, read.result, read.homeCaptain, read.homeKeeper,
                         read.awayCaptain, read.awayKeeper, read.botTeam),
              std::tuple(m.standing, m.uncovered, m.covered, m.members, m.orders, m.winner,
                         m.result, m.homeCaptain, m.homeKeeper, m.awayCaptain, m.awayKeeper,
                         m.botTeam));
    EXPECT_EQ(std::tuple(read.homeName, read.awayName, read.groundName),
              std::tuple(m.homeName, m.awayName, m.groundName));
    // The date is stored twice: as display text in LRM_Date and as seconds in LRM_Date1, both
    // produced by DatePair.
    EXPECT_EQ(text("select LRM_Date from LRMatches"), DatePair::displayText(m.date));
    EXPECT_EQ(integer("select LRM_Date1 from LRMatches"), DatePair::toSeconds(m.date));
    // botTeam true is stored as 1.
    EXPECT_EQ(integer("select LRM_BotTeam from LRMatches"), 1);

    // The home team is new and takes the match's ground; the away team has none.
    EXPECT_EQ(text("select TM_Name || '|' || TM_GroundID from LRTeam where TM_ID = 4711"),
              QStringLiteral("Lions XI|31"));
    EXPECT_EQ(text("select TM_Name || '|' || TM_GroundID from LRTeam where TM_ID = 5150"),
              QStringLiteral("Tigers' CC|0"));
    // The ground row takes the match's ground name and a stand of 0.
    EXPECT_EQ(text("select GD_Name || '|' || GD_Stand from LRGrounds where GD_ID = 31"),
              QStringLiteral("Lions Park|0"));

    int type = -1;
    EXPECT_EQ(db.GetMatchType(987654, type), ResultCode::Ok);
    EXPECT_EQ(type, 3);
    // A missing match also sets type to 0.
    EXPECT_EQ(db.GetMatchType(1, type), ResultCode::NoRow);
    EXPECT_EQ(type, 0);
    // On a miss GetMatch keeps the requested id in read and clears the names.
    EXPECT_EQ(db.GetMatch(1, read), ResultCode::NoRow);
    EXPECT_EQ(read.id, 1);
    EXPECT_TRUE(read.homeName.isEmpty());
}

TEST_F(TLRDBMatchesTest, SavingTwiceLeavesOneMatchAndNothingOfTheFirstSave) {
    ASSERT_EQ(db.SaveMatch(match()), ResultCode::Ok);
    ASSERT_EQ(db.SaveMatchInnings(innings(1)), ResultCode::Ok);
    ASSERT_EQ(db.SaveBattingLine(batting(1, 555001, 123456, 223344)), ResultCode::Ok);
    ASSERT_EQ(db.SaveBowlingLine(bowling(1, 123456)), ResultCode::Ok);
    ASSERT_EQ(db.SaveMatchReporter(987654, reporter()), ResultCode::Ok);
    // One row in each of the five tables for this match.
    EXPECT_EQ(rowsOfTheMatch(), 5);

    // Known teams and grounds are renamed, not added again.
    MatchRecord again = match();
    again.homeName = QStringLiteral("Lions XI (renamed)");
    again.type = 1;
    // Re-saving the match removes its innings, batting, bowling and reporter rows, leaving only
    // the match row with the new type.
    ASSERT_EQ(db.SaveMatch(again), ResultCode::Ok);
    EXPECT_EQ(rowsOfTheMatch(), 1);
    EXPECT_EQ(integer("select LRM_MatchType from LRMatches"), 1);
    // Still two teams, because team 4711 was renamed in place.
    EXPECT_EQ(integer("select count(*) from LRTeam"), 2);
    EXPECT_EQ(text("select TM_Name from LRTeam where TM_ID = 4711"),
              QStringLiteral("Lions XI (renamed)"));
    EXPECT_EQ(integer("select count(*) from LRGrounds where GD_ID = 31"), 1);

    // Other matches are not touched by the delete.
    ASSERT_EQ(db.SaveMatch(match(111)), ResultCode::Ok);
    // Only match 987654 goes; match 111 remains.
    EXPECT_EQ(db.DeleteMatch(987654), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRMatches"), 1);
    // Deleting id 0 or an unknown id is not an error.
    EXPECT_EQ(db.DeleteMatch(0), ResultCode::Ok);
    EXPECT_EQ(db.DeleteMatch(424242), ResultCode::Ok);
}

// Identifier 0 names no team, no ground and no player: nothing is stored for it.
TEST_F(TLRDBMatchesTest, NothingIsStoredForIdentifierZero) {
    MatchRecord unknown = match();
    unknown.away = 0;
    unknown.ground = 0;
    ASSERT_EQ(db.SaveMatch(unknown), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRTeam where TM_ID = 0"), 0);
    // No ground row at all, since the only ground given was 0.
    EXPECT_EQ(integer("select count(*) from LRGrounds"), 0);

    ASSERT_EQ(db.SaveBattingLine(batting(1, 555001, 0, 0)), ResultCode::Ok);
    // Player, bowler and fielder ids of 0 add no rows, so LRPlayers holds only 555001, created
    // with team 0 and age 0.
    ASSERT_EQ(db.SaveBattingLine(batting(2, 0, 0, 0)), ResultCode::Ok);
    EXPECT_EQ(integer("select count(*) from LRPlayers"), 1);
    EXPECT_EQ(text("select PLY_Name || '|' || PLY_TeamID || '|' || PLY_age from LRPlayers"),
              QStringLiteral("Batsman 555001|0|0"));
}

TEST_F(TLRDBMatchesTest, LinesCreateThePlayersTheyNameAndUpdateInPlace) {
    // Player 123456 exists before the line names him as bowler.
    exec("insert into LRPlayers(PLY_ID, PLY_Name, PLY_TeamID) values(123456, 'J. Smith', 4711)");
    ASSERT_EQ(db.SaveMatch(match()), ResultCode::Ok);
    ASSERT_EQ(db.SaveBattingLine(batting(1, 555001, 123456, 223344)), ResultCode::Ok);
    // The stored player keeps his name; the two new ones come with theirs.
    EXPECT_EQ(text("select group_concat(PLY_ID || '=' || PLY_Name, ';') from (select * from "
                   "LRPlayers order by PLY_ID)"),
              QStringLiteral("123456=J. Smith;223344=Fielder 223344;555001=Batsman 555001"));

    // Same match, innings and position as before, so this save updates the line in place; fielder
    // 0 replaces fielder 223344.
    BattingLine changed = batting(1, 555001, 123456, 0);
    changed.howOut = 8;
    changed.runs = 12;
    ASSERT_EQ(db.SaveBattingLine(changed), ResultCode::Ok);
    EXPECT_EQ(count("LRMatchBat", "ABT_MatchID"), 1);
    BattingLine read;
    // Traced for this read: Batsman 555001 is cut after its long first word to 555001, J. Smith of
    // team 4711 is cut to Smith, and fielder 0 gives an empty name.
    ASSERT_EQ(db.GetBattingLine(987654, 1, 1, read), ResultCode::Ok);
    EXPECT_EQ(std::tuple(read.player, read.order, read.howOut, read.bowler, read.runs, read.balls,
                         read.fours, read.sixes, read.fielder),
              std::tuple(555001, 3, 8, 123456, 12, 60, 5, 1, 0));
    // Short names: the user's own player by his last name, others when the first word is long.
    EXPECT_EQ(std::tuple(read.playerName, read.bowlerName, read.fielderName),
              std::tuple(QStringLiteral("555001"), QStringLiteral("Smith"), QString()));
    int player = 0;
    QString name;
    ASSERT_EQ(db.GetBatsmanAt(987654, 1, 1, player, name), ResultCode::Ok);
    // GetBatsmanAt returns the same short form as the line's playerName.
    EXPECT_EQ(std::tuple(player, name), std::tuple(555001, QStringLiteral("555001")));
    // Only position 1 was saved in innings 1.
    EXPECT_EQ(db.GetBatsmanAt(987654, 1, 2, player, name), ResultCode::NoRow);

    // Player 777 is new, so the line creates him as Bowler 777, which reads back in short form as
    // 777.
    ASSERT_EQ(db.SaveBowlingLine(bowling(1, 777)), ResultCode::Ok);
    BowlingLine bowl = bowling(1, 777);
    bowl.overs = 40;
    ASSERT_EQ(db.SaveBowlingLine(bowl), ResultCode::Ok);
    BowlingLine readBowl;
    ASSERT_EQ(db.GetBowlingLine(987654, 1, 1, readBowl), ResultCode::Ok);
    EXPECT_EQ(std::tuple(readBowl.player, readBowl.orders, readBowl.overs, readBowl.maidens,
                         readBowl.runs, readBowl.wickets, readBowl.noBalls, readBowl.wides,
                         readBowl.playerName),
              std::tuple(777, 4, 40, 1, 40, 3, 0, 1, QStringLiteral("777")));
    // The second save at the same position updated the line rather than adding one.
    EXPECT_EQ(count("LRMatchBowl", "ABO_MatchID"), 1);
}

TEST_F(TLRDBMatchesTest, InningsKeepTheirFallOfWicketListsAndTeamName) {
    ASSERT_EQ(db.SaveMatch(match()), ResultCode::Ok);
    InningsRecord first = innings(1);
    // The batter list mixes a blank, a comma, quotes and an empty last item to show how each is
    // written.
    first.fowBat = {QStringLiteral("a b"), QStringLiteral("x,y"), QStringLiteral("say \"hi\""),
                    QString()};
    ASSERT_EQ(db.SaveMatchInnings(first), ResultCode::Ok);
    // Plain numbers are joined with commas and no quotes.
    EXPECT_EQ(text("select AMI_FOW from LRMatchInnings"), QStringLiteral("20,45,0"));
    // Here each non-empty item is quoted with its inner quotes doubled, and the empty last item
    // leaves a trailing comma.
    EXPECT_EQ(text("select AMI_FOWBat from LRMatchInnings"),
              QStringLiteral("\"a b\",\"x,y\",\"say \"\"hi\"\"\","));
    InningsRecord read;
    ASSERT_EQ(db.GetMatchInnings(987654, 1, read), ResultCode::Ok);
    // Both lists read back item for item, the empty fourth entry included.
    EXPECT_EQ(read.fow, first.fow);
    EXPECT_EQ(read.fowBat, first.fowBat);
    // teamName comes from the LRTeam row that SaveMatch made for team 5150.
    EXPECT_EQ(read.teamName, QStringLiteral("Tigers' CC"));
    EXPECT_EQ(std::tuple(read.team, read.runs, read.wickets, read.overs, read.byes, read.legByes,
                         read.wides, read.noBalls),
              std::tuple(5150, 201, 8, 500, 4, 3, 4, 1));

    first.runs = 202;
    // Same match and innings number, so the row is updated in place.
    ASSERT_EQ(db.SaveMatchInnings(first), ResultCode::Ok);
    EXPECT_EQ(count("LRMatchInnings", "AMI_MatchID"), 1);
    EXPECT_EQ(integer("select AMI_Runs from LRMatchInnings"), 202);
    // Only innings 1 exists.
    EXPECT_EQ(db.GetMatchInnings(987654, 2, read), ResultCode::NoRow);
}

TEST_F(TLRDBMatchesTest, TheReporterRowAndTheManOfTheMatch) {
    ASSERT_EQ(db.SaveMatch(match()), ResultCode::Ok);
    MatchReporter read;
    // SaveMatch alone creates no reporter row.
    EXPECT_EQ(db.GetMatchReporter(987654, read), ResultCode::NoRow);
    // Without a reporter row the man of the match comes with twelve ratings of 0.
    ASSERT_EQ(db.SaveManOfTheMatch(987654, 123456), ResultCode::Ok);
    ASSERT_EQ(db.GetMatchReporter(987654, read), ResultCode::Ok);
    EXPECT_EQ(read.home, (std::array<int, 6>{}));
    EXPECT_EQ(read.away, (std::array<int, 6>{}));
    EXPECT_EQ(read.manOfTheMatch, 123456);

    ASSERT_EQ(db.SaveMatchReporter(987654, reporter()), ResultCode::Ok);
    // With a reporter row present, SaveManOfTheMatch changes only the man of the match and keeps
    // the ratings.
    ASSERT_EQ(db.SaveManOfTheMatch(987654, 555001), ResultCode::Ok);
    ASSERT_EQ(db.GetMatchReporter(987654, read), ResultCode::Ok);
    EXPECT_EQ(read.home, reporter().home);
    EXPECT_EQ(read.away, reporter().away);
    EXPECT_EQ(read.manOfTheMatch, 555001);
    EXPECT_EQ(count("LRMatchReporter", "AMR_MatchID"), 1);
}

TEST_F(TLRDBMatchesTest, UpdatesOfTheMatchRowAndWhatTheyChange) {
    ASSERT_EQ(db.SaveMatch(match()), ResultCode::Ok);
    EXPECT_EQ(db.UpdateMatchType(987654, 7), ResultCode::Ok);
    EXPECT_EQ(db.UpdateMatchBotTeam(987654, false), ResultCode::Ok);
    // Sets the pitch and weather of all three days at once.
    EXPECT_EQ(db.UpdateMatchPitches(987654, {QStringLiteral("Dusty"), QStringLiteral("Cracked"),
                                             QStringLiteral("Slow")},
                                    {1, 2, 3}),
              ResultCode::Ok);
    // Changes day 1 only, to pitch Flat and weather 5, and leaves days 2 and 3 from the call
    // above.
    EXPECT_EQ(db.UpdateMatchPitch(987654, QStringLiteral("Flat"), 5), ResultCode::Ok);
    MatchRecord read;
    ASSERT_EQ(db.GetMatch(987654, read), ResultCode::Ok);
    EXPECT_EQ(read.type, 7);
    EXPECT_FALSE(read.botTeam);
    EXPECT_EQ(read.pitch, (std::array<QString, 3>{QStringLiteral("Flat"),
                                                  QStringLiteral("Cracked"),
                                                  QStringLiteral("Slow")}));
    EXPECT_EQ(read.weather, (std::array<int, 3>{5, 2, 3}));

    // An update that finds no row fails with 71, as every update does.
    const int missing = 424242;
    EXPECT_EQ(db.UpdateMatchType(missing, 1), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdateMatchBotTeam(missing, true), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdateMatchPitch(missing, QString(), 0), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdateManOfTheMatch(missing, 1), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdateMatchReporter(missing, reporter()), ResultCode::UpdateFailed);
    // Match 987654 exists but innings 3 was never saved, so its update finds no row.
    InningsRecord noInnings = innings(3);
    EXPECT_EQ(db.UpdateMatchInnings(noInnings), ResultCode::UpdateFailed);
    // Position 5 has neither a batting nor a bowling line.
    EXPECT_EQ(db.UpdateBattingLine(batting(5, 1, 0, 0)), ResultCode::UpdateFailed);
    EXPECT_EQ(db.UpdateBowlingLine(bowling(5, 1)), ResultCode::UpdateFailed);
}

TEST_F(TLRDBMatchesTest, TheLatestMatchOfAType) {
    MatchRecord latest;
    EXPECT_EQ(db.GetLatestMatch(3, false, latest), ResultCode::NoRow);
    // A miss leaves latest with id 0.
    EXPECT_EQ(latest.id, 0);

    // older is a week before the default match, away is a week after it with 5150 at home, and cup
    // is a fortnight after it with type 2.
    MatchRecord older = match(1);
    older.date = older.date.addDays(-7);
    MatchRecord away = match(2);
    away.date = away.date.addDays(7);
    std::swap(away.home, away.away);
    std::swap(away.homeName, away.awayName);
    MatchRecord cup = match(3);
    cup.type = 2;
    cup.date = cup.date.addDays(14);
    for (const MatchRecord& m : {older, match(), away, cup})
        ASSERT_EQ(db.SaveMatch(m), ResultCode::Ok);
    // Gives the default match a day-2 pitch and weather, which the read with true below leaves
    // unread.
    db.UpdateMatchPitches(987654, {QStringLiteral("Green"), QStringLiteral("Dusty"), QString()},
                          {4, 1, 0});

    // With false the latest type-3 match by date wins: match 2, a week after the default one. The
    // cup match is later but of type 2.
    ASSERT_EQ(db.GetLatestMatch(3, false, latest), ResultCode::Ok);
    EXPECT_EQ(latest.id, 2);
    // The read includes team names, here the swapped home name.
    EXPECT_EQ(latest.homeName, QStringLiteral("Tigers' CC"));
    // With true, match 2, where 4711 plays away, is passed over. The later of the two matches with
    // 4711 at home, 987654, is returned.
    ASSERT_EQ(db.GetLatestMatch(3, true, latest), ResultCode::Ok);
    EXPECT_EQ(latest.id, 987654);
    // Days 2 and 3 are not read.
    EXPECT_EQ(latest.pitch[1], QString());
    EXPECT_EQ(latest.weather[1], 0);
    // No match of type 7 exists.
    EXPECT_EQ(db.GetLatestMatch(7, false, latest), ResultCode::NoRow);
}

TEST_F(TLRDBMatchesTest, TextsRoundTripThroughEveryMatchColumn) {
    // Accented, quoted, SQL-like and non-Latin texts, each of which must come back unchanged.
    const QString texts[] = {QStringLiteral("Łukasz O'Brien"), QStringLiteral("'; drop table "
                                                                              "LRMatches; --"),
                             QStringLiteral("Zoë “Smith” – 日本語")};
    int id = 1;
    for (const QString& value : texts) {
        MatchRecord m = match(id);
        // Distinct team and ground ids in each pass keep one pass's names from renaming the
        // previous pass's rows.
        m.home = 10 + id;
        m.away = 20 + id;
        m.ground = 30 + id;
        m.result = value;
        m.homeName = value + QLatin1Char('h');
        m.awayName = value + QLatin1Char('a');
        m.groundName = value + QLatin1Char('g');
        // The text also goes into the day-1 pitch column.
        m.pitch[0] = value;
        ASSERT_EQ(db.SaveMatch(m), ResultCode::Ok);
        MatchRecord read;
        ASSERT_EQ(db.GetMatch(id, read), ResultCode::Ok);
        EXPECT_EQ(read.result, value);
        EXPECT_EQ(read.pitch[0], value);
        EXPECT_EQ(std::tuple(read.homeName, read.awayName, read.groundName),
                  std::tuple(m.homeName, m.awayName, m.groundName));
        // A batting line on the same match creates player 1000 + id with the text as his name.
        BattingLine line = batting(1, 1000 + id, 0, 0);
        line.match = id;
        line.playerName = value;
        ASSERT_EQ(db.SaveBattingLine(line), ResultCode::Ok);
        QString name;
        // The long form returns the stored name unchanged.
        ASSERT_EQ(db.GetPlayerName(1000 + id, false, name), ResultCode::Ok);
        EXPECT_EQ(name, value);
        ++id;
    }
    // All three matches remain: the SQL-like text was stored as data.
    EXPECT_EQ(integer("select count(*) from LRMatches"), 3);
}
