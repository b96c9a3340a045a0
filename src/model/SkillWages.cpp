#include "model/SkillWages.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
SkillWages::Formula s_selected = SkillWages::Formula::Original;

// Truncation toward zero, held to the int range first: values beyond it are never met with
// real skill levels, and holding them keeps every sum below well inside 64 bits.
qint64 truncated(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double high = double(std::numeric_limits<int>::max());
    constexpr double low = double(std::numeric_limits<int>::min());
    return qint64(std::trunc(std::clamp(value, low, high)));
}

int heldToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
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
        return heldToInt(truncated(0.05 * fifth(x - 1)));
    const qint64 a = truncated((x - 1) * cube(x - 3));
    return heldToInt(a < 0 ? truncated(x) : a + truncated(x));
}

int SkillWages::SecondarySkillWage(double x) const {
    if (m_formula == Formula::Tavo)
        return heldToInt(truncated(0.05 * fifth(0.67 * x - 0.33)));
    const qint64 c = truncated(cube(x - 3) * (x - 1) * m_secondaryPercent / 100);
    return heldToInt(c < 0 ? truncated(x / 2) : c + truncated(x / 2));
}

int SkillWages::skillWage(Skill skill, double x) const {
    switch (skill) {
    case Skill::Batting:
    case Skill::Bowling:
    case Skill::Wicket:
        return PrimarySkillWage(x);
    default:
        return SecondarySkillWage(x);
    }
}

int SkillWages::totalWage(const PerSkill<double>& values, int currentWages) const {
    qint64 total = BaseWage;
    for (Skill s : AllSkills)
        total += skillWage(s, values[s]);
    return int(std::clamp<qint64>(std::max<qint64>(total, currentWages), 0,
                                  std::numeric_limits<int>::max()));
}

SkillWages::Formula SkillWages::selectedFormula() {
    return s_selected;
}

void SkillWages::setSelectedFormula(Formula formula) {
    s_selected = formula;
}
