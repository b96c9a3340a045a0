/*
 * Builds the database the benchmarks measure against. The constructor makes a DB folder in the
 * temporary directory, opens Longroom.db3 there, creates the schema and records season 40 and team
 * 9. squad() fills one shared instance at its first call. addPlayers writes every player of a call
 * in one transaction, and writePlayer writes each player's row, his start values, optionally a
 * note and marker, and one training row for each week of the history.
 */
#include "BenchDatabase.h"

#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"

#include <QDir>

#include <algorithm>

// The connection is given its path and opened before CreateDatabase runs, and the season and team
// settings are written only after it. m_dir and m_connection are declared ahead of lr and
// settings, so both exist when those members are built.
BenchDatabase::BenchDatabase() {
    QDir(m_dir.path()).mkdir(QStringLiteral("DB"));
    m_connection.setPath(QDir(m_dir.path()).filePath(QStringLiteral("DB/Longroom.db3")));
    m_connection.open();
    DatabaseSchema(lr, settings, m_prompts).CreateDatabase();
    settings.setInteger(SettingsKeys::SeasonNumber, CurrentSeason);
    settings.setInteger(SettingsKeys::TeamNumber, Team);
}

BenchDatabase& BenchDatabase::squad() {
    struct Squad : BenchDatabase {
        Squad() { addSquad(); }
    };
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so every benchmark that calls squad() shares one database holding the squad.
    static Squad instance;
    return instance;
}

void BenchDatabase::addSquad() {
    std::vector<Player> squad;
    for (int id = 1; id <= SquadPlayers; ++id) {
        // Worked values: player 1 is 27 years old on wages 2037 with batting 1; player 40 is 26
        // (40 % 8 is 0) on wages 3480 with batting 40.
        squad.push_back({.id = id,
                         .name = QStringLiteral("Player %1").arg(id),
                         .age = 26 + id % 8,
                         .wages = 2000 + 37 * id,
                         .squadNo = id,
                         .start = {.stamina = 10, .batting = id % 50, .bowling = 20}});
    }
    // A default History gives each player 160 weekly rows starting on 1 January 2011.
    addPlayers(squad, History());
}

void BenchDatabase::addPlayers(const std::vector<Player>& players, const History& history) {
    DbTransaction transaction(m_connection);
    for (const Player& player : players)
        writePlayer(player, history);
    transaction.commit();
}

void BenchDatabase::writePlayer(const Player& p, const History& history) {
    DbStatement player(
        m_connection,
        QStringLiteral(
            "insert into LRPlayers(PLY_ID, PLY_Name, PLY_age, PLY_BatType, PLY_BowlType, "
            "PLY_leadership, PLY_nationality, PLY_nationality2, PLY_Wages, PLY_TimeID, "
            "PLY_aggresion, PLY_SquadNo, PLY_TeamID, PLY_BowlAggression, "
            "PLY_Preference, PLY_Trait) values(?, ?, ?, 1, 4, 5, 1, 0, ?, ?, 3, ?, ?, "
            "2, 0, 0)"));
    // The team number is bound twice: to PLY_TimeID (parameter 5) and to PLY_TeamID (parameter 7).
    // Every column not bound here takes the literal in the statement.
    player.bind(1, p.id).bind(2, p.name).bind(3, p.age).bind(4, p.wages).bind(5, p.teamId);
    player.bind(6, p.squadNo).bind(7, p.teamId);
    player.execute();
    lr.SavePlayerStart(p.id, p.start);
    if (p.noteAndMarker) {
        lr.SavePlayerNote(p.id, QStringLiteral("note"));
        lr.SavePlayerMarker(p.id, 1 + p.id % 7, 1 + p.id % 5);
    }

    DbStatement week(
        m_connection,
        QStringLiteral(
            "insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, PTN_Experience, "
            "PTN_Stamina, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, PTN_Field, PTN_Wicket, "
            "PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, "
            "PTN_NetsField, PTN_NetsWicket, PTN_RVR, PTN_Season, PTN_Week) "
            "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // With 160 weeks: firstSeason is 40 - 159 / 16 = 31, and the last row (w = 159) falls in
    // season 31 + 9 = 40, week 16, which is the current season.
    const int firstSeason = CurrentSeason - (history.weeks - 1) / WeeksPerSeason;
    for (int w = 0; w < history.weeks; ++w) {
        const QDateTime date(history.first.addDays(7 * w), QTime(0, 0));
        // At w = 159, grow is 13: batting 12, bowling 10, concentration 9, fielding 9, experience
        // 9 and rating 14360. Stamina reaches only 10 by then, because the cap of 11 begins at w =
        // 180.
        const int grow = w / 12; // a level every twelve weeks or so
        const int values[] = {p.id,
                              2 + w / 20,               // experience
                              std::min(11, 5 + w / 30), // stamina
                              6 + grow / 2,             // batting
                              5 + grow / 3,             // concentration
                              4 + grow / 2,             // bowling
                              5 + grow / 3,             // consistency
                              6 + grow / 4,             // fielding
                              2,                        // wicket keeping
                              5 + w % 6,                // batting form
                              5 + (w + 3) % 6,          // bowling form
                              6 + w % 5,                // fitness
                              w % 4 == 0 ? 1 : 0,       // stamina nets
                              1 + w % 3,                // batting nets
                              w % 2,                    // bowling nets
                              w % 5 == 0 ? 1 : 0,       // fielding nets
                              0,                        // wicket nets
                              8000 + 40 * w,            // rating
                              firstSeason + w / WeeksPerSeason,
                              1 + w % WeeksPerSeason};
        // One prepared statement serves every week, so it is reset before it is bound again.
        // Parameters 1 and 2 hold the two forms of the date, and the 20 values then fill
        // parameters 3 to 22, in the order of the column list from PTN_PlayerID to PTN_Week.
        week.reset();
        week.bind(1, DatePair::trainingText(date)).bind(2, DatePair::toSeconds(date));
        int index = 3;
        for (int v : values)
            week.bind(index++, v);
        week.execute();
    }
}
