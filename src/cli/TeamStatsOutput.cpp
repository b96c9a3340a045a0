/*
 * Renders a team's tables either as indented plain text or as one JSON object built by joining
 * strings. text() stacks titled sections separated by blank lines and lays out each table with
 * tableLines(). json() nests objects and arrays made by the member(), object() and array()
 * helpers. Every text value is escaped through StatsOutput::jsonString, numbers are written bare
 * with QString::number, and each player's figures are embedded whole from StatsOutput::json.
 */
#include "cli/TeamStatsOutput.h"

#include "cli/StatsOutput.h"
#include "views/team/TeamStatsColumns.h"

#include <QStringList>

#include <algorithm>

namespace {

using StatsOutput::jsonString;

// Each text becomes an escaped string literal, and an empty list gives "[]".
QString jsonStrings(const QStringList& texts) {
    QStringList items;
    for (const QString& text : texts)
        items << jsonString(text);
    return QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// The key is escaped like any text, but the value is pasted in as it is, so callers must pass
// finished JSON: jsonString(...) for text, QString::number for counts.
QString member(const char* key, const QString& value) {
    return jsonString(QLatin1String(key)) + QStringLiteral(": ") + value;
}

// Members are joined on one line; because jsonString escapes control characters, the whole JSON
// output has no line breaks.
QString object(const QStringList& members) {
    return QStringLiteral("{") + members.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// The items must already be JSON values, such as the results of object().
QString array(const QStringList& items) {
    return QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// A table of fixed-width columns: the first left-aligned, the others right-aligned.
QStringList tableLines(const QStringList& header, const std::vector<QStringList>& rows) {
    // Each column's width is the longest trimmed cell in that column, measured over the header and
    // every row.
    std::vector<qsizetype> widths(std::size_t(header.size()), 0);
    auto measure = [&widths](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], cells.at(i).trimmed().size());
    };
    measure(header);
    for (const QStringList& row : rows)
        measure(row);
    // For example, with header {"Country", "Players"} and row {"England", "3"}, both widths are 7
    // and the row prints as "  England        3": the first cell is padded on the right, the
    // second gets two spaces and is padded on the left.
    auto line = [&widths](const QStringList& cells) -> QString {
        QString out;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const int width = int(widths[std::size_t(i)]);
            out += i == 0 ? cells.at(i).trimmed().leftJustified(width)
                          : QStringLiteral("  ") + cells.at(i).trimmed().rightJustified(width);
        }
        // Trailing padding is dropped, for example when a left-justified first cell has no cells
        // after it.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        // Every line is indented two spaces, under its section title.
        return QStringLiteral("  ") + out;
    };
    QStringList lines{line(header)};
    for (const QStringList& row : rows)
        lines << line(row);
    return lines;
}

QStringList matchHeader(const QStringList& columns) {
    // An empty caption goes over the row-label column, so the column captions line up with rows
    // that begin with row.label.
    return QStringList{QString()} + columns;
}

} // namespace

