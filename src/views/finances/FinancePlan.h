#pragma once

#include <QtGlobal>

#include <array>

// How many financial advisors and public relations officers pay for themselves this week.
// Advisors earn interest on a positive balance (at most 80000) or lower the interest charged on
// a negative one; officers bring sponsorship income that grows with the club's members. Each
// costs 1500 a week. Tables for 0 to 10 staff, each with the number that gains most.
class FinancePlan {
public:
    static constexpr int MaxStaff = 10;
    static constexpr int Rows = MaxStaff + 1;
    static constexpr double Salary = 1500;
    static constexpr double MaxInterest = 80000;

    // The weekly interest in percent with n advisors: earned on a balance of 1 or more,
    // charged below that.
    static double rate(int advisors, bool positiveBalance);
    // Halves to the even neighbour.
    static double round(double value);

    struct AdvisorRow {
        int advisors = 0;
        double salary = 0;
        double rate = 0;
        double interest = 0; // rounded; negative when charged
        double profit = 0;
    };
    struct AdvisorAdvice {
        std::array<AdvisorRow, Rows> rows{};
        int recommended = 0;
        int current = 0;
        // With the interest rounded, as the sentences below the table show it.
        double profitCurrent = 0;
        double profitRecommended = 0;
        double change = 0;
        int fired = 0; // advisors to let go; 0 when none
        double firingCost = 0;
        double profitIfChanged = 0;
    };
    static AdvisorAdvice advisors(qint64 balance, int currentAdvisors);

    struct OfficerRow {
        int officers = 0;
        double income = 0;
        double cost = 0;
        double profit = 0;
    };
    struct OfficerAdvice {
        std::array<OfficerRow, Rows> rows{};
        int recommended = 0;
    };
    static OfficerAdvice officers(qint64 members);

    // The row with the highest profit; the earliest of equal ones.
    template <typename Row> static int best(const std::array<Row, Rows>& rows) {
        int best = 0;
        for (int i = 1; i < Rows; ++i) {
            if (rows[i].profit > rows[best].profit)
                best = i;
        }
        return best;
    }
};
