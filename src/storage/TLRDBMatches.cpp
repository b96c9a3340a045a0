// TLRDB: matches, their innings, batting and bowling lines and the match reporter's row.
#include "storage/TLRDB.h"

#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"

#include <utility>

namespace {

// A string list in its comma-separated form: items that hold a blank, a comma or a double
// quote are enclosed in double quotes, with their quotes doubled.
QString commaText(const QStringList& items) {
    // Each item is quoted only when it holds a blank, a comma or a double quote. For example, the
    // items Smith, J Smith and O"Neil become Smith,"J Smith","O""Neil". An empty list and a list
    // holding one empty item both give empty text.
    QStringList parts;
    for (const QString& item : items) {
        const bool quote = item.contains(QLatin1Char(' ')) || item.contains(QLatin1Char(',')) ||
                           item.contains(QLatin1Char('"'));
        if (quote) {
            QString escaped = item;
            escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
            parts << QLatin1Char('"') + escaped + QLatin1Char('"');
        } else {
            parts << item;
        }
    }
    return parts.join(QLatin1Char(','));
}

// Reads the form that commaText writes. An item opening with a double quote runs to the next lone
// quote, and each doubled quote inside it is read as one quote. Any characters after the closing
// quote, up to the next comma, are added to the same item. For example, a,"b,c",d gives a, b,c and
// d, and a, gives a and an empty last item.
QStringList fromCommaText(const QString& text) {
    QStringList items;
    // Empty text gives an empty list rather than one empty item, so a list of a single empty
    // string reads back as an empty list.
    if (text.isEmpty())
        return items;
    qsizetype i = 0;
    for (;;) {
        QString item;
        if (i < text.size() && text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < text.size()) {
                if (text.at(i) == QLatin1Char('"')) {
                    // Inside quotes, a doubled quote stands for one quote and the scan goes on. A
                    // single quote ends the quoted part.
                    if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        }
        while (i < text.size() && text.at(i) != QLatin1Char(','))
            item += text.at(i++);
        items << item;
        // The loop ends only at the end of the text, so a trailing comma yields one more, empty,
        // item on the next pass.
        if (i >= text.size())
            break;
        ++i; // the comma
    }
    return items;
}

// The statement's 64-bit value is converted with int(), so only values in int range come back
// unchanged.
int integer(const DbStatement& row, const char* column) {
    return int(row.integer(QLatin1String(column)));
}

} // namespace

// ---- Reading ----

void TLRDB::readMatchRow(const DbStatement& row, MatchRecord& r, bool allDays) {
    // Copies the statement's current row, so callers must already have stepped it. The date is
    // taken from LRM_Date1, the seconds form; the text column LRM_Date that InsertMatch also
    // writes is not read back.
    r.id = integer(row, "LRM_MatchID");
    r.type = integer(row, "LRM_MatchType");
    r.date = DatePair::fromSeconds(row.integer(QStringLiteral("LRM_Date1")));
    r.season = integer(row, "LRM_SeasonNo");
    r.home = integer(row, "LRM_Home");
    r.away = integer(row, "LRM_Away");
    r.ground = integer(row, "LRM_GroundID");
    r.pitch[0] = row.text(QStringLiteral("LRM_Pitch"));
    r.weather[0] = integer(row, "LRM_Weather");
    // With allDays false, the day-two and day-three pitch and weather fields keep what the record
    // held before. Every caller in this file clears the record first, so they stay at their
    // defaults.
    if (allDays) {
        r.pitch[1] = row.text(QStringLiteral("LRM_Pitch2"));
        r.pitch[2] = row.text(QStringLiteral("LRM_Pitch3"));
        r.weather[1] = integer(row, "LRM_Weather2");
        r.weather[2] = integer(row, "LRM_Weather3");
    }
    r.toss = integer(row, "LRM_Toss");
    r.tossDecision = integer(row, "LRM_TossDes");
    r.standing = integer(row, "LRM_Standing");
    r.uncovered = integer(row, "LRM_Uncovered");
    r.covered = integer(row, "LRM_Covered");
    r.members = integer(row, "LRM_Members");
    r.orders = integer(row, "LRM_Orders");
    r.winner = integer(row, "LRM_ResultID");
    r.result = row.text(QStringLiteral("LRM_Result"));
    r.homeCaptain = integer(row, "LRM_HCaptain");
    r.homeKeeper = integer(row, "LRM_HWicket");
    r.awayCaptain = integer(row, "LRM_ACaptain");
    r.awayKeeper = integer(row, "LRM_AWicket");
    // Only a stored 1 counts as a bot team; any other value reads as false.
    r.botTeam = integer(row, "LRM_BotTeam") == 1;
}

// Names are looked up only for identifiers above zero, so a zero or negative team or ground keeps
// the name the record already held.
void TLRDB::readMatchNames(MatchRecord& r) {
    if (r.home > 0)
        GetTeamName(r.home, r.homeName);
    if (r.away > 0)
        GetTeamName(r.away, r.awayName);
    if (r.ground > 0)
        GetGroundName(r.ground, r.groundName);
}

int TLRDB::GetMatch(int match, MatchRecord& record) {
    // The record is cleared and given the requested id first, so on CannotOpen or NoRow the caller
    // gets an empty record that still carries that id.
    record = {};
    record.id = match;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        // The query lives in its own block so its statement is finished before readMatchNames runs
        // further lookups on the same connection.
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRMatches Where LRM_MatchID = ?"));
        query.bind(1, match);
        if (!query.step())
            return ResultCode::NoRow;
        // GetMatch is the only reader here that takes all three days of pitch and weather.
        readMatchRow(query, record, true);
    }
    readMatchNames(record);
    return ResultCode::Ok;
}

