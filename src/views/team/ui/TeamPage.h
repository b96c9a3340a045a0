#pragma once

#include "views/common/ui/MainWindowPage.h"

class QTabWidget;
class TLRDB;
class TTeamClass;
class TeamSummaryPanel;

// The "Team" page: the summary of the current team (identity, staff, gauges, rankings and the
// team picture) above the team's own tabs "Trivia", "Match Stats", "Ground Info", "Last 5 OD",
// "Morale/Sponsors/Members", "Members" and "Ranking". It shows the team object the main window
// holds and loads again; the psychologists edit stores the count and reports the change.
class TeamPage : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int SummaryLoadStep = 3;

    // The team picture is looked up in (and replaced into) the working folder.
    TeamPage(TLRDB& db, TTeamClass& team, const QString& workingDir, QWidget* parent = nullptr);

    // Fills the summary from the team object and the team's newest snapshot. A database
    // without its tables or with a damaged row leaves the summary showing what it has.
    void ShowTeamSummary();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterTeamChange() override;
    void attachActions(const ActionLookup& action) override;
    // The sheets of the team's tabs ("Trivia", "Match Stats", ...).
    QWidget* subTabSheet(const QString& caption) override;

    TeamSummaryPanel* summary() const { return m_summary; }
    QTabWidget* teamTabs() const { return m_teamTabs; }

public Q_SLOTS:
    // The psychologists edit: the first use opens the edit field with the stored count, the
    // second stores a count above 0 (teamChanged follows) and shows the team again.
    void togglePsychologists();

private:
    TLRDB& m_db;
    TTeamClass& m_team;
    TeamSummaryPanel* m_summary = nullptr;
    QTabWidget* m_teamTabs = nullptr;
};
