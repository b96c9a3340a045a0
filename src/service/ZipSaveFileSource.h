#pragma once

#include <QString>

#include <zip.h>

class QSaveFile;

// A libzip source that writes a new archive into a QSaveFile. The archive is written beside its
// final name and takes that name only when libzip commits it complete; a failed or cancelled
// write is rolled back and leaves any file of that name as it was.
//
// The file is handed in rather than made here, so that a test can hand in one that fails as a
// full disk does. This object must outlive the archive that writes through it.
class ZipSaveFileSource {
public:
    explicit ZipSaveFileSource(QSaveFile& file);
    ZipSaveFileSource(const ZipSaveFileSource&) = delete;
    ZipSaveFileSource& operator=(const ZipSaveFileSource&) = delete;
    ~ZipSaveFileSource();

    // The source to open the archive on (zip_open_from_source). Null, with the reason in error,
    // when libzip cannot make it. The archive owns the source from then on.
    zip_source_t* create(zip_error_t* error);

    // Why the file could not be written, in the file's own words; empty when it could.
    QString failure() const { return m_failure; }

private:
    static zip_int64_t callback(void* state, void* data, zip_uint64_t length,
                                zip_source_cmd_t command);
    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t fail(int zipError);

    QSaveFile& m_file;
    zip_error_t m_error;
    QString m_failure;
};
