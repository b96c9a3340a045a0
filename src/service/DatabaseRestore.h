#pragma once

#include <QString>

#include <functional>
#include <memory>

class BackupArchive;
class Clock;
class DbConnection;
class Prompts;
class QFile;

// Puts the database of a backup archive in place of the current one.
//
// Nothing is changed until the archive has been read and its database checked. The archive's
// one file must claim a size that fits (under a generous multiple of the current database, and
// in the free space) and start as a SQLite database does, before anything is written; it is
// then extracted beside the database (not into the temporary folder, which may be small). The
// database must open, pass SQLite's full integrity check and hold the program's tables, and
// nothing but them: no trigger, view, table or index the program does not make. It is then
// brought up to date by CreateDatabase (an older backup gains the tables and columns added
// since), checked to hold every table and column the program makes, and set to the program's
// journal mode. The current database is kept as a dated copy beside it, and the backup's
// content is written into the database file in one transaction: connections open on it see
// the old or the new content, never a mixture, and a failure leaves the old one.
//
// A database file that belongs to another program is not replaced, and neither the archive nor
// the database is reached through a symbolic link. Working files of a restore that was killed
// are removed by the next one.
class DatabaseRestore {
public:
    struct Result {
        bool ok = false;
        QString message;  // what was done, or why nothing was done
        QString keptCopy; // the dated copy of the database it replaced (empty when none)
    };
    // Makes the file the archive's database is extracted into (tests hand in one that fails).
    using FileFactory = std::function<std::unique_ptr<QFile>(const QString& path)>;

    // An archive may hold this many times the current database, and at least SizeFloor bytes:
    // a database grows, and a new machine has none to compare with.
    static constexpr qint64 SizeFactor = 20;
    static constexpr qint64 SizeFloor = qint64(1) << 30;

    // Questions of the upgrade (the training question) go to the prompts; the dated copy is
    // named by the clock.
    DatabaseRestore(const QString& databaseFile, Prompts& prompts, const Clock& clock);

    void setFileFactory(FileFactory factory) { m_fileFactory = std::move(factory); }

    Result run(const QString& archivePath);

    // "<name>_before_restore_yyyymmdd_hhmmss.db3" beside the database, not yet taken.
    QString keptCopyPath() const;

private:
    // Why nothing can be restored into the database file; empty when something can.
    QString checkTarget() const;
    // Why the archive's database cannot be extracted into a file of the room there is.
    QString checkSize(const BackupArchive& archive) const;
    // Why the database of a backup cannot be used; empty when it can.
    QString checkCandidate(DbConnection& candidate);
    QString upgradeCandidate(DbConnection& candidate);
    QString finishCandidate(DbConnection& candidate);
    QString keepCurrent(QString& kept) const;
    Result refuse(const QString& archivePath, const QString& reason) const;

    QString m_databaseFile;
    Prompts& m_prompts;
    const Clock& m_clock;
    FileFactory m_fileFactory;
};
