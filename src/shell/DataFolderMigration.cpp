#include "shell/DataFolderMigration.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString DatabaseName = QStringLiteral("Longroom.db3");
} // namespace

QString DataFolderMigration::Result::message() const {
    switch (outcome) {
    case Outcome::Moved:
        return QStringLiteral("Longroom has moved your database to its data folder:\r\n%1\r\n"
                              "(it was in %2).")
            .arg(QDir::toNativeSeparators(to), QDir::toNativeSeparators(from));
    case Outcome::Failed:
        return QStringLiteral("Longroom could not move your database from\r\n%1\r\nto\r\n%2.\r\n"
                              "It goes on using the database where it is.")
            .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
    case Outcome::Nothing:
        break;
    }
    return {};
}

DataFolderMigration::Result DataFolderMigration::Run(const QString& oldDataDir,
                                                     const QString& newDataDir) {
    Result result;
    const QString oldFolder = AppPaths::existingDbFolder(oldDataDir);
    if (oldFolder.isEmpty() || !QFileInfo::exists(QDir(oldFolder).filePath(DatabaseName)))
        return result;
    // A database already in the new place wins; the old one is left as it is.
    const QString existingNew = AppPaths::existingDbFolder(newDataDir);
    if (!existingNew.isEmpty() && QFileInfo::exists(QDir(existingNew).filePath(DatabaseName)))
        return result;

    const QString newFolder =
        existingNew.isEmpty() ? QDir(newDataDir).filePath(QStringLiteral("DB")) : existingNew;
    result.from = QDir(oldFolder).filePath(DatabaseName);
    result.to = QDir(newFolder).filePath(DatabaseName);
    result.outcome = Outcome::Failed;
    if (!QDir().mkpath(newDataDir))
        return result;
    // An empty database folder left in the new place is taken away first, so that the old
    // one can move in whole.
    if (!existingNew.isEmpty())
        QDir().rmdir(existingNew);
    const bool moved = QDir().rename(oldFolder, newFolder) || copyFolder(oldFolder, newFolder);
    if (!moved)
        return result;
    result.outcome = Outcome::Moved;
    // The old data folder goes when nothing else is left in it.
    QDir().rmdir(oldDataDir);
    return result;
}

bool DataFolderMigration::copyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return false;
    const QStringList files = QDir(from).entryList(QDir::Files | QDir::Hidden);
    QStringList copied;
    for (const QString& name : files) {
        const QString target = QDir(to).filePath(name);
        const bool ok = !QFileInfo::exists(target) &&
                        QFile::copy(QDir(from).filePath(name), target);
        if (ok)
            copied.append(target);
        if (!ok || QFileInfo(target).size() != QFileInfo(QDir(from).filePath(name)).size()) {
            // Half a copy is no database: the copies go, the originals stay.
            for (const QString& file : copied)
                QFile::remove(file);
            QDir().rmdir(to);
            return false;
        }
    }
    for (const QString& name : files)
        QFile::remove(QDir(from).filePath(name));
    QDir().rmdir(from);
    return true;
}
