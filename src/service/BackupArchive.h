#pragma once

#include <QString>

// Reads a backup archive: a ZIP archive that holds one file, the database.
class BackupArchive {
public:
    explicit BackupArchive(const QString& path) : m_path(path) {}

    // Writes the archive's one file to target (which must not exist). False, with the reason in
    // error(), when the file is not a ZIP archive, holds anything but one file, or is damaged
    // (libzip checks each entry's checksum as it is read); no target is left behind then.
    bool extract(const QString& target);

    // The name of the file in the archive, once extract() has found it.
    QString entryName() const { return m_entryName; }
    QString error() const { return m_error; }

private:
    bool fail(const QString& reason);

    QString m_path;
    QString m_entryName;
    QString m_error;
};
