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

bool RefusingFile::open(OpenMode) {
    setErrorString(QStringLiteral("Permission denied"));
    return false;
}

qint64 FullDiskFile::writeData(const char* data, qint64 length) {
    if (length > m_room) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    m_room -= length;
    return QFile::writeData(data, length);
}

namespace {

void put16(QByteArray& out, quint16 value) {
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value) {
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

void put64(QByteArray& out, quint64 value) {
    put32(out, quint32(value & 0xFFFFFFFF));
    put32(out, quint32(value >> 32));
}

// The ZIP64 extra field of an entry whose sizes are given there, not in its header.
QByteArray zip64Extra(qint64 size, qint64 compressedSize) {
    QByteArray extra;
    put16(extra, 0x0001);
    put16(extra, 16);
    put64(extra, quint64(size));
    put64(extra, quint64(compressedSize));
    return extra;
}

// Raw deflate data: qCompress gives a 4-byte length, a 2-byte zlib header, the deflate
// stream and a 4-byte checksum.
QByteArray deflated(const QByteArray& data) {
    const QByteArray zlib = qCompress(data, 9);
    return zlib.mid(6, zlib.size() - 10);
}

} // namespace

void writeClaimingZip(const QString& path, const QString& name, qint64 claimedSize,
                      const QByteArray& data) {
    const QByteArray fileName = name.toUtf8();
    const QByteArray stream = deflated(data);
    const QByteArray extra = zip64Extra(claimedSize, stream.size());
    const quint32 crc = 0; // never reached: the claim alone is refused
    QByteArray zip;
    // Local file header.
    put32(zip, 0x04034b50);
    put16(zip, 45);            // version needed: ZIP64
    put16(zip, 0x0800);        // UTF-8 name
    put16(zip, 8);             // deflate
    put16(zip, 0);             // time
    put16(zip, 0x21);          // date
    put32(zip, crc);
    put32(zip, 0xFFFFFFFF);    // both sizes in the ZIP64 field
    put32(zip, 0xFFFFFFFF);
    put16(zip, quint16(fileName.size()));
    put16(zip, quint16(extra.size()));
    zip += fileName + extra + stream;
    // Central directory.
    const quint32 directory = quint32(zip.size());
    put32(zip, 0x02014b50);
    put16(zip, 45);            // made by
    put16(zip, 45);            // needed
    put16(zip, 0x0800);
    put16(zip, 8);
    put16(zip, 0);
    put16(zip, 0x21);
    put32(zip, crc);
    put32(zip, 0xFFFFFFFF);
    put32(zip, 0xFFFFFFFF);
    put16(zip, quint16(fileName.size()));
    put16(zip, quint16(extra.size()));
    put16(zip, 0);             // comment
    put16(zip, 0);             // disk
    put16(zip, 0);             // internal attributes
    put32(zip, 0);             // external attributes
    put32(zip, 0);             // offset of the local header
    zip += fileName + extra;
    const quint32 directorySize = quint32(zip.size()) - directory;
    // End of central directory.
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, directorySize);
    put32(zip, directory);
    put16(zip, 0);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(zip);
}

} // namespace BackupTestSupport
