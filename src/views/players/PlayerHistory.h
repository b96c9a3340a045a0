#pragma once

#include "model/TrainingReplay.h"
#include "model/TrainingRow.h"

#include <vector>

class TLRDB;
class TPlayerClass;

// The weekly rows of the selected player, oldest first, and the view form of the training
// replay over all of them. Read once per selection; the "Weekly Changes" chart, the "Training"
// list and the prediction hand-over all work from it, and a change of a season chooser only
// filters it again.
class PlayerHistory {
public:
    // Reads the player's weekly rows and start values and replays them with the settings the
    // player was loaded with. Throws DbError when the rows cannot be read.
    static PlayerHistory load(TLRDB& db, const TPlayerClass& player);

    // The distinct seasons of the rows, newest first.
    std::vector<int> seasons() const;

    // The test of both season choosers: "Current and Previous" (0) shows the current season,
    // the one before it and rows without a season; any other choice shows that season only.
    static bool showsSeason(int rowSeason, int chosenSeason, int currentSeason);

    std::vector<TrainingRow> rows;
    TrainingReplayResult replay;
};
