/*
 * Supplies the match details dialog. Load fills the match record, the reporter row, the pitch
 * kinds and the man of the match list from TLRDB. storedChoices maps stored values onto list
 * selections, dropping any value a list does not hold. Save passes the choices through savePitch,
 * saveManOfTheMatch and saveRatings in that order inside one transaction, and the first nonzero
 * code skips the rest. Both depend on a successful Load: otherwise Save returns NoRow and
 * storedChoices returns every selection empty.
 */
#include "views/matches/MatchDetails.h"

#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"

#include <QLocale>

#include <algorithm>

namespace {

// One entry per code from 0 to table.size() - 1, so an entry's value equals its index in the
// table.
QList<MatchDetails::Entry> entriesOf(const Vocabulary::WordTable& table) {
    QList<MatchDetails::Entry> entries;
    for (int code = 0; code < table.size(); ++code)
        entries.append({Vocabulary::word(table, code), code});
    return entries;
}

// The value when a list of these entries holds it.
std::optional<int> listed(const QList<MatchDetails::Entry>& entries, int value) {
    // Returns the value itself, not its position; a stored weather code that no entry carries
    // gives nullopt, meaning no selection.
    const bool found =
        std::any_of(entries.cbegin(), entries.cend(),
                    [value](const MatchDetails::Entry& e) { return e.value == value; });
    return found ? std::optional<int>(value) : std::nullopt;
}

} // namespace

MatchDetails::MatchDetails(TLRDB& db) : m_db(db) {}

bool MatchDetails::Load(int match) {
    // Everything is reset before reading; on failure the record is emptied but keeps the requested
    // id.
    m_loaded = false;
    m_reporter = {};
    m_pitchKinds.clear();
    m_manOfTheMatch.clear();
    if (m_db.GetMatch(match, m_match) != ResultCode::Ok) {
        m_match = {};
        m_match.id = match;
        return false;
    }
    // Without a reporter row every rating and the man of the match count as 0.
    m_db.GetMatchReporter(match, m_reporter);
    readPitchKinds();
    readManOfTheMatchEntries();
    m_loaded = true;
    return true;
}

bool MatchDetails::firstClass() const {
    return Vocabulary::isTwoInnings(m_match.type);
}

QString MatchDetails::caption() const {
    if (!m_loaded)
        return {};
    return m_match.homeName + QStringLiteral(" v ") + m_match.awayName;
}

QString MatchDetails::dateText() const {
    if (!m_loaded)
        return {};
    return QLocale().toString(m_match.date.date(), QLocale::ShortFormat);
}

void MatchDetails::readPitchKinds() {
    DbStatement query(m_db.connection(),
                      QStringLiteral("Select Distinct LRP_Current from LRPitches"));
    while (query.step())
        m_pitchKinds << query.text(0);
}

void MatchDetails::readManOfTheMatchEntries() {
    // Only innings 1 and 2 are read, one heading per batting team.
    for (int innings = 1; innings <= 2; ++innings) {
        InningsRecord record;
        // An innings that is not stored has no heading and no batsmen to list.
        if (m_db.GetMatchInnings(m_match.id, innings, record) != ResultCode::Ok)
            continue;
        m_manOfTheMatch.append({record.teamName, 0});
        // All eleven positions are tried: a missing line or player 0 is skipped rather than ending
        // the loop. The heading's value 0 is what saveManOfTheMatch treats as no choice.
        for (int position = 1; position <= 11; ++position) {
            BattingLine line;
            if (m_db.GetBattingLine(m_match.id, innings, position, line) == ResultCode::Ok &&
                line.player > 0)
                m_manOfTheMatch.append({line.playerName, line.player});
        }
    }
}

QList<MatchDetails::Entry> MatchDetails::weatherEntries() {
    return entriesOf(Vocabulary::WeatherWords);
}

QList<MatchDetails::Entry> MatchDetails::ratingEntries() {
    return entriesOf(Vocabulary::SkillWords);
}

