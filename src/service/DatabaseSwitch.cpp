/*
 * Replaces the content of the database file with that of a rebuilt database. run first copies the
 * current file to a dated, unused path beside it with DatabaseSnapshot::copyFile, then writes the
 * new database into the database file through DatabaseSnapshot::copy. freePath builds each path
 * from the database's base name, an infix and the clock's time, adding a counter while the name is
 * taken. On any failure the dated copy is removed and the message says the database is unchanged;
 * on success the new file is removed and the copy's path is returned.
 */
#include "service/DatabaseSwitch.h"

#include "core/Clock.h"
#include "service/DatabaseSnapshot.h"
#include "storage/DbConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A dangling symbolic link counts as taken as well, since exists() follows the link and would
// report the name free while the link still holds it.
bool occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

DatabaseSwitch::DatabaseSwitch(const QString& databaseFile, const Clock& clock)
    : m_databaseFile(databaseFile), m_clock(clock) {}

QString DatabaseSwitch::freePath(const QString& infix) const {
    const QFileInfo database(m_databaseFile);
    const QString stem = database.completeBaseName() + infix +
                         m_clock.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString suffix = QLatin1Char('.') + database.suffix();
    QString path = database.absoluteDir().filePath(stem + suffix);
    // A name is free only at the moment of this check. If "<stem>.db3" is taken, "<stem>_2.db3" is
    // tried next, then "_3", and so on.
    for (int n = 2; occupied(path); ++n)
        path = database.absoluteDir().filePath(stem + QLatin1Char('_') + QString::number(n) + suffix);
    return path;
}

QString DatabaseSwitch::keptCopyPath() const {
    return freePath(QStringLiteral("_before_rebuild_"));
}

QString DatabaseSwitch::rebuiltPath() const {
    return freePath(QStringLiteral("_rebuilt_"));
}

DatabaseSwitch::Result DatabaseSwitch::run(const QString& newDatabase) {
    Result result;
    const auto refuse = [&](const QString& reason) {
        result.message = QStringLiteral("The rebuilt database %1 was not put in place: %2.\r\n"
                                        "The database has not been changed.")
                             .arg(native(newDatabase), reason);
        return result;
    };
    // Both links are refused before anything is written, so the kept copy and the overwrite act on
    // the files themselves.
    if (QFileInfo(m_databaseFile).isSymLink() || QFileInfo(newDatabase).isSymLink())
        return refuse(QStringLiteral("a symbolic link is not followed"));
    QString error;
    const QString kept = keptCopyPath();
    // copyFile refuses an existing path and deletes a partial copy, so a refusal here leaves no
    // file behind.
    if (!DatabaseSnapshot::copyFile(m_databaseFile, kept, error))
        return refuse(QStringLiteral("the current database could not be kept as %1 (%2)")
                          .arg(native(kept), error));
    {
        DbConnection source(newDatabase);
        DbConnection target(m_databaseFile);
        if (!source.open(DbConnection::OpenMode::ExistingOnly))
            error = source.lastError();
        else if (!target.open(DbConnection::OpenMode::ExistingOnly))
            error = target.lastError();
        else if (DatabaseSnapshot::copy(source, target, error))
            result.ok = true;
    }
    if (!result.ok) {
        // The database is as it was, so its copy is not needed.
        QFile::remove(kept);
        return refuse(QStringLiteral("it could not be written into the database (%1)").arg(error));
    }
    // The new database's file is removed only after its content is in the database file.
    QFile::remove(newDatabase);
    result.keptCopy = kept;
    result.message = QStringLiteral("The database was rebuilt from the import history.\r\nThe "
                                    "database it replaced was kept as %1.")
                         .arg(native(kept));
    return result;
}