// The user's team number is read from settings only when the search is limited to home matches;
// otherwise 0 is passed and never bound. If the connection cannot open, the other overload reports
// CannotOpen.
int TLRDB::GetLatestMatch(int type, bool ownHomeOnly, MatchRecord& record) {
    int userTeam = 0;
    if (ownHomeOnly && ensureOpen())
        userTeam = SettingsStore(m_connection).integer(SettingsKeys::TeamNumber);
    return GetLatestMatch(type, ownHomeOnly, record, userTeam);
}

int TLRDB::GetLatestMatch(int type, bool ownHomeOnly, MatchRecord& record, int userTeam) {
    record = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        // The home filter and its bind are both controlled by ownHomeOnly, so the placeholder
        // count always matches the binds below.
        QString sql = QStringLiteral("Select * from LRMatches Where LRM_MatchType = ?");
        if (ownHomeOnly)
            sql += QStringLiteral(" AND LRM_Home = ?");
        // Rows are ordered newest first by the seconds form of the date, so the first row stepped
        // is the latest match.
        sql += QStringLiteral(" Order by LRM_Date1 Desc");
        DbStatement query(m_connection, sql);
        query.bind(1, type);
        if (ownHomeOnly)
            query.bind(2, userTeam);
        if (!query.step())
            return ResultCode::NoRow;
        readMatchRow(query, record, false);
    }
    readMatchNames(record);
    return ResultCode::Ok;
}

int TLRDB::GetLatestTeamMatch(int type, int team, MatchRecord& record) {
    record = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        // A team counts whether it played at home or away, which is why the same id is bound to
        // both the second and the third placeholder.
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRMatches Where LRM_MatchType = ? AND "
                                         "(LRM_Home = ? OR LRM_Away = ?) Order by LRM_Date1 Desc"));
        query.bind(1, type).bind(2, team).bind(3, team);
        if (!query.step())
            return ResultCode::NoRow;
        readMatchRow(query, record, false);
    }
    readMatchNames(record);
    return ResultCode::Ok;
}

// Reads only the type column. The type stays 0 when the database cannot open or the match has no
// row.
int TLRDB::GetMatchType(int match, int& type) {
    type = 0;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRMatches Where LRM_MatchID = ?"));
    query.bind(1, match);
    if (!query.step())
        return ResultCode::NoRow;
    type = integer(query, "LRM_MatchType");
    return ResultCode::Ok;
}

