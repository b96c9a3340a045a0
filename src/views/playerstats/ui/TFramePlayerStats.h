#pragma once

#include <QWidget>

class PlayerFilterPanel;
class StatsGrid;
class TLRDB;

// The "Match Stats" tab of the Players page: the selected player's batting and fielding and
// his bowling, one row per competition, under the player filter panel. Every change of a
// chooser recomputes both tables at once.
class TFramePlayerStats : public QWidget {
    Q_OBJECT
public:
    explicit TFramePlayerStats(TLRDB& db, QWidget* parent = nullptr);

    int playerId() const { return m_playerId; }
    PlayerFilterPanel* filterPanel() const { return m_panel; }
    StatsGrid* battingTable() const { return m_batting; }
    StatsGrid* bowlingTable() const { return m_bowling; }

public Q_SLOTS:
    // Puts the choosers on "All", refills them for the player (0: none) and computes the tables.
    void ShowPlayerStats(int playerId);
    // Resets the tables and, for a player, computes them under the choosers. When the database
    // cannot be opened or read the tables stay reset.
    void recompute();

private:
    void resetTables();

    TLRDB& m_db;
    int m_playerId = 0;
    PlayerFilterPanel* m_panel = nullptr;
    StatsGrid* m_batting = nullptr;
    StatsGrid* m_bowling = nullptr;
};
