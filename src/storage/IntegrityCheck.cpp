/*
 * Runs SQLite's integrity or quick check and gathers every reported line other than "ok".
 */
#include "storage/IntegrityCheck.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"

namespace IntegrityCheck {

QStringList problems(DbConnection& connection, Depth depth) {
    QStringList found;
    try {
        DbStatement check(connection, depth == Depth::Full ? QStringLiteral("PRAGMA integrity_check")
                                                           : QStringLiteral("PRAGMA quick_check"));
        while (check.step()) {
            const QString line = check.text(0);
            if (line != QLatin1String("ok"))
                found << line;
        }
    } catch (const DbError& e) {
        // A lock is rethrown rather than listed, so a busy database is never reported as damaged;
        // any other error becomes the single problem line.
        if (e.isBusy())
            throw;
        found << e.message();
    }
    return found;
}

} // namespace IntegrityCheck
