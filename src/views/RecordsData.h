#pragma once

#include "model/PlayerStatsFilter.h"
#include "views/ClubRecords.h"

#include <QString>

#include <vector>

class TLRDB;

// The data of the "Records" page: the club's team records, partnerships and player records
// over the stored matches under the page's filters. Team totals, aggregates, partnerships and
// the results against each opponent come from a few queries over LRMatchInnings, LRMatches and
// LRMatchBat; the player records from the player match statistics of the whole record player
// list at once.
//
// The filter's batting and bowling orders and positions are not used. A failing query throws
// DbError.
class RecordsData {
public:
    // One player of the record player list: the players the player records choose among.
    struct Player {
        int id = 0;
        QString name;
        bool operator==(const Player&) const = default;
    };
    using Players = std::vector<Player>;

    // A player takes part in the batting records with more innings than `innings` and in the
    // bowling records with more wickets than `wickets` ("RecordsNumInnings",
    // "RecordsNumWickets").
    struct Thresholds {
        int innings = 0;
        int wickets = 0;
    };

    explicit RecordsData(TLRDB& db) : m_db(db) {}

    // The current squad of the manager's club, or with allPlayers every player who has belonged
    // to it; in stored order.
    Players recordPlayers(bool allPlayers);
    // The two thresholds as the settings hold them.
    Thresholds thresholds();

    // Every record of the five tabs. When the database cannot be opened, every text is empty.
    ClubRecords compute(const PlayerStatsFilter& filter, const Players& players,
                        const Thresholds& thresholds);

private:
    TLRDB& m_db;
};