MatchDetails::Choices MatchDetails::storedChoices() const {
    Choices stored;
    if (!m_loaded)
        return stored;
    // The pitch is selected only when the stored text is among the distinct current kinds.
    if (m_pitchKinds.contains(m_match.pitch[0]))
        stored.pitch = m_match.pitch[0];
    const QList<Entry> weathers = weatherEntries();
    // For a match that is not first-class only day 1 is mapped; days 2 and 3 stay nullopt.
    const int days = firstClass() ? Days : 1;
    for (int day = 0; day < days; ++day)
        stored.weather[size_t(day)] = listed(weathers, m_match.weather[size_t(day)]);
    if (m_reporter.manOfTheMatch != 0)
        stored.manOfTheMatch = listed(m_manOfTheMatch, m_reporter.manOfTheMatch);
    const QList<Entry> levels = ratingEntries();
    // Home ratings fill the first half of the array and away ratings the second: with n home
    // entries, away rating i lands at i + n.
    for (size_t i = 0; i < m_reporter.home.size(); ++i) {
        stored.ratings[i] = listed(levels, m_reporter.home[i]);
        stored.ratings[i + m_reporter.home.size()] = listed(levels, m_reporter.away[i]);
    }
    return stored;
}

int MatchDetails::Save(const Choices& choices) {
    // An unloaded record returns NoRow before any transaction is begun.
    if (!m_loaded)
        return ResultCode::NoRow;
    m_lastError.clear();
    DbTransaction transaction(m_db.connection());
    m_db.connection().setLastError(QString());
    int rc = savePitch(choices);
    if (rc == ResultCode::Ok)
        rc = saveManOfTheMatch(choices);
    if (rc == ResultCode::Ok)
        rc = saveRatings(choices);
    // A write that failed must not leave the others behind: the transaction rolls them back.
    if (rc == ResultCode::Ok)
        transaction.commit();
    else
        m_lastError = m_db.connection().lastError();
    return rc;
}

int MatchDetails::savePitch(const Choices& choices) {
    // Both the pitch and day 1's weather must be chosen; otherwise no pitch is written and Ok lets
    // Save go on.
    if (!choices.pitch || !choices.weather[0])
        return ResultCode::Ok;
    if (!firstClass())
        return m_db.UpdateMatchPitch(m_match.id, *choices.pitch, *choices.weather[0]);
    // The pitches of days 2 and 3 have no list: they stay as stored.
    std::array<QString, Days> pitches = m_match.pitch;
    pitches[0] = *choices.pitch;
    std::array<int, Days> weathers = m_match.weather;
    // Stored weathers {2, 3, 4} with choices {1, none, 5} are written as {1, 3, 5}.
    for (size_t day = 0; day < weathers.size(); ++day)
        weathers[day] = choices.weather[day].value_or(weathers[day]);
    return m_db.UpdateMatchPitches(m_match.id, pitches, weathers);
}

int MatchDetails::saveManOfTheMatch(const Choices& choices) {
    // A team heading (value 0) or no selection writes nothing and returns Ok.
    if (!choices.manOfTheMatch || *choices.manOfTheMatch <= 0)
        return ResultCode::Ok;
    return m_db.SaveManOfTheMatch(m_match.id, *choices.manOfTheMatch);
}

int MatchDetails::saveRatings(const Choices& choices) {
    const bool allChosen = std::all_of(choices.ratings.cbegin(), choices.ratings.cend(),
                                       [](const std::optional<int>& r) { return r.has_value(); });
    // Fewer than twelve chosen ratings skip the reporter write entirely, also leaving its man of
    // the match unwritten.
    if (!allChosen)
        return ResultCode::Ok;
    MatchReporter reporter;
    for (size_t i = 0; i < reporter.home.size(); ++i) {
        reporter.home[i] = *choices.ratings[i];
        reporter.away[i] = *choices.ratings[i + reporter.home.size()];
    }
    // A chosen heading passes 0, which replaces the stored man of the match; no selection keeps
    // the stored one.
    reporter.manOfTheMatch = choices.manOfTheMatch.value_or(m_reporter.manOfTheMatch);
    return m_db.SaveMatchReporter(m_match.id, reporter);
}
