/*
 * Loads a player's weekly rows and replays them from the stored start values in the View form,
 * then derives the season list and the season filter that the choosers use.
 */
#include "views/players/PlayerHistory.h"

#include "model/TPlayerClass.h"
#include "model/TrainingWeeksTable.h"
#include "storage/TLRDB.h"

#include <algorithm>
#include <functional>

PlayerHistory PlayerHistory::load(TLRDB& db, const TPlayerClass& player) {
    PlayerHistory history;
    history.rows = TrainingRow::loadForPlayer(db.connection(), player.id);
    const TrainingWeeksTable weeks(db.connection());
    const PerSkill<int> start = TrainingReplay::startValues(db, player.id);
    history.replay = TrainingReplay(TrainingReplay::Form::View, weeks, player.settings())
                         .run(player.age, start, history.rows);
    return history;
}

std::vector<int> PlayerHistory::seasons() const {
    std::vector<int> seasons;
    seasons.reserve(rows.size());
    for (const TrainingRow& row : rows)
        seasons.push_back(row.season);
    std::sort(seasons.begin(), seasons.end(), std::greater<int>());
    // unique removes only adjacent duplicates, so the sort must come first: seasons 3, 2, 3, 0
    // give 3, 2, 0.
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    return seasons;
}

bool PlayerHistory::showsSeason(int rowSeason, int chosenSeason, int currentSeason) {
    if (chosenSeason != 0)
        return rowSeason == chosenSeason;
    // For example, with current season 5 and choice 0, rows of seasons 5, 4 and 0 are shown.
    return rowSeason == currentSeason || rowSeason == currentSeason - 1 || rowSeason == 0;
}
