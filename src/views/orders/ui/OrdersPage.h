#pragma once

#include "views/common/ui/MainWindowPage.h"

#include <array>

class QTabWidget;
class TFrameSubSquadSelector;
class TLRDB;

// The "Orders" page: one line-up planner per match type on its own tab. The planners load with
// the first step of loading all data, and again after an import of squads, players or matches.
class OrdersPage : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int PlannerCount = 6;
    static constexpr int LoadStep = 1;

    explicit OrdersPage(TLRDB& db, QWidget* parent = nullptr);

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;

    QTabWidget* tabs() const { return m_tabs; }
    TFrameSubSquadSelector* planner(int index) const { return m_planners[std::size_t(index)]; }

private:
    void refreshAll();

    TLRDB& m_db;
    QTabWidget* m_tabs = nullptr;
    std::array<TFrameSubSquadSelector*, PlannerCount> m_planners{};
};
