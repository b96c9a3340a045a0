#pragma once

#include <QStringList>

// "detect --browser" and "import --browser": the pages open in a browser started with remote
// debugging, read as the import window's "Copy From Browser" reads them.
namespace BrowserCommand {
// True when the arguments ask for the browser forms of detect or import.
bool wanted(const QStringList& arguments);
// The process exit code: 0 success, 1 failure (reported), 2 usage error.
int run(const QStringList& arguments);
} // namespace BrowserCommand
