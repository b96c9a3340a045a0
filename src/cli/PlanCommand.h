#pragma once

#include <QStringList>

// `longroom-cli plan`: the ground and finance planners' figures without a window.
namespace PlanCommand {
// The arguments after "plan": the planner's name and its options.
int run(const QStringList& arguments);
} // namespace PlanCommand
