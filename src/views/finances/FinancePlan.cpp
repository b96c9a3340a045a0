/*
 * Builds the week's advice on financial advisors and public relations officers. rate looks up the
 * weekly percentage for 0 to 10 advisors in one of two tables, and roundedInterest turns it into
 * interest through round. advisors fills one row per staff count and asks best for the most
 * profitable one; officers does the same from a formula in the members. Nothing is kept between
 * calls.
 */
#include "views/finances/FinancePlan.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

constexpr std::array<double, FinancePlan::Rows> EarnedRates = {0,   0.95, 1.8,  2.55, 3.2, 3.75,
                                                               4.2, 4.55, 4.8, 4.95, 5.0};
constexpr std::array<double, FinancePlan::Rows> ChargedRates = {5.0,  4.24, 3.2,  2.45,
                                                                2.22, 2.01, 1.84, 1.41,
                                                                1.16, 0.98, 0.5};

// The interest of n advisors as the sentences use it: rounded, and capped when earned.
double roundedInterest(qint64 balance, int n) {
    // A balance of 1 or more earns; 0 and below are charged, so a balance of 0 takes the charged
    // rate and its interest rounds to 0.
    const bool positive = balance >= 1;
    const double rate = FinancePlan::rate(n, positive);
    if (positive)
        return std::min(FinancePlan::round(double(balance) * rate / 100), FinancePlan::MaxInterest);
    return FinancePlan::round(rate * double(balance) / 100);
}

} // namespace

double FinancePlan::rate(int advisors, bool positiveBalance) {
    // Counts outside 0 to 10 use the nearest end of the tables: 12 advisors read the rate for 10,
    // and -1 reads the rate for 0.
    const int n = std::clamp(advisors, 0, MaxStaff);
    return positiveBalance ? EarnedRates[n] : ChargedRates[n];
}

double FinancePlan::round(double value) {
    // The caller's rounding mode is saved and put back, so only this one call rounds to nearest.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

FinancePlan::AdvisorAdvice FinancePlan::advisors(qint64 balance, int currentAdvisors) {
    AdvisorAdvice advice;
    const bool positive = balance >= 1;
    for (int n = 0; n < Rows; ++n) {
        AdvisorRow& row = advice.rows[n];
        row.advisors = n;
        row.salary = n * Salary;
        row.rate = rate(n, positive);
        row.interest = roundedInterest(balance, n);
        if (positive) {
            // The earned interest before rounding, so the profit keeps its pence.
            const double interest = std::min(double(balance) * row.rate / 100, MaxInterest);
            row.profit = n == 0 ? 0 : interest - row.salary;
        } else {
            row.profit = row.interest - row.salary;
        }
    }
    // Example: with a balance of 100000, one advisor earns 950 against a salary of 1500 and ten
    // earn 5000 against 15000, so every count above 0 loses and 0 is recommended.
    advice.recommended = best(advice.rows);
    advice.current = std::clamp(currentAdvisors, 0, MaxStaff);
    // These profits use the rounded interest, unlike the table's profit column. Example: balance
    // 100000, 3 advisors now, 0 recommended: profitCurrent is 2550 - 4500 = -1950, change 1950,
    // fired 3, firingCost 4500, profitIfChanged -2550.
    const auto profit = [balance](int n) { return roundedInterest(balance, n) - n * Salary; };
    advice.profitCurrent = profit(advice.current);
    advice.profitRecommended = profit(advice.recommended);
    advice.change = advice.profitRecommended - advice.profitCurrent;
    // Recommending more advisors than the current count fires nobody.
    advice.fired = std::max(0, advice.current - advice.recommended);
    advice.firingCost = advice.fired * Salary;
    advice.profitIfChanged = advice.change - advice.firingCost;
    return advice;
}

FinancePlan::OfficerAdvice FinancePlan::officers(qint64 members) {
    OfficerAdvice advice;
    const double m = double(std::max<qint64>(0, members));
    for (int d = 0; d < Rows; ++d) {
        OfficerRow& row = advice.rows[d];
        row.officers = d;
        // 0.08 as 8 / 100, so that whole incomes come out whole.
        row.income = (20.0 * d - double(d) * d + 150) * 8 * (m + 500) / 100 - 1;
        row.cost = d * Salary;
        row.profit = row.income - row.cost;
    }
    // Example: 9500 members make (m + 500) * 8 / 100 = 800 per point of the bracket. Each added
    // officer up to the ninth adds at least 2400, but the tenth adds only 800, less than the 1500
    // salary, so 9 is recommended.
    advice.recommended = best(advice.rows);
    return advice;
}
