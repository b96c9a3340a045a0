#pragma once

#include <QString>

class Clock;
class DbConnection;
class Prompts;

// Puts the database of a backup archive in place of the current one.
//
// Nothing is changed until the archive has been read and its database checked: it must open,
// pass SQLite's full integrity check and hold the program's tables. It is then brought up to
// date by CreateDatabase (an older backup gains the tables and columns added since), the
// current database is kept as a dated copy beside it, and the backup's content is written into
// the database file in one transaction: connections open on it see the old or the new content,
// never a mixture, and a failure leaves the old one.
class DatabaseRestore {
public:
    struct Result {
        bool ok = false;
        QString message;  // what was done, or why nothing was done
        QString keptCopy; // the dated copy of the database it replaced (empty when none)
    };

    // Questions of the upgrade (the training question) go to the prompts; the dated copy is
    // named by the clock.
    DatabaseRestore(const QString& databaseFile, Prompts& prompts, const Clock& clock);

    Result run(const QString& archivePath);

    // "<name>_before_restore_yyyymmdd_hhmmss.db3" beside the database, not yet taken.
    QString keptCopyPath() const;

private:
    // Why the database of a backup cannot be used; empty when it can.
    QString checkCandidate(DbConnection& candidate);
    QString upgradeCandidate(DbConnection& candidate);
    Result refuse(const QString& archivePath, const QString& reason) const;

    QString m_databaseFile;
    Prompts& m_prompts;
    const Clock& m_clock;
};
