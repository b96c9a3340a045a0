#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/ground/StadiumPlan.h"
#include "views/ground/StadiumStore.h"

#include <QTimer>

#include <array>

class Prompts;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPieSeries;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TLRDB;

// The "Ground" page: plans the size of the club's ground from its members and their confidence,
// split over the four kinds of places by the manager's shares, with revenue, maintenance and
// construction cost of the change, and how full the ground was at the latest one-day home match.
// Recalculates half a second after the last change of an input.
class TFrameStadium : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int RecalculationDelayMs = 500;
    static constexpr int LoadStep = 7;

    TFrameStadium(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // Fills the inputs from the database (or the defaults) and calculates now.
    void Load();
    // Calculates every figure from the inputs, now.
    void Calculate();
    // The stored shares and confidence back into the inputs; members and capacities stay.
    void ReloadDefaults();
    // Stores members, confidence, capacities and shares; says what could not be stored.
    void SaveStadium();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterTeamChange() override;
    void attachActions(const ActionLookup& action) override;

    StadiumPlan::Inputs inputs() const;
    const StadiumPlan::Result& result() const { return m_result; }
    QTimer& timer() { return m_timer; }

public Q_SLOTS:
    // The members typed on another page; does not send them back.
    void setMembers(int members);

Q_SIGNALS:
    void membersChanged(int members);
    void calculated();

private:
    QWidget* buildInputs();
    QGroupBox* buildCapacities();
    QGroupBox* buildShares();
    QGroupBox* buildConstruction();
    QWidget* buildTables();
    QWidget* buildPie();
    QSpinBox* newSpin(const QString& name, int max);
    void showResult(const StadiumPlan::Result& result);
    void fill(const StadiumStore::Values& values);
    void setShares(const StadiumPlan::Shares& shares);
    void shareChanged(int kind);
    void confidenceChosen(int index);
    void inputChanged();
    int team() const;

    TLRDB& m_db;
    Prompts& m_prompts;
    StadiumStore m_store;
    QTimer m_timer;
    bool m_filling = false;
    StadiumPlan::Result m_result;

    QSpinBox* m_members = nullptr;
    QComboBox* m_confidence = nullptr;
    QComboBox* m_multiplier = nullptr;
    QCheckBox* m_dontDemolish = nullptr;
    QGroupBox* m_capacityBox = nullptr;
    std::array<QSpinBox*, StadiumPlan::KindCount> m_capacity{};
    std::array<QSpinBox*, StadiumPlan::KindCount> m_shares{};
    std::array<QLabel*, StadiumPlan::KindCount + 2> m_costs{};
    std::array<QTableWidget*, 4> m_tables{};
    QPieSeries* m_pie = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_reload = nullptr;
};
