#pragma once

#include "model/PlayerMatchFigures.h"
#include "model/PlayerStatsFilter.h"

#include <QString>

#include <vector>

class TLRDB;

// The rows of the "Team Player Stats" list: one per player of the manager's squad (or, with
// "All Players", per player who ever batted for the club) with his figures from the stored
// scorecards under the filters. The names come from one statement and the figures of all the
// players from the grouped queries of PlayerMatchStats, so the cost does not grow with a
// statement per player.
class TeamPlayerStats {
public:
    struct Row {
        int playerId = 0;
        QString name; // empty for a player without a stored row
        PlayerMatchFigures figures;
    };

    // Every player who ever batted in one of the club's innings, and the current squad (a new
    // signing has not batted yet), each once. Throws DbError.
    static std::vector<int> allPlayers(TLRDB& db, int team);

    // The rows for the team of "TeamNumber", in the order the players were read (not sorted).
    // Throws DbError.
    static std::vector<Row> load(TLRDB& db, const PlayerStatsFilter& filter, bool allPlayers);
    static std::vector<Row> load(TLRDB& db, int team, const PlayerStatsFilter& filter,
                                 bool allPlayers);

    // The text of a cell as the list shows it (TeamStatsColumns order).
    static QString cell(const Row& row, int column);
    // Negative, 0 or positive as a comes before, with or after b in ascending order of the
    // column. Names compare without regard to case, surname first with bySurname ("Sort_Player");
    // best figures by wickets, and for as many wickets the more expensive first.
    static int compare(const Row& a, const Row& b, int column, bool bySurname);
    // Sorts by the column; descending reverses every comparison; equal rows keep their order.
    // In the best-figures columns the players without figures (empty cells) come last both ways.
    static void sort(std::vector<Row>& rows, int column, bool ascending, bool bySurname);
};
