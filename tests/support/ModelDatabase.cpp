/*
 * Creates a database with the program's own CreateDatabase and adds rows through one generic
 * insert, which turns a list of named columns into a parameterised SQL insert. Players, weekly
 * training rows, bids and settings each have a helper. Players marked DatabaseTeam are filed under
 * the team given to the constructor.
 */
#include "support/ModelDatabase.h"

#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"

#include <QStringList>

#include <gtest/gtest.h>

ModelDatabase::ModelDatabase(int team) : m_team(team) {
    // CreateDatabase seeds the training weeks, countries and season starts, and prompts answers
    // its questions. A nonzero result is recorded without stopping construction.
    EXPECT_EQ(DatabaseSchema(lr, settings, prompts).CreateDatabase(), 0);
    // Season 40 is also the default season of Week.
    setSetting("SeasonNumber", 40);
}

// Builds "insert into T(a, b) values(?, ?)" from the column names, then binds the values in the
// same order from index 1. For {{"PLY_ID", 7}, {"PLY_Name", "X"}} on LRPlayers, it prepares insert
// into LRPlayers(PLY_ID, PLY_Name) values(?, ?) and binds 7 to 1 and "X" to 2. Table and column
// names go into the SQL text as given.
void ModelDatabase::insert(const char* table, std::initializer_list<Column> columns) {
    QStringList names;
    QStringList marks;
    for (const Column& column : columns) {
        names.append(QLatin1String(column.name));
        marks.append(QStringLiteral("?"));
    }
    DbStatement statement(connection(), QLatin1String("insert into ") + QLatin1String(table) +
                                            QLatin1Char('(') + names.join(QLatin1String(", ")) +
                                            QLatin1String(") values(") +
                                            marks.join(QLatin1String(", ")) + QLatin1Char(')'));
    int index = 1;
    for (const Column& column : columns)
        std::visit([&](const auto& value) { statement.bind(index++, value); }, column.value);
    statement.execute();
}

void ModelDatabase::addPlayer(const Player& p) {
    // DatabaseTeam (-1) resolves to the constructor's team, so a default player joins that team.
    // Any other id, 0 included, is stored as given.
    const int team = p.teamId == DatabaseTeam ? m_team : p.teamId;
    // The same team goes into both PLY_TimeID and PLY_TeamID.
    insert("LRPlayers", {{"PLY_ID", p.id},
                         {"PLY_Name", p.name},
                         {"PLY_age", p.age},
                         {"PLY_BatType", p.batType},
                         {"PLY_BowlType", p.bowlType},
                         {"PLY_leadership", p.leadership},
                         {"PLY_nationality", p.nationality},
                         {"PLY_nationality2", p.nationality2},
                         {"PLY_Wages", p.wages},
                         {"PLY_TimeID", team},
                         {"PLY_aggresion", p.aggression},
                         {"PLY_SquadNo", p.squadNo},
                         {"PLY_TeamID", team},
                         {"PLY_BowlAggression", p.bowlAggression},
                         {"PLY_Preference", p.preference},
                         {"PLY_Trait", p.trait}});
}

void ModelDatabase::addWeek(int playerId, const Week& w) {
    // Each row is dated at midnight of the week's date. The date is stored twice, as training text
    // in PTN_Date and as seconds in PTN_Date1. PTN_Week is always 1.
    const QDateTime moment(w.date, QTime(0, 0));
    insert("LRPlayerTraining", {{"PTN_Date", DatePair::trainingText(moment)},
                                {"PTN_Date1", DatePair::toSeconds(moment)},
                                {"PTN_PlayerID", playerId},
                                {"PTN_Experience", w.experience},
                                {"PTN_Stamina", w.stamina},
                                {"PTN_Batting", w.batting},
                                {"PTN_Conc", w.concentration},
                                {"PTN_Bowling", w.bowling},
                                {"PTN_Cons", w.consistency},
                                {"PTN_Field", w.fielding},
                                {"PTN_Wicket", w.wicket},
                                {"PTN_BatForm", w.batForm},
                                {"PTN_BowlForm", w.bowlForm},
                                {"PTN_PFL", w.fitness},
                                {"PTN_NetsStamina", w.netsStamina},
                                {"PTN_NetsBat", w.netsBat},
                                {"PTN_NetsBowl", w.netsBowl},
                                {"PTN_NetsField", w.netsField},
                                {"PTN_NetsWicket", w.netsWicket},
                                {"PTN_RVR", w.rating},
                                {"PTN_Season", w.season},
                                {"PTN_Week", 1}});
}

void ModelDatabase::addBid(const PlayerBidding& bid, const QString& teamName) {
    ASSERT_EQ(lr.SavePlayerBidding(bid, teamName), 0);
}

void ModelDatabase::setSetting(const char* key, const QString& value) {
    // The key is streamed into the failure message to show which setting was refused.
    ASSERT_EQ(settings.SetSetting(QLatin1String(key), value), 0) << key;
}

int ModelDatabase::teamOf(int playerId) {
    DbStatement query(connection(),
                      QStringLiteral("select PLY_TeamID from LRPlayers where PLY_ID = ?"));
    query.bind(1, playerId);
    // step yields no row when no player has the id, which gives -1.
    return query.step() ? int(query.integer(0)) : -1;
}

void ModelDatabase::exec(const QString& sql) {
    connection().exec(sql);
}
