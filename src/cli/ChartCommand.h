#pragma once

#include <QStringList>

// longroom-cli chart: the series of one of the seven charts, as a table or as JSON.
namespace ChartCommand {
// The arguments after "chart". Returns the process exit code.
int run(const QStringList& arguments);
} // namespace ChartCommand
