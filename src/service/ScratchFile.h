#pragma once

#include <QString>

// The name of a working file that a backup or a restore writes beside the file it makes (the
// snapshot of the database, the archive being written, the database being restored), and its
// removal when the work is done, whatever way it ends.
//
// The name is ".longroom-<purpose>-<process id>-<random>.tmp". A run that was killed cannot
// remove its files; the process id lets a later run tell them from those of a run still going
// (in another program window or on the command line), whose process is still there.
class ScratchFile {
public:
    // A name in folder that no file has yet. Nothing is made: the caller creates the file, as
    // a new file only.
    ScratchFile(const QString& folder, const QString& purpose);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    QString path() const { return m_path; }

    // Removes the scratch files in folder (with SQLite's journals of them) whose process has
    // ended. Returns how many files were removed.
    static int removeStale(const QString& folder);

private:
    static void removeWithJournals(const QString& path);

    QString m_path;
};
