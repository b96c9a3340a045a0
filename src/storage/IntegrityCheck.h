#pragma once

#include <QStringList>

class DbConnection;

// SQLite's check of a whole database file. It reads the file and changes nothing.
namespace IntegrityCheck {

enum class Depth {
    Quick, // every page and every record format, without comparing indexes to their tables
    Full,  // also every index against its table: slower, for files from elsewhere
};

// What the check found wrong; empty when the file is sound. A file too damaged to be checked
// at all gives the reason SQLite stopped. A lock held past the busy timeout is not damage: it
// throws DbError.
QStringList problems(DbConnection& connection, Depth depth = Depth::Quick);

} // namespace IntegrityCheck