// Fetches one innings by match and innings number; the two fall-of-wicket lists are stored as
// comma text and split back into lists here.
int TLRDB::GetMatchInnings(int match, int innings, InningsRecord& r) {
    r = {};
    r.match = match;
    r.innings = innings;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        DbStatement query(m_connection, QStringLiteral("Select * from LRMatchInnings Where "
                                                       "AMI_MatchID = ? AND AMI_Innings = ?"));
        query.bind(1, match).bind(2, innings);
        if (!query.step())
            return ResultCode::NoRow;
        r.team = integer(query, "AMI_TeamID");
        r.runs = integer(query, "AMI_Runs");
        r.wickets = integer(query, "AMI_Wickets");
        r.overs = integer(query, "AMI_Overs");
        r.byes = integer(query, "AMI_Byes");
        r.legByes = integer(query, "AMI_LegByes");
        r.wides = integer(query, "AMI_Wides");
        r.noBalls = integer(query, "AMI_NoBalls");
        r.fow = fromCommaText(query.text(QStringLiteral("AMI_FOW")));
        r.fowBat = fromCommaText(query.text(QStringLiteral("AMI_FOWBat")));
    }
    // The team name is looked up after the statement block has ended, even for a team of 0. Its
    // result code is not passed on, so Ok is returned whenever the innings row exists.
    GetTeamName(r.team, r.teamName);
    return ResultCode::Ok;
}

int TLRDB::GetBatsmanAt(int match, int innings, int position, int& player, QString& name) {
    player = 0;
    name.clear();
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRMatchBat Where ABT_MatchID = ? AND "
                                         "ABT_Innings = ? AND ABT_BatNo = ?"));
        query.bind(1, match).bind(2, innings).bind(3, position);
        if (!query.step())
            return ResultCode::NoRow;
        player = integer(query, "ABT_PlayerID");
    }
    // The three-argument GetPlayerName reads the user's team from settings for this one call, and
    // it sets its own fallback text when the player has no row.
    GetPlayerName(player, true, name);
    return ResultCode::Ok;
}

int TLRDB::GetBattingLine(int match, int innings, int position, BattingLine& line) {
    line = {};
    line.match = match;
    line.innings = innings;
    line.position = position;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRMatchBat Where ABT_MatchID = ? AND "
                                         "ABT_Innings = ? AND ABT_BatNo = ?"));
        query.bind(1, match).bind(2, innings).bind(3, position);
        if (!query.step())
            return ResultCode::NoRow;
        line.player = integer(query, "ABT_PlayerID");
        line.order = integer(query, "ABT_Order");
        line.howOut = integer(query, "ABT_HowOut");
        line.bowler = integer(query, "ABT_BowlerID");
        line.runs = integer(query, "ABT_Runs");
        line.balls = integer(query, "ABT_Balls");
        line.fours = integer(query, "ABT_Four");
        line.sixes = integer(query, "ABT_Six");
        line.fielder = integer(query, "ABT_FielderID");
    }
    // The user's team is read once and passed to each name lookup, instead of each call reading
    // settings again. A bowler or fielder of 0 keeps the name left by clearing the line.
    const int userTeam = SettingsStore(m_connection).integer(SettingsKeys::TeamNumber);
    const std::pair<int, QString*> names[] = {{line.player, &line.playerName},
                                              {line.bowler, &line.bowlerName},
                                              {line.fielder, &line.fielderName}};
    // Pointers let one loop fill the three name fields in place.
    for (const auto& [player, name] : names) {
        if (player > 0)
            GetPlayerName(player, true, *name, userTeam);
    }
    return ResultCode::Ok;
}

int TLRDB::GetBowlingLine(int match, int innings, int position, BowlingLine& line) {
    line = {};
    line.match = match;
    line.innings = innings;
    line.position = position;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    {
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRMatchBowl Where ABO_MatchID = ? AND "
                                         "ABO_Innings = ? AND ABO_BowlNo = ?"));
        query.bind(1, match).bind(2, innings).bind(3, position);
        if (!query.step())
            return ResultCode::NoRow;
        line.player = integer(query, "ABO_PlayerID");
        line.orders = integer(query, "ABO_Orders");
        line.overs = integer(query, "ABO_Overs");
        line.maidens = integer(query, "ABO_Maidens");
        line.runs = integer(query, "ABO_Runs");
        line.wickets = integer(query, "ABO_Wickets");
        line.noBalls = integer(query, "ABO_NoBalls");
        line.wides = integer(query, "ABO_Wides");
    }
    // The name is looked up even when the player id is 0. In that case GetPlayerName returns NoRow
    // and sets its fallback text, and that code is not passed on.
    GetPlayerName(line.player, true, line.playerName);
    return ResultCode::Ok;
}

