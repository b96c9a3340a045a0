/*
 * Implements the "chart" command. parse splits the arguments into one KIND, valued options and
 * --json, then checks each option against what optionsOfKind allows for that kind. runParsed turns
 * the texts into a PlayerStatsFilter and a player id with range checks, opens the existing
 * database and calls compute, which picks the chart data source by kind. The series are printed as
 * a compact JSON object or as a text table, and hidden series are skipped in both. run turns a
 * DbError into exit code 1.
 */
#include "cli/ChartCommand.h"

#include "cli/CliPrint.h"
#include "core/ConsolePrompts.h"
#include "model/PlayerStatsFilter.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/charts/BattingChartData.h"
#include "views/charts/BowlingChartData.h"
#include "views/charts/GroundChartData.h"
#include "views/charts/LastFiveChartData.h"
#include "views/charts/TeamChartData.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <map>

namespace ChartCommand {
namespace {

// The usage text for chart, printed after every usage error of this command.
const char* const Usage =
    "usage:\n"
    "  longroom-cli chart --db PATH KIND [--player ID] [--type N] [--season N] [--weather N]\n"
    "                     [--team-orders N] [--pitch TEXT] [--games 0|1|2]\n"
    "                     [--batting-order N] [--bowling-order N]\n"
    "                     [--batting-position N|1-3|4-7] [--bowling-position N] [--json]\n"
    "  KIND: batting bowling ground last5 morale members ranking\n";

using CliPrint::print;

// Reports why with the chart Usage text; the caller returns the result as the exit code.
int usageError(const QString& why) {
    return CliPrint::usageError(Usage, why);
}

// The options each kind of chart takes (besides --db and --json).
const std::map<QString, QStringList>& optionsOfKind() {
    // The filter options that batting and bowling share. The statics are built once, on the first
    // call.
    static const QStringList player{QStringLiteral("--player"),      QStringLiteral("--type"),
                                    QStringLiteral("--season"),      QStringLiteral("--weather"),
                                    QStringLiteral("--team-orders"), QStringLiteral("--pitch"),
                                    QStringLiteral("--games")};
    // The keys are also the only accepted KIND names. An empty list, as for last5, means only --db
    // and --json apply.
    static const std::map<QString, QStringList> kinds{
        {QStringLiteral("batting"), player + QStringList{QStringLiteral("--batting-order"),
                                                         QStringLiteral("--batting-position")}},
        {QStringLiteral("bowling"), player + QStringList{QStringLiteral("--bowling-order"),
                                                         QStringLiteral("--bowling-position")}},
        {QStringLiteral("ground"), {QStringLiteral("--type")}},
        {QStringLiteral("last5"), {}},
        {QStringLiteral("morale"), {QStringLiteral("--season")}},
        {QStringLiteral("members"), {QStringLiteral("--season")}},
        {QStringLiteral("ranking"), {QStringLiteral("--season")}},
    };
    return kinds;
}

// Every option that takes a value, for any kind. parse consumes the next argument for these before
// it knows the kind, and rejects misplaced ones afterwards by name.
const QStringList& valueOptions() {
    static const QStringList options{QStringLiteral("--db"),
                                     QStringLiteral("--player"),
                                     QStringLiteral("--type"),
                                     QStringLiteral("--season"),
                                     QStringLiteral("--weather"),
                                     QStringLiteral("--team-orders"),
                                     QStringLiteral("--pitch"),
                                     QStringLiteral("--games"),
                                     QStringLiteral("--batting-order"),
                                     QStringLiteral("--bowling-order"),
                                     QStringLiteral("--batting-position"),
                                     QStringLiteral("--bowling-position")};
    return options;
}

struct Parsed {
    QString kind;
    // Values are keyed by the option text, including "--"; a repeated option keeps its last value.
    std::map<QString, QString> values;
    bool json = false;
    // Empty when parsing succeeded; otherwise the first problem found, which run reports as a
    // usage error.
    QString error;

