/*
 * Makes the day's backup archive from a live database in two stages. run() checks the folder and
 * symbolic links, clears stale working files and snapshots the database into a scratch file beside
 * the archive. writeArchive() then builds a ZIP with libzip, writing through a ZipSaveFileSource
 * that holds a working file and the archive path. snapshotStep() and onProgress() map both stages
 * onto one progress scale. cancel() is polled by the snapshot's step callback and by libzip's
 * cancel callback. m_earlierArchive is set when run() starts and is carried into every failed or
 * cancelled Result.
 */
#include "service/DatabaseBackup.h"

#include "core/Clock.h"
#include "service/BackupTexts.h"
#include "service/DatabaseSnapshot.h"
#include "service/ScratchFile.h"
#include "service/ZipSaveFileSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

DatabaseBackup::DatabaseBackup(const QString& databaseFile, const QString& folder,
                               const Clock& clock)
    : m_databaseFile(databaseFile),
      m_archivePath(QDir(folder).filePath(BackupTexts::ArchiveName(clock.now().date()))) {}

DatabaseBackup::~DatabaseBackup() = default;

QString DatabaseBackup::entryName() const {
    return QFileInfo(m_databaseFile).fileName();
}

DatabaseBackup::Result DatabaseBackup::failed(const QString& message) const {
    // Both failed() and cancelled() report whether an archive of that name existed when run()
    // began.
    return {Outcome::Failed, message, m_earlierArchive};
}

DatabaseBackup::Result DatabaseBackup::cancelled() const {
    return {Outcome::Cancelled, {}, m_earlierArchive};
}

QString DatabaseBackup::linkRefusal() const {
    if (QFileInfo(m_databaseFile).isSymLink())
        return QStringLiteral("The database %1 is a symbolic link. A backup copies only the "
                              "database file itself: back up the file the link points to.")
            .arg(native(m_databaseFile));
    if (QFileInfo(m_archivePath).isSymLink())
        return QStringLiteral("The archive %1 is a symbolic link. A backup never writes "
                              "through one: remove the link or choose another folder.")
            .arg(native(m_archivePath));
    return {};
}

DatabaseBackup::Result DatabaseBackup::run() {
    // Recorded before any step can replace the archive, so the flag reflects the state before this
    // backup.
    m_earlierArchive = QFileInfo::exists(m_archivePath);
    if (m_cancelRequested)
        return cancelled();
    const QString folder = QFileInfo(m_archivePath).absolutePath();
    if (!QFileInfo(folder).isDir())
        return failed(QStringLiteral("The folder %1 does not exist.").arg(native(folder)));
    const QString refusal = linkRefusal();
    if (!refusal.isEmpty())
        return failed(refusal);
    // Working files that a killed backup left behind are cleared before new ones are made in the
    // same folder.
    ScratchFile::removeStale(folder);

    // The snapshot is taken beside the archive, where the user chose to have room.
    const ScratchFile snapshot(folder, QStringLiteral("snapshot"));
    QString error;
    if (!DatabaseSnapshot::copyFile(m_databaseFile, snapshot.path(), error,
                                    DatabaseSnapshot::Target::Scratch,
                                    [this](double done) { return snapshotStep(done); })) {
        if (m_cancelRequested)
            return cancelled();
        return failed(QStringLiteral("The database could not be copied: ") + error);
    }
    if (m_cancelRequested)
        return cancelled();
    return writeArchive(snapshot.path());
}

bool DatabaseBackup::snapshotStep(double done) {
    if (m_progress)
        m_progress({done / 2, done / 2}); // one entry: its progress is the backup's
    return !m_cancelRequested;
}

DatabaseBackup::Result DatabaseBackup::writeArchive(const QString& snapshotFile) {
    const ScratchFile working(QFileInfo(m_archivePath).absolutePath(), QStringLiteral("archive"));
    std::unique_ptr<QFile> file = m_fileFactory ? m_fileFactory(working.path())
                                                : std::make_unique<QFile>(working.path());
    ZipSaveFileSource target(*file, m_archivePath);
    zip_error_t error;
    zip_error_init(&error);
    // Every failing path must release error, so the helper finishes it, as does each other return.
    auto writeFailed = [&](const QString& reason) {
        zip_error_fini(&error);
        return failed(QStringLiteral("The archive %1 could not be written: %2")
                          .arg(native(m_archivePath), reason));
    };

    zip_source_t* source = target.create(&error);
    if (!source)
        return writeFailed(QString::fromUtf8(zip_error_strerror(&error)));
    zip_t* archive = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        // A failed zip_open_from_source does not take the source, so it is freed here.
        zip_source_free(source);
        return writeFailed(QString::fromUtf8(zip_error_strerror(&error)));
    }
    const QByteArray snapshotName = QFile::encodeName(snapshotFile);
    // Start 0 and length -1 take the whole snapshot. libzip reads it only while zip_close writes
    // the archive, so the snapshot file must still exist then.
    zip_source_t* entry = zip_source_file(archive, snapshotName.constData(), 0, -1);
    const QByteArray name = entryName().toUtf8();
    const zip_int64_t index =
        entry ? zip_file_add(archive, name.constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        const QString reason = QString::fromUtf8(zip_strerror(archive));
        // A source that zip_file_add did not accept still belongs to this code and must be freed.
        if (entry)
            zip_source_free(entry);
        zip_discard(archive);
        return writeFailed(reason);
    }
    // Level 0 selects libzip's default level for deflate.
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    // Progress is reported about every 1% of writing. Both callbacks receive this object as state,
    // so it must outlive zip_close.
    zip_register_progress_callback_with_state(archive, 0.01, &DatabaseBackup::onProgress, nullptr,
                                              this);
    zip_register_cancel_callback_with_state(archive, &DatabaseBackup::onCancel, nullptr, this);

    if (zip_close(archive) == 0) {
        zip_error_fini(&error);
        return {Outcome::Complete, {}, false};
    }
    // The archive is still open after a failed close: its writer removed the working file.
    zip_error_t* closeError = zip_get_error(archive);
    // A cancel can show up either as the flag or as libzip's cancelled code, and both count as
    // stopped.
    const bool stopped = m_cancelRequested || zip_error_code_zip(closeError) == ZIP_ER_CANCELLED;
    // A reason recorded by the source is preferred over libzip's more general error text.
    const QString reason = target.failure().isEmpty()
                               ? QString::fromUtf8(zip_error_strerror(closeError))
                               : target.failure();
    zip_discard(archive);
    if (stopped) {
        zip_error_fini(&error);
        return cancelled();
    }
    return writeFailed(reason);
}

void DatabaseBackup::onProgress(zip_t*, double done, void* state) {
    auto* self = static_cast<DatabaseBackup*>(state);
    if (self->m_progress)
        self->m_progress({0.5 + done / 2, 0.5 + done / 2});
}

int DatabaseBackup::onCancel(zip_t*, void* state) {
    // A non-zero return tells libzip to stop writing the archive.
    return static_cast<DatabaseBackup*>(state)->m_cancelRequested ? 1 : 0;
}
