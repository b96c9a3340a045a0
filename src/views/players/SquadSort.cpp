/*
 * Compares two players on one squad-list column for the list's sort. compare picks a key per
 * column: the name, whole or surname first; the plain word that SquadCells gives in display mode
 * 1; the four ratings; shirt number and wages, with 0 moved to the end; and for the remaining
 * value columns the current level, then the sub-level of the column's skill. before turns that
 * three-way result into the strict less-than that a sort needs, reversed for descending.
 */
#include "views/players/SquadSort.h"

#include "model/PlayerName.h"
#include "model/TPlayerClass.h"
#include "views/players/SquadCells.h"
#include "views/players/SquadColumns.h"

using C = SquadColumns;
using Kind = PlayerRatings::Kind;

namespace {
// A missing shirt number or wage sorts after every real one.
constexpr int NoShirtNumber = 100;
constexpr qint64 NoWages = 1000000000;

// Shirt 0 becomes 100, so players numbered 7, 0 and 99 sort ascending as 7, 99, then the one
// without a number.
int shirtKey(const TPlayerClass& p) {
    return p.shirtNumber == 0 ? NoShirtNumber : p.shirtNumber;
}

qint64 wagesKey(const TPlayerClass& p) {
    // Wages 0 become 1000000000, so they sort after every wage below that.
    return p.wages == 0 ? NoWages : p.wages;
}

double ratingKey(const TPlayerClass& p, int column) {
    // The four rating columns index ratings by their distance from BattingRating, so they must
    // stay consecutive starting at BattingRating.
    return p.ratings[std::size_t(column - C::BattingRating)];
}
} // namespace

int SquadSort::compareNumbers(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int SquadSort::compareTexts(const QString& a, const QString& b) {
    // Case is ignored, so "smith" and "Smith" give 0.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int SquadSort::compare(const TPlayerClass* a, const TPlayerClass* b, int column, bool bySurname) {
    if (column == C::Name) {
        if (!a || !b)
            return 0;
        return bySurname ? compareTexts(PlayerName::surnameFirst(a->name),
                                        PlayerName::surnameFirst(b->name))
                         : compareTexts(a->name, b->name);
    }
    if (!a || !b)
        return 0;
    switch (column) {
    case C::Age:
        return compareNumbers(a->age, b->age);
    case C::BatType:
    case C::BowlingType:
    case C::Preference:
    case C::Trait:
        // Display mode does not matter: these cells show the plain word.
        return compareTexts(SquadCells::text(*a, column, 1), SquadCells::text(*b, column, 1));
    case C::BattingRating:
    case C::BowlingRating:
    case C::FieldingRating:
    case C::WicketRating:
        return compareNumbers(ratingKey(*a, column), ratingKey(*b, column));
    case C::ShirtNumber:
        return compareNumbers(shirtKey(*a), shirtKey(*b));
    case C::Wages:
        return compareNumbers(double(wagesKey(*a)), double(wagesKey(*b)));
    default:
        break;
    }
    // A column without a value, like any column not handled above, gives 0 for every pair.
    const std::optional<TPlayerClass::Value> value = C::value(column);
    if (!value)
        return 0;
    const bool stamina = column == C::Stamina;
    // Stamina compares its capped value rather than CurrentValue.
    const int levelA = stamina ? a->CappedStamina() : a->CurrentValue(*value);
    const int levelB = stamina ? b->CappedStamina() : b->CurrentValue(*value);
    if (const int byLevel = compareNumbers(levelA, levelB))
        return byLevel;
    // Equal levels fall back to the skill's sub-level: two players at the same level with
    // sub-levels 3 and 7 order the 3 first when ascending.
    if (const std::optional<Skill> skill = C::skill(column))
        return compareNumbers(a->subLevels[*skill], b->subLevels[*skill]);
    return 0;
}

bool SquadSort::before(const TPlayerClass* a, const TPlayerClass* b, int column, bool ascending,
                       bool bySurname) {
    const int result = compare(a, b, column, bySurname);
    // Descending tests result > 0 instead of negating the ascending test, so an equal pair is
    // never "before" in either direction, as a strict ordering requires.
    return ascending ? result < 0 : result > 0;
}
