/*
 * Deletes a stored match and changes the type or bot mark of several matches, each change inside
 * one DbTransaction that is committed only when every write succeeded. Both paths open the
 * database when it is closed and clear the connection's last error before writing, so that
 * m_lastError holds only text from this change. Returning before commit leaves the transaction
 * uncommitted. DeleteMatch ignores the delete call's own result and afterwards asks anyRowOf
 * whether any of the five match tables still holds a row.
 */
#include "views/matches/MatchChanges.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

MatchChanges::MatchChanges(TLRDB& db) : m_db(db) {}

// One existence query per table, stopping at the first that returns a row: a match with only a
// leftover batting line still counts as present.
bool MatchChanges::anyRowOf(int match) {
    static const char* const queries[] = {
        "Select 1 from LRMatches Where LRM_MatchID = ?",
        "Select 1 from LRMatchReporter Where AMR_MatchID = ?",
        "Select 1 from LRMatchInnings Where AMI_MatchID = ?",
        "Select 1 from LRMatchBowl Where ABO_MatchID = ?",
        "Select 1 from LRMatchBat Where ABT_MatchID = ?",
    };
    for (const char* sql : queries) {
        DbStatement query(m_db.connection(), QLatin1String(sql));
        query.bind(1, match);
        if (query.step())
            return true;
    }
    return false;
}

int MatchChanges::DeleteMatch(int match) {
    m_lastError.clear();
    // Match 0 returns Ok before the database is opened or a transaction begun.
    if (match == 0)
        return ResultCode::Ok;
    if (!m_db.connection().isOpen() && m_db.OpenDatabase() != ResultCode::Ok)
        return ResultCode::CannotOpen;
    DbTransaction transaction(m_db.connection());
    m_db.connection().setLastError(QString());
    // DeleteMatch goes on past a statement that fails and says nothing of it; what is left of
    // the match tells whether all of it went.
    m_db.DeleteMatch(match);
    // Any leftover row gives DeleteFailed with the connection's error text, and the transaction is
    // not committed.
    if (anyRowOf(match)) {
        m_lastError = m_db.connection().lastError();
        return ResultCode::DeleteFailed;
    }
    transaction.commit();
    return ResultCode::Ok;
}

int MatchChanges::SetMatchType(const QList<int>& matches, int type, const Progress& progress) {
    return updateEach(
        matches, [this, type](int match) { return m_db.UpdateMatchType(match, type); }, progress);
}

int MatchChanges::SetBotTeam(const QList<int>& matches, bool bot, const Progress& progress) {
    return updateEach(
        matches, [this, bot](int match) { return m_db.UpdateMatchBotTeam(match, bot); }, progress);
}

// Stops at the first nonzero code from update. For three matches, progress sees 1, 2, 3 and then
// the commit follows; if the second fails, progress has seen only 1 and nothing is committed. An
// empty list commits an empty transaction and returns Ok.
int MatchChanges::updateEach(const QList<int>& matches, const std::function<int(int)>& update,
                             const Progress& progress) {
    m_lastError.clear();
    if (!m_db.connection().isOpen() && m_db.OpenDatabase() != ResultCode::Ok)
        return ResultCode::CannotOpen;
    DbTransaction transaction(m_db.connection());
    m_db.connection().setLastError(QString());
    int done = 0;
    for (const int match : matches) {
        if (const int rc = update(match)) {
            m_lastError = m_db.connection().lastError();
            return rc;
        }
        if (progress)
            progress(++done);
    }
    transaction.commit();
    return ResultCode::Ok;
}
