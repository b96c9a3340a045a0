#pragma once

#include <QString>

#include <functional>
#include <memory>

class Clock;
class QSaveFile;

// Copies the database into a ZIP archive in a chosen folder, one archive per day
// ("Longroom_yyyymmdd.zip") holding one entry: the database file under its bare name.
//
// The archive is made from a snapshot of the database (SQLite's backup interface into a
// temporary file), so writers on other connections cannot change the file halfway through the
// copy. It is written under a temporary name and replaces the day's earlier archive only when
// it is complete: a failed or cancelled backup leaves that archive as it was.
class DatabaseBackup {
public:
    // How far the archive is written, each from 0 to 1.
    struct Progress {
        double entry = 0; // the current entry
        double total = 0; // the whole archive
    };
    using ProgressHook = std::function<void(const Progress&)>;
    // Makes the file the archive is written into (tests hand in one that fails).
    using ArchiveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

    enum class Outcome { Complete, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString message; // why it failed; empty otherwise
    };

    // The archive's name is taken from the clock's date now.
    DatabaseBackup(const QString& databaseFile, const QString& folder, const Clock& clock);
    ~DatabaseBackup();

    QString archivePath() const { return m_archivePath; }
    // The entry's name: the database file's name without its folder.
    QString entryName() const;

    // Called while the archive is written (each percent or so).
    void setProgressHook(ProgressHook hook) { m_progress = std::move(hook); }
    void setArchiveFileFactory(ArchiveFileFactory factory) { m_fileFactory = std::move(factory); }

    // Asks the archive writer to stop at its next progress report (or before it starts).
    void cancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }

    Result run();

private:
    bool snapshot(const QString& target, QString& error);
    Result writeArchive(const QString& snapshotFile);
    static void onProgress(struct zip* archive, double done, void* state);
    static int onCancel(struct zip* archive, void* state);

    QString m_databaseFile;
    QString m_archivePath;
    ProgressHook m_progress;
    ArchiveFileFactory m_fileFactory;
    bool m_cancelRequested = false;
};
