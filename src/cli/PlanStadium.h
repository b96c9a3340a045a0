#pragma once

#include <QStringList>

// `longroom-cli plan stadium`: the ground planner's tables without a window.
namespace PlanStadium {
int run(const QStringList& arguments);
} // namespace PlanStadium
