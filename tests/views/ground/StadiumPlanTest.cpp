/*
 * Checks StadiumPlan's pure calculations, and the StadiumTables text built from them, starting
 * from one worked ground. calculate turns Inputs into a target, per-kind places, construction
 * costs, revenue, maintenance and game figures. balance and balancedLoad keep the four shares
 * adding up to 100. tables and construction format a result into padded cells and money strings.
 * LocaleScope sets the default QLocale for one case and then restores the previous one, so money
 * text can be checked under several locales.
 */
#include "support/QStringPrinter.h"
#include "views/common/PlannerText.h"
#include "views/ground/StadiumPlan.h"
#include "views/ground/StadiumTables.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Shares = StadiumPlan::Shares;
using PerKind = StadiumPlan::PerKind;

// 1000 members, "happy" (14 x members), 45/40/11/4 over a ground of 5000/4000/1000/300.
StadiumPlan::Inputs worked() {
    StadiumPlan::Inputs in;
    in.members = 1000;
    // multiplierItemFor(4) picks the chooser item for confidence 4; the expected target of 14000
    // shows that this item is 14 x members.
    in.multiplierItem = StadiumPlan::multiplierItemFor(4);
    in.shares = {45, 40, 11, 4};
    in.capacity = {5000, 4000, 1000, 300};
    return in;
}

class LocaleScope {
public:
    // m_old is a default-constructed QLocale, built before the body runs, so it holds the default
    // that was in force before setDefault replaces it.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

// Reads the text of one cell by row and column; a row's label is kept apart, in rows[].label.
QString cell(const PlannerTable& table, int row, int column) {
    return table.rows[row].cells[column].text;
}

} // namespace

TEST(StadiumPlanTest, WorkedGroundSplitsTheTargetAndCostsTheConstruction) {
    const auto r = StadiumPlan::calculate(worked());
    // Worked: a target of 14000 split 45/40/11/4 gives fresh 6300/5600/1540/560. Taking away the
    // current 5000/4000/1000/300 leaves additional 1300/1600/540/260, 3700 in all.
    EXPECT_EQ(r.target, 14000);
    EXPECT_EQ(r.additional, (PerKind{1300, 1600, 540, 260}));
    EXPECT_EQ(r.additionalTotal, 3700);
    EXPECT_EQ(r.fresh, (PerKind{6300, 5600, 1540, 560}));
    EXPECT_EQ(r.freshTotal, 14000);
    EXPECT_EQ(r.currentTotal, 10300);
    // Each construction cost is the additional places times a per-place price that these figures
    // give: 1300 x 15, 1600 x 25, 540 x 30 and 260 x 100. With the fixed 20000 added, the total is
    // 121700.
    EXPECT_EQ(r.construction, (std::array<double, 4>{19500, 40000, 16200, 26000}));
    EXPECT_EQ(r.fixedConstruction, 20000);
    EXPECT_EQ(r.constructionTotal, 121700);
    EXPECT_DOUBLE_EQ(r.percentage[StadiumPlan::Standing], 45);
    EXPECT_DOUBLE_EQ(r.percentageTotal, 100);
    // Uncovered revenue is the current, additional and total places at 7.5 each: 4000, 1600 and
    // 5600 places give 30000, 12000 and 42000.
    EXPECT_EQ(r.revenue[StadiumPlan::Uncovered], (std::array<double, 3>{30000, 12000, 42000}));
    EXPECT_EQ(r.revenueTotal, (std::array<double, 3>{72500, 30400, 102900}));
    // Covered maintenance in column 2 is the fresh 1540 places times 2.2.
    EXPECT_DOUBLE_EQ(r.maintenance[StadiumPlan::Covered][2], 1540 * 2.2);
}

