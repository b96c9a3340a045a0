/*
 * Builds the chooser lists of the player filter panel. none lays out the fixed lists and seeds
 * every other list with "All". forPlayer starts from that, appends the distinct values found in
 * the player's batting and bowling lines through addDistinct, and then always appends "Current"
 * and the seasons that have begun. Codes read from the database are shown as vocabulary words or
 * as plain numbers.
 */
#include "views/common/PlayerFilterChoices.h"

#include "core/Clock.h"
#include "model/PlayerStatsFilter.h"
#include "model/Vocabulary.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <functional>

namespace {

using Entry = PlayerFilterChoices::Entry;
using Entries = PlayerFilterChoices::Entries;

Entries all() {
    return {{QStringLiteral("All"), 0}};
}

// Values count up from 1 in the order given: {"Home", "Away"} gives Home 1 and Away 2 after "All"
// 0.
Entries fixed(std::initializer_list<const char*> texts) {
    Entries entries = all();
    int value = 1;
    for (const char* text : texts)
        entries.push_back({QLatin1String(text), value++});
    return entries;
}

Entries positions(PlayerFilterChoices::Positions kind) {
    Entries entries = all();
    // The group values come from PlayerStatsFilter; the single positions read from the database
    // are appended after them.
    if (kind == PlayerFilterChoices::Positions::WithGroups) {
        entries.push_back({QStringLiteral("1-3"), PlayerStatsFilter::TopOrder});
        entries.push_back({QStringLiteral("4-7"), PlayerStatsFilter::MiddleOrder});
    }
    return entries;
}

// The distinct values above 0 of a one-column query about the player, in the order returned,
// each shown by `text`. Value 0 is "All" already, so it is not offered again.
void addDistinct(TLRDB& db, const char* sql, int playerId, Entries& entries,
                 const std::function<QString(int)>& text) {
    // The query's one parameter, the player id, is bound at position 1.
    DbStatement query(db.connection(), QLatin1String(sql));
    query.bind(1, playerId);
    while (query.step()) {
        const int value = int(query.integer(0));
        // Zero and negative values are skipped; duplicates are not filtered here, so each query
        // uses distinct.
        if (value > 0)
            entries.push_back({text(value), value});
    }
}

QString number(int value) {
    return QString::number(value);
}

} // namespace

PlayerFilterChoices PlayerFilterChoices::none(Positions kind) {
    PlayerFilterChoices c;
    c.games = fixed({"Home", "Away"});
    c.pitch = fixed({"Uneven", "Cracked", "Hard and Fast", "Green", "Flat", "Dusty", "Slow"});
    c.weather = all();
    c.battingOrders = all();
    c.bowlingOrders = all();
    c.battingPositions = positions(kind);
    c.bowlingPositions = all();
    c.teamOrders = all();
    // Team-order codes 1 to 3, each named from the team-order words.
    for (int code = 1; code <= 3; ++code)
        c.teamOrders.push_back({Vocabulary::word(Vocabulary::TeamOrderWords, code), code});
    c.seasons = all();
    return c;
}

PlayerFilterChoices PlayerFilterChoices::forPlayer(TLRDB& db, int playerId, Positions kind) {
    PlayerFilterChoices c = none(kind);
    // Player 0 skips these queries, leaving only "All" in the lists read from the player's lines.
    if (playerId != 0) {
        // word(table) returns a code-to-text function; the inner lambda holds the table by
        // reference, and each one is used only during the addDistinct call made here.
        auto word = [](const Vocabulary::WordTable& table) {
            return [&table](int code) { return Vocabulary::word(table, code); };
        };
        // Weather comes from the matches that have a batting line for the player, so matches where
        // he only bowled add nothing.
        addDistinct(db,
                    "select distinct LRM_Weather from LRMatches where LRM_MatchID in "
                    "(select distinct ABT_MatchID from LRMatchBat where ABT_PlayerID = ?)",
                    playerId, c.weather, word(Vocabulary::WeatherWords));
        addDistinct(db, "select distinct ABT_Order from LRMatchBat where ABT_PlayerID = ?",
                    playerId, c.battingOrders, word(Vocabulary::OrderWords));
        addDistinct(db, "select distinct ABO_Orders from LRMatchBowl where ABO_PlayerID = ?",
                    playerId, c.bowlingOrders, word(Vocabulary::OrderWords));
        addDistinct(db, "select distinct ABT_BatNo from LRMatchBat where ABT_PlayerID = ?",
                    playerId, c.battingPositions, number);
        addDistinct(db, "select distinct ABO_BowlNo from LRMatchBowl where ABO_PlayerID = ?",
                    playerId, c.bowlingPositions, number);
    }
    // "Current" carries the stored season number, so its value may also appear on a numbered entry
    // below.
    c.seasons.push_back({QStringLiteral("Current"),
                         SettingsStore(db.connection()).integer(SettingsKeys::SeasonNumber)});
    DbStatement seasons(db.connection(),
                        QStringLiteral("select distinct SD_SeasonNum from LRSeasonData where "
                                       "SD_StartDate1 < ? order by SD_SeasonNum desc"));
    // Only seasons whose SD_StartDate1 lies before the clock's now, in seconds, are listed, newest
    // first; season 0 or below is skipped.
    seasons.bind(1, DatePair::toSeconds(db.clock().now()));
    while (seasons.step()) {
        const int season = int(seasons.integer(0));
        if (season > 0)
            c.seasons.push_back({QString::number(season), season});
    }
    return c;
}
