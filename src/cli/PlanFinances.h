#pragma once

#include <QStringList>

// `longroom-cli plan finances`: the advisors and officers tables without a window.
namespace PlanFinances {
int run(const QStringList& arguments);
} // namespace PlanFinances