TEST(StadiumPlanTest, DontDemolishKeepsPlacesThatTheTargetWouldRemove) {
    struct Case {
        bool dontDemolish;
        qint64 standingAdditional;
        double standingCost;
        double standingAdditionalRevenue;
    } cases[] = {{true, 0, 0, 0}, {false, -1700, 25500, -8500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dontDemolish);
        auto in = worked();
        in.capacity[StadiumPlan::Standing] = 8000;
        in.dontDemolish = c.dontDemolish;
        const auto r = StadiumPlan::calculate(in);
        EXPECT_EQ(r.additional[StadiumPlan::Standing], c.standingAdditional);
        EXPECT_EQ(r.construction[StadiumPlan::Standing], c.standingCost);
        EXPECT_EQ(r.revenue[StadiumPlan::Standing][1], c.standingAdditionalRevenue);
    }
}

// With no confidence chosen the chooser shows 15 x members, and that is what applies: the
// target is never 0 for a club with members, so a stored ground is not planned away.
TEST(StadiumPlanTest, NoConfidenceUsesTheShownMultiplier) {
    // No confidence, and out-of-range ones such as 9 and -1, give item 10. For each confidence c,
    // the item plus FirstMultiplier gives 10 + c.
    EXPECT_EQ(StadiumPlan::multiplierItemFor(std::nullopt), 10);
    EXPECT_EQ(StadiumPlan::multiplierItemFor(9), 10);
    EXPECT_EQ(StadiumPlan::multiplierItemFor(-1), 10);
    for (int c = 0; c < StadiumPlan::ConfidenceCount; ++c)
        EXPECT_EQ(StadiumPlan::multiplierItemFor(c) + StadiumPlan::FirstMultiplier, 10 + c);

    auto in = worked();
    in.multiplierItem = StadiumPlan::multiplierItemFor(std::nullopt);
    in.dontDemolish = false;
    const auto r = StadiumPlan::calculate(in);
    // Item 10 yields 15 x 1000 members; with demolishing allowed, no fresh kind goes below zero
    // and together they make up the target.
    EXPECT_EQ(r.target, 15000);
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        EXPECT_GE(r.fresh[k], 0) << k;
    EXPECT_EQ(r.freshTotal, 15000);
}

TEST(StadiumPlanTest, FixedCostOnlyWhenSomethingIsBuilt) {
    auto in = worked();
    // Capacities equal to the fresh places leave nothing to build, so the fixed 20000 is not
    // charged.
    in.capacity = {6300, 5600, 1540, 560}; // exactly the target
    auto r = StadiumPlan::calculate(in);
    EXPECT_EQ(r.fixedConstruction, 0);
    EXPECT_EQ(r.constructionTotal, 0);

    // With no members the target is 0, and since dontDemolish keeps every place there is no work
    // and no cost.
    in.members = 0; // nothing to build, nothing demolished
    r = StadiumPlan::calculate(in);
    EXPECT_EQ(r.constructionTotal, 0);

    // Once demolishing the whole ground is allowed, that is work, so the fixed cost comes back.
    in.dontDemolish = false; // demolishing is construction work too
    r = StadiumPlan::calculate(in);
    EXPECT_EQ(r.fixedConstruction, 20000);
}

TEST(StadiumPlanTest, OccupancyIsCutToTwoDecimals) {
    // occupancy is a percentage cut, not rounded, to two decimals: 2 of 3 is 66.666..., which
    // becomes 66.66. A capacity of 0 gives 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(StadiumPlan::occupancy(2, 3), 66.66);
    EXPECT_DOUBLE_EQ(StadiumPlan::occupancy(1, 3), 33.33);
    EXPECT_DOUBLE_EQ(StadiumPlan::occupancy(5, 0), 0);

    auto in = worked();
    in.capacity = {3, 0, 0, 0};
    in.attendance = {2, 0, 0, 0};
    const auto r = StadiumPlan::calculate(in);
    // Table 3 is the game table: in column 3, row 0 shows standing's cut occupancy and row 1 shows
    // 0.00% for an uncovered capacity of 0.
    const auto game = StadiumTables::tables(r)[3];
    EXPECT_EQ(cell(game, 0, 3).trimmed(), QStringLiteral("66.66%"));
    EXPECT_EQ(cell(game, 1, 3).trimmed(), QStringLiteral("0.00%"));
    // The total is not cut: 2 of 3 places.
    EXPECT_DOUBLE_EQ(r.occupancyTotal, 200.0 / 3.0);
}

