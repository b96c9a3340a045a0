/*
 * Builds the text of one innings' scorecard: batting and bowling rows, extras, total, fall of
 * wickets and a short summary line. It also ranks the best batsmen and bowlers. Set gives the
 * match, innings and leaders; LoadInnings clears everything, then reads batting and bowling rows
 * numbered from 1 until the first one missing, then the innings totals. Batting and bowling rows
 * feed the best-of tables as they are added, and batsmanLines and bowlerLines turn those tables
 * into text.
 */
#include "views/matches/InningsScorecard.h"

#include "model/Vocabulary.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

namespace {

// Only the end is cut: "Smith  " gives "Smith", and a name made only of blanks gives an empty
// string.
QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// Puts the entry into the first slot it beats; the slots below move down one place.
template <typename Slot, typename Better>
void rank(std::array<Slot, InningsScorecard::BestSlots>& slots, const Slot& entry, Better better) {
    // With runs 50, 30, 0 in the slots, an entry of 40 beats slot 1: 30 moves to slot 2, 0 drops
    // out and 40 takes slot 1. An equal entry does not beat a slot, so it goes below the earlier
    // ones. An entry that beats none is dropped.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!better(entry, slots[i]))
            continue;
        for (size_t j = slots.size() - 1; j > i; --j)
            slots[j] = slots[j - 1];
        slots[i] = entry;
        return;
    }
}

QString orderHint(int order) {
    // An order of 0 or less gives no hint.
    return order >= 1 ? Vocabulary::word(Vocabulary::OrderWords, order) : QString();
}

} // namespace

void InningsScorecard::Set(int match, int innings, const Leaders& leaders) {
    m_match = match;
    m_innings = innings;
    m_leaders = leaders;
}

void InningsScorecard::Clear() {
    // Clear puts back the placeholder lines, which LoadInnings keeps when the totals cannot be
    // read.
    m_batting.fill({});
    m_bowling.fill({});
    m_extrasLine = QStringLiteral("Extras ()");
    m_totalLine = QStringLiteral("Total ()");
    m_extrasRuns = m_totalRuns = QStringLiteral("0");
    m_fallTotals.fill({});
    m_fallBatsmen.fill({});
    m_tabCaption = QStringLiteral("First Innings of: ");
    m_summaryLine.clear();
    m_bestBatsmen.fill({});
    m_bestBowlers.fill({});
}

bool InningsScorecard::LoadInnings(TLRDB& db) {
    Clear();
    // Zero in either means Set was not called with a real innings.
    if (m_match == 0 || m_innings == 0)
        return false;
    int batsmen = 0;
    for (; batsmen < BattingRows; ++batsmen) {
        BattingLine line;
        if (db.GetBattingLine(m_match, m_innings, batsmen + 1, line) != ResultCode::Ok)
            break;
        addBatting(batsmen, line);
    }
    // Without a first batsman the innings is absent; a missing later one only ends the table.
    if (batsmen == 0)
        return false;
    for (int row = 0; row < BowlingRows; ++row) {
        BowlingLine line;
        // As with batting, the first row that cannot be read ends the bowling table.
        if (db.GetBowlingLine(m_match, m_innings, row + 1, line) != ResultCode::Ok)
            break;
        addBowling(row, line);
    }
    InningsRecord record;
    // Totals are optional; without them the rows are still shown and the result is true.
    if (db.GetMatchInnings(m_match, m_innings, record) == ResultCode::Ok)
        addTotals(record);
    return true;
}

// Returns the fielder cell and the bowler cell, in that order; cases with an empty second part
// show no bowler.
std::pair<QString, QString> InningsScorecard::dismissalCells(const BattingLine& line) {
    const QString bowled = QStringLiteral("b. ") + withoutTrailingBlanks(line.bowlerName);
    switch (line.howOut) {
    case 0:
        return {QStringLiteral("Unknown"), QStringLiteral("Unknown")};
    case 1:
        return {QStringLiteral("c. ") + line.fielderName, bowled};
    case 2:
        return {QStringLiteral("lbw"), bowled};
    case 3:
        return {QStringLiteral("st. ") + line.fielderName, bowled};
    case 4:
        return {QStringLiteral("not out"), {}};
    case 5:
        return {QStringLiteral("run out"), {}};
    case 6:
        return {QStringLiteral("c.   &"), bowled};
    case 8:
        return {{}, bowled};
    case 9:
        return {QStringLiteral("hit wicket"), bowled};
    case 10:
        return {QStringLiteral("handled ball"), bowled};
    case 11:
        return {QStringLiteral("obstructing the field"), bowled};
    case 12:
        return {QStringLiteral("hit ball twice"), {}};
    default: // 7, did not bat, and codes the game does not use
        return {};
    }
}

void InningsScorecard::addBatting(int row, const BattingLine& line) {
    const QString name = withoutTrailingBlanks(line.playerName);
    // Ranked before the cells are filled, including did-not-bat lines; these can still take a slot
    // with their stored runs.
    rankBatsman({line.player, name, line.runs, line.howOut, line.balls});

    BattingRow& cells = m_batting[size_t(row)];
    cells.name = name;
    // Player 0 is never marked; a player who is both captain and keeper gets " (*) (+)".
    if (line.player > 0) {
        if (line.player == m_leaders.homeCaptain || line.player == m_leaders.awayCaptain)
            cells.name += QStringLiteral(" (*)");
        if (line.player == m_leaders.homeKeeper || line.player == m_leaders.awayKeeper)
            cells.name += QStringLiteral(" (+)");
    }
    cells.nameHint = orderHint(line.order);
    std::tie(cells.fielder, cells.bowler) = dismissalCells(line);
    // A did-not-bat line keeps only its name and hint; its number cells stay empty.
    if (line.howOut != Vocabulary::DismissalDidNotBat) {
        cells.runs = QString::number(line.runs);
        cells.balls = QString::number(line.balls);
        cells.fours = QString::number(line.fours);
        cells.sixes = QString::number(line.sixes);
    }
}

