/*
 * Fills a ModelDatabase made for MatchRows::Team with the eleven players of Players. Each player
 * is a player row plus one weekly row whose secondary skills copy the primaries, with form and
 * fitness at 10. addMatch stores a match and both first innings through MatchRows.
 */
#include "support/OrdersTestDatabase.h"

// The columns follow Squad: id, name, batting, bowling, fielding, bowling type. For example, Fred
// Gum bats 9, bowls 8, fields 7 and has type 3, a seam type.
const OrdersTestDatabase::Squad OrdersTestDatabase::Players[11] = {
    {101, "Adam Ash", 16, 3, 10, 0},     {102, "Ben Birch", 14, 3, 9, 0},
    {103, "Carl Cedar", 12, 4, 8, 0},    {104, "Dan Elm", 11, 5, 8, 0},
    {105, "Eli Fir", 10, 6, 7, 0},       {106, "Fred Gum", 9, 8, 7, 3},
    {107, "Gus Hazel", 8, 12, 6, 4},     {108, "Hal Ivy", 6, 14, 6, 5},
    {109, "Ian Juniper", 5, 13, 5, 1},   {110, "Jon Kauri", 4, 15, 5, 6},
    {111, "Ken Larch", 3, 11, 4, 10},
};

OrdersTestDatabase::OrdersTestDatabase() : ModelDatabase(MatchRows::Team) {
    setSetting("TeamNumber", MatchRows::Team);
    for (const Squad& player : Players)
        addSquadPlayer(player);
}

void OrdersTestDatabase::addSquadPlayer(const Squad& p) {
    Player player;
    player.id = p.id;
    player.name = QString::fromUtf8(p.name);
    player.bowlType = p.bowlingType;
    addPlayer(player);
    Week week;
    week.date = QDate(2009, 2, 2);
    week.batting = p.batting;
    // Concentration copies batting and consistency copies bowling, which keeps each summary rating
    // a whole number.
    week.concentration = p.batting;
    week.bowling = p.bowling;
    week.consistency = p.bowling;
    week.fielding = p.fielding;
    week.batForm = 10;
    week.bowlForm = 10;
    week.fitness = 10;
    addWeek(p.id, week);
}

void OrdersTestDatabase::addMatch(const MatchRows::Match& match, int battingInnings) {
    rows.match(match);
    // The opponent is whichever side is not the user's team, so the innings are right whether the
    // user's team is home or away.
    const int other = match.home == MatchRows::Team ? match.away : match.home;
    rows.innings(match.id, battingInnings, MatchRows::Team, 200);
    // 3 - battingInnings picks the other of innings 1 and 2: batting in 1 means bowling in 2, and
    // the reverse. The user's team makes 200 and the opponent 180.
    rows.innings(match.id, 3 - battingInnings, other, 180);
}