TEST(StadiumPlanTest, GameInformationWithoutAMatchAndWithACrowdAboveCapacity) {
    auto in = worked();
    auto r = StadiumPlan::calculate(in);
    // With no attendance every place is free, and each kind's pair of pie slices is 0 used and 100
    // available.
    EXPECT_EQ(r.freePlaces, in.capacity);
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        EXPECT_EQ(r.pie[2 * k].value, 0);
        EXPECT_EQ(r.pie[2 * k + 1].value, 100);
    }

    // Standing holds 6000 in 5000 places, uncovered 2000 in 4000, covered exactly 1000 in 1000,
    // and members none.
    in.attendance = {6000, 2000, 1000, 0};
    r = StadiumPlan::calculate(in);
    EXPECT_EQ(r.freePlaces[StadiumPlan::Standing], -1000);
    EXPECT_DOUBLE_EQ(r.occupancy[StadiumPlan::Standing], 120);
    // The free total is 10300 less the 9000 attending, with the standing shortfall of 1000 counted
    // against it.
    EXPECT_EQ(r.freeTotal, 10300 - 9000);
    // A full part of the ground leaves no free slice, never a negative one.
    EXPECT_EQ(r.pie[0].value, 120);
    EXPECT_EQ(r.pie[1].value, 0);
    EXPECT_EQ(r.pie[2].value, 50);
    EXPECT_EQ(r.pie[3].value, 50);
    EXPECT_EQ(r.pie[5].value, 0);
    EXPECT_EQ(QString::fromLatin1(r.pie[1].label), QStringLiteral("Standing avail"));
    EXPECT_EQ(r.pie[6].colour, 16711935);
}

