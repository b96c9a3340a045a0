/*
 * Formats the backup's texts: the dated archive name, elapsed seconds split into hours, minutes
 * and seconds, and long names cut in the middle.
 */
#include "service/BackupTexts.h"

namespace BackupTexts {

QString ArchiveName(const QDate& day) {
    return QStringLiteral("Longroom_") + day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".zip");
}

QString ElapsedText(qint64 seconds) {
    if (seconds < 0)
        seconds = 0;
    const QString s = QString::number(seconds % 60) + QStringLiteral(" s");
    if (seconds < 60)
        return s;
    // 3725 seconds gives 3725 / 60 % 60 = 2 minutes and 5 seconds, then "1 h 2 m 5 s" below.
    const QString m = QString::number(seconds / 60 % 60) + QStringLiteral(" m ");
    if (seconds < 3600)
        return m + s;
    return QString::number(seconds / 3600) + QStringLiteral(" h ") + m + s;
}

QString ShortenedName(const QString& name) {
    const int keep = 23;
    if (name.size() <= 50)
        return name;
    // The result is 23 + 3 + 23 = 49 characters, one under the limit that triggers shortening.
    return name.left(keep) + QStringLiteral("...") + name.right(keep);
}

} // namespace BackupTexts
