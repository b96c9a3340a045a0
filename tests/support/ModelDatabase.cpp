#include "support/ModelDatabase.h"

#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"

#include <gtest/gtest.h>

ModelDatabase::ModelDatabase(int team) : m_team(team) {
    EXPECT_EQ(DatabaseSchema(lr, settings, prompts).CreateDatabase(), 0);
    setSetting("SeasonNumber", 40);
}

void ModelDatabase::addPlayer(const Player& p) {
    DbStatement insert(
        connection(),
        QStringLiteral(
            "insert into LRPlayers(PLY_ID, PLY_Name, PLY_age, PLY_BatType, PLY_BowlType, "
            "PLY_leadership, PLY_nationality, PLY_nationality2, PLY_Wages, PLY_TimeID, "
            "PLY_aggresion, "
            "PLY_SquadNo, PLY_TeamID, PLY_BowlAggression, PLY_Preference, PLY_Trait) "
            "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.bind(1, p.id).bind(2, p.name).bind(3, p.age).bind(4, p.batType).bind(5, p.bowlType);
    insert.bind(6, p.leadership).bind(7, p.nationality).bind(8, p.nationality2).bind(9, p.wages);
    const int team = p.teamId == DatabaseTeam ? m_team : p.teamId;
    insert.bind(10, team).bind(11, p.aggression).bind(12, p.squadNo).bind(13, team);
    insert.bind(14, p.bowlAggression).bind(15, p.preference).bind(16, p.trait);
    insert.execute();
}

void ModelDatabase::addWeek(int playerId, const Week& w) {
    DbStatement insert(
        connection(),
        QStringLiteral(
            "insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, PTN_Experience, "
            "PTN_Stamina, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, PTN_Field, PTN_Wicket, "
            "PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, "
            "PTN_NetsField, PTN_NetsWicket, PTN_RVR, PTN_Season, PTN_Week) "
            "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime moment(w.date, QTime(0, 0));
    const int values[] = {playerId,    w.experience,  w.stamina,     w.batting, w.concentration,
                          w.bowling,   w.consistency, w.fielding,    w.wicket,  w.batForm,
                          w.bowlForm,  w.fitness,     w.netsStamina, w.netsBat, w.netsBowl,
                          w.netsField, w.netsWicket,  w.rating,      w.season,  1};
    insert.bind(1, DatePair::trainingText(moment)).bind(2, DatePair::toSeconds(moment));
    int index = 3;
    for (int v : values)
        insert.bind(index++, v);
    insert.execute();
}

void ModelDatabase::setSetting(const char* key, const QString& value) {
    ASSERT_EQ(settings.SetSetting(QLatin1String(key), value), 0) << key;
}

int ModelDatabase::teamOf(int playerId) {
    DbStatement query(connection(),
                      QStringLiteral("select PLY_TeamID from LRPlayers where PLY_ID = ?"));
    query.bind(1, playerId);
    return query.step() ? int(query.integer(0)) : -1;
}

void ModelDatabase::exec(const QString& sql) {
    connection().exec(sql);
}
