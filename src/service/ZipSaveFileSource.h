#pragma once

#include <QString>

#include <zip.h>

class QFile;

// A libzip source that writes a new archive into a working file beside its final name, and
// gives it that name only when libzip commits it complete. A failed or cancelled write removes
// the working file and leaves any file of the final name as it was.
//
// The final name is taken by renaming over it: a symbolic link planted at that name is
// replaced, never followed, so the archive cannot land in the file the link points to.
//
// The working file is handed in rather than made here, so that a test can hand in one that
// fails as a full disk does. This object must outlive the archive that writes through it.
class ZipSaveFileSource {
public:
    ZipSaveFileSource(QFile& file, const QString& finalPath);
    ZipSaveFileSource(const ZipSaveFileSource&) = delete;
    ZipSaveFileSource& operator=(const ZipSaveFileSource&) = delete;
    ~ZipSaveFileSource();

    // The source to open the archive on (zip_open_from_source). Null, with the reason in error,
    // when libzip cannot make it. The archive owns the source from then on.
    zip_source_t* create(zip_error_t* error);

    // Why the file could not be written, in the system's own words; empty when it could.
    QString failure() const { return m_failure; }

private:
    static zip_int64_t callback(void* state, void* data, zip_uint64_t length,
                                zip_source_cmd_t command);
    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t fail(int zipError);
    zip_int64_t fail(int zipError, const QString& reason);
    zip_int64_t commit();
    void rollback();

    QFile& m_file;
    QString m_finalPath;
    zip_error_t m_error;
    QString m_failure;
};
