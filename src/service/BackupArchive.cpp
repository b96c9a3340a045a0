/*
 * Reads a backup archive in two steps. open() checks the ZIP directory for exactly one entry that
 * is not a folder, then records that entry's name and claimed size. extract() opens the archive
 * itself when open() has not run or has failed, since both leave m_archive empty. It compares the
 * entry's first 16 bytes with the SQLite header before it creates the target, and copyEntry() then
 * copies the rest in 64 KiB blocks, counting them against the claimed size. Every failure stores
 * its reason through fail() for error(), and a partly written target is removed.
 */
#include "service/BackupArchive.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <limits>

namespace {

// Deleter for the open entry, so that each return path of extract() closes it with zip_fclose.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// The first 16 bytes of every SQLite database file.
constexpr char SqliteHeader[] = "SQLite format 3";
constexpr qsizetype SqliteHeaderSize = sizeof(SqliteHeader); // with its closing zero

} // namespace

// The archive is opened read-only, so it is discarded rather than closed, and nothing is written
// back to it.
void BackupArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

BackupArchive::BackupArchive(const QString& path) : m_path(path) {}

BackupArchive::~BackupArchive() = default;

// Stores the reason and returns false, so a check can fail in a single return statement.
bool BackupArchive::fail(const QString& reason) {
    m_error = reason;
    return false;
}

bool BackupArchive::open() {
    // Clears what an earlier open() found, so a failed reopen leaves no stale name or size behind.
    m_entryName.clear();
    m_entrySize = -1;
    int code = 0;
    const QByteArray name = QFile::encodeName(m_path);
    // ZIP_CHECKCONS asks libzip to check the archive's consistency while opening it; on failure
    // zip_open returns null and puts its error code in code.
    m_archive.reset(zip_open(name.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!m_archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return fail(QStringLiteral("it is not a ZIP archive that can be read (%1)").arg(reason));
    }
    const zip_int64_t entries = zip_get_num_entries(m_archive.get(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A name ending in a slash is a folder entry. The size must be known from the directory,
    // because copyEntry() stops on it and callers weigh it.
    if (entries != 1 || zip_stat_index(m_archive.get(), 0, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE) ||
        QByteArray(stat.name).endsWith('/')) {
        m_archive.reset();
        return fail(QStringLiteral("it does not hold one database file, as a backup does"));
    }
    m_entryName = QString::fromUtf8(stat.name);
    // An unsigned size past the qint64 range is clamped to the largest qint64, so it stays
    // non-negative and still exceeds any cap a caller applies.
    m_entrySize = stat.size > zip_uint64_t(std::numeric_limits<qint64>::max())
                      ? std::numeric_limits<qint64>::max()
                      : qint64(stat.size);
    return true;
}

bool BackupArchive::extract(const QString& target) {
    if (!m_archive && !open())
        return false;
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(m_archive.get(), 0, 0));
    if (!entry)
        return fail(QString::fromUtf8(zip_strerror(m_archive.get())));
    QByteArray header(SqliteHeaderSize, Qt::Uninitialized);
    // A short read, from an entry under 16 bytes, fails the comparison just as a wrong header
    // does.
    const zip_int64_t read = zip_fread(entry.get(), header.data(), zip_uint64_t(header.size()));
    if (read != header.size() || header != QByteArray(SqliteHeader, SqliteHeaderSize))
        return fail(QStringLiteral("it does not hold a database (its file %1 is not a SQLite "
                                   "database)")
                        .arg(m_entryName));

    std::unique_ptr<QFile> out =
        m_fileFactory ? m_fileFactory(target) : std::make_unique<QFile>(target);
    // A new file only: a link or a file of that name is not written through. Each write goes to
    // the system at once, so that a failure carries the system's reason.
    if (!out->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("%1 could not be made: %2")
                        .arg(QDir::toNativeSeparators(target), out->errorString()));
    // Cleared so that, after a failure, an empty m_error means the file failed to write and a
    // stored reason means copyEntry() found the archive damaged.
    m_error.clear();
    if (out->write(header) != header.size() || !copyEntry(entry.get(), *out)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 could not be written: %2")
                          .arg(QDir::toNativeSeparators(target), out->errorString());
        out->close();
        // Deletes the partial target, so a failed extract leaves no file at target.
        out->remove();
        return false;
    }
    out->close();
    return true;
}

// The rest of the entry after its header, never more than the archive claimed.
bool BackupArchive::copyEntry(zip_file* entry, QFile& out) {
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    // Counting starts at the 16 header bytes already written. With a claimed size of 100, a
    // 200-byte entry fails on the first block, because 16 + 184 > 100.
    qint64 total = SqliteHeaderSize;
    for (;;) {
        const zip_int64_t read = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0)
            return fail(QStringLiteral("the archive is damaged (%1)")
                            .arg(QString::fromUtf8(zip_file_strerror(entry))));
        if (read == 0)
            return true;
        total += read;
        if (total > m_entrySize)
            return fail(QStringLiteral("the archive is damaged (its file is larger than the "
                                       "archive says)"));
        if (out.write(buffer.constData(), read) != read)
            return false; // the caller tells the file's own reason
    }
}
