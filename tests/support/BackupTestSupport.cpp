#include "support/BackupTestSupport.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace BackupTestSupport {

void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return;
    for (const auto& [name, content] : entries) {
        // libzip reads the buffer when the archive is closed, so each one is kept until then.
        void* copy = malloc(size_t(content.size()) + 1);
        memcpy(copy, content.constData(), size_t(content.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(content.size()), 1);
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool RefusingSaveFile::open(OpenMode) {
    setErrorString(QStringLiteral("Permission denied"));
    return false;
}

qint64 FullDiskSaveFile::writeData(const char* data, qint64 length) {
    if (length > m_room) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    m_room -= length;
    return QSaveFile::writeData(data, length);
}

} // namespace BackupTestSupport
