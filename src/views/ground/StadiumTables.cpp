/*
 * Turns a StadiumPlan::Result into PlannerTable values whose cells carry both the display text
 * from PlannerText and the raw number. The four grid tables share one shape: a row per Kind in
 * kinds() order, then a Total row. Revenue and maintenance use one builder because both hold
 * current, additional and new money per kind. The construction table has a single unpadded column.
 * Every table starts with an empty row list and -1 as its last field, and its rows are then
 * appended.
 */
#include "views/ground/StadiumTables.h"

#include "views/common/PlannerText.h"

namespace StadiumTables {

namespace {

using Cell = PlannerTable::Cell;
using Row = PlannerTable::Row;

// Place counts become doubles for the cell's numeric value while the text shows the formatted
// count.
Cell places(qint64 value) {
    return {PlannerText::padded(PlannerText::count(value)), double(value)};
}
Cell money(double value) {
    return {PlannerText::paddedMoney(value), value};
}
Cell percent(double value) {
    return {PlannerText::padded(PlannerText::percent(value)), value};
}

QString label(int kind) {
    return QLatin1String(StadiumPlan::kinds()[kind].label);
}

// The Total column is the ground after the change (fresh), not the sum of the Current and
// Additional columns as displayed.
PlannerTable details(const StadiumPlan::Result& r) {
    PlannerTable t{QLatin1String(Details),
                   {QString(), QStringLiteral("Current"), QStringLiteral("Additional"),
                    QStringLiteral("Total"), QStringLiteral("Percentage")},
                   {},
                   -1};
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        t.rows.append(Row{label(k),
                          {places(r.current[k]), places(r.additional[k]), places(r.fresh[k]),
                           percent(r.percentage[k])}});
    }
    t.rows.append(Row{QStringLiteral("Total"),
                      {places(r.currentTotal), places(r.additionalTotal), places(r.freshTotal),
                       percent(r.percentageTotal)}});
    return t;
}

using MoneyRows = std::array<std::array<double, 3>, StadiumPlan::KindCount>;

// rows[k][0], [1] and [2] map to the Current, Additional and Total columns, and totals follows the
// same order for the last row.
PlannerTable moneyTable(const char* caption, const MoneyRows& rows,
                        const std::array<double, 3>& totals) {
    PlannerTable t{QLatin1String(caption),
                   {QString(), QStringLiteral("Current"), QStringLiteral("Additional"),
                    QStringLiteral("Total")},
                   {},
                   -1};
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        t.rows.append(Row{label(k), {money(rows[k][0]), money(rows[k][1]), money(rows[k][2])}});
    t.rows.append(
        Row{QStringLiteral("Total"), {money(totals[0]), money(totals[1]), money(totals[2])}});
    return t;
}

// The Current column is the current capacity, so each row sets crowd, places, free places and
// occupancy side by side.
PlannerTable gameInformation(const StadiumPlan::Result& r) {
    PlannerTable t{QLatin1String(GameInformation),
                   {QString(), QStringLiteral("Last OD Game"), QStringLiteral("Current"),
                    QStringLiteral("Free"), QStringLiteral("Percentage")},
                   {},
                   -1};
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        t.rows.append(Row{label(k),
                          {places(r.attendance[k]), places(r.current[k]),
                           places(r.freePlaces[k]), percent(r.occupancy[k])}});
    }
    t.rows.append(Row{QStringLiteral("Total"),
                      {places(r.attendanceTotal), places(r.currentTotal), places(r.freeTotal),
                       percent(r.occupancyTotal)}});
    return t;
}

} // namespace

// The returned order is the index order the page uses for its grids and for the matching table
// names.
QList<PlannerTable> tables(const StadiumPlan::Result& r) {
    return {details(r), moneyTable(Revenue, r.revenue, r.revenueTotal),
            moneyTable(Maintenance, r.maintenance, r.maintenanceTotal), gameInformation(r)};
}

// Six rows, four kinds then the fixed cost and the total, which the page copies into its six cost
// labels by index; money here is not padded.
PlannerTable construction(const StadiumPlan::Result& r) {
    PlannerTable t{QLatin1String(ConstructionCosts), {QString(), QStringLiteral("Cost")}, {}, -1};
    const auto cost = [](double value) { return Cell{PlannerText::money(value), value}; };
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        t.rows.append(Row{label(k) + QLatin1Char(':'), {cost(r.construction[k])}});
    t.rows.append(Row{QStringLiteral("Fixed Value:"), {cost(r.fixedConstruction)}});
    t.rows.append(Row{QStringLiteral("Total:"), {cost(r.constructionTotal)}});
    return t;
}

QString capacityCaption(qint64 total) {
    return QStringLiteral("Current Ground Capacity (") + QString::number(total) +
           QLatin1Char(')');
}

} // namespace StadiumTables