int TLRDB::GetMatchReporter(int match, MatchReporter& reporter) {
    reporter = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRMatchReporter Where AMR_MatchID = ?"));
    query.bind(1, match);
    if (!query.step())
        return ResultCode::NoRow;
    // Column names follow the order of the reporter's rating slots: top, middle and lower order,
    // seam, spin and fielding, for home and then for away.
    static const char* const home[] = {"AMR_HTopOrder", "AMR_HMiddleOrder", "AMR_HLowerOrder",
                                       "AMR_HSeam",     "AMR_HSpin",        "AMR_HFielding"};
    static const char* const away[] = {"AMR_ATopOrder", "AMR_AMiddleOrder", "AMR_ALowerOrder",
                                       "AMR_ASeam",     "AMR_ASpin",        "AMR_AFielding"};
    // The loop bound is reporter.home's size, but both tables are indexed with it. So home and
    // away must each hold exactly as many slots as there are names here: six.
    for (size_t i = 0; i < reporter.home.size(); ++i) {
        reporter.home[i] = integer(query, home[i]);
        reporter.away[i] = integer(query, away[i]);
    }
    reporter.manOfTheMatch = integer(query, "AMR_MOTM");
    return ResultCode::Ok;
}

// ---- Writing ----

int TLRDB::InsertMatch(const MatchRecord& r) {
    // The date is written twice: LRM_Date as display text and LRM_Date1 as seconds, which is the
    // column the readers sort by and read. All three days of pitch and weather are written from
    // whatever the record holds.
    return runWrite(
        QStringLiteral("insert into LRMatches(LRM_MatchID,LRM_MatchType,LRM_Date,LRM_Date1,"
                       "LRM_Home,LRM_Away,LRM_GroundID,LRM_Pitch,LRM_Pitch2,LRM_Pitch3,"
                       "LRM_Weather,LRM_Weather2,LRM_Weather3,LRM_Toss,LRM_TossDes,LRM_Standing,"
                       "LRM_Uncovered,LRM_Covered,LRM_Members,LRM_Orders,LRM_ResultID,LRM_Result,"
                       "LRM_HCaptain,LRM_HWicket,LRM_ACaptain,LRM_AWicket,LRM_SeasonNO,"
                       "LRM_BotTeam) "
                       "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, r.id).bind(2, r.type).bind(3, DatePair::displayText(r.date));
            s.bind(4, DatePair::toSeconds(r.date)).bind(5, r.home).bind(6, r.away);
            s.bind(7, r.ground).bind(8, r.pitch[0]).bind(9, r.pitch[1]).bind(10, r.pitch[2]);
            s.bind(11, r.weather[0]).bind(12, r.weather[1]).bind(13, r.weather[2]);
            s.bind(14, r.toss).bind(15, r.tossDecision).bind(16, r.standing);
            s.bind(17, r.uncovered).bind(18, r.covered).bind(19, r.members).bind(20, r.orders);
            s.bind(21, r.winner).bind(22, r.result).bind(23, r.homeCaptain);
            s.bind(24, r.homeKeeper).bind(25, r.awayCaptain).bind(26, r.awayKeeper);
            // The bot flag is stored as 1 or 0, matching the == 1 test in readMatchRow.
            s.bind(27, r.season).bind(28, r.botTeam ? 1 : 0);
        },
        ResultCode::InsertFailed, false);
}

