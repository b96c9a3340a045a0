/*
 * Reads the bidding players, each joined with its selling team and player rows, into
 * TBiddingPlayer values, and gives them their captions, description and column sort. load steps
 * one query, turns each row into a player with readRow, then sorts by import date, newest first.
 * sort wraps the per-column less-than in std::stable_sort, so players with equal keys keep their
 * earlier order. Most fields are read leniently through number; the player id and both dates go
 * through StrictColumns instead.
 */
#include "views/wages/BiddingPlayerList.h"

#include "model/PlayerName.h"
#include "model/StrictColumns.h"
#include "model/Vocabulary.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
using namespace Vocabulary;

// Line separator used by description.
const QString CrLf = QStringLiteral("\r\n");

// A tolerant whole number: empty or not a number gives the fallback.
int number(const DbStatement& row, const char* column, int fallback = 0) {
    const int index = row.columnIndex(QLatin1String(column));
    if (index < 0 || row.isNull(index))
        return fallback;
    if (row.isInteger(index))
        return int(row.integer(index));
    bool ok = false;
    const int value = row.text(index).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QString text(const DbStatement& row, const char* column) {
    return row.text(QLatin1String(column));
}

// Dates are stored as whole seconds and converted by DatePair::fromSeconds; they are read
// strictly, unlike the lenient number fields.
QDateTime date(const DbStatement& row, const char* column) {
    return DatePair::fromSeconds(StrictColumns::wholeNumber(row, QLatin1String(column)));
}

TBiddingPlayer readRow(const DbStatement& row) {
    TBiddingPlayer p;
    // Read strictly rather than through number, so the id has no fallback value.
    p.playerId = int(StrictColumns::wholeNumber(row, QStringLiteral("APB_PlayerID")));
    p.name = text(row, "PLY_Name");
    p.teamId = number(row, "APB_TeamID");
    p.teamName = text(row, "TM_Name");
    // Age and minutes-before fall back to 17 and 5, the same as the struct's defaults; every other
    // number falls back to 0.
    p.age = number(row, "PLY_age", 17);
    p.importDate = date(row, "APB_ImportDate");
    // The two ...1 columns keep each date's stored text alongside the parsed date.
    p.importDateText = text(row, "APB_ImportDate1");
    p.deadline = date(row, "APB_DeadLineDate");
    p.deadlineText = text(row, "APB_DeadLineDate1");
    p.askingPrice = number(row, "APB_AskingPrice");
    p.currentBid = number(row, "APB_CurrentBid");
    // Any nonzero stored value turns notify on; an empty or non-numeric value reads 0, which
    // leaves it off.
    p.notify = number(row, "APB_Notify") != 0;
    p.minutesBefore = number(row, "APB_MinutesBefore", 5);
    p.stamina = number(row, "APB_Stamina");
    p.batting = number(row, "APB_Batting");
    p.concentration = number(row, "APB_Conc");
    p.bowling = number(row, "APB_Bowling");
    p.consistency = number(row, "APB_Cons");
    p.fielding = number(row, "APB_Field");
    p.wicket = number(row, "APB_Wicket");
    p.battingForm = number(row, "APB_BatForm");
    p.bowlingForm = number(row, "APB_BowlForm");
    p.fitness = number(row, "APB_PFL");
    p.rating = number(row, "APB_RVR");
    p.wages = number(row, "PLY_Wages");
    p.battingAggression = number(row, "PLY_aggresion");
    p.bowlingAggression = number(row, "PLY_BowlAggression");
    p.battingHand = number(row, "PLY_BatType");
    p.bowlingType = number(row, "PLY_BowlType");
    p.experience = number(row, "APB_Experience");
    p.leadership = number(row, "PLY_leadership");
    p.preference = number(row, "PLY_Preference");
    p.trait = number(row, "PLY_Trait");
    return p;
}

QString skill(int level) {
    return word(SkillWords, level);
}

// Less-than on one column; ties keep the list's order.
bool before(const TBiddingPlayer& a, const TBiddingPlayer& b, BiddingPlayerList::Column column,
            bool surnameFirst) {
    // Each case is a strict less-than, as std::stable_sort requires. ColumnCount, or any value
    // outside the enum, returns false for every pair, so all players compare equal and the order
    // stays as it was.
    switch (column) {
    case BiddingPlayerList::Name:
        // Names are compared without regard to case on the keys from nameSortKey, so capital
        // letters alone never decide the order.
        return BiddingPlayerList::nameSortKey(a.name, surnameFirst)
                   .compare(BiddingPlayerList::nameSortKey(b.name, surnameFirst),
                            Qt::CaseInsensitive) < 0;
    case BiddingPlayerList::Team:
        // Team names use QString's operator<, which compares case-sensitively, unlike player
        // names.
        return a.teamName < b.teamName;
    case BiddingPlayerList::Age:
        return a.age < b.age;
    case BiddingPlayerList::ImportDate:
        return a.importDate < b.importDate;
    case BiddingPlayerList::Deadline:
        return a.deadline < b.deadline;
    case BiddingPlayerList::AskingPrice:
        return a.askingPrice < b.askingPrice;
    case BiddingPlayerList::ColumnCount:
        break;
    }
    return false;
}
} // namespace

