/*
 * Collects the training prediction's starting point for one player: age and wages from LRPlayers,
 * the weeks left from the season starts, skill values from a View-form replay of his weekly rows,
 * and the nets of his newest week. When the player is 0 or not stored, nothing past the player
 * lookup is read.
 */
#include "model/TrainingPredictionInputs.h"

#include "model/PlayerModelSettings.h"
#include "model/StrictColumns.h"
#include "model/TrainingReplay.h"
#include "model/TrainingRow.h"
#include "model/TrainingWeeksTable.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"

#include <algorithm>

namespace {
constexpr int TopStaminaLevel = 10;

// Age and wages of the stored player; false when there is no such player.
bool readPlayer(TLRDB& db, int playerId, PredictionStart& start) {
    DbStatement query(db.connection(),
                      QStringLiteral("Select PLY_age, PLY_Wages from LRPlayers Where PLY_ID = ?"));
    query.bind(1, playerId);
    if (!query.step())
        return false;
    start.age = int(StrictColumns::wholeNumber(query, 0));
    start.wages = int(StrictColumns::wholeNumber(query, 1));
    return true;
}
} // namespace

TrainingPredictionInputs TrainingPredictionInputs::forPlayer(TLRDB& db,
                                                             const PlayerModelSettings& settings,
                                                             const QDateTime& now, int playerId) {
    TrainingPredictionInputs inputs;
    if (playerId == 0 || !readPlayer(db, playerId, inputs.start))
        return inputs;
    inputs.start.weeksLeft = TrainingPrediction::weeksLeftInSeason(db, settings.seasonNumber, now);

    const std::vector<TrainingRow> rows = TrainingRow::loadForPlayer(db.connection(), playerId);
    const TrainingWeeksTable weeks(db.connection());
    const TrainingReplayResult replay =
        TrainingReplay(TrainingReplay::Form::View, weeks, settings)
            .run(inputs.start.age, TrainingReplay::startValues(db, playerId), rows);
    for (Skill s : AllSkills) {
        const int level =
            s == Skill::Stamina ? std::min(replay.levels[s], TopStaminaLevel) : replay.levels[s];
        // The progress percent becomes the fraction: level 7 with 45 percent gives 7.45.
        inputs.start.values[s] = level + replay.progressPercent[s] / 100.0;
    }
    // The newest week as the player's page shows it.
    if (const TrainingRow* newest = TrainingRow::newestWeek(rows))
        inputs.nets = newest->nets;
    return inputs;
}
