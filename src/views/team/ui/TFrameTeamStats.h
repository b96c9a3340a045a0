#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/team/TeamTrivia.h"

#include <functional>
#include <vector>

class QLabel;
class QTableWidget;
class TLRDB;

// The "Trivia" tab of the "Team" page: the best captain, the squad's average age, aggression
// and wage, the estimated wage bill, and the squad by nationality and by batting aggression,
// each table row with the names of its players as the hint of its "Players" cell.
class TFrameTeamStats : public MainWindowPage {
    Q_OBJECT
public:
    // The step of loading all data that is this page's.
    static constexpr int LoadStep = 15;

    // The estimated wages of the squad list's players, as the Players page has them.
    using EstimatedWages = std::function<std::vector<int>()>;

    // Without estimatedWages the estimated wage bill counts no player. The main window shows
    // the trivia again after the squad view's edits of nationality or wages (ShowTeamStats).
    TFrameTeamStats(TLRDB& db, EstimatedWages estimatedWages, QWidget* parent = nullptr);

    // Resets the lines and tables, then fills them from the database. A database that cannot be
    // read leaves the reset texts.
    void ShowTeamStats();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterSettings(const SettingsChanges& changes) override;

    QTableWidget* countryTable() const { return m_countries; }
    QTableWidget* aggressionTable() const { return m_aggression; }

private:
    QLabel* newLine(const QString& name);
    void showTrivia(const TeamTrivia& trivia);
    TLRDB& m_db;
    EstimatedWages m_estimatedWagesOf;
    QLabel* m_captain = nullptr;
    QLabel* m_averageAge = nullptr;
    QLabel* m_dualNationality = nullptr;
    QLabel* m_averageAggression = nullptr;
    QLabel* m_wages = nullptr;
    QLabel* m_estimatedWages = nullptr;
    QTableWidget* m_countries = nullptr;
    QTableWidget* m_aggression = nullptr;
};
