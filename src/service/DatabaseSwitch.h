#pragma once

#include <QString>

class Clock;

// Puts a database made from the page archive in place of the current one, as a restore puts a
// backup's: the current database is first kept as a dated copy beside it
// ("<name>_before_rebuild_yyyymmdd_hhmmss.db3"), then the new content is written into the
// database file in one transaction, so that connections open on it (the message service's)
// see the old or the new content, never a mixture. The new database's own file is removed once
// its content is in place.
class DatabaseSwitch {
public:
    struct Result {
        bool ok = false;
        QString message;  // what was done, or why nothing was done
        QString keptCopy; // the dated copy of the database it replaced
    };

    DatabaseSwitch(const QString& databaseFile, const Clock& clock);

    Result run(const QString& newDatabase);

    // "<name>_before_rebuild_yyyymmdd_hhmmss.db3" beside the database, not yet taken.
    QString keptCopyPath() const;
    // "<name>_rebuilt_yyyymmdd_hhmmss.db3" beside the database, not yet taken: where a rebuild
    // from the archive makes its new database.
    QString rebuiltPath() const;

private:
    QString freePath(const QString& infix) const;

    QString m_databaseFile;
    const Clock& m_clock;
};
