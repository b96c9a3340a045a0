/*
 * Decides where the program, the data and the working files live, and where the database sits
 * inside the data folder. resolve() picks the data folder by precedence and makes it absolute.
 * dbFolder() reuses any existing subfolder named "db" in any letter case, else names "DB".
 * databaseFile(), ensureDbFolder() and unwritableFolder() all start from dbFolder().
 */
#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

QString AppPaths::existingDbFolder(const QString& dir) {
    // A missing folder lists no entries, so the result is empty; if several names match
    // case-insensitively, the first one listed wins.
    const QStringList entries = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(QLatin1String("db"), Qt::CaseInsensitive) == 0)
            return QDir(dir).filePath(entry);
    }
    return {};
}

QString AppPaths::defaultDataDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Longroom"));
}

QString AppPaths::legacyDefaultDataDir() {
    // This is the default folder nested once more: <location>/Longroom/Longroom.
    return QDir(defaultDataDir()).filePath(QStringLiteral("Longroom"));
}

AppPaths::AppPaths(const QString& programDir, const QString& dataDir, const QString& workingDir)
    : m_programDir(programDir), m_dataDir(dataDir), m_workingDir(workingDir) {}

QString AppPaths::dataDirArgument(const QStringList& arguments) {
    const QString flag = QStringLiteral("--data-dir");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // A bare "--data-dir" as the last argument has no value and is skipped; "--data-dir="
        // yields an empty value, which resolve() treats as absent.
        if (arg == flag && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (arg.startsWith(flag + QLatin1Char('=')))
            return arg.mid(flag.size() + 1);
    }
    return {};
}

AppPaths AppPaths::resolve(const QStringList& arguments) {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString workingDir = QDir::currentPath();
    QString dataDir = dataDirArgument(arguments);
    if (dataDir.isEmpty())
        dataDir = qEnvironmentVariable("LONGROOM_HOME");
    if (dataDir.isEmpty() && !existingDbFolder(programDir).isEmpty())
        dataDir = programDir;
    const bool byDefault = dataDir.isEmpty();
    if (byDefault)
        dataDir = defaultDataDir();
    // A relative choice, such as "--data-dir=data", is made absolute against the current working
    // directory.
    AppPaths paths(programDir, QDir(dataDir).absolutePath(), workingDir);
    paths.m_defaultDataDir = byDefault;
    return paths;
}

QString AppPaths::dbFolder() const {
    const QString existing = existingDbFolder(m_dataDir);
    return existing.isEmpty() ? QDir(m_dataDir).filePath(QStringLiteral("DB")) : existing;
}

QString AppPaths::unwritableFolder() const {
    QString folder = QDir(dbFolder()).absolutePath();
    // Walks up from the database folder to its nearest existing ancestor. Reaching the root
    // without finding one gives an empty result.
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return {};
        folder = parent;
    }
    if (!QFileInfo(folder).isDir())
        return {};
    // Making a file is the question SQLite will ask (for its journal); permission bits alone do
    // not answer it (an administrator, a read-only mount, access control lists).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-check-XXXXXX")));
    // The probe file is removed when it goes out of scope; a folder is returned only when the file
    // could not be created.
    return probe.open() ? QString() : folder;
}

QString AppPaths::databaseFile() const {
    return QDir(dbFolder()).filePath(QStringLiteral("Longroom.db3"));
}

bool AppPaths::ensureDbFolder() const {
    const QString folder = dbFolder();
    if (!QDir().mkpath(folder))
        return false;
    // A folder that exists but cannot be written is as useless as a missing one.
    const QFileInfo info(folder);
    // mkpath also creates any missing parents, the data folder among them.
    return info.isDir() && info.isWritable();
}
