/*
 * Each team chart is a list of LRTeamData columns handed to SnapshotSeries. The ranking chart
 * alone also passes a lower date bound.
 */
#include "views/charts/TeamChartData.h"

#include "storage/DatePair.h"
#include "views/charts/SnapshotSeries.h"

#include <QDate>

ChartSeriesList TeamChartData::morale(TLRDB& db, int season) {
    return SnapshotSeries::build(db,
                                 {{"TD_Morale", "Team Morale", Changeable},
                                  {"TD_SponsersConf", "Sponsers", Changeable},
                                  {"TD_MembersConf", "Members", Changeable}},
                                 season);
}

ChartSeriesList TeamChartData::members(TLRDB& db, int season) {
    return SnapshotSeries::build(db, {{"TD_ClubMembers", "Members", 0}}, season);
}

// Snapshots before firstRankingDate are left out of the ranking chart.
ChartSeriesList TeamChartData::ranking(TLRDB& db, int season) {
    return SnapshotSeries::build(
        db, {{"TD_NationalRank", "National", 0}, {"TD_GlobalRank", "Global", 0}}, season,
        firstRankingDate());
}

// The date 2009-05-30 converted to stored seconds through DatePair.
qint64 TeamChartData::firstRankingDate() {
    return DatePair::toSeconds(QDate(2009, 5, 30));
}
