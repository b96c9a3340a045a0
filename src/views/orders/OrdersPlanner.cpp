/*
 * Keeps the state and rules of one match type's line-up planner, with no widgets involved. Refresh
 * takes the squad, resets every row to its start values and then lays the newest stored match of
 * the type over them through LoadLastGame. The setters change one row at a time while keeping one
 * captain, one keeper, one row per spell and one row per priority. estimate reads only the rows
 * and the ratings cached in each PlannerPlayer, and takes the one-day or first-class bowling path
 * by match type. lineUp and applyLineUp convert between row indexes counted from 0 and the stored
 * ids and codes counted from 1.
 */
#include "views/orders/OrdersPlanner.h"

#include "model/PlayerModelSettings.h"
#include "model/StrictColumns.h"
#include "model/TPlayerClass.h"
#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/LineUpDefaults.h"
#include "storage/ResultCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/orders/MatchTypeKind.h"
#include "views/orders/SpellOvers.h"

#include <algorithm>
#include <utility>

namespace {

// Start limits of a first-class row; resetRows gives one-day rows 1 instead, and only first-class
// planners show these limits.
constexpr int FirstClassMaxOvers = 8;
constexpr int FirstClassMinOvers = 4;
constexpr int FirstClassMaxRunRate = 5;
// Priorities 1 to 5 must all have a bowler before the first-class bowling is judged.
constexpr int NeededPriorities = 5;
// firstClassBowling reads priorities 1 to LastPriority; those above NeededPriorities may stay
// empty without spoiling the estimate.
constexpr int LastPriority = 10;
// LoadLastGame reads bowling positions 1 to this count and stops at the first one that is missing.
constexpr int BowlingPositions = 10;

// Bowling type codes counted as spin. A code in neither this set nor isSeam adds to neither group
// in addBowler.
bool isSpin(int bowlingType) {
    return bowlingType == 1 || bowlingType == 2 || (bowlingType >= 9 && bowlingType <= 12);
}

// The seam codes do not overlap the spin codes, so addBowler adds a bowler to at most one group.
bool isSeam(int bowlingType) {
    return bowlingType >= 3 && bowlingType <= 8;
}

// A stored orders code (1 to 5, or 1 to 3 for team orders) as a list index.
int indexOfCode(int code, int count) {
    // Example: code 3 with count 5 gives index 2, while 0, 6 or a negative code gives -1, so an
    // unknown stored code shows as no selection.
    return code >= 1 && code <= count ? code - 1 : OrdersPlanner::NoSelection;
}

// An empty group gives 0 instead of dividing by zero; a line-up of seamers only gets a spin figure
// of 0.
double mean(double sum, int count) {
    return count == 0 ? 0.0 : sum / count;
}

} // namespace

bool OrdersPlanner::isFirstClass() const {
    return MatchTypeKind::isFirstClass(m_matchType);
}

// ---- Refresh and the last game ------------------------------------------------------------

int OrdersPlanner::Refresh() {
    // The database is opened only when the connection is closed, and a failed open stops before
    // any read. A DbError thrown while reading passes to the caller.
    if (!m_db.connection().isOpen() && m_db.OpenDatabase() != ResultCode::Ok)
        return ResultCode::CannotOpen;
    Refresh(LoadSquad(m_db));
    return ResultCode::Ok;
}

void OrdersPlanner::Refresh(std::vector<PlannerPlayer> squad) {
    // resetRows must come before LoadLastGame, which fills only the rows the last match names, so
    // every other row keeps its start values. When no match is stored, LoadLastGame's result is
    // dropped and the planner simply stays reset.
    m_players = std::move(squad);
    resetRows();
    LoadLastGame();
}

int OrdersPlanner::userTeam() {
    // Read from the settings at each call, so the next load sees a changed team number.
    return SettingsStore(m_db.connection()).integer(SettingsKeys::TeamNumber);
}

