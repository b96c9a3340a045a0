#pragma once

#include <QString>

#include <functional>

class DbConnection;

// Copies a whole database with SQLite's backup interface: the copy is one consistent state of
// the source, whatever other connections write meanwhile, and the target is replaced in one
// transaction of its own, so its other readers see either the old or the new content.
namespace DatabaseSnapshot {

// Called after each part of a copy in steps with the share copied so far (0 to 1); the copy
// stops when it returns false.
using StepHook = std::function<bool(double done)>;

// Copies the open source into the open target, waiting up to the target's busy timeout for
// locks. Without a hook all pages are copied in one step; with one, a few at a time, with the
// hook called between them. False, with SQLite's reason (and the system's, when a file
// operation failed) in error, when the copy failed or the hook stopped it (error is empty
// then); the target is then as it was.
bool copy(DbConnection& source, DbConnection& target, QString& error, const StepHook& hook = {});

enum class Target {
    Kept,    // a file to keep: written to disk before the copy counts as done
    Scratch, // a temporary file read once and deleted: not flushed to disk
};

// Copies the database file at sourcePath into a new file at targetPath (which must not exist).
// A failed or stopped copy leaves no target file behind.
bool copyFile(const QString& sourcePath, const QString& targetPath, QString& error,
              Target kind = Target::Kept, const StepHook& hook = {});

} // namespace DatabaseSnapshot
