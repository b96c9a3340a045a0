#pragma once

#include "model/PlayerStatsFilter.h"
#include "views/common/PlayerFilterChoices.h"
#include "views/records/ClubRecords.h"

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

    // The entries of the page's choosers, each starting with "All" (value 0). The pitch
    // entries are compared by their text.
    struct FilterChoices {
        using Entries = PlayerFilterChoices::Entries;
        Entries gameTypes; // "One Day" (3), "First Class" (4), "RV20" (5), "Friendly" (1), ...
        Entries games;     // "Home" (1), "Away" (2)
        Entries pitches;   // the distinct current pitch kinds of the pitch plans
        Entries weather;   // WeatherWords 1 to 5
        Entries teamOrders; // TeamOrderWords 1 to 3
        Entries seasons;   // as the player filter panel: "Current", then the seasons begun
    };

    explicit RecordsData(TLRDB& db) : m_db(db) {}

    // Throws DbError.
    FilterChoices filterChoices();

    // The current squad of the manager's club, or with allPlayers every player who has belonged
    // to it; in stored order. Throws DbError, also when the database cannot be opened.
    Players recordPlayers(bool allPlayers);
    // The two thresholds as the settings hold them.
    Thresholds thresholds();

    // Every record of the five tabs. Throws DbError, also when the database cannot be opened.
    ClubRecords compute(const PlayerStatsFilter& filter, const Players& players,
                        const Thresholds& thresholds);

private:
    TLRDB& m_db;
};
