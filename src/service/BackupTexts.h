#pragma once

#include <QDate>
#include <QString>

// The texts of a backup: the archive's name and what the progress window shows.
namespace BackupTexts {

// "Longroom_" + the date as yyyymmdd + ".zip": one archive per day.
QString ArchiveName(const QDate& day);

// Whole seconds as "s s", "m m s s" or "h h m m s s" (125 gives "2 m 5 s").
QString ElapsedText(qint64 seconds);

// A name longer than 50 characters becomes its first 23 characters, "..." and its last 23.
QString ShortenedName(const QString& name);

} // namespace BackupTexts
