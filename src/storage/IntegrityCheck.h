#pragma once

#include <QStringList>

class DbConnection;

// SQLite's quick check of a whole database file: every page and every record format, without
// comparing indexes to their tables. It reads the file and changes nothing.
namespace IntegrityCheck {

// What the check found wrong; empty when the file is sound. A file too damaged to be checked
// at all gives the reason SQLite stopped. A lock held past the busy timeout is not damage: it
// throws DbError.
QStringList problems(DbConnection& connection);

} // namespace IntegrityCheck