std::vector<PlannerPlayer> OrdersPlanner::LoadSquad(TLRDB& db) {
    SettingsStore store(db.connection());
    const PlayerModelSettings settings = PlayerModelSettings::read(store);
    std::vector<int> ids;
    {
        DbStatement query(db.connection(),
                          QStringLiteral("Select PLY_ID from LRPlayers Where PLY_TeamID = ?"));
        query.bind(1, store.integer(SettingsKeys::TeamNumber));
        while (query.step())
            ids.push_back(int(StrictColumns::wholeNumber(query, 0)));
    }
    std::vector<PlannerPlayer> squad;
    squad.reserve(ids.size());
    for (int id : ids) {
        TPlayerClass player(db, id);
        // A damaged player must not empty the whole planner: he is left out of the list.
        try {
            player.Load(settings);
        } catch (const DbError&) {
            continue;
        }
        // from works out every rating under all three shifts now, so the estimate never reads the
        // database.
        squad.push_back(PlannerPlayer::from(player));
    }
    return squad;
}

void OrdersPlanner::resetRows() {
    // Each row starts from a default Row; both orders become index 2 ("Normal") and the limits
    // follow the match type.
    const bool firstClass = isFirstClass();
    for (Row& row : m_rows) {
        row = Row();
        row.battingOrders = NormalOrders;
        row.bowlingOrders = NormalOrders;
        row.maxOvers = firstClass ? FirstClassMaxOvers : 1;
        row.minOvers = firstClass ? FirstClassMinOvers : 1;
        row.maxRunRate = firstClass ? FirstClassMaxRunRate : 1;
    }
    m_teamOrders = NoSelection;
    m_preset = 0;
}

int OrdersPlanner::LoadLastGame() {
    const int team = userTeam();
    MatchRecord match;
    const int rc = m_db.GetLatestTeamMatch(m_matchType, team, match);
    // Without a match, or on any other result, nothing has been changed yet.
    if (rc != ResultCode::Ok)
        return rc;
    // Friendly matches always take "Play as Normal". Other types map stored codes 1 to 3 to
    // indexes 0 to 2, and any other code to -1.
    m_teamOrders = m_matchType == Vocabulary::MatchTypeFriendly ? PlayAsNormal : indexOfCode(match.orders, 3);
    InningsRecord first;
    m_db.GetMatchInnings(match.id, 1, first);
    // The manager's team batted in innings 1 when it was the team of the first innings, otherwise
    // in innings 2. Its bowlers are then in innings 3 - batting, so 1 gives 2 and 2 gives 1.
    const int batting = first.team == team ? 1 : 2;
    // Position p fills row p - 1. A position without a line, or with a player no longer in the
    // squad, leaves its row untouched.
    for (int position = 1; position <= Rows; ++position) {
        BattingLine line;
        if (m_db.GetBattingLine(match.id, batting, position, line) != ResultCode::Ok)
            continue;
        const int player = indexOfPlayer(line.player);
        if (player < 0)
            continue;
        const int n = position - 1;
        // setPlayer also empties the first other row that holds this player.
        setPlayer(n, player);
        at(n).battingOrders = indexOfCode(line.order, 5);
        // Both sides' captain and keeper are compared because the manager's team may have been
        // home or away. setCaptain and setWicket untick every other row.
        if (line.player == match.homeCaptain || line.player == match.awayCaptain)
            setCaptain(n, true);
        if (line.player == match.homeKeeper || line.player == match.awayKeeper)
            setWicket(n, true);
    }
    // Each bowler found sets the bowling orders of the row holding him. A bowler who is in no row
    // is skipped.
    for (int position = 1; position <= BowlingPositions; ++position) {
        BowlingLine line;
        if (m_db.GetBowlingLine(match.id, 3 - batting, position, line) != ResultCode::Ok)
            break;
        const int player = indexOfPlayer(line.player);
        for (Row& row : m_rows) {
            // The player >= 0 test keeps a bowler who left the squad from matching an empty row,
            // whose player is also -1.
            if (player >= 0 && row.player == player) {
                row.bowlingOrders = indexOfCode(line.orders, 5);
                break;
            }
        }
    }
    return ResultCode::Ok;
}

