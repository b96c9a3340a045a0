#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The controls of one row of a planner, from left to right as the keyboard visits them.
struct PlannerRowWidgets {
    QLabel* number = nullptr;
    QComboBox* player = nullptr;
    QComboBox* battingOrders = nullptr;
    QComboBox* bowlingOrders = nullptr;
    QCheckBox* captain = nullptr;
    QCheckBox* wicket = nullptr;
    std::array<QCheckBox*, 5> spells{};
    QLabel* overs = nullptr;
    QComboBox* priority = nullptr;
    QSpinBox* maxOvers = nullptr;
    QSpinBox* minOvers = nullptr;
    QSpinBox* maxRunRate = nullptr;
};
