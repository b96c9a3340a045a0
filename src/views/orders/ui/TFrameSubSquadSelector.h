#pragma once

#include "views/orders/OrdersPlanner.h"
#include "views/orders/ui/PlannerRowWidgets.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TLRDB;

// The line-up planner of one match type: eleven rows of player, orders, captain, keeper and
// bowling plan, the team orders and bowling plan preset, and the match reporter's estimate,
// worked out half a second after the last change. The rules are the planner's; this frame shows
// its state and hands it the user's changes.
class TFrameSubSquadSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int RecalculateDelayMs = 500;

    TFrameSubSquadSelector(TLRDB& db, int matchType, QWidget* parent = nullptr);

    // The squad again, every row back to its start and the line-up of the last game.
    void Refresh();
    // The same with the squad the page loaded once for all its planners.
    void Refresh(const std::vector<PlannerPlayer>& squad);
    // The overs labels and the estimate, now.
    void Recalculate();

    const OrdersPlanner& planner() const { return m_planner; }
    const PlannerRowWidgets& row(int n) const { return m_rows[std::size_t(n)]; }
    QTimer& timer() { return m_timer; }

private:
    void buildGrid(QGridLayout* grid);
    void buildRow(QGridLayout* grid, int n);
    QWidget* buildSide();
    void setTabOrder();
    void connectRow(int n);
    void showKind();
    // Shows the planner's state in every control, without their change handlers running.
    void showState();
    void showRow(int n);
    void clearEstimate();
    void fillLists();
    void changed();
    void loadLastGameClicked();
    void loadDefaultClicked();
    void saveDefaultClicked();

    OrdersPlanner m_planner;
    std::array<PlannerRowWidgets, OrdersPlanner::Rows> m_rows{};
    std::array<QWidget*, 5> m_spellHeaders{};
    std::array<QWidget*, 4> m_firstClassHeaders{};
    QComboBox* m_teamOrders = nullptr;
    QLabel* m_teamOrdersLabel = nullptr;
    QComboBox* m_preset = nullptr;
    QLabel* m_presetLabel = nullptr;
    std::array<QLabel*, 6> m_estimate{};
    QLabel* m_status = nullptr;
    QTimer m_timer;
};
