/*
 * Runs the stadium planner from the command line. Values start from each kind's default share, are
 * replaced by the manager's stored values when --db is given, and are then overridden by flags for
 * members, confidence, shares and ground capacities. The values are copied into
 * StadiumPlan::Inputs and calculated once. The same StadiumTables and pie slices are then printed
 * as text or as JSON. Any error collected while reading flags stops the run with exit code 2
 * before any notes are printed.
 */
#include "cli/PlanStadium.h"

#include "cli/PlanDatabase.h"
#include "cli/PlanOptions.h"
#include "model/Vocabulary.h"
#include "views/ground/StadiumPlan.h"
#include "views/ground/StadiumStore.h"
#include "views/ground/StadiumTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <limits>

namespace PlanStadium {

namespace {

// This is the upper bound for member and capacity counts: the largest int, widened to qint64.
constexpr qint64 MaxWhole = std::numeric_limits<int>::max();

// "happy", "4" or "none"; a number outside 0 to 8 is held to it.
bool readConfidence(PlanOptions& options, std::optional<int>& confidence) {
    // Attempts run in order: "none" clears the confidence, then each morale word is matched
    // case-insensitively to its index, and only then is the text read as a number. For example,
    // "4" matches no word and becomes index 4.
    const QString flag = QStringLiteral("--confidence");
    if (!options.has(flag))
        return true;
    const QString text = options.value(flag).trimmed();
    if (text.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0) {
        confidence = std::nullopt;
        return true;
    }
    for (int c = 0; c < StadiumPlan::ConfidenceCount; ++c) {
        if (text.compare(Vocabulary::word(Vocabulary::MoraleWords, c), Qt::CaseInsensitive) == 0) {
            confidence = c;
            return true;
        }
    }
    // Only the numeric form reaches this point. It is held to 0..ConfidenceCount - 1 with a note,
    // so a number past the last index becomes the last one.
    const std::optional<qint64> index = options.integer(flag, 0, StadiumPlan::ConfidenceCount - 1);
    if (!index) {
        options.fail(QStringLiteral("--confidence needs a word from \"desolate\" to \"over the "
                                    "moon\", its number 0 to 8, or none"));
        return false;
    }
    confidence = int(*index);
    return true;
}

// The shares as the page loads them: each held to 0 to 100, then balanced members first.
void readShares(PlanOptions& options, StadiumStore::Values& values) {
    // quad() reads S/U/C/M and holds each part to 0..100. An absent flag leaves the loaded or
    // default shares untouched.
    const auto given = options.quad(QStringLiteral("--shares"), 0, 100);
    if (!given)
        return;
    StadiumPlan::Shares shares{};
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        shares[k] = int((*given)[k]);
    // balancedLoad's result replaces the given shares, and comparing the two decides whether a
    // note is needed. For example, 50/50/50/0 sums to 150, and the note shows that sum along with
    // the shares actually used.
    values.shares = StadiumPlan::balancedLoad(shares);
    if (values.shares != shares) {
        options.note(QStringLiteral("--shares add up to %1, not 100: %2/%3/%4/%5 used")
                         .arg(shares[0] + shares[1] + shares[2] + shares[3])
                         .arg(values.shares[0])
                         .arg(values.shares[1])
                         .arg(values.shares[2])
                         .arg(values.shares[3]));
    }
}

// The pie becomes one object that maps each slice label to its value.
QJsonObject pieJson(const StadiumPlan::Result& r) {
    QJsonObject pie;
    for (const auto& slice : r.pie)
        pie.insert(QLatin1String(slice.label), slice.value);
    return pie;
}

QString confidenceText(const std::optional<int>& confidence) {
    return confidence ? Vocabulary::word(Vocabulary::MoraleWords, *confidence) : QStringLiteral("none");
}

QByteArray json(const StadiumPlan::Inputs& in, const std::optional<int>& confidence,
                const StadiumPlan::Result& r) {
    QJsonObject root;
    root.insert(QStringLiteral("Club Members"), double(in.members));
    // A confidence of none is written as JSON null here, whereas the text output prints the word
    // "none".
    root.insert(QStringLiteral("Members confidence"),
                confidence ? QJsonValue(Vocabulary::word(Vocabulary::MoraleWords, *confidence)) : QJsonValue());
    // The multiplier is shown as the item index offset by FirstMultiplier, the same as in the text
    // output.
    root.insert(QStringLiteral("Multiplier"), in.multiplierItem + StadiumPlan::FirstMultiplier);
    root.insert(QStringLiteral("Don't Demolish"), in.dontDemolish);
    root.insert(QStringLiteral("Current Ground Capacity"), double(r.currentTotal));
    QJsonObject shares;
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        shares.insert(QLatin1String(StadiumPlan::kinds()[k].label), in.shares[k]);
    root.insert(QStringLiteral("Capacity Percentages"), shares);
    // Each planner table is stored under its own caption. A caption that repeats would keep only
    // its last table, since insert replaces.
    for (const PlannerTable& table : StadiumTables::tables(r))
        root.insert(table.caption, table.toJson());
    QJsonObject costs;
    // Construction costs are flattened so that each row label maps to its first cell's value.
    for (const auto& row : StadiumTables::construction(r).rows)
        costs.insert(row.label, row.cells[0].value);
    root.insert(QLatin1String(StadiumTables::ConstructionCosts), costs);
    root.insert(QStringLiteral("Game Information chart"), pieJson(r));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString text(const StadiumPlan::Inputs& in, const std::optional<int>& confidence,
             const StadiumPlan::Result& r) {
    QStringList lines;
    // The text header shows the inputs as used, followed by the capacity caption for the current
    // total.
    lines << QStringLiteral("Club Members: ") + QString::number(in.members)
          << QStringLiteral("Members confidence: ") + confidenceText(confidence)
          << QStringLiteral("Multiplier: ") +
                 QString::number(in.multiplierItem + StadiumPlan::FirstMultiplier) +
                 QStringLiteral(" x Members")
          << QStringLiteral("Don't Demolish: ") +
                 (in.dontDemolish ? QStringLiteral("yes") : QStringLiteral("no"))
          << StadiumTables::capacityCaption(r.currentTotal) << QString();
    for (const PlannerTable& table : StadiumTables::tables(r))
        lines << table.toText() << QString();
    lines << StadiumTables::construction(r).toText() << QString()
          << QStringLiteral("Game Information chart");
    for (const auto& slice : r.pie)
        lines << QLatin1String(slice.label) + QStringLiteral(": ") + QString::number(slice.value);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int run(const QStringList& arguments) {
    PlanOptions options(arguments,
                        {QStringLiteral("--members"), QStringLiteral("--confidence"),
                         QStringLiteral("--shares"), QStringLiteral("--ground"),
                         QStringLiteral("--db")},
                        {QStringLiteral("--dont-demolish"), QStringLiteral("--json")});
    StadiumStore::Values values;
    // The defaults are set before loading so that they stand when the database holds no team of
    // the manager's.
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        values.shares[k] = StadiumPlan::kinds()[k].defaultShare;

    PlanDatabase database;
    // The database is opened only after a clean parse. A failed open has already printed its
    // reason and exits with 1.
    if (options.error().isEmpty() && options.has(QStringLiteral("--db"))) {
        if (!database.open(options.value(QStringLiteral("--db"))))
            return 1;
        StadiumStore store(database.db());
        // A missing team is only a note, not an error, so the run goes on with the defaults.
        if (!store.load(database.team(), values))
            options.note(QStringLiteral("no team of the manager's is stored: the page's defaults "
                                        "are used"));
    }
    if (const auto members = options.integer(QStringLiteral("--members"), 0, MaxWhole))
        values.members = *members;
    // The readers below record their problems in options, and those are checked once after all of
    // them have run.
    readConfidence(options, values.confidence);
    readShares(options, values);
    // The four ground capacities are each held to 0..MaxWhole. Without the flag, the loaded or
    // default capacities stay.
    if (const auto ground = options.quad(QStringLiteral("--ground"), 0, MaxWhole))
        values.capacity = *ground;
    if (!options.error().isEmpty()) {
        std::fprintf(stderr, "error: %s\n", options.error().toLocal8Bit().constData());
        return 2;
    }
    options.printNotes();

    StadiumPlan::Inputs in;
    in.members = values.members;
    // The confidence, which may be none, is turned into a multiplier item by multiplierItemFor.
    in.multiplierItem = StadiumPlan::multiplierItemFor(values.confidence);
    // Don't-demolish comes only from the plain flag, so each run without it uses false.
    in.dontDemolish = options.has(QStringLiteral("--dont-demolish"));
    in.capacity = values.capacity;
    in.shares = values.shares;
    // Attendance has no flag. It comes from the database or from the defaults of Values.
    in.attendance = values.attendance;
    const StadiumPlan::Result result = StadiumPlan::calculate(in);
    if (options.has(QStringLiteral("--json")))
        std::fputs(json(in, values.confidence, result).constData(), stdout);
    else
        std::printf("%s\n", text(in, values.confidence, result).toLocal8Bit().constData());
    return 0;
}

} // namespace PlanStadium
