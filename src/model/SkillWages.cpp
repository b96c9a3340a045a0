#include "model/SkillWages.h"

#include <cmath>
#include <limits>

namespace {
SkillWages::Formula s_selected = SkillWages::Formula::Original;

// Truncation toward zero into an int; values beyond the int range (never met with real skill
// levels) saturate instead of overflowing.
int truncated(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double high = double(std::numeric_limits<int>::max());
    constexpr double low = double(std::numeric_limits<int>::min());
    if (value >= high)
        return std::numeric_limits<int>::max();
    if (value <= low)
        return std::numeric_limits<int>::min();
    return int(std::trunc(value));
}

// Whole-number powers by repeated multiplication, so a negative base keeps its sign.
double cube(double v) {
    return v * v * v;
}
double fifth(double v) {
    return v * v * v * v * v;
}
} // namespace

int SkillWages::PrimarySkillWage(double x) const {
    if (m_formula == Formula::Tavo)
        return truncated(0.05 * fifth(x - 1));
    const int a = truncated((x - 1) * cube(x - 3));
    return a < 0 ? truncated(x) : a + truncated(x);
}

int SkillWages::SecondarySkillWage(double x) const {
    if (m_formula == Formula::Tavo)
        return truncated(0.05 * fifth(0.67 * x - 0.33));
    const int c = truncated(cube(x - 3) * (x - 1) * m_secondaryPercent / 100);
    return c < 0 ? truncated(x / 2) : c + truncated(x / 2);
}

SkillWages::Formula SkillWages::selectedFormula() {
    return s_selected;
}

void SkillWages::setSelectedFormula(Formula formula) {
    s_selected = formula;
}
