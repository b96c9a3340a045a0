#pragma once

#include "model/Vocabulary.h"

// What a planner of a match type offers: first-class types (First Class, FC Friendly) plan by
// bowling priorities and over limits, every other type by five spells, and the Twenty20 types
// bowl fixed spells.
namespace MatchTypeKind {

constexpr bool isFirstClass(int matchType) {
    return matchType == Vocabulary::MatchTypeFirstClass || matchType == Vocabulary::MatchTypeFCFriendly;
}

constexpr bool isTwenty20(int matchType) {
    return matchType == Vocabulary::MatchTypeTwenty20 || matchType == Vocabulary::MatchTypeTwenty20Friendly;
}

} // namespace MatchTypeKind
