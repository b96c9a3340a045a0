#pragma once

#include "views/playerstats/PlayerDismissals.h"

#include <QTimer>
#include <QWidget>

#include <array>

class DismissalPie;
class PlayerFilterPanel;
class QTabWidget;
class StatsGrid;
class TLRDB;

// The "Player Dismissals" tab of the Players page: how the selected player got out and how his
// wickets as a bowler fell, per competition, as two tables ("Data") and a batting and a bowling
// pie per competition. A change of a chooser recomputes one second after the last change.
class TFramePlayerDismissal : public QWidget {
    Q_OBJECT
public:
    static constexpr int RecomputeDelayMs = 1000;
    static constexpr int Competitions = 7;

    explicit TFramePlayerDismissal(TLRDB& db, QWidget* parent = nullptr);

    int playerId() const { return m_playerId; }
    PlayerFilterPanel* filterPanel() const { return m_panel; }
    StatsGrid* battingTable() const { return m_batting; }
    StatsGrid* bowlingTable() const { return m_bowling; }
    QTabWidget* tabs() const { return m_tabs; }
    // The sub-tabs "Batting" and "Bowling" of a competition (0 "OD" to 6 "FCFrd").
    QTabWidget* competitionTabs(int competition) const { return m_subTabs[competition]; }
    DismissalPie* battingPie(int competition) const { return m_battingPies[competition]; }
    DismissalPie* bowlingPie(int competition) const { return m_bowlingPies[competition]; }
    QTimer& timer() { return m_timer; }

public Q_SLOTS:
    // Puts the choosers on "All", refills them for the player (0: none) and computes the
    // tables and pies at once.
    void ShowPlayerDismissals(int playerId);
    // Resets the tables, clears and shows every pie, then for a player computes them under the
    // choosers; a pie of no dismissals is hidden.
    void recompute();

private:
    QWidget* buildDataTab();
    void buildPieTabs();
    void resetTables();
    void subTabChosen(int competition, int index);
    void fill(const PlayerDismissals::Tables& tables, bool threeD);

    TLRDB& m_db;
    int m_playerId = 0;
    PlayerFilterPanel* m_panel = nullptr;
    QTabWidget* m_tabs = nullptr;
    StatsGrid* m_batting = nullptr;
    StatsGrid* m_bowling = nullptr;
    std::array<QTabWidget*, Competitions> m_subTabs{};
    std::array<DismissalPie*, Competitions> m_battingPies{};
    std::array<DismissalPie*, Competitions> m_bowlingPies{};
    QTimer m_timer;
};