    // A missing option gives an empty QString, and number() treats an empty value the same as an
    // absent option.
    QString value(const char* option) const {
        const auto it = values.find(QLatin1String(option));
        return it == values.end() ? QString() : it->second;
    }
};

Parsed parse(const QStringList& args) {
    Parsed parsed;
    // The loop stops at the first error, so only that error is reported.
    for (int i = 0; i < args.size() && parsed.error.isEmpty(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--json")) {
            parsed.json = true;
        } else if (valueOptions().contains(arg)) {
            if (i + 1 >= args.size())
                parsed.error = arg + QStringLiteral(" needs a value");
            else
                parsed.values[arg] = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--"))) {
            parsed.error = QStringLiteral("unknown option ") + arg;
        } else if (parsed.kind.isEmpty()) {
            parsed.kind = arg;
        } else {
            parsed.error = QStringLiteral("one KIND only, not also ") + arg;
        }
    }
    if (!parsed.error.isEmpty())
        return parsed;
    // The lookup also catches an empty kind, which gets the "KIND is required" message instead of
    // "unknown chart".
    const auto kind = optionsOfKind().find(parsed.kind);
    if (kind == optionsOfKind().end()) {
        parsed.error = parsed.kind.isEmpty() ? QStringLiteral("KIND is required")
                                             : QStringLiteral("unknown chart ") + parsed.kind;
        return parsed;
    }
    // std::map walks the options in sorted order, so when several do not apply, the last one in
    // that order is the one reported.
    for (const auto& [option, value] : parsed.values) {
        // --db is allowed for every kind, even though optionsOfKind never lists it.
        if (option != QLatin1String("--db") && !kind->second.contains(option))
            parsed.error = option + QStringLiteral(" does not apply to the ") + parsed.kind +
                           QStringLiteral(" chart");
    }
    return parsed;
}

// A whole number from first to last (no upper bound when last is below first); an absent
// option keeps the default.
bool number(const Parsed& parsed, const char* option, int first, int last, int& value,
            QString& error) {
    // An absent option returns true and leaves value untouched, so the filter's default stays.
    const QString text = parsed.value(option);
    if (text.isEmpty())
        return true;
    bool ok = false;
    value = text.toInt(&ok);
    // For --season, first is 0 and last is -1, so "12" passes and "-1" fails with the message
    // "takes a whole number from 0".
    if (ok && value >= first && (last < first || value <= last))
        return true;
    error = last < first ? QStringLiteral("%1 takes a whole number from %2")
                               .arg(QLatin1String(option))
                               .arg(first)
                         : QStringLiteral("%1 takes a whole number from %2 to %3")
                               .arg(QLatin1String(option))
                               .arg(first)
                               .arg(last);
    return false;
}

bool battingPosition(const Parsed& parsed, int& position, QString& error) {
    const QString text = parsed.value("--batting-position");
    // The range words are matched before the numeric parse, because toInt fails on "1-3".
    if (text == QLatin1String("1-3")) {
        position = PlayerStatsFilter::TopOrder;
        return true;
    }
    if (text == QLatin1String("4-7")) {
        position = PlayerStatsFilter::MiddleOrder;
        return true;
    }
    // A plain position must be 0 to 11; an empty value also passes here and keeps the default.
    if (number(parsed, "--batting-position", 0, 11, position, error))
        return true;
    // Extends number's message, giving for example "--batting-position takes a whole number from 0
    // to 11, or 1-3 or 4-7".
    error += QStringLiteral(", or 1-3 or 4-7");
    return false;
}

// The filters with the codes of the stats command; false with the reason when one is out of
// its range.
bool filter(const Parsed& parsed, PlayerStatsFilter& f, QString& error) {
    f.pitch = parsed.value("--pitch");
    // The ground chart starts --type at 1, so "chart ground --type 0" is refused while the other
    // kinds accept 0.
    const int firstType = parsed.kind == QLatin1String("ground") ? 1 : 0;
    // The ground default is set before parsing, so an absent --type leaves
    // GroundChartData::DefaultType in place.
    if (parsed.kind == QLatin1String("ground"))
        f.gameType = GroundChartData::DefaultType;
    // The && chain stops at the first option out of range, and error holds that option's message.
    // Options that do not apply to the kind were already refused in parse.
    return number(parsed, "--type", firstType, 7, f.gameType, error) &&
           number(parsed, "--season", 0, -1, f.season, error) &&
           number(parsed, "--weather", 0, 5, f.weather, error) &&
           number(parsed, "--team-orders", 0, 3, f.teamOrders, error) &&
           number(parsed, "--games", 0, 2, f.games, error) &&
           number(parsed, "--batting-order", 0, 5, f.battingOrders, error) &&
           number(parsed, "--bowling-order", 0, 5, f.bowlingOrders, error) &&
           battingPosition(parsed, f.battingPosition, error) &&
           number(parsed, "--bowling-position", 0, 11, f.bowlingPosition, error);
}

// parse does not require --db, so an empty path is caught here. A reason is printed at each step,
// and the caller returns exit code 1.
bool openDatabase(DbConnection& connection, const QString& path) {
    if (path.isEmpty()) {
        print(stderr, QStringLiteral("error: --db PATH is required"));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        print(stderr, QStringLiteral("error: there is no database at %1").arg(path));
        return false;
    }
    connection.setPath(path);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(path, connection.lastError()));
        return false;
    }
    return true;
}

