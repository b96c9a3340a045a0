#include "model/TeamLogo.h"

#include "model/Vocabulary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TeamLogo {

namespace {
const QString BaseName = QStringLiteral("TeamLogo");

// Whether the name is one that replace() may save: "TeamLogo" alone, or "TeamLogo." and one
// extension of any kind (the picture formats a platform reads go beyond the fixed list).
bool isLogoName(const QString& entry) {
    if (entry.compare(BaseName, Qt::CaseInsensitive) == 0)
        return true;
    if (!entry.startsWith(BaseName + QLatin1Char('.'), Qt::CaseInsensitive))
        return false;
    const QString extension = entry.mid(BaseName.size() + 1);
    return !extension.isEmpty() && !extension.contains(QLatin1Char('.'));
}

} // namespace

QStringList findAll(const QString& folder) {
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList found;
    for (const char* extension : Vocabulary::LogoExtensions) {
        const QString wanted = BaseName + QLatin1Char('.') + QLatin1String(extension);
        for (const QString& entry : entries) {
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                found << dir.filePath(entry);
        }
    }
    // Then every other name a replaced logo can have (".webp", ".tiff", none), in name order.
    for (const QString& entry : entries) {
        const QString path = dir.filePath(entry);
        if (isLogoName(entry) && !found.contains(path))
            found << path;
    }
    return found;
}

QString find(const QString& folder) {
    const QStringList all = findAll(folder);
    return all.isEmpty() ? QString() : all.first();
}

bool needsScaling(const QSize& picture) {
    return picture.height() >= 192 || picture.width() > 173;
}

QString replace(const QString& folder, const QString& chosenFile) {
    QFile source(chosenFile);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = source.readAll();
    source.close();
    const QString suffix = QFileInfo(chosenFile).suffix();
    const QString name = suffix.isEmpty() ? BaseName : BaseName + QLatin1Char('.') + suffix;
    const QString target = QDir(folder).filePath(name);

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return {};

    // The new picture is in place; the others would be found before it or left behind. On a
    // file system that ignores case, an old "TeamLogo.JPG" may be the new file itself: only
    // names listed apart from the new one are other files.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!entries.contains(name))
        return target;
    for (const QString& old : findAll(folder)) {
        if (QFileInfo(old).fileName() != name)
            QFile::remove(old);
    }
    return target;
}

} // namespace TeamLogo
