/*
 * Carries out backup and restore from the user's side: it chooses a folder or archive through
 * replaceable dialog functions, shows the backup window, and confirms and runs the restore. Each
 * outcome is reported through Prompts. Settings errors are swallowed, because the remembered
 * folder only presets a dialog.
 */
#include "service/ui/DatabaseBackupActions.h"

#include "core/Prompts.h"
#include "service/DatabaseRestore.h"
#include "service/ui/TFormBackupdb.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

DatabaseBackupActions::DatabaseBackupActions(DbConnection& connection, SettingsStore& settings,
                                             Prompts& prompts, const Clock& clock,
                                             const QString& programDir, QObject* parent)
    : QObject(parent), m_connection(connection), m_settings(settings), m_prompts(prompts),
      m_clock(clock), m_programDir(programDir) {
    // Qt's own dialogs by default; setFolderChooser and setArchiveChooser can replace them.
    m_chooseFolder = [](QWidget* owner, const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(owner, title, start);
    };
    m_chooseArchive = [](QWidget* owner, const QString& title, const QString& start) {
        return QFileDialog::getOpenFileName(
            owner, title, start,
            QStringLiteral(
                "Longroom backups (Longroom_*.zip);;ZIP archives (*.zip);;All files (*)"));
    };
}

QString DatabaseBackupActions::lastBackupDir() const {
    try {
        return m_settings.text(SettingsKeys::LastBackupDir);
    } catch (const DbError&) {
        return {};
    }
}

void DatabaseBackupActions::backup(QWidget* parent) {
    const QString last = lastBackupDir();
    // With no folder remembered, the dialog starts in the program's folder.
    const QString folder = m_chooseFolder(parent, QStringLiteral("Select folder"),
                                          last.isEmpty() ? m_programDir : last);
    if (folder.isEmpty())
        return;
    // The backup copies the file through a snapshot of its own, so the connection stays open.
    TFormBackupdb window(folder, m_connection.path(), m_clock, m_prompts, parent);
    Q_EMIT backupWindowOpened(&window);
    // Modal: the folder is remembered only after the window closes, whatever came of the backup.
    window.exec();
    try {
        m_settings.setText(SettingsKeys::LastBackupDir, folder);
    } catch (const DbError&) {
        // The folder is only a convenience for the next backup.
    }
}

bool DatabaseBackupActions::restore(QWidget* parent) {
    // Starts in the last backup folder, which is empty when none is stored or the settings cannot
    // be read.
    const QString archive =
        m_chooseArchive(parent, QStringLiteral("Restore from backup"), lastBackupDir());
    if (archive.isEmpty())
        return false;
    if (!m_prompts.confirm(QStringLiteral("Restore the database from the backup %1?\r\nEverything "
                                          "stored since that backup will be replaced by the "
                                          "backup's data. The current database is kept as a "
                                          "dated copy beside it.")
                               .arg(QDir::toNativeSeparators(archive)))) {
        return false;
    }
    const QString databaseFile = m_connection.path();
    // Closed before the restore, so the database file is not held open while it is replaced.
    m_connection.close();
    const DatabaseRestore::Result result =
        DatabaseRestore(databaseFile, m_prompts, m_clock).run(archive);
    // Reopened whether or not the restore succeeded, so a failed restore still leaves the program
    // on its database.
    const bool reopened = m_connection.open();
    if (!result.ok) {
        m_prompts.error(result.message);
        return false;
    }
    // A successful restore that cannot be reopened still returns true: the file on disk was
    // replaced, so everything shown must reload.
    if (!reopened) {
        m_prompts.error(result.message +
                        QStringLiteral("\r\nThe database could not be opened "
                                       "again: ") +
                        m_connection.lastError());
        return true;
    }
    m_prompts.information(result.message);
    return true;
}
