/*
 * Turns a team's newest snapshot into display values. Load clears every field, reads the snapshot
 * and best ranks, and passes them to show only for an Ok answer about the requested, nonzero team.
 * show builds the three word gauges and the two ranking lines.
 */
#include "model/TeamSummary.h"

#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

namespace {

TeamSummary::Gauge gauge(const Vocabulary::WordTable& words, int value) {
    return {true, value, TeamSummary::gaugeText(words, value)};
}

} // namespace

int TeamSummary::Load(TLRDB& db, int team) {
    *this = {};
    TeamData data; // its team stays 0 unless a snapshot of the team is found
    const int rc = db.GetLatestTeamData(team, data);
    // data.team stays 0 when nothing is found, so team 0 would pass the match test; the third test
    // excludes it.
    if (rc == ResultCode::Ok && data.team == team && team != 0)
        show(data);
    return rc;
}

void TeamSummary::show(const TeamData& data) {
    morale = gauge(Vocabulary::MoraleWords, data.morale);
    membersConfidence = gauge(Vocabulary::MoraleWords, data.membersConf);
    sponsorsConfidence = gauge(Vocabulary::SponsorWords, data.sponsorsConf);
    // The newest snapshot may come from a page that carries no rank (0): the newest rank
    // stored is shown instead.
    const int national = data.nationalRank > 0 ? data.nationalRank : data.best.newestNational;
    const int global = data.globalRank > 0 ? data.globalRank : data.best.newestGlobal;
    nationalRanking = rankingText(national, data.best.national, data.best.nationalDate);
    globalRanking = rankingText(global, data.best.global, data.best.globalDate);
}

QString TeamSummary::gaugeText(const Vocabulary::WordTable& words, int value) {
    return Vocabulary::word(words, value) + QStringLiteral(" (") + QString::number(value) +
           QLatin1Char(')');
}

QString TeamSummary::rankingText(int current, int best, const QDateTime& bestDate) {
    // Example: current 5 and best 3 give "5 Best : 3 (" followed by the short date of the best and
    // ")".
    if (best <= 0 || best == BestRanks::NoRank)
        return {};
    return QString::number(current) + QStringLiteral(" Best : ") + QString::number(best) +
           QStringLiteral(" (") + DatePair::displayText(bestDate.date()) + QLatin1Char(')');
}