namespace {

// The columns of an innings after its key, in the order insert and update write them.
void bindInningsValues(DbStatement& s, const InningsRecord& r, int first) {
    // Eight integer columns are bound from first on, then the two fall-of-wicket lists as comma
    // text at first + 8 and first + 9. For an insert with first 3, the integers take 3 to 10 and
    // the lists take 11 and 12. For an update with first 1, they take 1 to 10 and the key goes at
    // 11 and 12.
    const qint64 values[] = {r.team, r.runs, r.wickets, r.overs, r.byes, r.legByes, r.wides,
                             r.noBalls};
    int index = first;
    for (const qint64 value : values)
        s.bind(index++, value);
    s.bind(index, commaText(r.fow)).bind(index + 1, commaText(r.fowBat));
}

void bindBattingValues(DbStatement& s, const BattingLine& l, int first) {
    // Nine columns from first on. An insert passes 4, filling 4 to 12 after the three key columns;
    // an update passes 1, filling 1 to 9 before the key at 10 to 12. The order must match both
    // statements' column lists.
    const qint64 values[] = {l.player, l.order, l.howOut, l.bowler, l.runs,
                             l.balls,  l.fours, l.sixes,  l.fielder};
    int index = first;
    for (const qint64 value : values)
        s.bind(index++, value);
}

void bindBowlingValues(DbStatement& s, const BowlingLine& l, int first) {
    // Eight columns. An insert fills 4 to 11; an update fills 1 to 8 and binds the key at 9 to 11.
    const qint64 values[] = {l.player, l.orders, l.overs, l.maidens,
                             l.runs,   l.wickets, l.noBalls, l.wides};
    int index = first;
    for (const qint64 value : values)
        s.bind(index++, value);
}

void bindReporterValues(DbStatement& s, const MatchReporter& r, int first) {
    // Binds the home ratings, then the away ratings, then the man of the match: thirteen values
    // when each side has six slots. An insert starts at 2, after the match id, and ends at 14; an
    // update starts at 1 and binds the match at 14.
    int index = first;
    for (const int rating : r.home)
        s.bind(index++, rating);
    for (const int rating : r.away)
        s.bind(index++, rating);
    s.bind(index, r.manOfTheMatch);
}

} // namespace

