/*
 * Maps squad list column numbers to captions, player values, values tracked week to week, skills
 * and the marker skill codes of the store. Each mapping is a switch over the Column enum or an
 * array indexed by it. markerSkillCode needs Stamina to WicketKeeping to be consecutive, so a
 * column must be added or moved in the enum, in Captions and in the switches together.
 */
#include "views/players/SquadColumns.h"

#include <array>

using Value = TPlayerClass::Value;

namespace {
// Indexed by column number, so the order must follow the Column enum; the size Count makes extra
// initialisers fail to compile.
const std::array<const char*, SquadColumns::Count> Captions = {"Name",
                                                               "Age",
                                                               "Rating",
                                                               "Bat Type",
                                                               "Bowling Type",
                                                               "Bat Aggression",
                                                               "Bowl Aggression",
                                                               "Bat Form",
                                                               "Bowl Form",
                                                               "Fitness",
                                                               "Leadership",
                                                               "Experience",
                                                               "Stamina",
                                                               "Batting",
                                                               "Concentration",
                                                               "Bowling",
                                                               "Consistency",
                                                               "Field",
                                                               "Wicket Keeping",
                                                               "Batting Rating",
                                                               "Bowling Rating",
                                                               "Fielding Rating",
                                                               "Wicket Rating",
                                                               "Shirt Number",
                                                               "Wages",
                                                               "Preference",
                                                               "Trait"};

bool valid(int column) {
    return column >= 0 && column < SquadColumns::Count;
}
} // namespace

QString SquadColumns::caption(int column) {
    // Out-of-range numbers give an empty caption instead of reading past the array.
    return valid(column) ? QString::fromLatin1(Captions[std::size_t(column)]) : QString();
}

std::optional<Value> SquadColumns::value(int column) {
    switch (column) {
    case Rating:
        return Value::Rating;
    case BowlingType:
        return Value::BowlingType;
    case BatAggression:
        return Value::BattingAggression;
    case BowlAggression:
        return Value::BowlingAggression;
    case BatForm:
        return Value::BattingForm;
    case BowlForm:
        return Value::BowlingForm;
    case Fitness:
        return Value::Fitness;
    case Leadership:
        return Value::Leadership;
    case Experience:
        return Value::Experience;
    case Stamina:
        return Value::Stamina;
    case Batting:
        return Value::Batting;
    case Concentration:
        return Value::Concentration;
    case Bowling:
        return Value::Bowling;
    case Consistency:
        return Value::Consistency;
    case Field:
        return Value::Fielding;
    case WicketKeeping:
        return Value::Wicket;
    case Preference:
        return Value::Preference;
    case Trait:
        return Value::Trait;
    default:
        // Name, Age, BatType, the four computed ratings, ShirtNumber and Wages have no value here;
        // SquadCells::text gives each of them its own case.
        return std::nullopt;
    }
}

std::optional<Value> SquadColumns::changeValue(int column) {
    switch (column) {
    case Rating:
    case BatForm:
    case BowlForm:
    case Fitness:
    case Experience:
        return value(column);
    default:
        // Besides Rating, the two forms, Fitness and Experience, only the seven skill columns are
        // compared with the previous week. Leadership, the aggressions, BowlingType, Preference
        // and Trait are not.
        return isSkillColumn(column) ? value(column) : std::nullopt;
    }
}

std::optional<Skill> SquadColumns::skill(int column) {
    switch (column) {
    // These are the same seven columns that isSkillColumn accepts.
    case Stamina:
        return Skill::Stamina;
    case Batting:
        return Skill::Batting;
    case Concentration:
        return Skill::Concentration;
    case Bowling:
        return Skill::Bowling;
    case Consistency:
        return Skill::Consistency;
    case Field:
        return Skill::Fielding;
    case WicketKeeping:
        return Skill::Wicket;
    default:
        return std::nullopt;
    }
}

int SquadColumns::markerSkillCode(int column) {
    // For example, Stamina (column 12) gives 1 and WicketKeeping (18) gives 7; every other column
    // gives 0.
    return isSkillColumn(column) ? column - Stamina + 1 : 0;
}
