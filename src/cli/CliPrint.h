#pragma once

#include <QString>

#include <cstdio>

// What every command of the command-line program writes to the console.
namespace CliPrint {

// One line of text, in the console's encoding.
inline void print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// A usage error: the reason, then the command's usage text; the exit code of a usage error.
inline int usageError(const char* usage, const QString& why) {
    print(stderr, QStringLiteral("error: ") + why);
    std::fputs(usage, stderr);
    return 2;
}

} // namespace CliPrint
