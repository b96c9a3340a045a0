#pragma once

#include "model/PlayerMatchFigures.h"

#include <QString>

#include <utility>
#include <variant>
#include <vector>

// The figures of `longroom-cli stats` as text: a readable table, or one JSON object whose keys
// are the figures' names in camelCase (whole numbers as integers, reals as numbers, the best
// figures as strings).
namespace StatsOutput {
QString table(int player, const QString& name, const PlayerMatchFigures& figures);
QString json(const PlayerMatchFigures& figures);
// The figures by their JSON keys, in the order of json().
using FigureValue = std::variant<int, double, QString>;
std::vector<std::pair<const char*, FigureValue>> namedFigures(const PlayerMatchFigures& figures);
// A JSON string literal of the text, quotes, backslashes and control characters escaped.
QString jsonString(const QString& text);
} // namespace StatsOutput
