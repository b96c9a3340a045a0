#pragma once

#include <QString>

namespace TestEnvironment {
// Pins what tests must not inherit from the machine: the platform plugin (offscreen), a
// private runtime folder, the locale (English, United Kingdom) and the application name.
void prepare();
// A file under tests/data.
QString dataFile(const QString& relative);
} // namespace TestEnvironment