int OrdersPlanner::indexOfPlayer(int id) const {
    // Linear search that returns the first index with the id.
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        if (m_players[i].id == id)
            return int(i);
    }
    return NoSelection;
}

QStringList OrdersPlanner::playerNames() const {
    // Names are kept in squad order, so a combo box index equals the player index stored in a row.
    QStringList names;
    for (const PlannerPlayer& player : m_players)
        names << player.name;
    return names;
}

// ---- Changes by the user ------------------------------------------------------------------

bool OrdersPlanner::spellsEnabled(int n) const {
    // For first-class types every row counts as enabled; setSpell returns early for those types
    // anyway.
    return isFirstClass() || !row(n).wicket;
}

int OrdersPlanner::setPlayer(int n, int player) {
    // The row takes the player before the search, so the loop can skip row n and clear only
    // another row, and a negative index just empties row n. Example: row 2 holds player 4 and row
    // 7 now chooses him, so row 2 is emptied and 2 is returned for the window to redraw.
    at(n).player = player;
    if (player < 0)
        return NoSelection;
    for (int other = 0; other < Rows; ++other) {
        if (other != n && row(other).player == player) {
            at(other).player = NoSelection;
            return other;
        }
    }
    return NoSelection;
}

void OrdersPlanner::setBattingOrders(int n, int index) {
    at(n).battingOrders = index;
}

void OrdersPlanner::setBowlingOrders(int n, int index) {
    at(n).bowlingOrders = index;
}

void OrdersPlanner::setCaptain(int n, bool ticked) {
    // Ticking clears every row, row n included, before setting row n. Unticking touches only row
    // n, so a line-up may have no captain.
    if (ticked) {
        for (Row& other : m_rows)
            other.captain = false;
    }
    at(n).captain = ticked;
}

void OrdersPlanner::setWicket(int n, bool ticked) {
    if (!ticked) {
        at(n).wicket = false;
        return;
    }
    // The new keeper is marked before his spells move. spellsEnabled is then false for his row, so
    // freeSpellRow cannot hand the spells back to it, and keep -1 moves all of them.
    for (Row& other : m_rows)
        other.wicket = false;
    at(n).wicket = true;
    if (isFirstClass())
        at(n).priority = NoSelection;
    else
        moveSpellsAway(n, -1);
}

void OrdersPlanner::setSpell(int n, int spell, bool ticked) {
    // A first-class type or a disabled keeper row ignores the tick.
    if (isFirstClass() || !spellsEnabled(n))
        return;
    if (!ticked) {
        at(n).spells[std::size_t(spell)] = false;
        return;
    }
    // Clearing this spell on every row keeps one row per spell. Example: row 0 holds b1 and ticks
    // b3, so b3 leaves its old row, row 0 takes it, and b1 moves to the first row without a spell.
    for (Row& other : m_rows)
        other.spells[std::size_t(spell)] = false;
    at(n).spells[std::size_t(spell)] = true;
    moveSpellsAway(n, spell);
}

// Each spell of row n but keep goes to the first row without any spell, in the order of the
// spells; a spell with nowhere to go stays.
void OrdersPlanner::moveSpellsAway(int n, int keep) {
    // freeSpellRow is asked again for each spell because the previous move has filled a row. Row n
    // is never chosen, since it still holds spell keep or is a disabled keeper row.
    for (int spell = 0; spell < Spells; ++spell) {
        if (spell == keep || !row(n).spells[std::size_t(spell)])
            continue;
        const int free = freeSpellRow();
        if (free < 0)
            continue;
        at(n).spells[std::size_t(spell)] = false;
        at(free).spells[std::size_t(spell)] = true;
    }
}

