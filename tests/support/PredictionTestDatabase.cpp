/*
 * Creates a database through CreateDatabase and inserts players and weekly training rows with
 * hand-written SQL. The test's values are bound by position, while fixed columns are literals in
 * the SQL. Bids and settings go through TLRDB and SettingsStore and fail the test when they return
 * nonzero.
 */
#include "support/PredictionTestDatabase.h"

#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"

#include <gtest/gtest.h>

PredictionTestDatabase::PredictionTestDatabase() {
    // EXPECT_EQ lets construction carry on after a failed creation. Season 40 is also Week's
    // default season.
    EXPECT_EQ(DatabaseSchema(lr, settings, prompts).CreateDatabase(), 0);
    setSetting("SeasonNumber", 40);
}

void PredictionTestDatabase::addPlayer(const Player& p) {
    // Nationality, second nationality and squad number are literal 0s in the SQL, so the thirteen
    // placeholders bind in the order of the remaining columns.
    DbStatement insert(
        connection(),
        QStringLiteral("insert into LRPlayers(PLY_ID, PLY_Name, PLY_age, PLY_BatType, "
                       "PLY_BowlType, PLY_leadership, PLY_nationality, PLY_nationality2, "
                       "PLY_Wages, PLY_TimeID, PLY_aggresion, PLY_SquadNo, PLY_TeamID, "
                       "PLY_BowlAggression, PLY_Preference, PLY_Trait) "
                       "values(?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, 0, ?, ?, ?, ?)"));
    insert.bind(1, p.id).bind(2, p.name).bind(3, p.age).bind(4, p.batType).bind(5, p.bowlType);
    // teamId is bound twice: to PLY_TimeID at index 8 and to PLY_TeamID at index 10.
    insert.bind(6, p.leadership).bind(7, p.wages).bind(8, p.teamId).bind(9, p.aggression);
    insert.bind(10, p.teamId).bind(11, p.bowlAggression).bind(12, p.preference).bind(13, p.trait);
    insert.execute();
}

void PredictionTestDatabase::addWeek(int playerId, const Week& w) {
    // Experience 5, both forms 8, fitness 9, rating 1000 and week 1 are literals in the SQL, so
    // every row gets them.
    DbStatement insert(
        connection(),
        QStringLiteral(
            "insert into LRPlayerTraining(PTN_Date, PTN_Date1, PTN_PlayerID, PTN_Experience, "
            "PTN_Stamina, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, PTN_Field, PTN_Wicket, "
            "PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, "
            "PTN_NetsField, PTN_NetsWicket, PTN_RVR, PTN_Season, PTN_Week) "
            "values(?, ?, ?, 5, ?, ?, ?, ?, ?, ?, ?, 8, 8, 9, ?, ?, ?, ?, ?, 1000, ?, 1)"));
    const QDateTime moment(w.date, QTime(0, 0));
    // The array follows the placeholders from index 3 to 16: playerId goes to PTN_PlayerID,
    // stamina to PTN_Stamina, and so on through the five nets values, with season last. Reordering
    // it would file levels under the wrong columns without any error.
    const int values[] = {playerId,      w.stamina,   w.batting,    w.concentration, w.bowling,
                          w.consistency, w.fielding,  w.wicket,     w.netsStamina,   w.netsBat,
                          w.netsBowl,    w.netsField, w.netsWicket, w.season};
    // Midnight of the week's date, stored as training text at index 1 and as seconds at index 2.
    insert.bind(1, DatePair::trainingText(moment)).bind(2, DatePair::toSeconds(moment));
    int index = 3;
    for (int v : values)
        insert.bind(index++, v);
    insert.execute();
}

void PredictionTestDatabase::addBid(const PlayerBidding& bid, const QString& teamName) {
    ASSERT_EQ(lr.SavePlayerBidding(bid, teamName), 0);
}

void PredictionTestDatabase::setSetting(const char* key, const QString& value) {
    ASSERT_EQ(settings.SetSetting(QLatin1String(key), value), 0) << key;
}

void PredictionTestDatabase::exec(const QString& sql) {
    connection().exec(sql);
}
