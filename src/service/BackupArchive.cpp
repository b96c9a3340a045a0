#include "service/BackupArchive.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

} // namespace

bool BackupArchive::fail(const QString& reason) {
    m_error = reason;
    return false;
}

bool BackupArchive::extract(const QString& target) {
    m_entryName.clear();
    int code = 0;
    const QByteArray name = QFile::encodeName(m_path);
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(name.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return fail(QStringLiteral("it is not a ZIP archive that can be read (%1)").arg(reason));
    }
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (entries != 1 || zip_stat_index(archive.get(), 0, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME) || QByteArray(stat.name).endsWith('/')) {
        return fail(QStringLiteral("it does not hold one database file, as a backup does"));
    }
    m_entryName = QString::fromUtf8(stat.name);

    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), 0, 0));
    if (!entry)
        return fail(QString::fromUtf8(zip_strerror(archive.get())));
    QFile out(target);
    if (out.exists() || !out.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return fail(QStringLiteral("%1 could not be made: %2").arg(target, out.errorString()));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0) {
            const QString reason = QString::fromUtf8(zip_file_strerror(entry.get()));
            out.remove();
            return fail(QStringLiteral("the archive is damaged (%1)").arg(reason));
        }
        if (read == 0)
            break;
        if (out.write(buffer.constData(), read) != read) {
            const QString reason = out.errorString();
            out.remove();
            return fail(QStringLiteral("%1 could not be written: %2").arg(target, reason));
        }
    }
    if (!out.flush()) {
        out.remove();
        return fail(out.errorString());
    }
    out.close();
    return true;
}
