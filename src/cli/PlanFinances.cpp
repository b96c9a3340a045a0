/*
 * Runs the finances planner from the command line. Starting values come from the database when
 * --db is given, and then each of --balance, --advisors, --members and --officers overrides its
 * own field, held to its range. FinancePlan turns the balance and advisor count into advisor
 * advice, and the member count into officer advice. The result is printed either as text lines
 * built with FinanceTables or as one indented JSON object. Errors are checked only after every
 * flag has been read, so the first problem met is the one reported. Notes about held values go to
 * standard error before the output.
 */
#include "cli/PlanFinances.h"

#include "cli/PlanDatabase.h"
#include "cli/PlanOptions.h"
#include "views/finances/FinancePlan.h"
#include "views/finances/FinanceStore.h"
#include "views/finances/FinanceTables.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <limits>

namespace PlanFinances {

namespace {

// The caption of a line below the advisor table without its counts and colon.
QJsonObject adviceJson(const FinancePlan::AdvisorAdvice& a) {
    // The keys follow the captions the page shows, and these four are present in every object.
    QJsonObject advice{{QStringLiteral("Recommended FAs"), a.recommended},
                       {QStringLiteral("Profit with current FAs"), a.profitCurrent},
                       {QStringLiteral("Profit with recommended FAs"), a.profitRecommended},
                       {QStringLiteral("Change in Profit"), a.change}};
    // Firing cost and the profit after changing only apply when at least one advisor would be
    // fired. When a.fired is 0, both keys are left out.
    if (a.fired >= 1) {
        advice.insert(QStringLiteral("Cost in Firing"), a.firingCost);
        advice.insert(QStringLiteral("Profit if you change to recommended FAs"),
                      a.profitIfChanged);
    }
    return advice;
}

// The text report is laid out as the four current figures, a blank line, the advisor table with
// its advice lines, another blank line, and then the officer table and the officer advice.
QString text(const FinanceStore::Values& v, const FinancePlan::AdvisorAdvice& a,
             const FinancePlan::OfficerAdvice& o) {
    QStringList lines{QStringLiteral("Current Balance: ") + QString::number(v.balance),
                      QStringLiteral("Current # of FAs: ") + QString::number(v.advisors),
                      QStringLiteral("Members: ") + QString::number(v.members),
                      QStringLiteral("Current # of PRs: ") + QString::number(v.officers),
                      QString(), FinanceTables::advisorTable(a).toText()};
    // An advice line with no text prints its label alone, so it gets no trailing space. Otherwise
    // the label and text are joined by one space.
    for (const auto& line : FinanceTables::advisorLines(a))
        lines << (line.text.isEmpty() ? line.label : line.label + QLatin1Char(' ') + line.text);
    lines << QString() << FinanceTables::officerTable(o).toText()
          << FinanceTables::officerAdvice(o);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int run(const QStringList& arguments) {
    PlanOptions options(arguments,
                        {QStringLiteral("--balance"), QStringLiteral("--advisors"),
                         QStringLiteral("--members"), QStringLiteral("--officers"),
                         QStringLiteral("--db")},
                        {QStringLiteral("--json")});
    FinanceStore::Values values;
    PlanDatabase database;
    // The database is opened only when parsing succeeded, so a bad argument list never touches a
    // file. A failed open has already printed its reason and exits with 1, which keeps it apart
    // from the usage code 2.
    if (options.error().isEmpty() && options.has(QStringLiteral("--db"))) {
        if (!database.open(options.value(QStringLiteral("--db"))))
            return 1;
        // Without --db, every field keeps the default of FinanceStore::Values until a flag below
        // sets it.
        values = FinanceStore(database.db()).load(database.team());
    }
    // The bounds are widened to qint64 to match PlanOptions::integer, so the balance may be any
    // int, including a negative one.
    constexpr qint64 IntMin = std::numeric_limits<int>::min();
    constexpr qint64 IntMax = std::numeric_limits<int>::max();
    if (const auto balance = options.integer(QStringLiteral("--balance"), IntMin, IntMax))
        values.balance = *balance;
    // Staff counts are held to 0..FinancePlan::MaxStaff. For example, --advisors -3 becomes 0 and
    // a note is added.
    if (const auto advisors = options.integer(QStringLiteral("--advisors"), 0, FinancePlan::MaxStaff))
        values.advisors = int(*advisors);
    if (const auto members = options.integer(QStringLiteral("--members"), 0, IntMax))
        values.members = *members;
    if (const auto officers = options.integer(QStringLiteral("--officers"), 0, FinancePlan::MaxStaff))
        values.officers = int(*officers);
    // This check comes after every integer read, because integer() records a non-numeric value as
    // an error instead of stopping.
    if (!options.error().isEmpty()) {
        std::fprintf(stderr, "error: %s\n", options.error().toLocal8Bit().constData());
        return 2;
    }
    options.printNotes();

    const auto advisors = FinancePlan::advisors(values.balance, values.advisors);
    const auto officers = FinancePlan::officers(values.members);
    if (!options.has(QStringLiteral("--json"))) {
        std::printf("%s\n", text(values, advisors, officers).toLocal8Bit().constData());
        return 0;
    }
    // Balance and members are written as JSON doubles, while the two staff counts go in as ints.
    QJsonObject root{{QStringLiteral("Current Balance"), double(values.balance)},
                     {QStringLiteral("Current # of FAs"), values.advisors},
                     {QStringLiteral("Members"), double(values.members)},
                     {QStringLiteral("Current # of PRs"), values.officers},
                     {QLatin1String(FinanceTables::AdvisorCaption),
                      FinanceTables::advisorTable(advisors).toJson()},
                     {QStringLiteral("FA Advice"), adviceJson(advisors)},
                     {QLatin1String(FinanceTables::OfficerCaption),
                      FinanceTables::officerTable(officers).toJson()},
                     {QStringLiteral("Recommended PRs"), officers.recommended}};
    std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

} // namespace PlanFinances
