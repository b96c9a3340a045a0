/*
 * Picks the smallest step of 1, 2 or 5 times a power of ten whose rounded-up top fits within
 * maxIntervals.
 */
#include "views/players/AxisTicks.h"

#include <cmath>

AxisTicks AxisTicks::forMaximum(double maximum, int maxIntervals) {
    AxisTicks ticks;
    if (!(maximum > 0) || maxIntervals < 1)
        return ticks;
    // Room above the highest line, so that it never runs along the chart's edge.
    const double highest = std::floor(maximum) + 1;
    for (long long power = 1;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            const long long step = power * factor;
            // For example, maximum 37.4 gives highest 38. Steps 1 and 2 need 38 and 19 intervals;
            // step 5 rounds up to top 40 in 8 intervals, so step 5 is kept.
            const long long top = (static_cast<long long>(highest) + step - 1) / step * step;
            if (top / step <= maxIntervals || step > 1000000000) {
                ticks.m_step = int(step);
                ticks.m_top = int(top);
                return ticks;
            }
        }
    }
}

QList<int> AxisTicks::values() const {
    QList<int> values;
    for (int value = 0; value <= m_top; value += m_step)
        values.append(value);
    return values;
}
