#pragma once

#include <QStringList>

// `longroom-cli export --db PATH TABLE [--season N] [--type N] [--format csv|json] [--bom]
// [--out FILE]`: a table of the stored data as CSV (RFC 4180, UTF-8) or JSON, to the standard
// output or into a file.
namespace ExportCommand {
extern const char* const Usage;
int run(const QStringList& arguments);
} // namespace ExportCommand
