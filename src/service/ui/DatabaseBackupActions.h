#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class DbConnection;
class Prompts;
class SettingsStore;
class TFormBackupdb;
class QWidget;

// What the Data menu's "Backup DB" and "Restore from backup…" do, up to the point where the
// main window reloads its pages.
class DatabaseBackupActions : public QObject {
    Q_OBJECT
public:
    // Asks for a folder (dialog title, preset folder); empty when the user cancels.
    using FolderChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& start)>;
    // Asks for an archive to restore (dialog title, folder to start in); empty when cancelled.
    using ArchiveChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& start)>;

    DatabaseBackupActions(DbConnection& connection, SettingsStore& settings, Prompts& prompts,
                          const Clock& clock, const QString& programDir, QObject* parent = nullptr);

    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }
    void setArchiveChooser(ArchiveChooser chooser) { m_chooseArchive = std::move(chooser); }

    // Asks for a folder and shows the backup window over it; the folder is remembered as
    // "LastBackupDir".
    void backup(QWidget* parent);
    // Asks for an archive and, after the user agrees, restores the database from it. The
    // connection is closed meanwhile and open again afterwards. True when the database was
    // replaced, so that everything shown has to be loaded again.
    bool restore(QWidget* parent);

Q_SIGNALS:
    // The backup window is about to run (tests reach into it here).
    void backupWindowOpened(TFormBackupdb* window);

private:
    QString lastBackupDir() const;

    DbConnection& m_connection;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;
    QString m_programDir;
    FolderChooser m_chooseFolder;
    ArchiveChooser m_chooseArchive;
};
