/*
 * Formats one player's match figures three ways from one shared list of fields: a grouped text
 * table, a hand-built JSON object, and key/value pairs. fields() pairs each figure with its group,
 * JSON key and label. Its order sets the JSON key order and the order within each table section.
 * Each value is an int, a double or a string held in a variant, and a visitor turns it into text:
 * JsonValue for JSON and TableValue for the table.
 */
#include "cli/StatsOutput.h"

#include <QStringList>

#include <utility>
#include <variant>
#include <vector>

namespace {

using StatsOutput::jsonString;

using Value = std::variant<int, double, QString>;

enum class Group { Batting, Fielding, Bowling, Other };

// The group picks the table section, the key names the JSON member, and the label is the text
// shown in the table.
struct Field {
    Group group;
    const char* key;
    const char* label;
    Value value;
};

// In the order of the JSON keys.
std::vector<Field> fields(const PlayerMatchFigures& f) {
    using G = Group;
    // The groups interleave, for example fielding sits between batting figures, so the table
    // regroups them by scanning the list once per group.
    return {
        {G::Batting, "matches", "Matches", f.matches},
        {G::Batting, "innings", "Innings", f.innings},
        {G::Batting, "notOuts", "Not outs", f.notOuts},
        {G::Batting, "runs", "Runs", f.runs},
        {G::Batting, "fours", "Fours", f.fours},
        {G::Batting, "sixes", "Sixes", f.sixes},
        {G::Batting, "ballsFaced", "Balls faced", f.ballsFaced},
        {G::Fielding, "catches", "Catches", f.catches},
        {G::Fielding, "keeperCatches", "Catches as wicket keeper", f.keeperCatches},
        {G::Fielding, "stumpings", "Stumpings", f.stumpings},
        {G::Batting, "hundreds", "Hundreds", f.hundreds},
        {G::Batting, "fifties", "Fifties", f.fifties},
        {G::Batting, "highest", "Highest score", f.highest},
        {G::Batting, "battingAverage", "Average", f.battingAverage},
        {G::Batting, "battingStrikeRate", "Strike rate", f.battingStrikeRate},
        {G::Batting, "ducks", "Ducks", f.ducks},
        {G::Bowling, "bowlingMatches", "Matches", f.bowlingMatches},
        {G::Bowling, "overs", "Overs", f.overs},
        {G::Bowling, "maidens", "Maidens", f.maidens},
        {G::Bowling, "runsConceded", "Runs conceded", f.runsConceded},
        {G::Bowling, "wickets", "Wickets", f.wickets},
        {G::Bowling, "noBalls", "No balls", f.noBalls},
        {G::Bowling, "wides", "Wides", f.wides},
        {G::Bowling, "bowlingAverage", "Average", f.bowlingAverage},
        {G::Bowling, "bowlingStrikeRate", "Strike rate", f.bowlingStrikeRate},
        {G::Bowling, "economy", "Economy", f.economy},
        {G::Bowling, "bestInningsWickets", "Best innings wickets", f.bestInningsWickets},
        {G::Bowling, "bestInningsRuns", "Best innings runs", f.bestInningsRuns},
        {G::Bowling, "bestInnings", "Best innings", f.bestInnings},
        {G::Bowling, "bestMatchWickets", "Best match wickets", f.bestMatchWickets},
        {G::Bowling, "bestMatchRuns", "Best match runs", f.bestMatchRuns},
        {G::Bowling, "bestMatch", "Best match", f.bestMatch},
        {G::Bowling, "fiveWicketInnings", "Five wickets in an innings", f.fiveWicketInnings},
        {G::Bowling, "tenWicketMatches", "Ten wickets in a match", f.tenWicketMatches},
        {G::Other, "captaincies", "Matches as captain", f.captaincies},
        {G::Other, "manOfTheMatch", "Man of the match", f.manOfTheMatch},
    };
}

// The JSON visitor writes ints as plain digits and quotes strings through jsonString.
struct JsonValue {
    QString operator()(int v) const { return QString::number(v); }
    // Enough digits to read back the same double.
    QString operator()(double v) const { return QString::number(v, 'g', 17); }
    QString operator()(const QString& v) const { return jsonString(v); }
};

// Averages and rates with one decimal, as the views show them.
struct TableValue {
    QString operator()(int v) const { return QString::number(v); }
    // One decimal, so 45.678 shows as 45.7 while JSON keeps all the digits.
    QString operator()(double v) const { return QString::number(v, 'f', 1); }
    QString operator()(const QString& v) const { return v; }
};

} // namespace

namespace StatsOutput {

QString table(int player, const QString& name, const PlayerMatchFigures& figures) {
    // This array sets the section order, and each section title comes after a blank line.
    const std::pair<Group, const char*> groups[] = {{Group::Batting, "Batting"},
                                                    {Group::Fielding, "Fielding"},
                                                    {Group::Bowling, "Bowling"},
                                                    {Group::Other, "Other"}};
    const std::vector<Field> all = fields(figures);
    QStringList lines;
    lines << QStringLiteral("Player %1: %2").arg(player).arg(name);
    for (const auto& [group, title] : groups) {
        lines << QString() << QLatin1String(title);
        for (const Field& field : all) {
            // The label is left-aligned in 28 columns and the value right-aligned in 8, so the
            // values line up down the table.
            if (field.group == group)
                lines << QStringLiteral("  %1 %2")
                             .arg(QLatin1String(field.label), -28)
                             .arg(std::visit(TableValue{}, field.value), 8);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The object is built by hand so that its members keep the order of fields(). The result is a
// single line with ", " between members.
QString json(const PlayerMatchFigures& figures) {
    QStringList members;
    for (const Field& field : fields(figures))
        members << jsonString(QLatin1String(field.key)) + QStringLiteral(": ") +
                       std::visit(JsonValue{}, field.value);
    return QStringLiteral("{") + members.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// The keys point to string literals inside fields(), so they stay valid after the returned vector
// is copied or moved.
std::vector<std::pair<const char*, FigureValue>> namedFigures(const PlayerMatchFigures& figures) {
    std::vector<std::pair<const char*, FigureValue>> named;
    for (const Field& field : fields(figures))
        named.emplace_back(field.key, field.value);
    return named;
}

} // namespace StatsOutput

QString StatsOutput::jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}