// The bowling line's name comes in its short form already (GetBowlingLine): cutting it again
// would lose the rest of a surname of two words ("Ó Briain").
void InningsScorecard::addBowling(int row, const BowlingLine& line) {
    const QString name = withoutTrailingBlanks(line.playerName);
    rankBowler({line.player, name, line.runs, line.wickets, line.overs});

    BowlingRow& cells = m_bowling[size_t(row)];
    cells.name = name;
    cells.nameHint = orderHint(line.orders);
    cells.overs = oversText(line.overs);
    cells.maidens = QString::number(line.maidens);
    cells.runs = QString::number(line.runs);
    cells.wickets = QString::number(line.wickets);
    cells.noBalls = QString::number(line.noBalls);
    cells.wides = QString::number(line.wides);
}

void InningsScorecard::addTotals(const InningsRecord& r) {
    m_extrasLine = QStringLiteral("Extras (%1b, %2lb, %3w, %4nb)")
                       .arg(r.byes)
                       .arg(r.legByes)
                       .arg(r.wides)
                       .arg(r.noBalls);
    // E.g. 2b, 3lb, 1w, 0nb gives "Extras (2b, 3lb, 1w, 0nb)" and 6 runs.
    m_extrasRuns = QString::number(r.byes + r.legByes + r.wides + r.noBalls);
    const QString overs = oversText(r.overs);
    m_totalLine = QStringLiteral("Total (") + overs + QStringLiteral(" overs, ") +
                  QString::number(r.wickets) + QStringLiteral(" wickets)");
    m_totalRuns = QString::number(r.runs);
    // Innings 1 and 2 are the teams' first innings; any higher number is a second innings.
    m_tabCaption = (m_innings <= 2 ? QStringLiteral("First Innings of: ")
                                   : QStringLiteral("Second Innings of: ")) +
                   r.teamName;
    // When all Wickets have fallen, the score is the runs alone: 187 all out gives "187", while 7
    // wickets gives "187-7".
    const QString score = r.wickets == Wickets ? QString::number(r.runs)
                                               : QString::number(r.runs) + QLatin1Char('-') +
                                                     QString::number(r.wickets);
    m_summaryLine =
        r.teamName + QLatin1Char(' ') + score + QLatin1Char(' ') + overs + QStringLiteral(" overs");
    for (int i = 0; i < Wickets && i < r.fowBat.size(); ++i) {
        // A blank or non-numeric entry gives 0 and leaves that wicket's cells empty; a total
        // missing from fow leaves an empty total beside the batsman.
        const int batsman = r.fowBat.at(i).trimmed().toInt();
        if (batsman <= 0)
            continue;
        m_fallTotals[size_t(i)] = i < r.fow.size() ? r.fow.at(i) : QString();
        m_fallBatsmen[size_t(i)] = QString::number(batsman);
    }
}

void InningsScorecard::rankBatsman(const BestBatsman& batsman) {
    rank(m_bestBatsmen, batsman, [](const BestBatsman& a, const BestBatsman& slot) {
        // More runs wins; on equal runs, fewer balls wins.
        return a.runs > slot.runs || (a.runs == slot.runs && a.balls < slot.balls);
    });
}

void InningsScorecard::rankBowler(const BestBowler& bowler) {
    rank(m_bestBowlers, bowler, [](const BestBowler& a, const BestBowler& slot) {
        return a.wickets > slot.wickets || (a.wickets == slot.wickets && a.runs < slot.runs);
    });
}

QStringList InningsScorecard::batsmanLines() const {
    QStringList lines;
    for (const BestBatsman& b : m_bestBatsmen) {
        // A slot with player 0 was never filled by rank and is left out.
        if (b.player == 0)
            continue;
        // A not-out batsman gets an asterisk, e.g. "Name 45* (30)" against "Name 45 (30)".
        lines << b.name + QLatin1Char(' ') + QString::number(b.runs) +
                     (b.howOut == Vocabulary::DismissalNotOut ? QStringLiteral("* (")
                                                              : QStringLiteral(" (")) +
                     QString::number(b.balls) + QLatin1Char(')');
    }
    return lines;
}

QStringList InningsScorecard::bowlerLines() const {
    QStringList lines;
    for (const BestBowler& b : m_bestBowlers) {
        // Formatted as wickets, then runs, e.g. "Name 3-27".
        if (b.player != 0)
            lines << b.shortName + QLatin1Char(' ') + QString::number(b.wickets) +
                         QLatin1Char('-') + QString::number(b.runs);
    }
    return lines;
}

QString InningsScorecard::oversText(int tenths) {
    // Whole overs print without a decimal: 120 gives "12", while 123 gives "12.3".
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QString::number(tenths / 10.0, 'f', 1);
}

QString InningsScorecard::shortName(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    // Everything after the first blank, so "Jo van Dyk" gives "van Dyk"; a name without a blank is
    // returned whole.
    return blank < 0 ? name : name.mid(blank + 1);
}
