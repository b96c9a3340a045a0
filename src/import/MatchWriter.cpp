/*
 * Converts a parsed match page into database rows. Write builds the match record, merges in what
 * the stored copy holds and the page lacks, saves the match, restores the reporter row, then
 * writes each innings. WriteInnings saves the innings row, its batting lines and then its bowling
 * lines. A single result code is threaded through every step, so the first failing save stops all
 * later writes and is returned.
 */
#include "import/MatchWriter.h"

#include "import/ImportContext.h"
#include "import/TMatchImport1.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <algorithm>

int MatchWriter::Write(const TMatchImport1& page) {
    TLRDB& db = m_context.db;
    MatchRecord record = Record(page);

    // Saving replaces the stored match with everything that hangs on it; keep what came from
    // the summary import or the match details first.
    MatchRecord stored;
    MatchReporter reporter;
    bool keepReporter = false;
    if (db.GetMatch(page.MatchID, stored) == ResultCode::Ok) {
        // For example, a first-class match keeps the pitch and weather of all three days from
        // storage. Other types take day 1 from the page and keep days 2 and 3.
        const int firstKept = TMatchImport1::IsFirstClass(page.MatchType) ? 0 : 1;
        for (int day = firstKept; day < 3; ++day) {
            record.pitch[size_t(day)] = stored.pitch[size_t(day)];
            record.weather[size_t(day)] = stored.weather[size_t(day)];
        }
        // The reporter row is fetched before SaveMatch replaces the match. It is reinserted only
        // after that save succeeds.
        keepReporter = db.GetMatchReporter(page.MatchID, reporter) == ResultCode::Ok;
    }

    int rc = db.SaveMatch(record);
    if (rc == ResultCode::Ok && keepReporter)
        rc = db.InsertMatchReporter(page.MatchID, reporter);
    // InningsCount is capped so that indexing page.Innings stays within its bounds.
    const int innings = std::min(page.InningsCount, int(TMatchImport1::MaxInnings));
    for (int k = 0; rc == ResultCode::Ok && k < innings; ++k)
        rc = WriteInnings(page, k);
    return rc;
}

MatchRecord MatchWriter::Record(const TMatchImport1& page) const {
    MatchRecord r;
    r.id = page.MatchID;
    r.type = page.MatchType;
    // The page gives only a date, so the stored time is midnight.
    r.date = QDateTime(page.MatchDate, QTime(0, 0));
    r.season = m_context.seasonNumber;
    r.home = page.HomeID;
    r.away = page.AwayID;
    r.homeName = page.StoredName(page.HomeID, page.HomeName);
    r.awayName = page.StoredName(page.AwayID, page.AwayName);
    r.ground = page.GroundID;
    r.groundName = page.GroundName;
    r.pitch[0] = page.PitchText;
    r.weather[0] = page.WeatherCode;
    r.toss = page.TossWinnerID;
    r.tossDecision = page.TossDecision;
    r.standing = page.Standing;
    r.uncovered = page.Uncovered;
    r.covered = page.Covered;
    r.members = page.Members;
    r.orders = page.TeamOrders(m_context.teamId);
    r.winner = page.WinnerID;
    r.result = page.ResultText;
    r.homeCaptain = page.HomeCaptain;
    r.homeKeeper = page.HomeKeeper;
    r.awayCaptain = page.AwayCaptain;
    r.awayKeeper = page.AwayKeeper;
    r.botTeam = m_context.botOpponent;
    return r;
}

// Every failing save stops the import: the transaction then takes the whole page back.
int MatchWriter::WriteInnings(const TMatchImport1& page, int number) {
    TLRDB& db = m_context.db;
    const MatchInnings& innings = page.Innings[size_t(number)];
    InningsRecord record;
    record.match = page.MatchID;
    // Innings rows are numbered from 1.
    record.innings = number + 1;
    record.team = innings.teamId;
    record.runs = innings.runs;
    record.wickets = innings.wickets;
    record.overs = innings.overs;
    record.byes = innings.byes;
    record.legByes = innings.legByes;
    record.wides = innings.wides;
    record.noBalls = innings.noBalls;
    // All ten fall-of-wicket values are written, including the zeros of cells that were never
    // read.
    for (size_t w = 0; w < innings.fowRuns.size(); ++w) {
        record.fow << QString::number(innings.fowRuns[w]);
        record.fowBat << QString::number(innings.fowBatsman[w]);
    }
    int rc = db.SaveMatchInnings(record);
    // rc is checked at the top of each pass, so a failure of either SaveBattingLine or
    // setPlayerClub returns before the next line is written.
    for (const TBat& bat : innings.batting) {
        if (rc != ResultCode::Ok)
            return rc;
        BattingLine line;
        line.match = page.MatchID;
        line.innings = record.innings;
        line.position = bat.position;
        line.player = bat.id;
        line.order = bat.orders;
        line.howOut = bat.howOut;
        line.bowler = bat.bowlerId;
        line.runs = bat.runs;
        line.balls = bat.balls;
        line.fours = bat.fours;
        line.sixes = bat.sixes;
        line.fielder = bat.fielderId;
        line.playerName = bat.name;
        line.bowlerName = bat.bowlerName;
        line.fielderName = bat.fielderName;
        rc = db.SaveBattingLine(line);
        // Whoever bats for the club belongs to it, also when no squad page has named him yet.
        if (rc == ResultCode::Ok && innings.teamId == m_context.teamId && m_context.teamId != 0 &&
            bat.id > 0)
            rc = db.setPlayerClub(bat.id, m_context.teamId);
    }
    for (const TBowl& bowl : innings.bowling) {
        // Lines without a positive player ID are not stored. After a failure, the remaining lines
        // are skipped and the failing code is returned.
        if (rc != ResultCode::Ok || bowl.id <= 0)
            continue;
        BowlingLine line;
        line.match = page.MatchID;
        line.innings = record.innings;
        line.position = bowl.position;
        line.player = bowl.id;
        line.orders = bowl.orders;
        line.overs = bowl.overs;
        line.maidens = bowl.maidens;
        line.runs = bowl.runs;
        line.wickets = bowl.wickets;
        line.noBalls = bowl.noBalls;
        line.wides = bowl.wides;
        line.playerName = bowl.name;
        rc = db.SaveBowlingLine(line);
    }
    return rc;
}
