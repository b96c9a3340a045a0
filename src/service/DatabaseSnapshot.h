#pragma once

#include <QString>

class DbConnection;

// Copies a whole database with SQLite's backup interface: the copy is one consistent state of
// the source, whatever other connections write meanwhile, and the target is replaced in one
// transaction of its own, so its other readers see either the old or the new content.
namespace DatabaseSnapshot {

// Copies the open source into the open target, waiting up to the target's busy timeout for
// locks. False, with SQLite's reason in error, when the copy failed; the target is then as
// it was.
bool copy(DbConnection& source, DbConnection& target, QString& error);

enum class Target {
    Kept,    // a file to keep: written to disk before the copy counts as done
    Scratch, // a temporary file read once and deleted: not flushed to disk
};

// Copies the database file at sourcePath into a new file at targetPath (which must not exist).
// A failed copy leaves no target file behind.
bool copyFile(const QString& sourcePath, const QString& targetPath, QString& error,
              Target kind = Target::Kept);

} // namespace DatabaseSnapshot
