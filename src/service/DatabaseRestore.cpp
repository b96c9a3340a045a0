#include "service/DatabaseRestore.h"

#include "core/Clock.h"
#include "service/BackupArchive.h"
#include "service/DatabaseSnapshot.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/IntegrityCheck.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Tables every version of the program's database holds; later tables and columns are added by
// CreateDatabase.
const char* const RequiredTables[] = {"LRRegistry", "LRPlayers", "LRPlayerTraining", "LRTeam",
                                      "LRMatches"};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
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
    for (int n = 2; QFileInfo::exists(path); ++n)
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

QString DatabaseRestore::checkCandidate(DbConnection& candidate) {
    if (!candidate.open(DbConnection::OpenMode::ExistingOnly))
        return QStringLiteral("it does not hold a database (%1)").arg(candidate.lastError());
    try {
        const QStringList problems =
            IntegrityCheck::problems(candidate, IntegrityCheck::Depth::Full);
        if (!problems.isEmpty())
            return QStringLiteral("its database is damaged (%1)")
                .arg(problems.first().simplified());
        for (const char* table : RequiredTables) {
            DbStatement query(candidate,
                              QStringLiteral("select count(*) from sqlite_master where "
                                             "type = 'table' and name = ? collate nocase"));
            query.bind(1, QString::fromLatin1(table));
            if (!query.step() || query.integer(0) == 0)
                return QStringLiteral("it holds no Longroom database (the table %1 is missing)")
                    .arg(QLatin1String(table));
        }
    } catch (const DbError& e) {
        return QStringLiteral("its database cannot be read (%1)").arg(e.message());
    }
    return {};
}

QString DatabaseRestore::upgradeCandidate(DbConnection& candidate) {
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

DatabaseRestore::Result DatabaseRestore::run(const QString& archivePath) {
    QTemporaryDir work;
    if (!work.isValid())
        return refuse(
            archivePath,
            QStringLiteral("no temporary folder could be made (%1)").arg(work.errorString()));
    const QString candidateFile = work.filePath(QStringLiteral("restore.db3"));
    BackupArchive archive(archivePath);
    if (!archive.extract(candidateFile))
        return refuse(archivePath, archive.error());
    {
        DbConnection candidate(candidateFile);
        QString reason = checkCandidate(candidate);
        if (reason.isEmpty())
            reason = upgradeCandidate(candidate);
        if (!reason.isEmpty())
            return refuse(archivePath, reason);
    }

    Result result;
    QString error;
    if (QFileInfo::exists(m_databaseFile)) {
        const QString kept = keptCopyPath();
        if (!DatabaseSnapshot::copyFile(m_databaseFile, kept, error))
            return refuse(archivePath, QStringLiteral("the current database could not be kept "
                                                      "as %1 (%2)")
                                           .arg(native(kept), error));
        result.keptCopy = kept;
    }
    DbConnection source(candidateFile);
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
