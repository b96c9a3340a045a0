#include "service/ZipSaveFileSource.h"

#include <QSaveFile>

#include <cerrno>

ZipSaveFileSource::ZipSaveFileSource(QSaveFile& file) : m_file(file) {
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
    if (m_failure.isEmpty())
        m_failure = m_file.errorString();
    zip_error_set(&m_error, zipError, EIO);
    return -1;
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
        if (!m_file.open(QIODevice::WriteOnly))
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
        if (!m_file.commit())
            return fail(ZIP_ER_WRITE);
        return 0;
    case ZIP_SOURCE_ROLLBACK_WRITE:
        m_file.cancelWriting();
        m_file.commit(); // after cancelWriting this only discards the unfinished file
        return 0;
    default:
        zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}