int TLRDB::InsertMatchInnings(const InningsRecord& r) {
    return runWrite(
        QStringLiteral("insert into LRMatchInnings(AMI_MatchID,AMI_Innings,AMI_TEAMID,AMI_Runs,"
                       "AMI_Wickets,AMI_Overs,AMI_Byes,AMI_LegByes,AMI_Wides,AMI_NoBalls,AMI_FOW,"
                       "AMI_FOWBat) values(?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            // The two key columns come first, so the innings values start at placeholder 3.
            s.bind(1, r.match).bind(2, r.innings);
            bindInningsValues(s, r, 3);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::InsertBattingLine(const BattingLine& l) {
    return runWrite(
        QStringLiteral("insert into LRMatchBat(ABT_MatchID,ABT_Innings,ABT_BatNo,ABT_PlayerID,"
                       "ABT_Order,ABT_HowOut,ABT_BowlerID,ABT_Runs,ABT_Balls,ABT_Four,ABT_Six,"
                       "ABT_FielderID) values(?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, l.match).bind(2, l.innings).bind(3, l.position);
            bindBattingValues(s, l, 4);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::InsertBowlingLine(const BowlingLine& l) {
    return runWrite(
        QStringLiteral("insert into LRMatchBowl(ABO_MatchID,ABO_Innings,ABO_BowlNo,ABO_PlayerID,"
                       "ABO_Orders,ABO_Overs,ABO_Maidens,ABO_Runs,ABO_Wickets,ABO_NoBalls,"
                       "ABO_Wides) values(?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, l.match).bind(2, l.innings).bind(3, l.position);
            bindBowlingValues(s, l, 4);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::InsertMatchReporter(int match, const MatchReporter& reporter) {
    return runWrite(
        QStringLiteral("insert into LRMatchReporter(AMR_MatchID,AMR_HTopOrder,AMR_HMiddleOrder,"
                       "AMR_HLowerOrder,AMR_HSeam,AMR_HSpin,AMR_HFielding,AMR_ATopOrder,"
                       "AMR_AMiddleOrder,AMR_ALowerOrder,AMR_ASeam,AMR_ASpin,AMR_AFielding,"
                       "AMR_MOTM) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, match);
            bindReporterValues(s, reporter, 2);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::UpdateMatchType(int match, int type) {
    return runWrite(QStringLiteral("Update LRMatches Set LRM_MatchType = ? Where LRM_MatchID = ?"),
                    [&](DbStatement& s) { s.bind(1, type).bind(2, match); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateMatchBotTeam(int match, bool bot) {
    return runWrite(QStringLiteral("Update LRMatches Set LRM_BotTeam = ? Where LRM_MatchID = ?"),
                    [&](DbStatement& s) { s.bind(1, bot ? 1 : 0).bind(2, match); },
                    ResultCode::UpdateFailed, true);
}

// Changes only the first day's pitch and weather; UpdateMatchPitches writes all three days at
// once.
int TLRDB::UpdateMatchPitch(int match, const QString& pitch, int weather) {
    return runWrite(QStringLiteral("Update LRMatches Set LRM_Pitch = ?, LRM_Weather = ? "
                                   "Where LRM_MatchID = ?"),
                    [&](DbStatement& s) { s.bind(1, pitch).bind(2, weather).bind(3, match); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateMatchPitches(int match, const std::array<QString, 3>& pitches,
                              const std::array<int, 3>& weathers) {
    return runWrite(QStringLiteral("Update LRMatches Set LRM_Pitch = ?, LRM_Pitch2 = ?, "
                                   "LRM_Pitch3 = ?, LRM_Weather = ?, LRM_Weather2 = ?, "
                                   "LRM_Weather3 = ? Where LRM_MatchID = ?"),
                    [&](DbStatement& s) {
                        s.bind(1, pitches[0]).bind(2, pitches[1]).bind(3, pitches[2]);
                        s.bind(4, weathers[0]).bind(5, weathers[1]).bind(6, weathers[2]);
                        s.bind(7, match);
                    },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateMatchInnings(const InningsRecord& r) {
    return runWrite(
        QStringLiteral("Update LRMatchInnings Set AMI_TeamID = ?, AMI_Runs = ?, "
                       "AMI_Wickets = ?, AMI_Overs = ?, AMI_Byes = ?, AMI_LegByes = ?, "
                       "AMI_Wides = ?, AMI_NOBalls = ?, AMI_FOW = ?, AMI_FOWBat = ? "
                       "Where AMI_MatchID = ? AND AMI_Innings = ?"),
        [&](DbStatement& s) {
            bindInningsValues(s, r, 1);
            // The key takes positions 11 and 12, after the ten values that bindInningsValues fills
            // from 1.
            s.bind(11, r.match).bind(12, r.innings);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateBattingLine(const BattingLine& l) {
    return runWrite(
        QStringLiteral("Update LRMatchBat Set ABT_PlayerID = ?, ABT_Order = ?, ABT_HowOut = ?, "
                       "ABT_BowlerID = ?, ABT_Runs = ?, ABT_Balls = ?, ABT_Four = ?, "
                       "ABT_Six = ?, ABT_FielderID = ? Where ABT_MatchID = ? And "
                       "ABT_Innings = ? And ABT_BatNo = ?"),
        [&](DbStatement& s) {
            bindBattingValues(s, l, 1);
            // The key follows the nine batting values bound from 1.
            s.bind(10, l.match).bind(11, l.innings).bind(12, l.position);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateBowlingLine(const BowlingLine& l) {
    return runWrite(
        QStringLiteral("Update LRMatchBowl Set ABO_PlayerID = ?, ABO_Orders = ?, ABO_Overs = ?, "
                       "ABO_Maidens = ?, ABO_Runs = ?, ABO_Wickets = ?, ABO_NOBalls = ?, "
                       "ABO_Wides = ? Where ABO_MatchID = ? And ABO_Innings = ? And "
                       "ABO_BowlNo = ?"),
        [&](DbStatement& s) {
            bindBowlingValues(s, l, 1);
            // The key follows the eight bowling values bound from 1.
            s.bind(9, l.match).bind(10, l.innings).bind(11, l.position);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateManOfTheMatch(int match, int player) {
    return runWrite(QStringLiteral("Update LRMatchReporter Set AMR_MOTM = ? Where AMR_MatchID = ?"),
                    [&](DbStatement& s) { s.bind(1, player).bind(2, match); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdateMatchReporter(int match, const MatchReporter& reporter) {
    return runWrite(
        QStringLiteral("Update LRMatchReporter Set AMR_HTopOrder = ?, AMR_HMiddleOrder = ?, "
                       "AMR_HLowerOrder = ?, AMR_HSeam = ?, AMR_HSpin = ?, AMR_HFielding = ?, "
                       "AMR_ATopOrder = ?, AMR_AMiddleOrder = ?, AMR_ALowerOrder = ?, "
                       "AMR_ASeam = ?, AMR_ASpin = ?, AMR_AFielding = ?, AMR_MOTM = ? "
                       "Where AMR_MatchID = ?"),
        [&](DbStatement& s) {
            bindReporterValues(s, reporter, 1);
            // The match id takes 14, after the thirteen reporter values bound from 1.
            s.bind(14, match);
        },
        ResultCode::UpdateFailed, true);
}

// Removes a match's rows from all five match tables. Every delete runs even after an earlier one
// fails, and the first non-Ok code is kept. For example, if the reporter delete fails and the rest
// succeed, DeleteFailed is returned.
int TLRDB::deleteMatchRows(int match) {
    static const char* const statements[] = {
        "Delete From LRMatches Where LRM_MatchID = ?",
        "Delete From LRMatchReporter Where AMR_MatchID = ?",
        "Delete From LRMatchInnings Where AMI_MatchID = ?",
        "Delete From LRMatchBowl Where ABO_MatchID = ?",
        "Delete From LRMatchBat Where ABT_MatchID = ?",
    };
    int result = ResultCode::Ok;
    for (const char* sql : statements) {
        const int rc = runWrite(QLatin1String(sql), [&](DbStatement& s) { s.bind(1, match); },
                                ResultCode::DeleteFailed, false);
        if (result == ResultCode::Ok)
            result = rc;
    }
    return result;
}

int TLRDB::DeleteMatch(int match) {
    // A match id of 0 returns at once without touching the database.
    if (match == 0)
        return ResultCode::Ok;
    // Ok is returned whatever deleteMatchRows reports; SaveMatch calls deleteMatchRows directly
    // when it needs the outcome.
    deleteMatchRows(match);
    return ResultCode::Ok;
}

// ---- Saving ----

bool TLRDB::exists(const QString& sql, std::initializer_list<qint64> keys) {
    // Binds the keys to placeholders 1, 2 and so on, in the order given, and reports whether at
    // least one row matches. It does not open the database itself; each caller here has already
    // called ensureOpen.
    DbStatement query(m_connection, sql);
    int index = 1;
    for (const qint64 key : keys)
        query.bind(index++, key);
    return query.step();
}

int TLRDB::ensurePlayer(int player, const QString& name) {
    // Identifiers of 0 or below are skipped. An existing player is left as stored, name included,
    // and only a missing one is inserted with the given name.
    if (player <= 0)
        return ResultCode::Ok;
    if (exists(QStringLiteral("Select 1 from LRPlayers Where PLY_ID = ?"), {player}))
        return ResultCode::Ok;
    return InsertPlayer(player, name);
}

int TLRDB::saveMatchTeam(int team, const QString& name, int ground) {
    // Team 0 is skipped. A missing team is inserted with its name and the given ground, a known
    // one is renamed, and a lookup error other than NoRow is returned unchanged.
    if (team == 0)
        return ResultCode::Ok;
    QString stored;
    const int rc = GetTeamName(team, stored);
    if (rc == ResultCode::NoRow) {
        TeamRecord record;
        record.id = team;
        record.name = name;
        record.groundId = ground;
        return InsertTeam(record);
    }
    return rc != ResultCode::Ok ? rc : UpdateTeamName(team, name);
}

int TLRDB::saveMatchGround(int ground, const QString& name) {
    if (ground == 0)
        return ResultCode::Ok;
    QString stored;
    const int rc = GetGroundName(ground, stored);
    if (rc == ResultCode::NoRow)
        return InsertGround(ground, name, GroundCapacity{});
    return rc != ResultCode::Ok ? rc : UpdateGroundName(ground, name);
}

int TLRDB::SaveMatch(const MatchRecord& record) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Teams and ground are stored first, in this order, and the first failing step ends the save
    // before the match row is touched. Only the home team is given the match ground when it is
    // new; the away team gets 0.
    int rc = saveMatchTeam(record.home, record.homeName, record.ground);
    if (rc == ResultCode::Ok)
        rc = saveMatchTeam(record.away, record.awayName, 0);
    if (rc == ResultCode::Ok)
        rc = saveMatchGround(record.ground, record.groundName);
    if (rc != ResultCode::Ok)
        return rc;
    const QString find = QStringLiteral("Select 1 from LRMatches Where LRM_MatchID = ?");
    // Saving a known match replaces it. deleteMatchRows also removes the match's innings, batting,
    // bowling and reporter rows, so those must be saved after the match, not before.
    if (exists(find, {record.id})) {
        // A delete that failed would leave the old match beside the new one.
        rc = deleteMatchRows(record.id);
        // Even when every delete reports Ok, the row is looked for again; the insert runs only
        // once it is gone.
        if (rc == ResultCode::Ok && exists(find, {record.id}))
            rc = ResultCode::DeleteFailed;
        if (rc != ResultCode::Ok)
            return rc;
    }
    return InsertMatch(record);
}

int TLRDB::SaveMatchInnings(const InningsRecord& record) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Whether to insert or update is decided by the match and innings key.
    const bool stored = exists(
        QStringLiteral("Select 1 from LRMatchInnings Where AMI_MatchID = ? AND AMI_Innings = ?"),
        {record.match, record.innings});
    return stored ? UpdateMatchInnings(record) : InsertMatchInnings(record);
}

int TLRDB::SaveBattingLine(const BattingLine& line) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // The batsman, bowler and fielder are each made to exist in LRPlayers before the line is
    // written. A nonzero code from any of them stops the save with nothing written for the line.
    const std::pair<int, const QString*> players[] = {{line.player, &line.playerName},
                                                      {line.bowler, &line.bowlerName},
                                                      {line.fielder, &line.fielderName}};
    for (const auto& [player, name] : players) {
        if (const int rc = ensurePlayer(player, *name))
            return rc;
    }
    // The line is keyed by match, innings and batting position.
    const bool stored = exists(QStringLiteral("Select 1 from LRMatchBat Where ABT_MatchID = ? "
                                              "AND ABT_Innings = ? AND ABT_BatNo = ?"),
                               {line.match, line.innings, line.position});
    return stored ? UpdateBattingLine(line) : InsertBattingLine(line);
}

int TLRDB::SaveBowlingLine(const BowlingLine& line) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Only the bowler has to exist as a player before the line is written.
    if (const int rc = ensurePlayer(line.player, line.playerName))
        return rc;
    const bool stored = exists(QStringLiteral("Select 1 from LRMatchBowl Where ABO_MatchID = ? "
                                              "AND ABO_Innings = ? AND ABO_BowlNo = ?"),
                               {line.match, line.innings, line.position});
    return stored ? UpdateBowlingLine(line) : InsertBowlingLine(line);
}

int TLRDB::SaveMatchReporter(int match, const MatchReporter& reporter) {
    MatchReporter stored;
    // GetMatchReporter serves only as an existence check, and it also opens the database. Any
    // error other than NoRow is returned without writing.
    const int rc = GetMatchReporter(match, stored);
    if (rc == ResultCode::NoRow)
        return InsertMatchReporter(match, reporter);
    return rc != ResultCode::Ok ? rc : UpdateMatchReporter(match, reporter);
}

int TLRDB::SaveManOfTheMatch(int match, int player) {
    MatchReporter stored;
    const int rc = GetMatchReporter(match, stored);
    // With no reporter row yet, a new one is inserted holding only the man of the match, with the
    // ratings at MatchReporter's defaults. With a row, only AMR_MOTM changes and the ratings stay.
    if (rc == ResultCode::NoRow) {
        MatchReporter reporter;
        reporter.manOfTheMatch = player;
        return InsertMatchReporter(match, reporter);
    }
    return rc != ResultCode::Ok ? rc : UpdateManOfTheMatch(match, player);
}
