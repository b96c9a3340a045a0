/*
 * Checks the advisor and officer profit calculations against hand-worked figures, and the text the
 * page builds from them. Each advice holds one row per staff count from 0 to 10, where profit is
 * interest or income minus 1500 per head of staff, plus the recommended count and, for advisors,
 * the cost of moving there. FinanceTables then turns an advice into labelled lines or a table with
 * a highlighted row. The helpers pull one field from every row so whole columns compare at once.
 */
#include "support/QStringPrinter.h"
#include "views/common/PlannerText.h"
#include "views/finances/FinancePlan.h"
#include "views/finances/FinanceTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> interests(const FinancePlan::AdvisorAdvice& a) {
    std::vector<double> values;
    for (const auto& row : a.rows)
        values.push_back(row.interest);
    return values;
}

// A template so the same helper reads the profit column of advisor and officer advice alike.
template <typename Advice> std::vector<double> profits(const Advice& a) {
    std::vector<double> values;
    for (const auto& row : a.rows)
        values.push_back(row.profit);
    return values;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    // The size check comes first so the loop never indexes past either vector; a failure ends only
    // this helper.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << "row " << i;
}

QString money(const char* amount) {
    // Expected amounts are the pound sign followed by the formatted figure, so tests spell out
    // only the digits.
    return PlannerText::pound() + QLatin1String(amount);
}

} // namespace

TEST(FinancePlanTest, RatesFollowTheirRule) {
    // rate(n + 1) = rate(n) + 0.95 - 0.1 n for a positive balance.
    double rate = 0;
    for (int n = 0; n <= FinancePlan::MaxStaff; ++n) {
        EXPECT_NEAR(FinancePlan::rate(n, true), rate, 1e-9) << n;
        // Steps shrink by 0.1 each time: 0, 0.95, 1.8, 2.55, and so on.
        rate += 0.95 - 0.1 * n;
    }
    EXPECT_EQ(FinancePlan::rate(0, false), 5.0);
    EXPECT_EQ(FinancePlan::rate(10, false), 0.5);
}

TEST(FinancePlanTest, RoundsHalvesToEven) {
    EXPECT_EQ(FinancePlan::round(2.5), 2);
    EXPECT_EQ(FinancePlan::round(3.5), 4);
    EXPECT_EQ(FinancePlan::round(-2.5), -2);
    EXPECT_EQ(FinancePlan::round(2.51), 3);
}

TEST(FinancePlanTest, BalanceOfOneHundredThousandWithTwoAdvisors) {
    const auto a = FinancePlan::advisors(100000, 2);
    // Each interest is the balance times rate(n) percent, e.g. 1.8% of 100000 gives 1800 for two
    // advisors.
    expectNear(interests(a), {0, 950, 1800, 2550, 3200, 3750, 4200, 4550, 4800, 4950, 5000});
    // Profit subtracts 1500 per advisor: 1800 - 3000 = -1200 for two.
    expectNear(profits(a),
               {0, -550, -1200, -1950, -2800, -3750, -4800, -5950, -7200, -8550, -10000});
    EXPECT_EQ(a.recommended, 0);
    EXPECT_EQ(a.profitCurrent, -1200);
    EXPECT_EQ(a.profitRecommended, 0);
    EXPECT_EQ(a.change, 1200);
    EXPECT_EQ(a.fired, 2);
    EXPECT_EQ(a.firingCost, 3000);
    // The expected -1800 is the 1200 gained by changing less the 3000 firing cost.
    EXPECT_EQ(a.profitIfChanged, -1800);

    const auto lines = FinanceTables::advisorLines(a);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].label,
              QStringLiteral("You will gain most money this week by having 0 Advisors"));
    EXPECT_EQ(lines[1].label, QStringLiteral("Profit with current FAs (2) :"));
    EXPECT_EQ(lines[1].text, money("-1,200.00"));
    EXPECT_EQ(lines[3].text, money("1,200.00"));
    EXPECT_EQ(lines[4].label, QStringLiteral("Cost in Firing 2 FAs:"));
    EXPECT_EQ(lines[4].text, money("3,000.00"));
    EXPECT_EQ(lines[5].label, QStringLiteral("Profit if you change to recommended FAs (0):"));
    EXPECT_EQ(lines[5].text, money("-1,800.00"));
}

TEST(FinancePlanTest, InterestIsCappedAtEightyThousand) {
    const auto a = FinancePlan::advisors(4000000, 10);
    EXPECT_EQ(a.rows[10].interest, 80000);
    EXPECT_EQ(a.rows[10].profit, 80000 - 15000);
    // 1.8% of 4000000 is 72000, still under the cap, while 2.55% would be 102000.
    EXPECT_EQ(a.rows[2].interest, 72000);
    // From 3 advisors on the interest is capped, so each further one only costs.
    EXPECT_EQ(a.rows[3].interest, 80000);
    // Three advisors earn 80000 - 4500 = 75500, beating two at 72000 - 3000 = 69000; firing from
    // 10 down to 3 is 7.
    EXPECT_EQ(a.recommended, 3);
    EXPECT_EQ(FinanceTables::advisorLines(a)[4].label, QStringLiteral("Cost in Firing 7 FAs:"));
    EXPECT_EQ(FinanceTables::advisorLines(FinancePlan::advisors(4000000, 4))[4].label,
              QStringLiteral("Cost in Firing 1 FA:"));
}

