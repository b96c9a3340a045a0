#include "service/DatabaseBackup.h"

#include "core/Clock.h"
#include "service/BackupTexts.h"
#include "service/DatabaseSnapshot.h"
#include "service/ZipSaveFileSource.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zip.h>

DatabaseBackup::DatabaseBackup(const QString& databaseFile, const QString& folder,
                               const Clock& clock)
    : m_databaseFile(databaseFile),
      m_archivePath(QDir(folder).filePath(BackupTexts::ArchiveName(clock.now().date()))) {}

DatabaseBackup::~DatabaseBackup() = default;

QString DatabaseBackup::entryName() const {
    return QFileInfo(m_databaseFile).fileName();
}

DatabaseBackup::Result DatabaseBackup::run() {
    if (m_cancelRequested)
        return {Outcome::Cancelled, {}};
    const QString folder = QFileInfo(m_archivePath).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        return {
            Outcome::Failed,
            QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder))};
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        return {Outcome::Failed,
                QStringLiteral("No temporary folder could be made for the copy of the database: ") +
                    work.errorString()};
    }
    const QString copy = work.filePath(entryName());
    QString error;
    if (!DatabaseSnapshot::copyFile(m_databaseFile, copy, error, DatabaseSnapshot::Target::Scratch))
        return {Outcome::Failed, QStringLiteral("The database could not be copied: ") + error};
    return writeArchive(copy);
}

DatabaseBackup::Result DatabaseBackup::writeArchive(const QString& snapshotFile) {
    std::unique_ptr<QSaveFile> file =
        m_fileFactory ? m_fileFactory(m_archivePath) : std::make_unique<QSaveFile>(m_archivePath);
    ZipSaveFileSource target(*file);
    zip_error_t error;
    zip_error_init(&error);
    auto failed = [&](const QString& reason) {
        zip_error_fini(&error);
        return Result{Outcome::Failed, QStringLiteral("The archive %1 could not be written: %2")
                                           .arg(QDir::toNativeSeparators(m_archivePath), reason)};
    };

    zip_source_t* source = target.create(&error);
    if (!source)
        return failed(QString::fromUtf8(zip_error_strerror(&error)));
    zip_t* archive = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(source);
        return failed(QString::fromUtf8(zip_error_strerror(&error)));
    }
    const QByteArray snapshotName = QFile::encodeName(snapshotFile);
    zip_source_t* entry = zip_source_file(archive, snapshotName.constData(), 0, -1);
    const QByteArray name = entryName().toUtf8();
    const zip_int64_t index =
        entry ? zip_file_add(archive, name.constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        const QString reason = QString::fromUtf8(zip_strerror(archive));
        if (entry)
            zip_source_free(entry);
        zip_discard(archive);
        return failed(reason);
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    zip_register_progress_callback_with_state(archive, 0.01, &DatabaseBackup::onProgress, nullptr,
                                              this);
    zip_register_cancel_callback_with_state(archive, &DatabaseBackup::onCancel, nullptr, this);

    if (zip_close(archive) == 0) {
        zip_error_fini(&error);
        return {Outcome::Complete, {}};
    }
    // The archive is still open after a failed close: its writer rolled the file back.
    zip_error_t* closeError = zip_get_error(archive);
    const bool cancelled = m_cancelRequested || zip_error_code_zip(closeError) == ZIP_ER_CANCELLED;
    const QString reason = target.failure().isEmpty()
                               ? QString::fromUtf8(zip_error_strerror(closeError))
                               : target.failure();
    zip_discard(archive);
    if (cancelled) {
        zip_error_fini(&error);
        return {Outcome::Cancelled, {}};
    }
    return failed(reason);
}

void DatabaseBackup::onProgress(zip_t*, double done, void* state) {
    auto* self = static_cast<DatabaseBackup*>(state);
    if (self->m_progress)
        self->m_progress({done, done}); // one entry: its progress is the archive's
}

int DatabaseBackup::onCancel(zip_t*, void* state) {
    return static_cast<DatabaseBackup*>(state)->m_cancelRequested ? 1 : 0;
}
