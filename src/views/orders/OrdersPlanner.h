#pragma once

#include "storage/SavedLineUp.h"
#include "views/orders/LineUpEstimate.h"
#include "views/orders/PlannerPlayer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TLRDB;

// The line-up for the next match of one match type: eleven rows in batting order, each with its
// player, batting and bowling orders, captain and wicket keeper ticks and its part of the
// bowling plan (five spells b1 to b5 for one-day types, a priority and three limits for
// first-class types), the team orders and the bowling plan preset. Every rule of the planner
// lives here, so that a window only shows the state and forwards the user's changes.
//
// Rows, spells and list entries are counted from 0; "no selection" is -1. Orders are list
// indexes (code - 1), priorities entries of the list "-", "1" to "10" (entry k is priority k).
class OrdersPlanner {
public:
    static constexpr int Rows = SavedLineUp::Rows;
    static constexpr int Spells = SavedLineUp::Spells;
    static constexpr int NoSelection = -1;
    static constexpr int NormalOrders = 2;     // "Normal"
    static constexpr int PlayAsNormal = 1;     // "Play as Normal"
    static constexpr int PriorityEntries = 11; // "-", "1" to "10"

    struct Row {
        int player = NoSelection; // index in the player list
        int battingOrders = NoSelection;
        int bowlingOrders = NoSelection;
        bool captain = false;
        bool wicket = false;
        std::array<bool, Spells> spells{};
        int priority = NoSelection;
        int maxOvers = 1;
        int minOvers = 1;
        int maxRunRate = 1;
    };

    // A saved default brought back: whether there was one, and the players it names who are
    // no longer in the squad (their rows are left empty).
    struct DefaultLoad {
        bool found = false;
        QStringList missing;
    };

    OrdersPlanner(TLRDB& db, int matchType) : m_db(db), m_matchType(matchType) {}

    int matchType() const { return m_matchType; }
    bool isFirstClass() const;

    // Loads the squad, puts every row and list back to its start (players and priorities
    // unchosen, orders "Normal", every tick cleared, preset "default", the first-class limits
    // 8, 4 and 5) and takes the line-up of the last game of the type. Result of the squad load:
    // 0, or 4 when the database cannot be opened.
    int Refresh();
    // The same with a squad already loaded: the planners of a page share one load.
    void Refresh(std::vector<PlannerPlayer> squad);
    // The players of the manager's team ("TeamNumber") in the order the query returns them,
    // each with his ratings; a player who cannot be loaded is left out. A failing query of the
    // team's players throws DbError.
    static std::vector<PlannerPlayer> LoadSquad(TLRDB& db);
    // The line-up of the newest stored match of the type that the manager's team played:
    // players in batting order with their batting orders, captain and keeper, the bowlers'
    // orders and the team orders. 7 and nothing changed when there is none.
    int LoadLastGame();

    const std::vector<PlannerPlayer>& players() const { return m_players; }
    QStringList playerNames() const;
    const Row& row(int n) const { return m_rows[std::size_t(n)]; }
    int teamOrders() const { return m_teamOrders; }
    int preset() const { return m_preset; }
    // Whether a row's spell ticks can be changed: not on the wicket keeper's row of a one-day
    // type.
    bool spellsEnabled(int n) const;

    // ---- Changes by the user ----
    // One player stands in one row: the first other row holding him is emptied. Returns that
    // row, or -1.
    int setPlayer(int n, int player);
    void setBattingOrders(int n, int index);
    void setBowlingOrders(int n, int index);
    // One captain and one keeper: ticking a row unticks the others.
    void setCaptain(int n, bool ticked);
    // One-day types: the keeper bowls no spell; his spells move to free rows and his ticks are
    // disabled until he is unticked. First-class types: his priority is cleared.
    void setWicket(int n, bool ticked);
    // One row per spell. A row that takes a spell gives the other spells it had to the first
    // rows without any spell.
    void setSpell(int n, int spell, bool ticked);
    // One row per priority "1" to "10": the first other row showing it loses it. Returns that
    // row, or -1.
    int setPriority(int n, int entry);
    // Limits below 1 are set to 1.
    void setMaxOvers(int n, int value);
    void setMinOvers(int n, int value);
    void setMaxRunRate(int n, int value);
    void setTeamOrders(int index);
    void setPreset(int index);

    // ---- What the planner shows ----
    // Per row the over list of the spell it bowls (empty for first-class types).
    std::array<QString, Rows> oversLabels() const;
    LineUpEstimate estimate() const;

    // ---- Saved defaults ----
    SavedLineUp lineUp() const;
    // Puts a saved line-up in place; players not in the list leave their rows empty and are
    // named in the result.
    DefaultLoad applyLineUp(const SavedLineUp& saved);
    // The default of this match type from the database; nothing changes when none was saved.
    DefaultLoad LoadSavedDefault();
    void SaveAsDefault();

private:
    Row& at(int n) { return m_rows[std::size_t(n)]; }
    void resetRows();
    int indexOfPlayer(int id) const;
    int userTeam();
    // The first row from row 0 with none of the five spells whose spell ticks are enabled.
    int freeSpellRow() const;
    void moveSpellsAway(int n, int keep);
    void keepRulesAfterApply();
    double meanBatting(int first, int last, int shift) const;
    double meanFielding(int shift) const;
    void addBowler(int player, int shift, double& seam, int& seams, double& spin,
                   int& spins) const;
    void oneDayBowling(LineUpEstimate& estimate, int shift) const;
    void firstClassBowling(LineUpEstimate& estimate) const;
    QString departedName(int id);

    TLRDB& m_db;
    int m_matchType;
    std::vector<PlannerPlayer> m_players;
    std::array<Row, Rows> m_rows{};
    int m_teamOrders = NoSelection;
    int m_preset = 0;
};
