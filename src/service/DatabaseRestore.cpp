/*
 * Restores a backup archive into the database file through a fixed order of checks. Each check
 * returns a reason, refuse() turns a non-empty reason into the result message, and an empty reason
 * means go on. run() refuses links and foreign target files, opens the archive and weighs its
 * claimed size, and extracts it to a scratch file beside the database. It then checks, upgrades
 * and checks again that candidate on one connection. Only after that is the current database kept
 * as a dated copy and the candidate copied into the database file; if that last copy fails, the
 * dated copy is deleted again.
 */
#include "service/DatabaseRestore.h"

#include "core/Clock.h"
#include "service/BackupArchive.h"
#include "service/DatabaseSnapshot.h"
#include "service/ScratchFile.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/IntegrityCheck.h"
#include "storage/ResultCode.h"
#include "storage/SchemaCheck.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

// Tables every version of the program's database holds; later tables and columns are added by
// CreateDatabase.
const char* const RequiredTables[] = {"LRRegistry", "LRPlayers", "LRPlayerTraining", "LRTeam",
                                      "LRMatches"};

// The journal mode every connection of the program leaves a file in.
const QString ProgramJournalMode = QStringLiteral("delete");

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A dangling symbolic link does not exist for QFileInfo but still takes the name, so it is tested
// as well.
bool occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

qint64 megabytes(qint64 bytes) {
    // Rounds up to whole MiB: 1 byte gives 1, and 1048577 bytes give 2.
    return (bytes + (qint64(1) << 20) - 1) >> 20;
}

// The first few of what was found, so that the message stays readable.
QString listed(const QStringList& found) {
    constexpr qsizetype Shown = 5;
    QString text = found.mid(0, Shown).join(QStringLiteral(", "));
    // Seven entries show the first five followed by " and 2 more".
    if (found.size() > Shown)
        text += QStringLiteral(" and %1 more").arg(found.size() - Shown);
    return text;
}

} // namespace

DatabaseRestore::DatabaseRestore(const QString& databaseFile, Prompts& prompts, const Clock& clock)
    : m_databaseFile(databaseFile), m_prompts(prompts), m_clock(clock) {}

QString DatabaseRestore::keptCopyPath() const {
    const QFileInfo database(m_databaseFile);
    const QString stem = database.completeBaseName() + QStringLiteral("_before_restore_") +
                         m_clock.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString suffix = QLatin1Char('.') + database.suffix();
    QString path = database.dir().filePath(stem + suffix);
    // Names a second apart already differ by their stamp. Within the same second the loop tries
    // _2, _3 and so on until a name is free.
    for (int n = 2; occupied(path); ++n)
        path = database.dir().filePath(stem + QLatin1Char('_') + QString::number(n) + suffix);
    return path;
}

DatabaseRestore::Result DatabaseRestore::refuse(const QString& archivePath,
                                                const QString& reason) const {
    Result result;
    result.message = QStringLiteral("The backup %1 was not restored: %2.\r\nThe database has "
                                    "not been changed.")
                         .arg(native(archivePath), reason);
    return result;
}

QString DatabaseRestore::checkTarget() const {
    if (QFileInfo(m_databaseFile).isSymLink())
        return QStringLiteral("the database %1 is a symbolic link, which a restore does not "
                              "follow")
            .arg(native(m_databaseFile));
    if (!QFileInfo::exists(m_databaseFile))
        return {}; // a new machine, or a lost file: the backup makes the database
    DbConnection current(m_databaseFile);
    // The current file must open as a database. It is refused when the schema check finds only
    // tables that are not the program's.
    if (!current.open(DbConnection::OpenMode::ExistingOnly))
        return QStringLiteral("the file %1 cannot be opened as a database (%2)")
            .arg(native(m_databaseFile), current.lastError());
    try {
        if (SchemaCheck(current).holdsOnlyOtherTables())
            return QStringLiteral("the file %1 is another program's database: none of its "
                                  "tables belong to Longroom, so it has been left as it is")
                .arg(native(m_databaseFile));
    } catch (const DbError& e) {
        return QStringLiteral("the file %1 cannot be read (%2)")
            .arg(native(m_databaseFile), e.message());
    }
    return {};
}

