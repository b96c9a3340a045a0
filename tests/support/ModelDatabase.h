#pragma once

#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/TempDatabase.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <variant>

// A real database made by CreateDatabase (with its seeded training weeks, countries and season
// starts), and the rows the player model, the squad views, the training prediction and the
// wages page read, written as the imports write them. Each kind of row has a description with
// plausible defaults, so that a test sets only what it looks at, and one add function; further
// kinds (matches and their batting and bowling lines) join the same way.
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

    // A database for the team (0: no team of the manager's yet).
    explicit ModelDatabase(int team = 0);

    void addPlayer(const Player& player);
    void addWeek(int playerId, const Week& week);
    // A bid on the player, with the selling team stored under its name.
    void addBid(const PlayerBidding& bid, const QString& teamName);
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
    // One column of a row to insert, its name beside its value.
    struct Column {
        const char* name;
        std::variant<qint64, QString> value;
    };
    void insert(const char* table, std::initializer_list<Column> columns);

    int m_team;
};
