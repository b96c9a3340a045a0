/*
 * Turns FinancePlan's advice into what the page shows: one PlannerTable per kind of staff with the
 * recommended row given by its index, the lines under the advisor table and the officer sentence.
 * Each cell keeps its number beside its text.
 */
#include "views/finances/FinanceTables.h"

#include "views/common/PlannerText.h"

namespace FinanceTables {

namespace {

using Cell = PlannerTable::Cell;

// Money in padded form together with its number, used for salary, interest, profit and income; the
// officers' cost column uses the unpadded money text instead.
Cell padded(double value) {
    return {PlannerText::paddedMoney(value), value};
}

} // namespace

QString advisorAdviceText(int recommended) {
    return QStringLiteral("You will gain most money this week by having ") +
           QString::number(recommended) + QStringLiteral(" Advisors");
}

PlannerTable advisorTable(const FinancePlan::AdvisorAdvice& advice) {
    // The last member is the recommended index, the row the table marks; the rows start empty and
    // get one entry per advice row, 0 to 10.
    PlannerTable t{QLatin1String(AdvisorCaption),
                   {QStringLiteral("FAs"), QStringLiteral("Salary"), QStringLiteral("% Interest"),
                    QStringLiteral("Interest"), QStringLiteral("Profit")},
                   {},
                   advice.recommended};
    for (const auto& row : advice.rows) {
        // Each row is labelled with its staff count; the rate cell shows percent text and keeps
        // the rate as its number.
        t.rows.append({QString::number(row.advisors),
                       {padded(row.salary), {PlannerText::percent(row.rate), row.rate},
                        padded(row.interest), padded(row.profit)}});
    }
    return t;
}

QList<Line> advisorLines(const FinancePlan::AdvisorAdvice& a) {
    const auto money = [](const QString& label, double value) {
        return Line{label, PlannerText::money(value), value};
    };
    // The advice line has no money text and carries the recommended count as its value. The list
    // has four lines, or six when advisors are to go, matching the page's six label pairs.
    QList<Line> lines{
        {advisorAdviceText(a.recommended), QString(), double(a.recommended)},
        money(QStringLiteral("Profit with current FAs (%1) :").arg(a.current), a.profitCurrent),
        money(QStringLiteral("Profit with recommended FAs (%1) :").arg(a.recommended),
              a.profitRecommended),
        money(QStringLiteral("Change in Profit :"), a.change)};
    if (a.fired >= 1) {
        // One advisor reads "FA:", more read "FAs:", as in "Cost in Firing 3 FAs:".
        lines.append(money(QStringLiteral("Cost in Firing %1 %2").arg(a.fired).arg(
                               a.fired == 1 ? QStringLiteral("FA:") : QStringLiteral("FAs:")),
                           a.firingCost));
        lines.append(
            money(QStringLiteral("Profit if you change to recommended FAs (%1):").arg(a.recommended),
                  a.profitIfChanged));
    }
    return lines;
}

PlannerTable officerTable(const FinancePlan::OfficerAdvice& advice) {
    PlannerTable t{QLatin1String(OfficerCaption),
                   {QStringLiteral("PRs"), QStringLiteral("Sp Income"), QStringLiteral("Cost PRs"),
                    QStringLiteral("Profit")},
                   {},
                   advice.recommended};
    for (const auto& row : advice.rows) {
        t.rows.append({QString::number(row.officers),
                       {padded(row.income), {PlannerText::money(row.cost), row.cost},
                        padded(row.profit)}});
    }
    return t;
}

QString officerAdvice(const FinancePlan::OfficerAdvice& advice) {
    return QStringLiteral("You will gain most money this week by having ") +
           QString::number(advice.recommended) + QStringLiteral(" PRs");
}

} // namespace FinanceTables
