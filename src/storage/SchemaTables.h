#pragma once

#include <QString>

#include <span>

// The tables of the database file as CreateDatabase creates them: names and declared types
// exactly as written in the file, in their mixed case and order. Columns that only an upgrade
// adds are listed with their upgrade in DatabaseSchema, not here.
struct SchemaColumn {
    const char* name;
    const char* type;
};

struct SchemaTable {
    const char* name;
    std::span<const SchemaColumn> columns;
};

// An index CreateDatabase adds for the lookups of the data access operations: plain (not
// unique, not partial), ascending, on whole columns.
struct SchemaIndex {
    const char* name;
    const char* table;
    std::span<const char* const> columns;
};

namespace SchemaTables {

// The 25 tables in the order they are created (LRPitches is created by its upgrade step,
// LROrderDefaults with the indexes).
std::span<const SchemaTable> all();
// The table of that name; the name must be one of all().
const SchemaTable& table(const char* name);
// "CREATE TABLE name (column type, ...)" with no constraints.
QString createStatement(const SchemaTable& table);

// The indexes, in the order they are created.
std::span<const SchemaIndex> indexes();
// "CREATE INDEX IF NOT EXISTS name ON table (column, ...)".
QString createStatement(const SchemaIndex& index);

} // namespace SchemaTables
