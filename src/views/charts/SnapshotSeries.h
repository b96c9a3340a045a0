#pragma once

#include "views/charts/ChartSeries.h"

#include <optional>
#include <vector>

class TLRDB;

// Line series over the club snapshots (LRTeamData) of the manager's team, one point per
// snapshot at x = 0, 1, 2 ... oldest first, for the morale, members and ranking charts.
//
// A page that does not bring a value stores a stand-in for it (0, or 10 for the confidence
// words), so a stand-in repeats the series' value before it. Before the first point that value
// is the newest real one stored before the drawn range; when there is none the point is left
// out, since any number put there would draw a false jump.
class SnapshotSeries {
public:
    struct Column {
        const char* column; // an LRTeamData column
        const char* name;   // the series' name
        int standIn;        // the value a page stores when it does not bring this one
    };

    // `season` 0 (or a season whose start or next start is not stored) draws every snapshot;
    // `notBefore` (stored seconds) leaves out the older ones. Throws DbError.
    static ChartSeriesList build(TLRDB& db, const std::vector<Column>& columns, int season,
                                 std::optional<qint64> notBefore = std::nullopt);
};