TEST(FinancePlanTest, NegativeBalancePaysInterestThatAdvisorsLower) {
    const auto a = FinancePlan::advisors(-100000, 0);
    // With a negative balance rate(0, false) is 5%, so -100000 pays 5000, and ten advisors cut it
    // to 0.5%.
    EXPECT_EQ(a.rows[0].interest, -5000);
    EXPECT_EQ(a.rows[0].profit, -5000);
    EXPECT_EQ(a.rows[10].interest, -500);
    EXPECT_EQ(a.rows[10].profit, -15500);
    EXPECT_EQ(a.recommended, 0);
    // Hiring none: the firing lines are not shown.
    EXPECT_EQ(FinanceTables::advisorLines(a).size(), 4);
}

// Every profit below -1000000 used to leave no row chosen; the best row is still advised.
TEST(FinancePlanTest, HugeDebtStillGetsAnAdvice) {
    const auto a = FinancePlan::advisors(-250000000, 1);
    EXPECT_EQ(a.rows[0].profit, -12500000);
    // Ten advisors lower the interest to 0.5% of the debt, 1250000, plus 15000 in salaries, still
    // far above row 0.
    EXPECT_EQ(a.rows[10].profit, -1250000 - 15000);
    EXPECT_EQ(a.recommended, 10);
    EXPECT_EQ(FinanceTables::advisorTable(a).highlighted, 10);
    EXPECT_EQ(a.fired, 0);
}

TEST(FinancePlanTest, OfficersForOneThousandMembers) {
    const auto o = FinancePlan::officers(1000);
    std::vector<double> incomes;
    for (const auto& row : o.rows)
        incomes.push_back(row.income);
    expectNear(incomes,
               {17999, 20279, 22319, 24119, 25679, 26999, 28079, 28919, 29519, 29879, 29999});
    const auto p = profits(o);
    // Officers also cost 1500 each: 22319 - 3000 = 19319; row 4 at 19679 is the peak and row 5
    // falls to 19499.
    expectNear({p.begin(), p.begin() + 6}, {17999, 18779, 19319, 19619, 19679, 19499});
    // The first profit that beats every earlier one never moves past row 0 when read
    // literally; the advice is the highest profit.
    EXPECT_EQ(o.recommended, 4);
    EXPECT_EQ(FinanceTables::officerAdvice(o),
              QStringLiteral("You will gain most money this week by having 4 PRs"));
}

TEST(FinancePlanTest, OfficerAdviceByMembers) {
    struct Case {
        qint64 members;
        int advice;
    } cases[] = {{0, 0}, {-50, 0}, {500, 1}, {1000, 4}, {100000, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        EXPECT_EQ(FinancePlan::officers(c.members).recommended, c.advice);
    }
    // With no members the income is 5999, 12000 below the 17999 seen for a thousand members.
    EXPECT_EQ(FinancePlan::officers(0).rows[0].income, 5999);
}

TEST(FinancePlanTest, EqualProfitsAdviseTheEarlierRow) {
    struct Row {
        double profit;
    };
    // Rows 1 and 2 tie at 5; the earlier index wins, and all-zero rows give 0.
    EXPECT_EQ(FinancePlan::best(std::array<Row, 11>{{{1}, {5}, {5}, {2}}}), 1);
    EXPECT_EQ(FinancePlan::best(std::array<Row, 11>{}), 0);
}

TEST(FinancePlanTest, TablesShowTheCellsAsThePageDoes) {
    const auto fa = FinanceTables::advisorTable(FinancePlan::advisors(100000, 2));
    EXPECT_EQ(fa.header, (QStringList{QStringLiteral("FAs"), QStringLiteral("Salary"),
                                      QStringLiteral("% Interest"), QStringLiteral("Interest"),
                                      QStringLiteral("Profit")}));
    EXPECT_EQ(fa.rows[1].label, QStringLiteral("1"));
    // "1,500.00" is 8 long: 4 blanks after the pound sign.
    EXPECT_EQ(fa.rows[1].cells[0].text, money("    1,500.00"));
    EXPECT_EQ(fa.rows[1].cells[1].text, QStringLiteral("0.95%"));
    EXPECT_EQ(fa.rows[1].cells[3].text, money("      -550.00"));
    const auto pr = FinanceTables::officerTable(FinancePlan::officers(1000));
    // The officer table pads its first column but leaves this one unpadded.
    EXPECT_EQ(pr.rows[2].cells[1].text, money("3,000.00")); // not padded
    EXPECT_EQ(pr.rows[0].cells[0].text, money("  17,999.00"));
    EXPECT_EQ(pr.highlighted, 4);
}
