#pragma once

#include "views/team/TeamMatchInfo.h"
#include "views/team/TeamPlayerStats.h"
#include "views/team/TeamTrivia.h"

#include <QString>

#include <vector>

// The team tables of `longroom-cli stats --team`: the trivia, the match and toss records per
// competition and the players' figures, as readable text or as one JSON object.
namespace TeamStatsOutput {

struct Tables {
    TeamTrivia trivia;
    TeamMatchInfo::Rows matches;
    std::vector<TeamPlayerStats::Row> players; // in the order to print
};

QString text(const Tables& tables);
QString json(const Tables& tables);

} // namespace TeamStatsOutput
