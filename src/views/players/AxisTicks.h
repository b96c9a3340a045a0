#pragma once

#include <QList>

// Whole-number ticks for a value axis that starts at 0: a step of 1, 2 or 5 times a power of
// ten, and a top that is a whole number of steps above the highest value, so that every
// gridline stands on a whole number and its label names it exactly.
class AxisTicks {
public:
    // Ticks for values from 0 up to maximum, with at most maxIntervals steps between them.
    static AxisTicks forMaximum(double maximum, int maxIntervals = 12);

    int top() const { return m_top; }
    int step() const { return m_step; }
    // The number of ticks, 0 and the top included.
    int count() const { return m_top / m_step + 1; }
    QList<int> values() const;

private:
    int m_top = 1;
    int m_step = 1;
};
