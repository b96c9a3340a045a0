#pragma once

#include <QStringList>

// longroom-cli pages --db PATH [--kind KIND] [--json]: the page archive, newest first;
// longroom-cli pages --db PATH --extract ID --to FILE: one page written back out.
namespace PagesCommand {
int run(const QStringList& arguments);
} // namespace PagesCommand
