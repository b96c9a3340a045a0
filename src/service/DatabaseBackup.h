#pragma once

#include <QString>

#include <functional>
#include <memory>

class Clock;
class QFile;

// Copies the database into a ZIP archive in a chosen folder, one archive per day
// ("Longroom_yyyymmdd.zip") holding one entry: the database file under its bare name.
//
// The archive is made from a snapshot of the database (SQLite's backup interface into a
// working file in the chosen folder), so writers on other connections cannot change the file
// halfway through the copy, and a small temporary folder does not limit the size of a backup.
// It is written under a working name and replaces the day's earlier archive only when it is
// complete: a failed or cancelled backup leaves that archive as it was. Working files of a
// backup that was killed are removed by the next one.
//
// Neither the database nor the archive is reached through a symbolic link: a link at either
// name is refused, and one planted at the archive's name while the backup runs is replaced,
// not written through.
class DatabaseBackup {
public:
    // How far the backup is, each from 0 to 1: the first half is the snapshot, the second the
    // archive.
    struct Progress {
        double entry = 0; // the current entry
        double total = 0; // the whole backup
    };
    using ProgressHook = std::function<void(const Progress&)>;
    // Makes the working file the archive is written into before it takes its name (tests hand
    // in one that fails).
    using ArchiveFileFactory = std::function<std::unique_ptr<QFile>(const QString& path)>;

    enum class Outcome { Complete, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString message; // why it failed; empty otherwise
        // A failed or cancelled backup found an archive of the day's name and left it as it was.
        bool earlierArchiveKept = false;
    };

    // The archive's name is taken from the clock's date now.
    DatabaseBackup(const QString& databaseFile, const QString& folder, const Clock& clock);
    ~DatabaseBackup();

    QString archivePath() const { return m_archivePath; }
    // The entry's name: the database file's name without its folder.
    QString entryName() const;

    // Called while the snapshot is taken and the archive written (each percent or so).
    void setProgressHook(ProgressHook hook) { m_progress = std::move(hook); }
    void setArchiveFileFactory(ArchiveFileFactory factory) { m_fileFactory = std::move(factory); }

    // Asks the backup to stop at its next progress report (or before it starts).
    void cancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }

    Result run();

private:
    QString linkRefusal() const;
    bool snapshotStep(double done);
    Result writeArchive(const QString& snapshotFile);
    Result failed(const QString& message) const;
    Result cancelled() const;
    static void onProgress(struct zip* archive, double done, void* state);
    static int onCancel(struct zip* archive, void* state);

    QString m_databaseFile;
    QString m_archivePath;
    ProgressHook m_progress;
    ArchiveFileFactory m_fileFactory;
    bool m_cancelRequested = false;
    bool m_earlierArchive = false;
};
