#pragma once

#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/TempDatabase.h"

#include <QDate>
#include <QString>

// A database made by CreateDatabase (seeded training weeks and season starts) with the rows the
// training prediction and the wages page read: players, their weekly rows and bids on the
// transfer list.
class PredictionTestDatabase {
public:
    struct Player {
        int id = 1;
        QString name = QStringLiteral("John Smith");
        int age = 20;
        int wages = 0;
        int teamId = 0;
        int batType = 1;
        int bowlType = 0;
        int leadership = 0;
        int aggression = 0;
        int bowlAggression = 0;
        int preference = 0;
        int trait = 0;
    };

    // One weekly row; levels of a plausible squad player.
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
        int netsStamina = 0;
        int netsBat = 0;
        int netsBowl = 0;
        int netsField = 0;
        int netsWicket = 0;
    };

    PredictionTestDatabase();

    void addPlayer(const Player& player);
    void addWeek(int playerId, const Week& week);
    // A bid on the player, with the selling team stored under its name.
    void addBid(const PlayerBidding& bid, const QString& teamName);
    void setSetting(const char* key, const QString& value);
    void setSetting(const char* key, int value) { setSetting(key, QString::number(value)); }
    void exec(const QString& sql);

    DbConnection& connection() { return db.connection(); }

    TempDatabase db;
    FakePrompts prompts;
    TLRDB lr{db.connection(), prompts};
    SettingsStore settings{db.connection()};
};
