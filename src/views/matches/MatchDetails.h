#pragma once

#include "storage/TLRDB.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The data of the match details dialog: the entries of its lists, the entries the stored match
// selects, and what Save writes. A first-class match (two innings a side) is played over three
// days and keeps a weather for each; the other competitions keep one, and a man of the match.
class MatchDetails {
public:
    // One entry of a list: the text shown and the value it stands for.
    struct Entry {
        QString text;
        int value = 0;
        bool operator==(const Entry&) const = default;
    };

    // The reporter's ratings in the order of his row: top, middle and lower order, seam, spin
    // and fielding of the home side, then the same of the away side.
    static constexpr int RatingCount = 12;
    static constexpr int Days = 3;

    // A selection of each list; empty where nothing is selected.
    struct Choices {
        std::optional<QString> pitch;
        std::array<std::optional<int>, Days> weather;
        std::optional<int> manOfTheMatch;
        std::array<std::optional<int>, RatingCount> ratings;
        bool operator==(const Choices&) const = default;
    };

    explicit MatchDetails(TLRDB& db);

    // Reads the match, its reporter row (every rating and the man of the match 0 when there is
    // none), the pitch kinds and the batsmen of innings 1 and 2. A match that is not stored
    // gives false and leaves everything empty, so that nothing of an earlier match remains.
    // A failing query throws DbError.
    bool Load(int match);
    bool loaded() const { return m_loaded; }
    const MatchRecord& match() const { return m_match; }
    const MatchReporter& reporter() const { return m_reporter; }
    bool firstClass() const;

    // "Home v Away".
    QString caption() const;
    // The match date in the short date format of the locale.
    QString dateText() const;
    QString groundName() const { return m_match.groundName; }

    // The distinct current kinds of the pitch plans, in the order the table gives them.
    const QStringList& pitchKinds() const { return m_pitchKinds; }
    // For innings 1 and then 2: the batting team's name (value 0), then its batsmen in batting
    // order with their player IDs.
    const QList<Entry>& manOfTheMatchEntries() const { return m_manOfTheMatch; }
    // The six weather words with their codes.
    static QList<Entry> weatherEntries();
    // The 21 skill words with their levels.
    static QList<Entry> ratingEntries();

    // The selections the stored values give: the weather of days 2 and 3 only for a first-class
    // match, the man of the match only when he is set and listed, a pitch only when it is listed.
    Choices storedChoices() const;

    // Writes the choices in one transaction: the pitch and the weather of day 1 when both are
    // chosen (for a first-class match with the weather of days 2 and 3 as chosen, or as stored
    // where none is chosen); the man of the match when a player is chosen; the twelve ratings
    // when all of them are chosen, with the chosen man of the match (a team's heading stands
    // for none) or, when nothing is chosen in that list, the stored one: a man of the match
    // the list does not show is kept. The result of the first write that fails is returned
    // and nothing is written; a failing query throws DbError, with the same effect.
    int Save(const Choices& choices);
    // SQLite's words for the write that made the last Save fail; empty when it gave none.
    QString lastError() const { return m_lastError; }

private:
    void readPitchKinds();
    void readManOfTheMatchEntries();
    int savePitch(const Choices& choices);
    int saveManOfTheMatch(const Choices& choices);
    int saveRatings(const Choices& choices);

    TLRDB& m_db;
    bool m_loaded = false;
    MatchRecord m_match;
    MatchReporter m_reporter;
    QStringList m_pitchKinds;
    QList<Entry> m_manOfTheMatch;
    QString m_lastError;
};
