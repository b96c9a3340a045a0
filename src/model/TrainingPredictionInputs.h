#pragma once

#include "model/TrainingPrediction.h"

#include <QDateTime>

class TLRDB;
struct PlayerModelSettings;

// What the squad view hands to the training prediction for the selected player: his age and
// wages, the weeks left in this season, each skill as level plus the progress the replay of his
// weekly rows found (stamina's level held to 10), and the nets of his newest week.
struct TrainingPredictionInputs {
    PredictionStart start;
    PerNetArea<int> nets{};

    // Player 0, or a player who is not stored, gives age 0: nothing is predicted. A stored age
    // or wages that is not a whole number throws ConversionError; the weekly rows are replayed
    // as they stand (TrainingRow::loadForPlayer).
    static TrainingPredictionInputs forPlayer(TLRDB& db, const PlayerModelSettings& settings,
                                              const QDateTime& now, int playerId);
};
