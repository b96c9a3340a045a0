#pragma once

#include <QString>

#include <functional>
#include <memory>

class QFile;
struct zip;
struct zip_file;

// Reads a backup archive: a ZIP archive that holds one file, the database.
//
// An archive can claim anything: an entry of a few megabytes may inflate to gigabytes. So the
// entry is looked at before anything is written (open() gives its size from the archive's
// directory, for the caller to weigh against the room it has), extract() writes nothing unless
// the entry starts as a SQLite database does, and stops as soon as it gives more than it claimed.
class BackupArchive {
public:
    // Makes the file the entry is written into (tests hand in one that fails).
    using FileFactory = std::function<std::unique_ptr<QFile>(const QString& path)>;

    explicit BackupArchive(const QString& path);
    ~BackupArchive();

    void setFileFactory(FileFactory factory) { m_fileFactory = std::move(factory); }

    // Reads the archive's directory. False, with the reason in error(), when the file is not a
    // ZIP archive, or holds anything but one file.
    bool open();
    // The name and the size the entry claims, once open() has found it.
    QString entryName() const { return m_entryName; }
    qint64 entrySize() const { return m_entrySize; }

    // Writes the entry to target (which must not exist; a link there is not followed), opening
    // the archive first when open() has not. False, with the reason in error(), when the entry
    // is not a SQLite database, is damaged (libzip checks each entry's checksum as it is read)
    // or cannot be written (the reason is the system's); no target is left behind then.
    bool extract(const QString& target);

    QString error() const { return m_error; }

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    bool fail(const QString& reason);
    bool copyEntry(zip_file* entry, QFile& out);

    QString m_path;
    std::unique_ptr<zip, Closer> m_archive;
    FileFactory m_fileFactory;
    QString m_entryName;
    qint64 m_entrySize = -1;
    QString m_error;
};
