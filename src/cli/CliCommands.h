#pragma once

#include <QStringList>

// The subcommands of longroom-cli. Each returns the process exit code.
namespace CliCommands {
int run(const QStringList& arguments);
} // namespace CliCommands
