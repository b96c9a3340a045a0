#pragma once

#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/TempDatabase.h"

#include <QDate>

// A temporary database created by the program's own CreateDatabase, with the settings and rows
// an import test needs: season and team numbers, squad players, stored matches, nets.
class ImportTestDatabase {
public:
    ImportTestDatabase();

    DbConnection& connection() { return m_temp.connection(); }
    QString path() const { return m_temp.path(); }
    TLRDB& db() { return m_db; }
    SettingsStore& settings() { return m_settings; }

    void setSetting(const QString& key, const QString& value);
    QString setting(const QString& key);
    void addPlayer(int player, int team);
    void addMatch(int match, int type);
    void addNets(const QDate& week, int player, int bat);
    // Runs one query that returns one number (a count in most tests).
    qint64 number(const QString& sql);

private:
    TempDatabase m_temp;
    FakePrompts m_setupPrompts;
    TLRDB m_db;
    SettingsStore m_settings;
};
