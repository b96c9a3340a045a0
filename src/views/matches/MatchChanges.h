#pragma once

#include <QList>
#include <QString>

#include <functional>

class TLRDB;

// The changes the matches list makes to stored matches: deleting one with everything that hangs
// on it, and setting the match type or the bot team mark of several. Each change runs in one
// transaction: it is stored whole or, when any write fails, not at all.
class MatchChanges {
public:
    // Told the number of matches changed so far, after each one.
    using Progress = std::function<void(int done)>;

    explicit MatchChanges(TLRDB& db);

    // The match, its reporter row, innings, bowling and batting lines. 0 when every row of the
    // match is gone; 72 when one of them could not be deleted, and then nothing is deleted.
    // Match 0 does nothing.
    int DeleteMatch(int match);
    // UpdateMatchType of every match in the order given: 0, or the code of the first that
    // failed (71 also for a match that is no longer stored), and then nothing is changed.
    int SetMatchType(const QList<int>& matches, int type, const Progress& progress = {});
    // UpdateMatchBotTeam of every match, likewise.
    int SetBotTeam(const QList<int>& matches, bool bot, const Progress& progress = {});
    // SQLite's words for the write that made the last change fail; empty when it gave none.
    QString lastError() const { return m_lastError; }

private:
    int updateEach(const QList<int>& matches, const std::function<int(int match)>& update,
                   const Progress& progress);
    // Whether any table still holds a row of the match.
    bool anyRowOf(int match);

    TLRDB& m_db;
    QString m_lastError;
};