QString TBiddingPlayer::description() const {
    const QLocale locale;
    // A batting hand of 2 shows as LH and any other code as RH. The other codes go through word
    // with their Vocabulary tables, and skill levels go through skill.
    const QStringList lines = {
        QStringLiteral("Name: %1 - %2 yo, RV Rating=%3")
            .arg(name, QString::number(age), locale.toString(rating)),
        QStringLiteral("%1 Batsman, %2 Bowler, %3 batting form, %4 bowling form, %5 fitness.")
            .arg(battingHand == 2 ? QStringLiteral("LH") : QStringLiteral("RH"),
                 word(BowlerTypeShort, bowlingType), word(FormWords, battingForm),
                 word(FormWords, bowlingForm), word(FitnessWords, fitness)),
        QStringLiteral("An %1 Batsman, %2 Bowler with %3 leadership skills and %4 experience")
            .arg(word(AggressionWords, battingAggression), word(AggressionWords, bowlingAggression),
                 word(LeadershipWords, leadership), skill(experience)),
        QStringLiteral("Stamina: %1 Wicket Keeping: %2").arg(skill(stamina), skill(wicket)),
        QStringLiteral("Batting: %1 Concentration: %2").arg(skill(batting), skill(concentration)),
        QStringLiteral("Bowling: %1 Consistency: %2").arg(skill(bowling), skill(consistency)),
        QStringLiteral("Fielding: %1").arg(skill(fielding)),
        QStringLiteral("Preference: %1").arg(word(PreferenceWords, preference)),
        QStringLiteral("Trait: %1").arg(word(TraitWords, trait)),
    };
    // The lines are joined with CR LF, with no separator after the last one.
    return lines.join(CrLf);
}

QString TBiddingPlayer::importDateCaption() const {
    // Only the date part is shown, in the locale's short format; the time is dropped.
    return QLocale().toString(importDate.date(), QLocale::ShortFormat);
}

QString TBiddingPlayer::deadlineCaption() const {
    const QLocale locale;
    // The locale's long time without its time zone: stored times are wall-clock times of no
    // zone, and naming one would be wrong.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removes each run of 't' letters (the locale's time-zone field) with the blanks before it, so
    // "h:mm:ss AP t" becomes "h:mm:ss AP"; trimmed clears any blank that is left.
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return locale.toString(deadline.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(deadline.time(), timeFormat.trimmed());
}

QString TBiddingPlayer::askingPriceCaption() const {
    // A pound sign, a blank and the price with the locale's grouping: 12500 gives "£ 12,500" in an
    // English locale.
    return QChar(0x00A3) + QLatin1Char(' ') + QLocale().toString(askingPrice);
}

std::vector<TBiddingPlayer> BiddingPlayerList::load(DbConnection& connection) {
    // The inner joins drop any bid whose team row or player row is missing.
    DbStatement query(connection, QStringLiteral("Select * from LRPlayerBidding "
                                                 "inner join lrTeam on APB_TeamID = TM_ID "
                                                 "inner join lrPlayers on APB_PlayerID = PLY_ID "));
    std::vector<TBiddingPlayer> players;
    while (query.step())
        players.push_back(readRow(query));
    // ImportDate descending gives the newest import first; surnameFirst has no effect on this
    // column.
    sort(players, ImportDate, false, false);
    return players;
}

void BiddingPlayerList::sort(std::vector<TBiddingPlayer>& players, Column column, bool ascending,
                             bool surnameFirst) {
    // For descending order the arguments are swapped rather than the result negated, so equal keys
    // still compare false both ways and keep their order.
    std::stable_sort(players.begin(), players.end(),
                     [&](const TBiddingPlayer& a, const TBiddingPlayer& b) {
                         return ascending ? before(a, b, column, surnameFirst)
                                          : before(b, a, column, surnameFirst);
                     });
}

QString BiddingPlayerList::nameSortKey(const QString& name, bool surnameFirst) {
    // Without surnameFirst the name is its own key, unchanged.
    return surnameFirst ? PlayerName::surnameFirst(name) : name;
}
