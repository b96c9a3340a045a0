#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/finances/FinancePlan.h"
#include "views/finances/FinanceStore.h"

#include <QTimer>

class Prompts;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TLRDB;

// The "FAs && PRs" page: how many financial advisors and public relations officers gain most
// this week, from the club's balance and members, with the advice in a sentence under each
// table. Each table recalculates half a second after the last change of its inputs.
class TFrameFAPR : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int RecalculationDelayMs = 500;
    static constexpr int LoadStep = 8;
    // The advisor lines below the table: advice, current, recommended, change, firing cost,
    // profit after firing.
    static constexpr int AdvisorLines = 6;

    TFrameFAPR(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    void Load();
    void CalculateAdvisors();
    void CalculateOfficers();
    void SaveMembers();
    void SaveFinances();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterTeamChange() override;
    void attachActions(const ActionLookup& action) override;

    QTimer& advisorTimer() { return m_advisorTimer; }
    QTimer& officerTimer() { return m_officerTimer; }
    const FinancePlan::AdvisorAdvice& advisorAdvice() const { return m_advisors; }
    const FinancePlan::OfficerAdvice& officerAdvice() const { return m_officers; }

public Q_SLOTS:
    // The members typed on another page; does not send them back.
    void setMembers(int members);

Q_SIGNALS:
    void membersChanged(int members);

private:
    QWidget* buildAdvisors();
    QWidget* buildOfficers();
    QSpinBox* newSpin(const QString& name, int min, int max);
    void holdStaff(QSpinBox* spin);
    void fill(const FinanceStore::Values& values);
    int team() const;

    TLRDB& m_db;
    Prompts& m_prompts;
    FinanceStore m_store;
    QTimer m_advisorTimer;
    QTimer m_officerTimer;
    bool m_filling = false;
    FinancePlan::AdvisorAdvice m_advisors;
    FinancePlan::OfficerAdvice m_officers;

    QSpinBox* m_balance = nullptr;
    QSpinBox* m_advisorCount = nullptr;
    QSpinBox* m_members = nullptr;
    QSpinBox* m_officerCount = nullptr;
    QTableWidget* m_advisorGrid = nullptr;
    QTableWidget* m_officerGrid = nullptr;
    std::array<QLabel*, AdvisorLines> m_lineLabels{};
    std::array<QLabel*, AdvisorLines> m_lineValues{};
    QLabel* m_officerAdvice = nullptr;
    QPushButton* m_saveMembers = nullptr;
    QPushButton* m_saveFinances = nullptr;
};
