#pragma once

#include "core/ConsolePrompts.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"

#include <QString>

// An existing database opened for a `plan` subcommand; a missing file or one that is not a
// database is refused with the reason on standard error.
class PlanDatabase {
public:
    bool open(const QString& path);
    TLRDB& db() { return m_db; }
    // The manager's team from the settings.
    int team();

private:
    DbConnection m_connection;
    ConsolePrompts m_prompts;
    TLRDB m_db{m_connection, m_prompts};
};
