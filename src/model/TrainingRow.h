#pragma once

#include "model/Skill.h"

#include <QtGlobal>

#include <vector>

class DbConnection;

// One weekly row of a player (LRPlayerTraining): the levels the squad page showed that week, the
// nets he trained in, his form, fitness and rating.
struct TrainingRow {
    qint64 date = 0; // PTN_Date1, Unix seconds of the week
    int season = 0;
    PerSkill<int> levels{};
    int experience = 0;
    int battingForm = 0;
    int bowlingForm = 0;
    int fitness = 0;
    int rating = 0;
    PerNetArea<int> nets{};

    bool anyNets() const;

    // All rows of the player in one query, oldest first; rows of the same date keep the order in
    // which they were written. A value that is not a whole number throws ConversionError.
    static std::vector<TrainingRow> loadForPlayer(DbConnection& connection, int playerId);
};
