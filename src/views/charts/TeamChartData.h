#pragma once

#include "views/charts/ChartSeries.h"

class TLRDB;

// The three charts over the club snapshots of the manager's team, each for a season (0: all).
// Throws DbError.
class TeamChartData {
public:
    enum MoraleSeries { TeamMorale, Sponsors, MembersConfidence };
    enum RankingSeries { National, Global };

    // The confidence words stand in for a value with "changeable".
    static constexpr int Changeable = 10;

    // "Team Morale", "Sponsers" and "Members": the club's morale and the sponsors' and the
    // members' confidence, codes of the morale words.
    static ChartSeriesList morale(TLRDB& db, int season);
    // "Members": the number of club members.
    static ChartSeriesList members(TLRDB& db, int season);
    // "National" and "Global" ranks from 30 May 2009 on, when the game began to rank clubs.
    static ChartSeriesList ranking(TLRDB& db, int season);
    static qint64 firstRankingDate();
};
