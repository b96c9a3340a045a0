#pragma once

#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/TempDatabase.h"

#include <QDate>
#include <QString>

// A real database made by CreateDatabase (with its seeded training weeks and countries), and
// the rows the player model reads, written as the imports write them.
class ModelDatabase {
public:
    struct Player {
        int id = 1;
        QString name = QStringLiteral("John Smith");
        int age = 20;
        int batType = 1;
        int bowlType = 0;
        int leadership = 0;
        int nationality = 0;
        int nationality2 = 0;
        int wages = 0;
        int aggression = 0;
        int squadNo = 0;
        int teamId = DatabaseTeam; // the team the database was made for
        int bowlAggression = 0;
        int preference = 0;
        int trait = 0;
    };

    // One weekly row. Levels default to a plausible squad player so that tests set only what
    // they look at.
    struct Week {
        QDate date;
        int season = 40;
        int batting = 10;
        int concentration = 8;
        int bowling = 6;
        int consistency = 6;
        int fielding = 7;
        int stamina = 9;
        int wicket = 3;
        int experience = 5;
        int batForm = 8;
        int bowlForm = 8;
        int fitness = 9;
        int rating = 1000;
        int netsStamina = 0;
        int netsBat = 0;
        int netsBowl = 0;
        int netsField = 0;
        int netsWicket = 0;
    };

    // Marks a player's team as the one the database was made for.
    static constexpr int DatabaseTeam = -1;

    explicit ModelDatabase(int team = 0);

    void addPlayer(const Player& player);
    void addWeek(int playerId, const Week& week);
    void setSetting(const char* key, const QString& value);
    void setSetting(const char* key, int value) { setSetting(key, QString::number(value)); }
    // The team a player belongs to, as stored; -1 for an unknown player.
    int teamOf(int playerId);
    // Runs SQL that puts a test's special values in place.
    void exec(const QString& sql);

    DbConnection& connection() { return db.connection(); }

    TempDatabase db;
    FakePrompts prompts;
    TLRDB lr{db.connection(), prompts};
    SettingsStore settings{db.connection()};

private:
    int m_team;
};
