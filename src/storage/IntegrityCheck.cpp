#include "storage/IntegrityCheck.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"

namespace IntegrityCheck {

QStringList problems(DbConnection& connection) {
    QStringList found;
    try {
        DbStatement check(connection, QStringLiteral("PRAGMA quick_check"));
        while (check.step()) {
            const QString line = check.text(0);
            if (line != QLatin1String("ok"))
                found << line;
        }
    } catch (const DbError& e) {
        if (e.isBusy())
            throw;
        found << e.message();
    }
    return found;
}

} // namespace IntegrityCheck
