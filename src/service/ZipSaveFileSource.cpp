#include "service/ZipSaveFileSource.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

ZipSaveFileSource::ZipSaveFileSource(QFile& file, const QString& finalPath)
    : m_file(file), m_finalPath(finalPath) {
    zip_error_init(&m_error);
}

ZipSaveFileSource::~ZipSaveFileSource() {
    zip_error_fini(&m_error);
}

zip_source_t* ZipSaveFileSource::create(zip_error_t* error) {
    return zip_source_function_create(&ZipSaveFileSource::callback, this, error);
}

zip_int64_t ZipSaveFileSource::callback(void* state, void* data, zip_uint64_t length,
                                        zip_source_cmd_t command) {
    return static_cast<ZipSaveFileSource*>(state)->handle(data, length, command);
}

zip_int64_t ZipSaveFileSource::fail(int zipError) {
    return fail(zipError, m_file.errorString());
}

zip_int64_t ZipSaveFileSource::fail(int zipError, const QString& reason) {
    if (m_failure.isEmpty())
        m_failure = reason;
    zip_error_set(&m_error, zipError, EIO);
    return -1;
}

// The file is written to disk before it takes the final name, so that a crash just after
// cannot leave an archive of that name whose content never reached the disk.
zip_int64_t ZipSaveFileSource::commit() {
    if (!m_file.flush())
        return fail(ZIP_ER_WRITE);
#ifdef Q_OS_UNIX
    if (::fsync(m_file.handle()) != 0)
        return fail(ZIP_ER_WRITE, QString::fromLocal8Bit(std::strerror(errno)));
#endif
    m_file.close();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(m_file.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(m_finalPath).toStdString()),
                            error);
    if (error)
        return fail(ZIP_ER_WRITE, QString::fromLocal8Bit(error.message().c_str()));
    return 0;
}

void ZipSaveFileSource::rollback() {
    m_file.close();
    m_file.remove();
}

// Only a new archive is ever written: there is nothing to read, and the source says the file
// does not exist yet so that libzip starts an empty archive instead of reading one.
zip_int64_t ZipSaveFileSource::handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    case ZIP_SOURCE_STAT:
    case ZIP_SOURCE_OPEN:
        // libzip takes a read error with ENOENT as "no archive yet".
        zip_error_set(&m_error, ZIP_ER_READ, ENOENT);
        return -1;
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_TELL:
        zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
    case ZIP_SOURCE_REMOVE:
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m_error, data, length);
    case ZIP_SOURCE_BEGIN_WRITE:
        // A new file only: nothing of that name, not even a link, is written through. Each
        // write goes to the system at once, so that a failure carries the system's reason.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return fail(ZIP_ER_OPEN);
        return 0;
    case ZIP_SOURCE_WRITE: {
        const qint64 written = m_file.write(static_cast<const char*>(data), qint64(length));
        if (written != qint64(length))
            return fail(ZIP_ER_WRITE);
        return written;
    }
    case ZIP_SOURCE_SEEK_WRITE: {
        const zip_int64_t offset = zip_source_seek_compute_offset(
            zip_uint64_t(m_file.pos()), zip_uint64_t(m_file.size()), data, length, &m_error);
        if (offset < 0)
            return -1;
        if (!m_file.seek(offset))
            return fail(ZIP_ER_SEEK);
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
        return m_file.pos();
    case ZIP_SOURCE_COMMIT_WRITE:
        return commit();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        rollback();
        return 0;
    default:
        zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}
