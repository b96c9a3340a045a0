#pragma once

#include <QString>

// How the ground and finance planners write their figures: money with thousands separators and
// two decimals after a pound sign, percentages the same with "%", and table cells pushed to the
// right with leading blanks (two blanks for each character short of ten).
namespace PlannerText {

// The pound sign that starts every money text.
QChar pound();
// The number with thousands separators and two decimals in the user's locale.
QString number(double value);
// "£" and the number.
QString money(double value);
// The number and "%".
QString percent(double value);
// A whole count, without separators.
QString count(qint64 value);
// 2 × (10 − length) blanks in front of the text (none from ten characters on).
QString padded(const QString& text);
// "£" and the padded number.
QString paddedMoney(double value);

} // namespace PlannerText
