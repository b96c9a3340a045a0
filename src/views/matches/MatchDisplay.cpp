/*
 * Builds what the matches page shows of one match. ShowMatch clears, reads the match record, turns
 * it into the details texts, loads four InningsScorecards with the match's captains and keepers,
 * and then reads the reporter row. Clear leaves innings 1 and 2 shown and 3 and 4 hidden, with
 * every scorecard set to match 0.
 */
#include "views/matches/MatchDisplay.h"

#include "model/Vocabulary.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QLocale>

MatchDisplay::MatchDisplay(TLRDB& db) : m_db(db) {
    Clear();
}

void MatchDisplay::Clear() {
    m_match = 0;
    m_details = {};
    m_details.caption = QStringLiteral(" v ");
    m_details.attendance = QStringLiteral("Attendance");
    m_ratings.fill({});
    m_manOfTheMatch.clear();
    for (int i = 0; i < Innings; ++i) {
        // Each scorecard keeps its innings number (1 to 4) even when no match is shown.
        m_innings[size_t(i)].Set(0, i + 1, {});
        m_innings[size_t(i)].Clear();
    }
    m_shown = {true, true, false, false};
}

bool MatchDisplay::ShowMatch(int match) {
    Clear();
    MatchRecord record;
    // Match 0 returns false without a query.
    if (match == 0 || m_db.GetMatch(match, record) != ResultCode::Ok)
        return false;
    m_match = match;
    showDetails(record);

    const InningsScorecard::Leaders leaders{record.homeCaptain, record.homeKeeper,
                                            record.awayCaptain, record.awayKeeper};
    for (int i = 0; i < Innings; ++i) {
        InningsScorecard& innings = m_innings[size_t(i)];
        innings.Set(match, i + 1, leaders);
        const bool found = innings.LoadInnings(m_db);
        // The first two innings are always shown; the third and fourth only when LoadInnings found
        // a first batting line.
        m_shown[size_t(i)] = i < 2 || found;
    }
    showReporter();
    return true;
}

void MatchDisplay::showDetails(const MatchRecord& r) {
    Details& d = m_details;
    d.caption = r.homeName + QStringLiteral(" v ") + r.awayName;
    d.date = QLocale().toString(r.date.date(), QLocale::ShortFormat);
    d.pitch = r.pitch[0];
    m_db.GetGroundName(r.ground, d.ground);
    d.weather = Vocabulary::word(Vocabulary::WeatherWords, r.weather[0]);
    // The home name is shown only when the toss id equals the home id; any other id shows the away
    // name.
    d.toss = Vocabulary::tossText(r.toss == r.home ? r.homeName : r.awayName, r.tossDecision);
    d.result = r.result;
    d.standing = QString::number(r.standing);
    d.uncovered = QString::number(r.uncovered);
    d.covered = QString::number(r.covered);
    d.members = QString::number(r.members);
    d.attendance = QStringLiteral("Attendance: ") +
                   QString::number(qint64(r.standing) + r.uncovered + r.covered + r.members);
}

void MatchDisplay::showReporter() {
    // Without a reporter row every rating is 0 ("useless") and there is no man of the match.
    MatchReporter reporter;
    m_db.GetMatchReporter(m_match, reporter);
    for (size_t i = 0; i < reporter.home.size(); ++i) {
        m_ratings[i] = Vocabulary::word(Vocabulary::SkillWords, reporter.home[i]);
        m_ratings[i + reporter.home.size()] =
            Vocabulary::word(Vocabulary::SkillWords, reporter.away[i]);
    }
    // 0 means no man of the match; the name then stays empty from Clear.
    if (reporter.manOfTheMatch != 0)
        m_db.GetPlayerName(reporter.manOfTheMatch, false, m_manOfTheMatch);
}
