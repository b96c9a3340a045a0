#pragma once

#include <QStringList>

// longroom-cli rebuild --db PATH --to NEWPATH: a new database made from the page archive of
// PATH, which is only read.
namespace RebuildCommand {
int run(const QStringList& arguments);
} // namespace RebuildCommand
