#pragma once

#include "views/common/PlannerTable.h"
#include "views/finances/FinancePlan.h"

#include <QList>
#include <QString>

// The advisors' and officers' figures as the page shows them.
namespace FinanceTables {

inline constexpr const char* AdvisorCaption = "FA Helper";
inline constexpr const char* OfficerCaption = "PR Helper";

// One line below the advisor table: its text and its money figure.
struct Line {
    QString label;
    QString text; // "£%n"; empty for the advice sentence
    double value = 0;
};

// Rows for 0 to 10 advisors, the recommended one highlighted.
PlannerTable advisorTable(const FinancePlan::AdvisorAdvice& advice);
// The advice sentence, then the profits with the current and the recommended advisors and the
// change; the firing cost and the profit after it only when advisors are to go.
QList<Line> advisorLines(const FinancePlan::AdvisorAdvice& advice);
PlannerTable officerTable(const FinancePlan::OfficerAdvice& advice);
QString officerAdvice(const FinancePlan::OfficerAdvice& advice);
QString advisorAdviceText(int recommended);

} // namespace FinanceTables