QString DatabaseRestore::checkSize(const BackupArchive& archive) const {
    const QString folder = QFileInfo(m_databaseFile).absolutePath();
    const qint64 size = archive.entrySize();
    // The cap is 20 times the current size or 1 GiB, whichever is larger. A 100 MiB database gives
    // a 2000 MiB cap, and a missing database has size 0, so the floor applies.
    const qint64 cap = std::max(SizeFactor * QFileInfo(m_databaseFile).size(), SizeFloor);
    if (size > cap)
        return QStringLiteral("its file %1 would take %2 MB, more than a restore accepts in "
                              "place of this database (%3 MB)")
            .arg(archive.entryName())
            .arg(megabytes(size))
            .arg(megabytes(cap));
    const QStorageInfo storage(folder);
    // -1 stands for unknown free space, which skips this check instead of refusing the restore.
    const qint64 free = storage.isValid() ? storage.bytesAvailable() : -1;
    if (free >= 0 && size > free)
        return QStringLiteral("its file %1 would take %2 MB, and %3 MB are free beside the "
                              "database")
            .arg(archive.entryName())
            .arg(megabytes(size))
            .arg(free >> 20);
    return {};
}

QString DatabaseRestore::checkCandidate(DbConnection& candidate) {
    if (!candidate.open(DbConnection::OpenMode::ExistingOnly))
        return QStringLiteral("it does not hold a database (%1)").arg(candidate.lastError());
    try {
        // The full integrity check runs before any table is read; only its first problem goes into
        // the message.
        const QStringList problems =
            IntegrityCheck::problems(candidate, IntegrityCheck::Depth::Full);
        if (!problems.isEmpty())
            return QStringLiteral("its database is damaged (%1)")
                .arg(problems.first().simplified());
        for (const char* table : RequiredTables) {
            // Names are matched without regard to case, as SQLite matches table names.
            DbStatement query(candidate,
                              QStringLiteral("select count(*) from sqlite_master where "
                                             "type = 'table' and name = ? collate nocase"));
            query.bind(1, QString::fromLatin1(table));
            if (!query.step() || query.integer(0) == 0)
                return QStringLiteral("it holds no Longroom database (the table %1 is missing)")
                    .arg(QLatin1String(table));
        }
        // Refused before the upgrade runs anything on the file.
        const QStringList foreign = SchemaCheck(candidate).foreignObjects();
        if (!foreign.isEmpty())
            return QStringLiteral("its database holds what Longroom does not make: %1")
                .arg(listed(foreign));
    } catch (const DbError& e) {
        return QStringLiteral("its database cannot be read (%1)").arg(e.message());
    }
    return {};
}

QString DatabaseRestore::upgradeCandidate(DbConnection& candidate) {
    // The upgrade runs through the program's own database objects on the candidate connection, so
    // its questions go to the restore's prompts and its clock is the restore's.
    TLRDB db(candidate, m_prompts);
    db.setClock(m_clock);
    SettingsStore settings(candidate);
    DatabaseSchema schema(db, settings, m_prompts);
    try {
        const int rc = schema.CreateDatabase();
        if (rc != ResultCode::Ok)
            return QStringLiteral("its database could not be brought up to date (result %1)")
                .arg(rc);
    } catch (const DbError& e) {
        return QStringLiteral("its database could not be brought up to date (%1)").arg(e.message());
    }
    return {};
}

// Once up to date, the file must hold every table and column the program makes, declared as
// the program declares them, and be in the program's journal mode: the copy into the database
// file takes the journal mode with the pages.
QString DatabaseRestore::finishCandidate(DbConnection& candidate) {
    try {
        SchemaCheck check(candidate);
        QStringList problems = check.foreignObjects();
        problems << check.tableProblems();
        if (!problems.isEmpty())
            return QStringLiteral("its database is not laid out as Longroom's: %1")
                .arg(listed(problems));
        DbStatement mode(candidate, QStringLiteral("PRAGMA journal_mode = ") + ProgramJournalMode);
        if (!mode.step() || mode.text(0).compare(ProgramJournalMode, Qt::CaseInsensitive) != 0)
            return QStringLiteral("its database could not be set to the journal mode %1")
                .arg(ProgramJournalMode);
    } catch (const DbError& e) {
        return QStringLiteral("its database cannot be read (%1)").arg(e.message());
    }
    return {};
}

