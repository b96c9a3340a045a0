/*
 * Assembles the choosers' entries for the team views from fixed lists for match types and home or
 * away, the WeatherWords, TeamOrderWords and OrderWords codes, the distinct current pitch kinds
 * read from LRPitches, and the season list taken from the player filter choices. Every list starts
 * with "All", value 0.
 */
#include "views/team/TeamFilterChoices.h"

#include "model/Vocabulary.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"

namespace {

using Entries = TeamFilterChoices::Entries;

Entries all() {
    return {{QStringLiteral("All"), 0}};
}

// Builds "All" followed by the codes 1 to last, each with its word from the table.
Entries words(const Vocabulary::WordTable& table, int last) {
    Entries entries = all();
    for (int code = 1; code <= last; ++code)
        entries.push_back({Vocabulary::word(table, code), code});
    return entries;
}

} // namespace

TeamFilterChoices TeamFilterChoices::load(TLRDB& db) {
    TeamFilterChoices c;
    c.gameTypes = all();
    const std::pair<const char*, int> types[] = {
        {"One Day", 3}, {"First Class", 4},   {"RV20", 5},       {"Friendly", 1},
        {"Cup", 2},     {"RV20 Friendly", 6}, {"FC Friendly", 7}};
    for (const auto& [text, code] : types)
        c.gameTypes.push_back({QLatin1String(text), code});
    c.games = {
        {QStringLiteral("All"), 0}, {QStringLiteral("Home"), 1}, {QStringLiteral("Away"), 2}};
    // The kinds in the order the table returns them; a kind without text would mean "All".
    c.pitch = all();
    DbStatement pitches(db.connection(),
                        QStringLiteral("select distinct LRP_Current from LRPitches"));
    while (pitches.step()) {
        const QString kind = pitches.text(0);
        if (!kind.isEmpty())
            c.pitch.push_back({kind, int(c.pitch.size())});
    }
    c.weather = words(Vocabulary::WeatherWords, 5);
    c.teamOrders = words(Vocabulary::TeamOrderWords, 3);
    c.battingOrders = words(Vocabulary::OrderWords, 5);
    c.bowlingOrders = c.battingOrders;
    // Only the seasons list of the player choices is kept; the other lists are dropped.
    c.seasons =
        PlayerFilterChoices::forPlayer(db, 0, PlayerFilterChoices::Positions::Single).seasons;
    return c;
}
