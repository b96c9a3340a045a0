/*
 * Holds one team's squad as rows that own their TPlayerClass and cache each column's text, change
 * and marker. Load reads the team's player ids and loads each player with settings read once.
 * Players that fail are recorded, not listed. computeCells fills the caches; setDisplayMode and
 * refreshRow recompute them, while hints are built on demand. Accessors check bounds and return
 * empty values outside the list. SetMarker writes through TLRDB, then reloads the player and its
 * row.
 */
#include "views/players/SquadList.h"

#include "model/MarkerList.h"
#include "model/StrictColumns.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/players/SquadCells.h"
#include "views/players/SquadSort.h"

#include <algorithm>

using C = SquadColumns;

bool SquadList::ensureOpen() {
    // Opens the database only when the connection is not already open.
    return m_db.connection().isOpen() || m_db.OpenDatabase() == ResultCode::Ok;
}

int SquadList::Load() {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    SettingsStore store(m_db.connection());
    return Load(store.integer(SettingsKeys::TeamNumber));
}

std::vector<int> SquadList::teamPlayers(int teamId) {
    DbStatement query(m_db.connection(),
                      QStringLiteral("Select PLY_ID from LRPlayers Where PLY_TeamID = ?"));
    query.bind(1, teamId);
    std::vector<int> ids;
    while (query.step())
        ids.push_back(int(StrictColumns::wholeNumber(query, 0)));
    return ids;
}

int SquadList::Load(int teamId) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Every player of the list replays his training with the same settings: read them once.
    SettingsStore store(m_db.connection());
    m_settings = PlayerModelSettings::read(store);
    clear();
    // Team 0 is no team: released players and players met only in scorecards carry it.
    const std::vector<int> ids = teamId == 0 ? std::vector<int>() : teamPlayers(teamId);
    m_rows.reserve(ids.size());
    for (int id : ids) {
        Row row;
        row.player = std::make_unique<TPlayerClass>(m_db, id);
        // One damaged player must not hide the rest of the squad: he is named instead.
        try {
            row.player->Load(m_settings);
        } catch (const DbError& error) {
            // The name is whatever the player held when the load failed, possibly empty; the row
            // is dropped and the loop goes on.
            m_failures.push_back({id, row.player->name, error.code(), error.message()});
            continue;
        }
        computeCells(row);
        m_rows.push_back(std::move(row));
    }
    return ResultCode::Ok;
}

QString SquadList::failureMessage() const {
    if (m_failures.empty())
        return {};
    QString text = m_failures.size() == 1
                       ? QStringLiteral("A player could not be loaded and is not listed:")
                       : QStringLiteral("%1 players could not be loaded and are not listed:")
                             .arg(m_failures.size());
    for (const LoadFailure& failure : m_failures) {
        // An empty name shows as "Player", as in "Player (42): " followed by the message.
        const QString name = failure.name.isEmpty() ? QStringLiteral("Player") : failure.name;
        text += QLatin1Char('\n') + name + QLatin1String(" (") + QString::number(failure.playerId) +
                QLatin1String("): ") + failure.message;
    }
    return text;
}

void SquadList::computeCells(Row& row) const {
    TPlayerClass& p = *row.player;
    // The four ratings are computed (and kept in the player) by asking for them.
    p.BattingRating();
    p.BowlingRating();
    p.FieldingRating();
    p.WicketRating();
    for (int column = 0; column < C::Count; ++column) {
        const std::size_t c = std::size_t(column);
        row.texts[c] = SquadCells::text(p, column, m_displayMode);
        row.changes[c] = SquadCells::change(p, column);
        row.markers[c] = SquadCells::marker(p, column);
    }
}

TPlayerClass* SquadList::player(int row) const {
    // Gives nullptr outside the list; SetMarker turns that into ZeroArgument.
    return row >= 0 && row < size() ? m_rows[std::size_t(row)].player.get() : nullptr;
}

// Linear search, giving -1 when the player is not listed.
int SquadList::rowOf(int playerId) const {
    for (int row = 0; row < size(); ++row) {
        if (m_rows[std::size_t(row)].player->id == playerId)
            return row;
    }
    return -1;
}

void SquadList::setDisplayMode(int mode) {
    // Rows are recomputed only when the mode changes, because the cached texts depend on it.
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    for (Row& row : m_rows)
        computeCells(row);
}

bool SquadList::validCell(int row, int column) const {
    return row >= 0 && row < size() && column >= 0 && column < C::Count;
}

QString SquadList::text(int row, int column) const {
    return validCell(row, column) ? m_rows[std::size_t(row)].texts[std::size_t(column)] : QString();
}

TPlayerClass::Change SquadList::change(int row, int column) const {
    return validCell(row, column) ? m_rows[std::size_t(row)].changes[std::size_t(column)]
                                  : TPlayerClass::Change::None;
}

int SquadList::marker(int row, int column) const {
    return validCell(row, column) ? m_rows[std::size_t(row)].markers[std::size_t(column)] : 0;
}

QString SquadList::hint(int row, int column, const MarkerList& markers) const {
    if (!validCell(row, column))
        return {};
    // Hints are not cached; they use the current display mode.
    return SquadCells::hint(*m_rows[std::size_t(row)].player, column, m_displayMode, markers);
}

void SquadList::sort(int column, bool ascending, bool bySurname) {
    // stable_sort keeps equal rows in their previous order, so an earlier sort still orders ties.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        return SquadSort::before(a.player.get(), b.player.get(), column, ascending, bySurname);
    });
}

void SquadList::refreshRow(int row) {
    if (row >= 0 && row < size())
        computeCells(m_rows[std::size_t(row)]);
}

int SquadList::SetMarker(int row, int column, int marker) {
    TPlayerClass* p = player(row);
    if (!p)
        return ResultCode::ZeroArgument;
    // Marker codes exist only for the seven skill columns.
    if (!C::isSkillColumn(column))
        return ResultCode::UpdateFailed;
    const int rc = m_db.SavePlayerMarker(p->id, C::markerSkillCode(column), marker);
    if (rc != ResultCode::Ok)
        return rc;
    // Reloads the player so that its markers come from the store, then rebuilds the row's cached
    // cells.
    p->Load(m_settings);
    refreshRow(row);
    return ResultCode::Ok;
}
