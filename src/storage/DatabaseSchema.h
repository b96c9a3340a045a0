#pragma once

#include <functional>

class TLRDB;
class SettingsStore;
class Prompts;

// Creates the tables of a new database file, upgrades the tables of older files and seeds or
// refreshes the reference rows. Runs at every start, before any other data is read.
class DatabaseSchema {
public:
    // Called after each step with its number (1 to StepCount).
    using Progress = std::function<void(int step)>;
    static constexpr int StepCount = 90;

    DatabaseSchema(TLRDB& db, SettingsStore& settings, Prompts& prompts);

    // Runs the numbered steps; 0 when all ran, else the code of the step that failed.
    int CreateDatabase(const Progress& progress = {});

private:
    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
};
