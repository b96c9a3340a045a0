#pragma once

#include <QString>
#include <QTemporaryDir>

// The database file a benchmark reads: "--db PATH" is taken out of the arguments before the
// benchmark library sees them; without it a fresh empty database is made in `scratch`, which
// shows the fixed cost alone, and `withoutDb` is said on standard error.
class BenchDatabaseArgument {
public:
    static QString take(int& argc, char** argv, const QTemporaryDir& scratch,
                        const char* withoutDb);
};