// parse has already validated the kind, so any kind not matched above falls through to ranking.
ChartSeriesList compute(TLRDB& db, const Parsed& parsed, int playerId, const PlayerStatsFilter& f) {
    const QString& kind = parsed.kind;
    // The batting chart also reads the Batting_Graph setting, through a SettingsStore on the same
    // connection.
    if (kind == QLatin1String("batting"))
        return BattingChartData::compute(
            db, playerId, f, SettingsStore(db.connection()).integer(SettingsKeys::Batting_Graph));
    if (kind == QLatin1String("bowling"))
        return BowlingChartData::compute(db, playerId, f);
    // The ground chart uses only the game type, and the three team charts use only the season.
    if (kind == QLatin1String("ground"))
        return GroundChartData::compute(db, f.gameType);
    if (kind == QLatin1String("last5"))
        return LastFiveChartData::compute(db);
    if (kind == QLatin1String("morale"))
        return TeamChartData::morale(db, f.season);
    if (kind == QLatin1String("members"))
        return TeamChartData::members(db, f.season);
    return TeamChartData::ranking(db, f.season);
}

QString colourName(ChartSeries::Colour colour) {
    // Keeps the low 24 bits as six zero-padded hex digits, so 0xff00ff00 becomes "#00ff00".
    return QStringLiteral("#%1").arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
}

QString json(const ChartSeriesList& list) {
    QJsonArray series;
    for (const ChartSeries& s : list) {
        if (s.hidden)
            continue;
        QJsonArray points;
        for (const ChartSeries::Point& p : s.points) {
            QJsonObject point{{QStringLiteral("x"), p.x},
                              {QStringLiteral("y"), p.y},
                              {QStringLiteral("label"), p.label}};
            // The colour key is written only for points that carry a colour.
            if (p.colour)
                point.insert(QStringLiteral("colour"), colourName(*p.colour));
            points.append(point);
        }
        series.append(
            QJsonObject{{QStringLiteral("name"), s.name}, {QStringLiteral("points"), points}});
    }
    // Compact output puts the whole document on one line under a top-level "series" key.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("series"), series}})
                                 .toJson(QJsonDocument::Compact));
}

// One block per series: its name, then a line per point.
QString table(const ChartSeriesList& list) {
    QStringList lines;
    for (const ChartSeries& s : list) {
        if (s.hidden)
            continue;
        lines << s.name;
        // A header per series, padded to the same widths as the point lines: x right-aligned in 4
        // characters and y in 8.
        lines << QStringLiteral("  %1 %2  %3")
                     .arg(QStringLiteral("x"), 4)
                     .arg(QStringLiteral("y"), 8)
                     .arg(QStringLiteral("label"));
        for (const ChartSeries::Point& p : s.points) {
            QString line = QStringLiteral("  %1 %2  %3").arg(p.x, 4).arg(p.y, 8).arg(p.label);
            if (p.colour)
                line += QStringLiteral("  ") + colourName(*p.colour);
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Every value is checked before the database is opened, so bad input never touches the file.
int runParsed(const Parsed& parsed) {
    PlayerStatsFilter f;
    int playerId = 0;
    QString error;
    // --player must be 1 or more and has no upper bound; when it is absent, playerId stays 0.
    if (!filter(parsed, f, error) || !number(parsed, "--player", 1, -1, playerId, error))
        return usageError(error);
    const bool ofPlayer =
        parsed.kind == QLatin1String("batting") || parsed.kind == QLatin1String("bowling");
    // Only batting and bowling need a player; parse refuses --player for the other kinds.
    if (ofPlayer && playerId == 0)
        return usageError(QStringLiteral("the ") + parsed.kind +
                          QStringLiteral(" chart needs --player ID"));
    DbConnection connection;
    if (!openDatabase(connection, parsed.value("--db")))
        return 1;
    ConsolePrompts prompts;
    TLRDB db(connection, prompts);
    QString name;
    // Checks that the player exists before any chart is computed, so an unknown id gives exit code
    // 1 with a message instead of an empty chart.
    if (ofPlayer && db.GetPlayerName(playerId, false, name) != ResultCode::Ok) {
        print(stderr, QStringLiteral("error: there is no player %1 in the database").arg(playerId));
        return 1;
    }
    const ChartSeriesList series = compute(db, parsed, playerId, f);
    print(stdout, parsed.json ? json(series) : table(series));
    return 0;
}

} // namespace

// Parse errors become usage errors; a DbError thrown while the chart is built becomes "error:
// message" and exit code 1.
int run(const QStringList& arguments) {
    const Parsed parsed = parse(arguments);
    if (!parsed.error.isEmpty())
        return usageError(parsed.error);
    try {
        return runParsed(parsed);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
}

} // namespace ChartCommand