// A row without a player can be free, so a spell may move to an empty row.
int OrdersPlanner::freeSpellRow() const {
    for (int n = 0; n < Rows; ++n) {
        const auto& spells = row(n).spells;
        if (spellsEnabled(n) && std::none_of(spells.begin(), spells.end(), [](bool s) { return s; }))
            return n;
    }
    return NoSelection;
}

// "-" means no priority, which any number of rows may have.
int OrdersPlanner::setPriority(int n, int entry) {
    // Entry 0 ("-") or -1 clears nothing. Example: row 3 takes entry 2 while row 8 had it, so row
    // 8 becomes -1 rather than entry 0, and 8 is returned.
    at(n).priority = entry;
    if (entry < 1)
        return NoSelection;
    for (int other = 0; other < Rows; ++other) {
        if (other != n && row(other).priority == entry) {
            at(other).priority = NoSelection;
            return other;
        }
    }
    return NoSelection;
}

void OrdersPlanner::setMaxOvers(int n, int value) {
    // The spin box lets 0 through, and this floor is what keeps the stored limit at 1 or more.
    at(n).maxOvers = std::max(value, 1);
}

void OrdersPlanner::setMinOvers(int n, int value) {
    at(n).minOvers = std::max(value, 1);
}

void OrdersPlanner::setMaxRunRate(int n, int value) {
    at(n).maxRunRate = std::max(value, 1);
}

void OrdersPlanner::setTeamOrders(int index) {
    m_teamOrders = index;
}

void OrdersPlanner::setPreset(int index) {
    m_preset = index;
}

// ---- What the planner shows ---------------------------------------------------------------

std::array<QString, OrdersPlanner::Rows> OrdersPlanner::oversLabels() const {
    // For each spell, the first row ticking it gets that spell's text, and rows without a spell
    // stay empty. A row left with two spells by moveSpellsAway shows the label of the later spell.
    std::array<QString, Rows> labels;
    if (isFirstClass())
        return labels;
    for (int spell = 0; spell < Spells; ++spell) {
        for (int n = 0; n < Rows; ++n) {
            if (row(n).spells[std::size_t(spell)]) {
                labels[std::size_t(n)] = SpellOvers::overs(m_matchType, m_preset, spell);
                break;
            }
        }
    }
    return labels;
}

LineUpEstimate OrdersPlanner::estimate() const {
    // No team orders chosen yet counts as "Play as Normal"; first-class cricket knows no other.
    const int shift = isFirstClass() || m_teamOrders < 0 ? 0 : m_teamOrders - PlayAsNormal;
    LineUpEstimate estimate;
    // Rows 0-2, 3-6 and 7-10 make the top, middle and lower orders, with 3, 4 and 4 batsmen.
    estimate.top = meanBatting(0, 2, shift);
    estimate.middle = meanBatting(3, 6, shift);
    estimate.lower = meanBatting(7, 10, shift);
    estimate.fielding = meanFielding(shift);
    if (isFirstClass())
        firstClassBowling(estimate);
    else
        oneDayBowling(estimate, shift);
    return estimate;
}

double OrdersPlanner::meanBatting(int first, int last, int shift) const {
    double sum = 0;
    // Any empty row in the range makes the whole group 0 instead of a mean over the filled rows.
    // Example: ratings 10, 12 and 14 give 36 / 3 = 12.
    for (int n = first; n <= last; ++n) {
        if (row(n).player < 0)
            return 0;
        sum += m_players[std::size_t(row(n).player)].battingAt(shift);
    }
    return sum / (last - first + 1);
}

double OrdersPlanner::meanFielding(int shift) const {
    double sum = 0;
    // As in meanBatting, a single empty row gives 0 for the whole line-up.
    for (const Row& r : m_rows) {
        if (r.player < 0)
            return 0;
        sum += m_players[std::size_t(r.player)].fieldingAt(shift);
    }
    return sum / Rows;
}

