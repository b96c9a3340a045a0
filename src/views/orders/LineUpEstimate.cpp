/*
 * Formats a value as its skill word and two-decimal number; floor then clamp, so -0.4 takes word
 * 0.
 */
#include "views/orders/LineUpEstimate.h"

#include "model/Vocabulary.h"

#include <algorithm>
#include <cmath>

QString LineUpEstimate::text(double value) {
    const int whole = int(std::floor(value));
    const int code = std::clamp(whole, 0, Vocabulary::SkillWords.size() - 1);
    return Vocabulary::word(Vocabulary::SkillWords, code) + QStringLiteral(" (") + QString::number(value, 'f', 2) +
           QLatin1Char(')');
}
