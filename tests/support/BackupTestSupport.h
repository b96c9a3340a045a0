#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QFile>
#include <QString>

// Helpers of the backup and restore tests.
namespace BackupTestSupport {

// Writes a ZIP archive holding the given entries (name, content).
void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);
QByteArray readFile(const QString& path);
// The names of the files in a folder, sorted.
QStringList filesIn(const QString& folder);

// Writes a ZIP archive of one entry whose directory claims claimedSize bytes (a ZIP64 entry)
// while its data, stored deflated, is only data: the shape of an archive bomb, made without
// writing what it claims.
void writeClaimingZip(const QString& path, const QString& name, qint64 claimedSize,
                      const QByteArray& data);

// A file that cannot be made, as in a folder the user may not write to.
class RefusingFile : public QFile {
public:
    using QFile::QFile;
    bool open(OpenMode mode) override;
};

// A file on a disk that fills up after the given number of bytes.
class FullDiskFile : public QFile {
public:
    FullDiskFile(const QString& path, qint64 room) : QFile(path), m_room(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    qint64 m_room;
};

} // namespace BackupTestSupport
