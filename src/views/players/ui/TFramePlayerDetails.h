#pragma once

#include "views/players/PlayerHistory.h"
#include "views/players/ui/PlayerDetailsTab.h"

#include <QTabWidget>

#include <array>
#include <optional>

class NotesTab;
class PlayerTabPlaceholder;
class QAction;
class TLRDB;
class TPlayerClass;
class TrainingTab;
class WeeklyChangesTab;
struct AppSettings;

// The lower half of the "Players" page: the tabs about the player selected in the squad list.
// "Details", "Weekly Changes", "Training" and "Notes" are filled here; the other tabs receive
// the player through playerShown and load what they need themselves. The content of each tab
// scrolls on its own below the tab bar.
class TFramePlayerDetails : public QTabWidget {
    Q_OBJECT
public:
    enum Tab {
        Details,
        WeeklyChanges,
        Training,
        TrainingPrediction,
        MatchStats,
        PlayerDismissals,
        Notes,
        BattingChart,
        BowlingChart,
        TabCount
    };

    explicit TFramePlayerDetails(TLRDB& db, QWidget* parent = nullptr);

    void setSettings(const AppSettings& settings);
    void setNoteActions(QAction* add, QAction* edit, QAction* remove);
    // Where the three edits of "Details" find the selected player when they are pressed.
    void setPlayerSource(PlayerDetailsTab::PlayerSource source);

    // Clears every tab, then fills them for the player; null leaves them cleared. Hands the
    // player (or none) to the other tabs. When the database cannot be opened nothing changes.
    // Throws DbError when the player's weeks cannot be read (the tabs filled so far stay).
    void showPlayer(const TPlayerClass* player);

    PlayerDetailsTab* detailsTab() const { return m_details; }
    WeeklyChangesTab* weeklyChangesTab() const { return m_weekly; }
    TrainingTab* trainingTab() const { return m_training; }
    NotesTab* notesTab() const { return m_notes; }
    // The tabs of later views; null once a view has taken the tab's place.
    PlayerTabPlaceholder* placeholder(Tab tab) const;
    // Puts a view in place of the placeholder of a later tab (same caption and position) and
    // takes ownership of it. The view connects itself to playerShown.
    void setTabView(Tab tab, QWidget* view);
    // The view shown in a tab (each tab holds its view in a scroll area of its own).
    QWidget* view(Tab tab) const;
    // The weeks of the player shown; none when no player is shown.
    const PlayerHistory* history() const { return m_history ? &*m_history : nullptr; }

Q_SIGNALS:
    // The player handed to the prediction, match statistics, dismissals and chart tabs; 0 none.
    void playerShown(int playerId);

private:
    QWidget* scrolled(QWidget* view);
    void clearTabs();
    void fillTabs(const TPlayerClass* player);

    TLRDB& m_db;
    int m_detailsDisplay = 3;
    int m_seasonNumber = 0;
    std::optional<PlayerHistory> m_history;
    PlayerDetailsTab* m_details = nullptr;
    WeeklyChangesTab* m_weekly = nullptr;
    TrainingTab* m_training = nullptr;
    NotesTab* m_notes = nullptr;
    std::array<PlayerTabPlaceholder*, TabCount> m_placeholders{};
};
