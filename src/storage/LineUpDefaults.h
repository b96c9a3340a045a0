#pragma once

#include "storage/SavedLineUp.h"

#include <optional>

class DbConnection;

// The default line-up of each match type, kept in LROrderDefaults: one row per batting position
// of a type, the line-up's team orders and preset repeated in each. Saving a type replaces only
// that type's rows, in one transaction. A failing statement throws DbError.
class LineUpDefaults {
public:
    explicit LineUpDefaults(DbConnection& connection) : m_connection(connection) {}

    // The default of the match type; nothing when none was saved.
    std::optional<SavedLineUp> load(int matchType);
    void save(int matchType, const SavedLineUp& lineUp);

private:
    DbConnection& m_connection;
};
