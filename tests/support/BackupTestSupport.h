#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <QString>

// Helpers of the backup and restore tests.
namespace BackupTestSupport {

// Writes a ZIP archive holding the given entries (name, content).
void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);
QByteArray readFile(const QString& path);
// The names of the files in a folder, sorted.
QStringList filesIn(const QString& folder);

// An archive file that cannot be made, as in a folder the user may not write to.
class RefusingSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool open(OpenMode mode) override;
};

// An archive file on a disk that fills up after the given number of bytes.
class FullDiskSaveFile : public QSaveFile {
public:
    FullDiskSaveFile(const QString& path, qint64 room) : QSaveFile(path), m_room(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    qint64 m_room;
};

} // namespace BackupTestSupport
