#pragma once

#include "model/PlayerModelSettings.h"
#include "model/TPlayerClass.h"
#include "views/players/SquadColumns.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class MarkerList;
class TLRDB;

// The rows of the squad list: one loaded player per row of the manager's team, with the texts,
// change directions and markers of the 27 columns worked out once per fill, so that drawing and
// sorting do not repeat them. Each row owns its player; every fill drops all rows first.
class SquadList {
public:
    explicit SquadList(TLRDB& db) : m_db(db) {}

    // Fills the list with the players of the team of "TeamNumber".
    int Load();
    // Fills the list with the players of the team, in the order the query returns them: 0, or 4
    // when the database cannot be opened (the list is then left as it was). Team 0 (no team
    // number yet) has no players. A player who cannot be loaded is left out and kept in
    // failures(); the others are listed. A failing query of the team's players throws DbError.
    int Load(int teamId);
    void clear() {
        m_rows.clear();
        m_failures.clear();
    }

    // A player of the last fill who could not be loaded, and why.
    struct LoadFailure {
        int playerId = 0;
        QString name; // as far as it was read; empty when his row could not be read at all
        int code = 0; // the SQLite code of the error
        QString message;
    };
    const std::vector<LoadFailure>& failures() const { return m_failures; }
    // The message naming every player of the last fill who could not be loaded; empty when
    // every player was loaded.
    QString failureMessage() const;
    // Opens the database when it is closed; false when it cannot be opened.
    bool ensureOpen();

    int size() const { return int(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    // The player of a row; null for a row that does not exist.
    TPlayerClass* player(int row) const;
    // The row of a player; -1 when he is not in the list.
    int rowOf(int playerId) const;

    // Texts follow the level text form of "Data_Display"; changing it redoes every text.
    void setDisplayMode(int mode);
    int displayMode() const { return m_displayMode; }

    QString text(int row, int column) const;
    TPlayerClass::Change change(int row, int column) const;
    int marker(int row, int column) const;
    QString hint(int row, int column, const MarkerList& markers) const;

    // Reorders the rows; equal rows keep their order.
    void sort(int column, bool ascending, bool bySurname);

    // Works the row's cells out again after a value was stored in its player.
    void refreshRow(int row);
    // Sets (1 to 5) or removes (0) the marker of the player of a row on the skill of a skill
    // column through SavePlayerMarker. When it succeeds the player loads again and the row
    // follows; the result of SavePlayerMarker is returned (71 for a column without a skill).
    int SetMarker(int row, int column, int marker);

private:
    struct Row {
        std::unique_ptr<TPlayerClass> player;
        std::array<QString, SquadColumns::Count> texts;
        std::array<TPlayerClass::Change, SquadColumns::Count> changes{};
        std::array<int, SquadColumns::Count> markers{};
    };

    std::vector<int> teamPlayers(int teamId);
    void computeCells(Row& row) const;
    bool validCell(int row, int column) const;

    TLRDB& m_db;
    PlayerModelSettings m_settings;
    int m_displayMode = 3;
    std::vector<Row> m_rows;
    std::vector<LoadFailure> m_failures;
};