TEST(StadiumPlanTest, SharesAlwaysAddUpToOneHundred) {
    struct Case {
        const char* what;
        StadiumPlan::Kind changed;
        int value;
        Shares expected;
    } cases[] = {
        {"members' seats up, standing room balances", StadiumPlan::Members, 10, {39, 40, 11, 10}},
        {"standing room up, uncovered balances", StadiumPlan::Standing, 50, {50, 35, 11, 4}},
        {"covered to 80: standing runs out, uncovered gives the rest", StadiumPlan::Covered, 80,
         {0, 16, 80, 4}},
        {"members to 95: standing and uncovered run out, covered gives", StadiumPlan::Members, 95,
         {0, 0, 5, 95}},
        {"a share set to 100", StadiumPlan::Uncovered, 100, {0, 100, 0, 0}},
        {"above 100 stops at 100", StadiumPlan::Covered, 150, {0, 0, 100, 0}},
        {"below 0 becomes 0", StadiumPlan::Covered, -5, {56, 40, 0, 4}},
        {"standing room down, uncovered takes it", StadiumPlan::Standing, 0, {0, 85, 11, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from 45/40/11/4 and changes one share, which is first held to 0..100. A
        // rise is taken from standing, then uncovered, then covered, then members, and a rise in
        // standing is taken from uncovered. A freed share goes to standing, or to uncovered when
        // standing itself drops.
        const Shares shares = StadiumPlan::balance({45, 40, 11, 4}, c.changed, c.value);
        EXPECT_EQ(shares, c.expected);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 100);
    }
}

TEST(StadiumPlanTest, LoadingSharesSetsThemMembersFirst) {
    // In these cases members, covered and standing stay as stored, and uncovered takes what is
    // left of 100. So 70/60/20/10 leaves 0 for uncovered, and all zeros leave it 100.
    EXPECT_EQ(StadiumPlan::balancedLoad({45, 40, 11, 4}), (Shares{45, 40, 11, 4}));
    // Stored shares that add up to more than 100 still come out at 100.
    EXPECT_EQ(StadiumPlan::balancedLoad({70, 60, 20, 10}), (Shares{70, 0, 20, 10}));
    EXPECT_EQ(StadiumPlan::balancedLoad({0, 0, 0, 0}), (Shares{0, 100, 0, 0}));
}

TEST(StadiumPlanTest, TablesPadAndFormatEveryCell) {
    const auto r = StadiumPlan::calculate(worked());
    const auto tables = StadiumTables::tables(r);
    // The four tables are details, revenue, maintenance and game, in that order.
    ASSERT_EQ(tables.size(), 4);
    EXPECT_EQ(tables[0].caption, QStringLiteral("Details"));
    EXPECT_EQ(tables[0].header,
              (QStringList{QString(), QStringLiteral("Current"), QStringLiteral("Additional"),
                           QStringLiteral("Total"), QStringLiteral("Percentage")}));
    EXPECT_EQ(tables[0].rows[4].label, QStringLiteral("Total"));
    // "5000" is 4 long: 12 blanks in front.
    EXPECT_EQ(cell(tables[0], 0, 0), QString(12, QLatin1Char(' ')) + QStringLiteral("5000"));
    EXPECT_EQ(cell(tables[0], 0, 3), QString(8, QLatin1Char(' ')) + QStringLiteral("45.00%"));
    // Money: the pound sign before the padded amount.
    EXPECT_EQ(cell(tables[1], 0, 0), PlannerText::pound() + QStringLiteral("  25,000.00"));
    EXPECT_EQ(cell(tables[1], 4, 2), PlannerText::pound() + QStringLiteral("102,900.00"));
    EXPECT_EQ(tables[2].caption, QStringLiteral("Maintenance"));
    EXPECT_EQ(tables[3].header[1], QStringLiteral("Last OD Game"));

    const auto costs = StadiumTables::construction(r);
    EXPECT_EQ(costs.rows[0].label, QStringLiteral("Standing Room:"));
    EXPECT_EQ(costs.rows[0].cells[0].text, PlannerText::pound() + QStringLiteral("19,500.00"));
    EXPECT_EQ(costs.rows[4].label, QStringLiteral("Fixed Value:"));
    // Row 5 holds the 121700 total, after the four kinds and the fixed value in row 4.
    EXPECT_EQ(costs.rows[5].cells[0].text, PlannerText::pound() + QStringLiteral("121,700.00"));
    EXPECT_EQ(StadiumTables::capacityCaption(10300), QStringLiteral("Current Ground Capacity (10300)"));
}

TEST(StadiumPlanTest, MoneyFollowsTheLocale) {
    struct Case {
        QLocale locale;
        const char* money;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedKingdom), "1,234,567.50"},
                 {QLocale(QLocale::German, QLocale::Germany), "1.234.567,50"},
                 {QLocale::c(), "1,234,567.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        LocaleScope scope(c.locale);
        // Grouping and decimal marks follow the default locale, while the pound sign is put in
        // front the same way in each.
        EXPECT_EQ(PlannerText::money(1234567.5), PlannerText::pound() + QLatin1String(c.money));
    }
    // Strings of 10 and 11 characters come back unchanged, so padding only adds blanks and never
    // cuts.
    EXPECT_EQ(PlannerText::padded(QStringLiteral("1234567890")), QStringLiteral("1234567890"));
    EXPECT_EQ(PlannerText::padded(QStringLiteral("12345678901")), QStringLiteral("12345678901"));
}

TEST(StadiumPlanTest, TableAsJsonKeepsNumbersAsNumbers) {
    // toJson keys each row by its label and each cell by its column header; standing's Additional
    // stays the number 1300, not padded text.
    const auto json = StadiumTables::tables(StadiumPlan::calculate(worked()))[0].toJson();
    const auto standing = json.value(QStringLiteral("Standing Room")).toObject();
    EXPECT_EQ(standing.value(QStringLiteral("Additional")).toDouble(), 1300);
    EXPECT_TRUE(standing.value(QStringLiteral("Percentage")).isDouble());
    EXPECT_EQ(json.value(QStringLiteral("Total")).toObject().value(QStringLiteral("Total")).toInt(),
              14000);
}
