// TLRDB: players, their notes and markers, start values and transfer bids.
#include "storage/TLRDB.h"

#include "storage/SettingsStore.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

#include <iterator>

namespace {

// Delphi-style right trim: blanks and control characters.
QString trimRight(const QString& text) {
    qsizetype end = text.size();
    // Characters at or below a blank, such as tabs and line ends, are dropped from the end only:
    // "Smith \r\n" becomes "Smith", while leading ones stay.
    while (end > 0 && text.at(end - 1) <= QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The notes column of a skill number, or null for another number.
const char* markerColumn(int skill) {
    // Skills 1 to 7 map to the seven columns that GetPlayerMarkers reads. Any other number gives
    // null, which UpdatePlayerMarker turns into UpdateFailed.
    switch (skill) {
    case 1: return "APN_Stamina";
    case 2: return "APN_Batting";
    case 3: return "APN_Concentration";
    case 4: return "APN_Bowling";
    case 5: return "APN_Consistancy";
    case 6: return "APN_Fielding";
    case 7: return "APN_Wicket";
    default: return nullptr;
    }
}

} // namespace

// ---- Players ----

int TLRDB::GetPlayerName(int player, bool shortForm, QString& name) {
    int userTeam = 0;
    // The user's team is needed only for the short form, so settings are read just then. A
    // long-form call passes 0, which the other overload does not use.
    if (shortForm && ensureOpen())
        userTeam = SettingsStore(m_connection).integer(SettingsKeys::TeamNumber);
    return GetPlayerName(player, shortForm, name, userTeam);
}

int TLRDB::GetPlayerName(int player, bool shortForm, QString& name, int userTeam) {
    // Set first so that every failure path, including player 0 and a missing row, leaves the
    // caller with this text.
    name = QStringLiteral("Unknown");
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    if (player == 0)
        return ResultCode::NoRow;
    DbStatement query(m_connection, QStringLiteral("Select * from LRPlayers Where PLY_ID = ?"));
    query.bind(1, player);
    if (!query.step())
        return ResultCode::NoRow;
    name = trimRight(query.text(QStringLiteral("PLY_Name")));
    if (shortForm) {
        // The short form drops everything up to the first blank, so "Tom Smith" becomes "Smith"
        // and "Jan van Berg" becomes "van Berg". For other teams' players, a first word of one or
        // two characters keeps the whole name, and a name with no blank is always kept whole.
        const qsizetype blank = name.indexOf(QLatin1Char(' '));
        // The player counts as the user's own when PLY_TeamID equals userTeam. With a userTeam of
        // 0, this includes players whose team is 0, such as those cleared by ReleasePlayer.
        const bool ownPlayer = query.integer(QStringLiteral("PLY_TeamID")) == userTeam;
        // A short first word ("Al Smith") is kept for other teams' players.
        if (blank >= 0 && (ownPlayer || blank + 1 > 3))
            name = name.mid(blank + 1);
    }
    return ResultCode::Ok;
}

int TLRDB::InsertPlayer(int player, const QString& name) {
    // Creates a bare player with only an id and a name; the other listed columns start at 0.
    return runWrite(
        QStringLiteral("insert into LRPlayers(PLY_ID,PLY_Name,PLY_age,PLY_BatType,PLY_BowlType,"
                       "PLY_leadership,PLY_nationality,PLY_nationality2,PLY_Wages,PLY_TimeID,"
                       "PLY_aggresion,PLY_TeamID) values(?,?,0,0,0,0,0,0,0,0,0,0)"),
        [&](DbStatement& s) { s.bind(1, player).bind(2, name); }, ResultCode::InsertFailed, false);
}

int TLRDB::setPlayerClub(int player, int team) {
    // PLY_TimeID is written only when it differs from team. IS NOT compares nulls as values, so a
    // stored null also counts as different and is replaced.
    return runWrite(
        QStringLiteral("Update LRPlayers Set PLY_TimeID = ? Where PLY_ID = ? And "
                       "PLY_TimeID Is Not ?"),
        [&](DbStatement& s) { s.bind(1, team).bind(2, player).bind(3, team); },
        ResultCode::UpdateFailed, false);
}

int TLRDB::SetSquadNumber(int player, int number) {
    // Any player already holding the number is set to 0 before the new holder is written. The
    // other order would clear the new holder too. A failed clear stops before the assignment, and
    // the player's existence is not checked.
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    bool taken = false;
    {
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRPlayers Where PLY_SquadNo = ?"));
        query.bind(1, number);
        taken = query.step();
    }
    if (taken) {
        const int rc = runWrite(
            QStringLiteral("Update LRPlayers Set PLY_SquadNo = 0 Where PLY_SquadNo = ?"),
            [&](DbStatement& s) { s.bind(1, number); }, ResultCode::UpdateFailed, false);
        if (rc != ResultCode::Ok)
            return rc;
    }
    return runWrite(QStringLiteral("Update LRPlayers Set PLY_SquadNo = ? Where PLY_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, number).bind(2, player); },
                    ResultCode::UpdateFailed, false);
}

int TLRDB::UpdatePlayerNationality(int player, int country) {
    // Player 0 is a no-op that returns Ok, as in UpdatePlayerNationality2; UpdatePlayerWages has
    // no such check.
    if (player == 0)
        return ResultCode::Ok;
    return runWrite(QStringLiteral("Update LRPlayers Set PLY_nationality = ? Where PLY_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, country).bind(2, player); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdatePlayerNationality2(int player, int country) {
    if (player == 0)
        return ResultCode::Ok;
    return runWrite(QStringLiteral("Update LRPlayers Set PLY_nationality2 = ? Where PLY_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, country).bind(2, player); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdatePlayerWages(int player, int wages) {
    return runWrite(QStringLiteral("Update LRPlayers Set PLY_Wages = ? Where PLY_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, wages).bind(2, player); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::ReleasePlayer(int player) {
    // Only PLY_TeamID is cleared; the squad number and all other columns stay.
    return runWrite(QStringLiteral("Update LRPlayers Set PLY_TeamID = 0 Where PLY_ID = ?"),
                    [&](DbStatement& s) { s.bind(1, player); }, ResultCode::UpdateFailed, true);
}

// ---- Notes and markers ----

int TLRDB::GetPlayerMarkers(int player, PlayerMarkers& markers) {
    // Cleared first, so a missing notes row leaves every marker at its default.
    markers = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRPlayerNotes Where APN_PlayerID = ?"));
    query.bind(1, player);
    if (!query.step())
        return ResultCode::NoRow;
    markers.stamina = int(query.integer(QStringLiteral("APN_Stamina")));
    markers.batting = int(query.integer(QStringLiteral("APN_Batting")));
    markers.bowling = int(query.integer(QStringLiteral("APN_Bowling")));
    markers.concentration = int(query.integer(QStringLiteral("APN_Concentration")));
    markers.consistency = int(query.integer(QStringLiteral("APN_Consistancy")));
    markers.fielding = int(query.integer(QStringLiteral("APN_Fielding")));
    markers.wicket = int(query.integer(QStringLiteral("APN_Wicket")));
    return ResultCode::Ok;
}

int TLRDB::GetPlayerNote(int player, QString& note) {
    note.clear();
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRPlayerNotes Where APN_PlayerID = ?"));
    query.bind(1, player);
    if (!query.step())
        return ResultCode::NoRow;
    note = query.text(QStringLiteral("APN_General"));
    return ResultCode::Ok;
}

int TLRDB::InsertPlayerNote(int player, const QString& note) {
    // A new notes row starts with all seven markers at 0 and the given general note.
    return runWrite(
        QStringLiteral("insert into LRPlayerNotes(APN_PlayerID,APN_Stamina,APN_Batting,"
                       "APN_Bowling,APN_Concentration,APN_Consistancy,APN_Fielding,APN_Wicket,"
                       "APN_General) values(?,0,0,0,0,0,0,0,?)"),
        [&](DbStatement& s) { s.bind(1, player).bind(2, note); }, ResultCode::InsertFailed, false);
}

int TLRDB::InsertPlayerMarker(int player, int skill, int marker) {
    // Creates the notes row with an empty note, then sets the one marker. If that update fails,
    // the inserted row remains with all markers at 0.
    const int rc = InsertPlayerNote(player, QString());
    return rc != ResultCode::Ok ? rc : UpdatePlayerMarker(player, skill, marker);
}

int TLRDB::UpdatePlayerMarker(int player, int skill, int marker) {
    // Player 0 is a no-op that returns Ok, and an unknown skill fails before any SQL is built. The
    // column name comes only from markerColumn's fixed list.
    if (player == 0)
        return ResultCode::Ok;
    const char* column = markerColumn(skill);
    if (!column)
        return ResultCode::UpdateFailed;
    return runWrite(QStringLiteral("Update LRPlayerNotes Set ") + QLatin1String(column) +
                        QStringLiteral(" = ? Where APN_PlayerID = ?"),
                    [&](DbStatement& s) { s.bind(1, marker).bind(2, player); },
                    ResultCode::UpdateFailed, true);
}

int TLRDB::UpdatePlayerNote(int player, const QString& note) {
    return runWrite(
        QStringLiteral("Update LRPlayerNotes Set APN_General = ? Where APN_PlayerID = ?"),
        [&](DbStatement& s) { s.bind(1, note).bind(2, player); }, ResultCode::UpdateFailed, true);
}

int TLRDB::SavePlayerMarker(int player, int skill, int marker) {
    PlayerMarkers existing;
    // GetPlayerMarkers is used only to test for the row, and it also opens the database. Errors
    // other than NoRow are returned unchanged.
    const int rc = GetPlayerMarkers(player, existing);
    if (rc == ResultCode::NoRow)
        return InsertPlayerMarker(player, skill, marker);
    return rc != ResultCode::Ok ? rc : UpdatePlayerMarker(player, skill, marker);
}

int TLRDB::SavePlayerNote(int player, const QString& note) {
    QString existing;
    // Same pattern for the general note; an update leaves the markers untouched.
    const int rc = GetPlayerNote(player, existing);
    if (rc == ResultCode::NoRow)
        return InsertPlayerNote(player, note);
    return rc != ResultCode::Ok ? rc : UpdatePlayerNote(player, note);
}

// ---- Start values ----

int TLRDB::GetPlayerStart(int player, PlayerStart& start) {
    // Cleared first, so a missing row leaves every start value at its default.
    start = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRPlayerStart Where APS_PlayerID = ?"));
    query.bind(1, player);
    if (!query.step())
        return ResultCode::NoRow;
    start.stamina = int(query.integer(QStringLiteral("APS_Stamina")));
    start.batting = int(query.integer(QStringLiteral("APS_Batting")));
    start.bowling = int(query.integer(QStringLiteral("APS_Bowling")));
    start.conc = int(query.integer(QStringLiteral("APS_Conc")));
    start.cons = int(query.integer(QStringLiteral("APS_Cons")));
    start.fielding = int(query.integer(QStringLiteral("APS_Fielding")));
    start.wicket = int(query.integer(QStringLiteral("APS_Wicket")));
    return ResultCode::Ok;
}

int TLRDB::InsertPlayerStart(int player, const PlayerStart& start) {
    return runWrite(
        QStringLiteral("insert into LRPlayerStart(APS_PlayerID,APS_Stamina,APS_Batting,"
                       "APS_Bowling,APS_Conc,APS_Cons,APS_Fielding,APS_Wicket) "
                       "values(?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, player).bind(2, start.stamina).bind(3, start.batting).bind(4, start.bowling);
            s.bind(5, start.conc).bind(6, start.cons).bind(7, start.fielding).bind(8, start.wicket);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::UpdatePlayerStart(int player, const PlayerStart& start) {
    return runWrite(
        QStringLiteral("Update LRPlayerStart Set APS_Stamina = ?, APS_Batting = ?, "
                       "APS_Bowling = ?, APS_Conc = ?, APS_Cons = ?, APS_Fielding = ?, "
                       "APS_Wicket = ? Where APS_PLAYERID = ?"),
        [&](DbStatement& s) {
            s.bind(1, start.stamina).bind(2, start.batting).bind(3, start.bowling);
            s.bind(4, start.conc).bind(5, start.cons).bind(6, start.fielding);
            s.bind(7, start.wicket).bind(8, player);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::SavePlayerStart(int player, const PlayerStart& start) {
    PlayerStart existing;
    // Inserts when the player has no start row and updates otherwise; other lookup errors are
    // returned without writing.
    const int rc = GetPlayerStart(player, existing);
    if (rc == ResultCode::NoRow)
        return InsertPlayerStart(player, start);
    return rc != ResultCode::Ok ? rc : UpdatePlayerStart(player, start);
}

// ---- Transfer bids ----

int TLRDB::GetPlayerBidding(int player, PlayerBidding& bidding) {
    bidding = {};
    // The player id is set before opening, so even a failed read returns a record carrying it.
    bidding.player = player;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRPlayerBidding Where APB_PlayerID = ?"));
    query.bind(1, player);
    if (!query.step())
        return ResultCode::NoRow;
    // Each bid column is narrowed to int; the two dates are instead read as 64-bit seconds.
    const auto value = [&](const char* column) { return int(query.integer(QLatin1String(column))); };
    bidding.team = value("APB_TeamID");
    bidding.importDate = DatePair::fromSeconds(query.integer(QStringLiteral("APB_ImportDate")));
    bidding.deadline = DatePair::fromSeconds(query.integer(QStringLiteral("APB_DeadLineDate")));
    bidding.askingPrice = value("APB_AskingPrice");
    bidding.currentBid = value("APB_CurrentBid");
    // Any nonzero value counts as notify; bindBiddingValues stores -1 for true.
    bidding.notify = value("APB_Notify") != 0;
    bidding.minutesBefore = value("APB_MinutesBefore");
    bidding.experience = value("APB_Experience");
    bidding.stamina = value("APB_Stamina");
    bidding.batting = value("APB_Batting");
    bidding.conc = value("APB_Conc");
    bidding.bowling = value("APB_Bowling");
    bidding.cons = value("APB_Cons");
    bidding.field = value("APB_Field");
    bidding.wicket = value("APB_Wicket");
    bidding.batForm = value("APB_BatForm");
    bidding.bowlForm = value("APB_BowlForm");
    bidding.pfl = value("APB_PFL");
    bidding.rvr = value("APB_RVR");
    return ResultCode::Ok;
}

namespace {

// The columns after the player in the order insert and update write them: each date as its
// integer form, then its text form.
void bindBiddingValues(DbStatement& s, const PlayerBidding& b, int first) {
    // Binds twenty-one values: the team, the deadline seconds, a 0 placeholder, the import
    // seconds, another placeholder, then the prices, notify as -1 or 0, the minutes, skills,
    // forms, pfl and rvr, with experience last. An insert runs from 2 to 22; an update runs from 1
    // to 21 and binds the player at 22.
    const qint64 values[] = {
        b.team,         DatePair::toSeconds(b.deadline), 0, DatePair::toSeconds(b.importDate), 0,
        b.askingPrice,  b.currentBid,  b.notify ? -1 : 0, b.minutesBefore, b.stamina,
        b.batting,      b.conc,        b.bowling,         b.cons,          b.field,
        b.wicket,       b.batForm,     b.bowlForm,        b.pfl,           b.rvr,
        b.experience};
    // The loop binds 0 at first + 2 and first + 4. The two text binds must come after it, or those
    // placeholders would overwrite the text.
    for (int i = 0; i < int(std::size(values)); ++i)
        s.bind(first + i, values[i]);
    // The text forms follow their integer dates.
    s.bind(first + 2, DatePair::displayText(b.deadline));
    s.bind(first + 4, DatePair::displayText(b.importDate));
}

} // namespace

int TLRDB::InsertPlayerBidding(const PlayerBidding& bidding) {
    return runWrite(
        QStringLiteral("insert into LRPlayerBidding (APB_PlayerID,APB_TeamID,APB_DeadLineDate,"
                       "APB_DeadLineDate1,APB_ImportDate,APB_ImportDate1,APB_AskingPrice,"
                       "APB_CurrentBid,APB_Notify,APB_MinutesBefore,APB_Stamina,APB_Batting,"
                       "APB_Conc,APB_Bowling,APB_Cons,APB_Field,APB_Wicket,APB_BatForm,"
                       "APB_BowlForm,APB_PFL,APB_RVR,APB_Experience) "
                       "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, bidding.player);
            bindBiddingValues(s, bidding, 2);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::UpdatePlayerBidding(const PlayerBidding& bidding) {
    return runWrite(
        QStringLiteral("Update LRPlayerBidding Set APB_TeamID = ?, APB_DeadLineDate = ?, "
                       "APB_DeadLineDate1 = ?, APB_ImportDate = ?, APB_ImportDate1 = ?, "
                       "APB_AskingPrice = ?, APB_CurrentBid = ?, APB_Notify = ?, "
                       "APB_MinutesBefore = ?, APB_Stamina = ?, APB_Batting = ?, APB_Conc = ?, "
                       "APB_Bowling = ?, APB_Cons = ?, APB_Field = ?, APB_Wicket = ?, "
                       "APB_BatForm = ?, APB_BowlForm = ?, APB_PFL = ?, APB_RVR = ?, "
                       "APB_Experience = ? Where APB_PlayerID = ?"),
        [&](DbStatement& s) {
            bindBiddingValues(s, bidding, 1);
            s.bind(22, bidding.player);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::SavePlayerBidding(const PlayerBidding& bidding, const QString& teamName) {
    PlayerBidding existing;
    // Errors other than NoRow from the lookup skip both writes and are returned at the next check.
    int rc = GetPlayerBidding(bidding.player, existing);
    if (rc == ResultCode::NoRow)
        rc = InsertPlayerBidding(bidding);
    else if (rc == ResultCode::Ok)
        rc = UpdatePlayerBidding(bidding);
    if (rc != ResultCode::Ok)
        return rc;
    // The selling team is stored like a team met on any page: a new one with its identifier
    // and name (0 and empty text elsewhere), a known one takes the name.
    QString storedName;
    // Unlike saveMatchTeam, team 0 is not skipped here, and a new team is stored with no ground.
    rc = GetTeamName(bidding.team, storedName);
    if (rc == ResultCode::NoRow) {
        TeamRecord team;
        team.id = bidding.team;
        team.name = teamName;
        return InsertTeam(team);
    }
    return rc != ResultCode::Ok ? rc : UpdateTeamName(bidding.team, teamName);
}

int TLRDB::DeletePlayerBidding(int player) {
    // Player 0 gives ZeroArgument. A player with no bid row gives the lookup's NoRow, and nothing
    // is deleted.
    if (player == 0)
        return ResultCode::ZeroArgument;
    PlayerBidding existing;
    const int rc = GetPlayerBidding(player, existing);
    if (rc != ResultCode::Ok)
        return rc;
    return runWrite(QStringLiteral("Delete from LRPlayerBidding Where APB_PlayerID = ?"),
                    [&](DbStatement& s) { s.bind(1, player); }, ResultCode::DeleteFailed, false);
}