// The copy is written under a working name and takes its dated name only when complete, so a
// restore that is killed meanwhile leaves no half copy that looks like a kept database.
QString DatabaseRestore::keepCurrent(QString& kept) const {
    const ScratchFile working(QFileInfo(m_databaseFile).absolutePath(), QStringLiteral("kept"));
    // keptCopyPath() picks a name that is free now; the rename below does not take it over if
    // another file takes it meanwhile.
    const QString path = keptCopyPath();
    QString error;
    if (DatabaseSnapshot::copyFile(m_databaseFile, working.path(), error)) {
        // Renamed only to a name that is free: nothing there is replaced or written through.
        QFile copy(working.path());
        // QFile::rename returns false when the new name already exists, so it never replaces a
        // file there.
        if (copy.rename(path)) {
            kept = path;
            return {};
        }
        error = copy.errorString();
    }
    return QStringLiteral("the current database could not be kept as %1 (%2)")
        .arg(native(path), error);
}

DatabaseRestore::Result DatabaseRestore::run(const QString& archivePath) {
    // Checked first, so that no later step reads the archive through a link.
    if (QFileInfo(archivePath).isSymLink())
        return refuse(archivePath, QStringLiteral("it is a symbolic link, which a restore does "
                                                  "not follow: choose the archive itself"));
    QString reason = checkTarget();
    if (!reason.isEmpty())
        return refuse(archivePath, reason);
    const QString folder = QFileInfo(m_databaseFile).absolutePath();
    // Stale working files are cleared before the candidate's own working file is made in the same
    // folder.
    ScratchFile::removeStale(folder);

    BackupArchive archive(archivePath);
    // An empty factory is passed on too, and BackupArchive then falls back to a plain QFile.
    archive.setFileFactory(m_fileFactory);
    if (!archive.open())
        return refuse(archivePath, archive.error());
    reason = checkSize(archive);
    if (!reason.isEmpty())
        return refuse(archivePath, reason);
    // The candidate is written beside the database, where checkSize() measured the free room.
    const ScratchFile candidateFile(folder, QStringLiteral("restore"));
    if (!archive.extract(candidateFile.path()))
        return refuse(archivePath, archive.error());
    {
        DbConnection candidate(candidateFile.path());
        reason = checkCandidate(candidate);
        if (reason.isEmpty())
            reason = upgradeCandidate(candidate);
        if (reason.isEmpty())
            reason = finishCandidate(candidate);
        if (!reason.isEmpty())
            return refuse(archivePath, reason);
    }

    Result result;
    // A missing database has nothing to keep, so keptCopy stays empty and the message names no
    // copy.
    if (QFileInfo::exists(m_databaseFile)) {
        reason = keepCurrent(result.keptCopy);
        if (!reason.isEmpty())
            return refuse(archivePath, reason);
    }
    QString error;
    DbConnection source(candidateFile.path());
    DbConnection target(m_databaseFile);
    if (!source.open(DbConnection::OpenMode::ExistingOnly)) {
        error = source.lastError();
    } else if (!target.open(DbConnection::OpenMode::CreateIfMissing)) {
        error = target.lastError();
    } else if (DatabaseSnapshot::copy(source, target, error)) {
        result.ok = true;
        result.message =
            QStringLiteral("The database was restored from %1.").arg(native(archivePath));
        if (!result.keptCopy.isEmpty())
            result.message += QStringLiteral("\r\nThe database it replaced was kept as %1.")
                                  .arg(native(result.keptCopy));
        return result;
    }
    // The database is as it was, so its copy is not needed.
    if (!result.keptCopy.isEmpty())
        QFile::remove(result.keptCopy);
    return refuse(archivePath,
                  QStringLiteral("it could not be written into the database (%1)").arg(error));
}
