/*
 * Builds the Orders page as a tab widget holding one TFrameSubSquadSelector per match type, in the
 * order of the Planners table. load and reloadAfterImport both go to refreshAll, which reads the
 * squad once and passes the same list to every planner. Only when that read throws does each
 * planner refresh on its own, so it can show its own error.
 */
#include "views/orders/ui/OrdersPage.h"

#include "model/Vocabulary.h"
#include "storage/DbError.h"
#include "views/orders/OrdersPlanner.h"
#include "views/orders/ui/TFrameSubSquadSelector.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Caption, object name and match type per tab; entry i here becomes m_planners[i].
const struct {
    const char* caption;
    const char* name;
    int matchType;
} Planners[OrdersPage::PlannerCount] = {
    {"OD", "FrameOrders_OD", Vocabulary::MatchTypeOneDay},
    {"FC", "FrameOrders_FC", Vocabulary::MatchTypeFirstClass},
    {"Friendly", "FrameOrders_Friendly", Vocabulary::MatchTypeFriendly},
    {"RV20", "FrameOrders_RV20", Vocabulary::MatchTypeTwenty20},
    {"Cup", "FrameOrders_Cup", Vocabulary::MatchTypeCup},
    {"FC Friendly", "FrameOrders_FC Friendly", Vocabulary::MatchTypeFCFriendly},
};

} // namespace

OrdersPage::OrdersPage(TLRDB& db, QWidget* parent) : MainWindowPage(parent), m_db(db) {
    setObjectName(QStringLiteral("OrdersPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControlOrders"));
    for (std::size_t i = 0; i < m_planners.size(); ++i) {
        auto* planner = new TFrameSubSquadSelector(db, Planners[i].matchType);
        planner->setObjectName(QLatin1String(Planners[i].name));
        m_planners[i] = planner;
        m_tabs->addTab(planner, QLatin1String(Planners[i].caption));
    }
    layout->addWidget(m_tabs);
}

void OrdersPage::load(int step) {
    // Only the step equal to LoadStep refreshes the planners.
    if (step == LoadStep)
        refreshAll();
}

void OrdersPage::reloadAfterImport(const ImportedKinds& imported) {
    // An import of any other kind leaves the planners as they are.
    if (imported[ikSquad] || imported[ikMatch] || imported[ikPlayer])
        refreshAll();
}

// The squad is loaded once for the six planners; when it cannot be read each planner tries
// on its own and says why it could not.
void OrdersPage::refreshAll() {
    std::vector<PlannerPlayer> squad;
    try {
        squad = OrdersPlanner::LoadSquad(m_db);
    } catch (const DbError&) {
        for (TFrameSubSquadSelector* planner : m_planners)
            planner->Refresh();
        return;
    }
    for (TFrameSubSquadSelector* planner : m_planners)
        planner->Refresh(squad);
}
