#pragma once

#include <QString>

// Moves a database from the data folder of earlier builds to the current one, once: only when
// the old folder holds a database and the new one holds none, so nothing is ever overwritten.
// The whole database folder moves (journal files included); a move across file systems copies
// every file and removes the originals only when all were copied.
class DataFolderMigration {
public:
    enum class Outcome { Nothing, Moved, Failed };

    struct Result {
        Outcome outcome = Outcome::Nothing;
        QString from; // the old database file
        QString to;   // the new database file
        QString message() const;
    };

    static Result Run(const QString& oldDataDir, const QString& newDataDir);

private:
    static bool copyFolder(const QString& from, const QString& to);
};
