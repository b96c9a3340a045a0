/*
 * Two subcommands that read a database and print planner output. runPitch requires --db, --from
 * and --to, and checks both pitch kinds against the kinds PitchPlanner reports. It then prints the
 * change message, the days the change takes, what the current pitch is favoured by, and the pitch
 * changer rows. runCountries loads CountryTimetable's table for the manager's team. Each prints
 * text by default, or an indented JSON object with --json. Usage problems exit with 2, a failed
 * database open with 1, and success with 0.
 */
#include "cli/PlanPitches.h"

#include "cli/PlanDatabase.h"
#include "cli/PlanOptions.h"
#include "views/pitches/CountryTimetable.h"
#include "views/pitches/PitchPlanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace PlanPitches {

namespace {

// This returns the usage exit code so that callers can return it directly.
int usageError(const QString& text) {
    std::fprintf(stderr, "error: %s\n", text.toLocal8Bit().constData());
    return 2;
}

void printJson(const QJsonObject& root) {
    std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
}

// Searches PitchPlanner::favours() in order. A pitch with no entry gives an empty string, which is
// printed as an empty value.
QString favouredBy(const QString& pitch) {
    for (const auto& favour : PitchPlanner::favours()) {
        if (pitch == QLatin1String(favour.pitch))
            return QLatin1String(favour.favouredBy);
    }
    return {};
}

// These are the pitch changer's column titles: a plan's current value, then one column per day. In
// JSON they are the row keys, with day d under PlanHeader[d + 1].
const QStringList PlanHeader{QStringLiteral("Current"), QStringLiteral("Day1"),
                             QStringLiteral("Day2"), QStringLiteral("Day3"),
                             QStringLiteral("Day4")};

} // namespace

int runPitch(const QStringList& arguments) {
    PlanOptions options(arguments,
                        {QStringLiteral("--db"), QStringLiteral("--from"), QStringLiteral("--to")},
                        {QStringLiteral("--json")});
    // Parse errors are reported before the required-flag checks, so an unknown argument is named
    // first.
    if (!options.error().isEmpty())
        return usageError(options.error());
    for (const char* flag : {"--db", "--from", "--to"}) {
        if (!options.has(QLatin1String(flag)))
            return usageError(QLatin1String(flag) + QStringLiteral(" is required"));
    }
    PlanDatabase database;
    if (!database.open(options.value(QStringLiteral("--db"))))
        return 1;
    // The planner reads the connection that the opened database holds.
    PitchPlanner planner(database.db().connection());
    const QStringList kinds = planner.kinds();
    const QString from = options.value(QStringLiteral("--from"));
    const QString to = options.value(QStringLiteral("--to"));
    // Both kinds are checked before any planning. The message lists every stored kind so a valid
    // one can be picked.
    for (const QString& kind : {from, to}) {
        if (!kinds.contains(kind))
            return usageError(QStringLiteral("\"%1\" is not a stored pitch kind; the kinds are: %2")
                                  .arg(kind, kinds.join(QStringLiteral(", "))));
    }
    const QString message = planner.changeText(from, to);
    // When both kinds are the same, the change takes zero days without asking the planner.
    // Otherwise changeDays may return nothing, which becomes JSON null. Days appear only in the
    // JSON output.
    const std::optional<int> days = from == to ? 0 : planner.changeDays(from, to);
    const auto plans = planner.plans(from);
    if (options.has(QStringLiteral("--json"))) {
        QJsonArray rows;
        for (const auto& plan : plans) {
            QJsonObject row{{PlanHeader[0], plan.current}};
            for (int d = 0; d < plan.days.size(); ++d)
                row.insert(PlanHeader[d + 1], plan.days[d]);
            rows.append(row);
        }
        printJson({{QStringLiteral("Current Pitch"), from},
                   {QStringLiteral("Desired Pitch"), to},
                   {QStringLiteral("Days"), days ? QJsonValue(*days) : QJsonValue()},
                   {QStringLiteral("Message"), message},
                   {QStringLiteral("Favoured by"), favouredBy(from)},
                   {QStringLiteral("Pitch Changer"), rows}});
        return 0;
    }
    // The text layout is the message, the favoured-by line, a blank line, the title, the header,
    // and then one " | "-joined row per plan.
    QStringList lines{message, QStringLiteral("Favoured by: ") + favouredBy(from), QString(),
                      QStringLiteral("Pitch Changer"), PlanHeader.join(QStringLiteral(" | "))};
    for (const auto& plan : plans)
        lines << (QStringList{plan.current} + plan.days).join(QStringLiteral(" | "));
    std::printf("%s\n", lines.join(QLatin1Char('\n')).toLocal8Bit().constData());
    return 0;
}

int runCountries(const QStringList& arguments) {
    PlanOptions options(arguments, {QStringLiteral("--db")}, {QStringLiteral("--json")});
    if (!options.error().isEmpty())
        return usageError(options.error());
    if (!options.has(QStringLiteral("--db")))
        return usageError(QStringLiteral("--db is required"));
    PlanDatabase database;
    if (!database.open(options.value(QStringLiteral("--db"))))
        return 1;
    CountryTimetable timetable(database.db().connection());
    // The team is the manager's, as PlanDatabase reads it from the settings.
    const PlannerTable table = timetable.load(database.team());
    if (!options.has(QStringLiteral("--json"))) {
        std::printf("%s\n", table.toText().toLocal8Bit().constData());
        return 0;
    }
    QJsonArray rows;
    // Each row becomes an object keyed by the header. Column 0 holds the row label and cell c goes
    // under header[c + 1]. "Highlighted" is true only for the row whose index equals
    // table.highlighted.
    for (int r = 0; r < table.rows.size(); ++r) {
        QJsonObject row{{table.header[0], table.rows[r].label}};
        for (int c = 0; c < table.rows[r].cells.size(); ++c)
            row.insert(table.header[c + 1], table.rows[r].cells[c].text);
        row.insert(QStringLiteral("Highlighted"), r == table.highlighted);
        rows.append(row);
    }
    printJson({{QStringLiteral("Caption"), table.caption}, {QStringLiteral("Countries"), rows}});
    return 0;
}

} // namespace PlanPitches
