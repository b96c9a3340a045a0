#include "model/TeamLogo.h"

#include "model/Vocabulary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TeamLogo {

QString find(const QString& folder) {
    const QDir dir(folder);
    for (const char* extension : Vocabulary::LogoExtensions) {
        const QString path = dir.filePath(QStringLiteral("TeamLogo.") + QLatin1String(extension));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool needsScaling(const QSize& picture) {
    return picture.height() >= 192 || picture.width() > 173;
}

QString replace(const QString& folder, const QString& chosenFile) {
    QFile source(chosenFile);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = source.readAll();
    const QString suffix = QFileInfo(chosenFile).suffix();
    const QString target = QDir(folder).filePath(
        suffix.isEmpty() ? QStringLiteral("TeamLogo") : QStringLiteral("TeamLogo.") + suffix);
    const QString old = find(folder);
    if (!old.isEmpty() && QFileInfo(old).absoluteFilePath() != QFileInfo(chosenFile).absoluteFilePath())
        QFile::remove(old);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return {};
    return target;
}

} // namespace TeamLogo