void OrdersPlanner::addBowler(int player, int shift, double& seam, int& seams, double& spin,
                              int& spins) const {
    const PlannerPlayer& p = m_players[std::size_t(player)];
    if (isSeam(p.bowlingType)) {
        seam += p.bowlingAt(shift);
        ++seams;
    } else if (isSpin(p.bowlingType)) {
        spin += p.bowlingAt(shift);
        ++spins;
    }
}

// A spell ticked on a row without a player has no bowler, as an unfilled spell.
void OrdersPlanner::oneDayBowling(LineUpEstimate& estimate, int shift) const {
    // Each spell's bowler is the player of the first row ticking it. A spell ticked nowhere, or
    // only on an empty row, returns early and leaves seam and spin as LineUpEstimate starts them.
    std::array<int, Spells> bowlers;
    bowlers.fill(NoSelection);
    for (int spell = 0; spell < Spells; ++spell) {
        for (const Row& r : m_rows) {
            if (r.spells[std::size_t(spell)]) {
                bowlers[std::size_t(spell)] = r.player;
                break;
            }
        }
        if (bowlers[std::size_t(spell)] < 0)
            return;
    }
    double seam = 0, spin = 0;
    int seams = 0, spins = 0;
    // A player who bowls two spells counts twice, so each mean is per spell. Example: seamers
    // rated 20 and 30, with 20 bowling two spells, give (20 + 30 + 20) / 3 ≈ 23.3.
    for (int player : bowlers)
        addBowler(player, shift, seam, seams, spin, spins);
    estimate.seam = mean(seam, seams);
    estimate.spin = mean(spin, spins);
}

void OrdersPlanner::firstClassBowling(LineUpEstimate& estimate) const {
    double seam = 0, spin = 0;
    int seams = 0, spins = 0;
    for (int priority = 1; priority <= LastPriority; ++priority) {
        // find_if takes the first row showing the priority; setPriority and keepRulesAfterApply
        // leave at most one such row. Ratings are read at shift 0.
        const auto shown = std::find_if(m_rows.begin(), m_rows.end(),
                                        [priority](const Row& r) { return r.priority == priority; });
        const int player = shown == m_rows.end() ? NoSelection : shown->player;
        // A priority on a row without a player counts as missing.
        if (player < 0) {
            if (priority <= NeededPriorities)
                return;
            continue;
        }
        addBowler(player, 0, seam, seams, spin, spins);
    }
    estimate.seam = mean(seam, seams);
    estimate.spin = mean(spin, spins);
}

// ---- Saved defaults -----------------------------------------------------------------------

SavedLineUp OrdersPlanner::lineUp() const {
    SavedLineUp saved;
    for (int n = 0; n < Rows; ++n) {
        const Row& r = row(n);
        SavedLineUp::Row& s = saved.rows[std::size_t(n)];
        // Empty rows are stored as id 0 and indexes as codes (index + 1), so -1 becomes 0 and
        // index 2 becomes code 3.
        s.player = r.player < 0 ? 0 : m_players[std::size_t(r.player)].id;
        s.battingOrders = r.battingOrders + 1;
        s.bowlingOrders = r.bowlingOrders + 1;
        s.captain = r.captain;
        s.wicket = r.wicket;
        s.spells = r.spells;
        // The priority is stored as the list entry itself, with no shift.
        s.priority = r.priority;
        s.maxOvers = r.maxOvers;
        s.minOvers = r.minOvers;
        s.maxRunRate = r.maxRunRate;
    }
    // -1 (no team orders) is stored as 0, which indexOfCode reads back as -1.
    saved.teamOrders = m_teamOrders + 1;
    saved.preset = m_preset;
    return saved;
}