namespace TeamStatsOutput {

// Sections run in a fixed order (trivia, countries, aggression, match, toss, players), each
// preceded by a blank line after the first.
QString text(const Tables& t) {
    QStringList lines;
    // The trivia lines are indented by hand to match the two-space indent that tableLines gives.
    lines << QStringLiteral("Trivia") << QStringLiteral("  ") + t.trivia.captainLine
          << QStringLiteral("  ") + t.trivia.averageAgeLine
          << QStringLiteral("  ") + t.trivia.dualNationalityLine
          << QStringLiteral("  ") + t.trivia.averageAggressionLine
          << QStringLiteral("  ") + t.trivia.wagesLine
          << QStringLiteral("  ") + t.trivia.estimatedWagesLine;

    std::vector<QStringList> countries;
    for (const TeamTrivia::CountryRow& row : t.trivia.countries)
        countries.push_back({row.name, row.playersText()});
    lines << QString() << QStringLiteral("Country Information")
          << tableLines({QStringLiteral("Country"), QStringLiteral("Players")}, countries);
    std::vector<QStringList> aggression;
    for (const TeamTrivia::AggressionRow& row : t.trivia.aggression)
        aggression.push_back({row.label, row.playersText()});
    lines << QString() << QStringLiteral("Aggression Information")
          << tableLines({QStringLiteral("Aggression"), QStringLiteral("Players")}, aggression);

    // The match and toss tables share their row labels, so one pass over the rows fills both.
    std::vector<QStringList> match;
    std::vector<QStringList> toss;
    for (const TeamMatchInfo::Row& row : t.matches) {
        match.push_back(QStringList{row.label} + row.matchCells());
        toss.push_back(QStringList{row.label} + row.tossCells());
    }
    lines << QString() << QStringLiteral("Match information")
          << tableLines(matchHeader(TeamMatchInfo::matchColumns()), match);
    lines << QString() << QStringLiteral("Toss information")
          << tableLines(matchHeader(TeamMatchInfo::tossColumns()), toss);

    // The header and every row are built by the same column index from 0 to Count-1, so captions
    // and cells always line up.
    const TeamStatsColumns columns;
    QStringList header;
    for (int column = 0; column < TeamStatsColumns::Count; ++column)
        header << columns.at(column).caption;
    std::vector<QStringList> players;
    for (const TeamPlayerStats::Row& row : t.players) {
        QStringList cells;
        for (int column = 0; column < TeamStatsColumns::Count; ++column)
            cells << TeamPlayerStats::cell(row, column);
        players.push_back(cells);
    }
    lines << QString() << QStringLiteral("Players") << tableLines(header, players);
    // The lines are joined with '\n' and no trailing newline.
    return lines.join(QLatin1Char('\n'));
}

// Countries and aggression bands are nested inside the trivia object; the match rows and players
// are siblings of trivia at the top level.
QString json(const Tables& t) {
    QStringList countries;
    for (const TeamTrivia::CountryRow& row : t.trivia.countries)
        countries << object({member("country", jsonString(row.name)),
                             member("players", jsonString(row.playersText())),
                             member("firstNationality", jsonStrings(row.firstNationality)),
                             member("secondNationality", jsonStrings(row.secondNationality))});
    QStringList aggression;
    for (const TeamTrivia::AggressionRow& row : t.trivia.aggression)
        aggression << object({member("aggression", jsonString(row.label)),
                              member("players", QString::number(row.names.size())),
                              member("names", jsonStrings(row.names))});
    const TeamTrivia& v = t.trivia;
    // The trivia lines keep their preformatted wording and are written as strings, not as numbers.
    const QString trivia =
        object({member("captain", jsonString(v.captainLine)),
                member("averageAge", jsonString(v.averageAgeLine)),
                member("dualNationality", jsonString(v.dualNationalityLine)),
                member("averageAggression", jsonString(v.averageAggressionLine)),
                member("wages", jsonString(v.wagesLine)),
                member("estimatedWages", jsonString(v.estimatedWagesLine)),
                member("countries", array(countries)), member("aggression", array(aggression))});

    QStringList matches;
    for (const TeamMatchInfo::Row& r : t.matches) {
        // n turns whole-number fields into bare JSON numbers; only the label and the win/loss text
        // are quoted.
        auto n = [](int value) { return QString::number(value); };
        matches << object(
            {member("row", jsonString(r.label)), member("matchType", n(r.matchType)),
             member("matches", n(r.matches)), member("wins", n(r.wins)),
             member("losses", n(r.losses)), member("draws", n(r.draws)),
             member("winLoss", jsonString(r.winLossText())), member("highestInnings", n(r.highest)),
             member("lowestInnings", n(r.lowest)), member("tossWins", n(r.tossWins)),
             member("tossLosses", n(r.tossLosses)), member("tossWinMatchWins", n(r.tossWinWins)),
             member("tossWinMatchLosses", n(r.tossWinLosses)),
             member("tossWinMatchDraws", n(r.tossWinDraws)),
             member("tossLossMatchWins", n(r.tossLossWins)),
             member("tossLossMatchLosses", n(r.tossLossLosses)),
             member("tossLossMatchDraws", n(r.tossLossDraws))});
    }
    QStringList players;
    for (const TeamPlayerStats::Row& row : t.players)
        players << object({member("id", QString::number(row.playerId)),
                           member("name", jsonString(row.name)),
                           member("figures", StatsOutput::json(row.figures))});
    // The top level always has exactly three keys: trivia, matches and players.
    return object({member("trivia", trivia), member("matches", array(matches)),
                   member("players", array(players))});
}

} // namespace TeamStatsOutput