OrdersPlanner::DefaultLoad OrdersPlanner::applyLineUp(const SavedLineUp& saved) {
    DefaultLoad result;
    result.found = true;
    for (int n = 0; n < Rows; ++n) {
        const SavedLineUp::Row& s = saved.rows[std::size_t(n)];
        Row& r = at(n);
        // Id 0 means an empty row. An id not in the squad also empties the row, and departedName
        // names it in the result.
        r.player = s.player == 0 ? NoSelection : indexOfPlayer(s.player);
        if (s.player != 0 && r.player < 0)
            result.missing << departedName(s.player);
        r.battingOrders = indexOfCode(s.battingOrders, 5);
        r.bowlingOrders = indexOfCode(s.bowlingOrders, 5);
        r.captain = s.captain;
        r.wicket = s.wicket;
        // Stored spells are dropped for first-class types, which plan by priorities.
        r.spells = isFirstClass() ? std::array<bool, Spells>{} : s.spells;
        // Only entries 0 to 10 are kept, which also keeps keepRulesAfterApply's index into
        // priorityTaken in range.
        r.priority = s.priority >= 0 && s.priority < PriorityEntries ? s.priority : NoSelection;
        r.maxOvers = std::max(s.maxOvers, 1);
        r.minOvers = std::max(s.minOvers, 1);
        r.maxRunRate = std::max(s.maxRunRate, 1);
    }
    m_teamOrders = indexOfCode(saved.teamOrders, 3);
    // A preset outside the table falls back to 0.
    m_preset = saved.preset >= 0 && saved.preset < SpellOvers::PresetCount ? saved.preset : 0;
    // This runs after every row is filled because duplicates are found across rows.
    keepRulesAfterApply();
    return result;
}

// A stored line-up keeps the rules of the planner even when its rows were changed by hand: one
// captain, one keeper, one row per spell and per priority; the keeper of a one-day type bowls
// no spell.
void OrdersPlanner::keepRulesAfterApply() {
    // A value stays set only when no earlier row took it, and taken records it. Example: captain
    // ticked on rows 2 and 5 leaves it on row 2 only.
    const auto firstOnly = [](bool& value, bool& taken) {
        if (value && taken)
            value = false;
        taken = taken || value;
    };
    bool captain = false;
    bool wicket = false;
    std::array<bool, Spells> spellTaken{};
    std::array<bool, PriorityEntries> priorityTaken{};
    for (Row& r : m_rows) {
        firstOnly(r.captain, captain);
        firstOnly(r.wicket, wicket);
        // A one-day keeper's spells are cleared before the per-spell check, so a later row ticking
        // the same spell keeps it.
        if (r.wicket && !isFirstClass())
            r.spells.fill(false);
        for (int spell = 0; spell < Spells; ++spell)
            firstOnly(r.spells[std::size_t(spell)], spellTaken[std::size_t(spell)]);
        // Entry 0 ("-") may repeat, so only priorities 1 and up are checked.
        if (r.priority >= 1) {
            bool shown = true;
            firstOnly(shown, priorityTaken[std::size_t(r.priority)]);
            if (!shown)
                r.priority = NoSelection;
        }
    }
}

QString OrdersPlanner::departedName(int id) {
    QString name;
    // Falls back to "player <id>" when the name cannot be read or is empty.
    if (m_db.GetPlayerName(id, false, name) != ResultCode::Ok || name.isEmpty())
        return QStringLiteral("player %1").arg(id);
    return name;
}

OrdersPlanner::DefaultLoad OrdersPlanner::LoadSavedDefault() {
    const std::optional<SavedLineUp> saved = LineUpDefaults(m_db.connection()).load(m_matchType);
    // No saved default returns found false and leaves every row as it was.
    if (!saved)
        return {};
    return applyLineUp(*saved);
}

void OrdersPlanner::SaveAsDefault() {
    LineUpDefaults(m_db.connection()).save(m_matchType, lineUp());
}
