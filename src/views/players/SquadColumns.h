#pragma once

#include "model/Skill.h"
#include "model/TPlayerClass.h"

#include <QString>

#include <optional>

// The 27 columns of the squad list in their order. Column 0 is the name (the row caption); the
// seven skill columns from Stamina to Wicket Keeping carry markers.
class SquadColumns {
public:
    enum Column {
        Name,
        Age,
        Rating,
        BatType,
        BowlingType,
        BatAggression,
        BowlAggression,
        BatForm,
        BowlForm,
        Fitness,
        Leadership,
        Experience,
        Stamina,
        Batting,
        Concentration,
        Bowling,
        Consistency,
        Field,
        WicketKeeping,
        BattingRating,
        BowlingRating,
        FieldingRating,
        WicketRating,
        ShirtNumber,
        Wages,
        Preference,
        Trait,
        Count
    };

    static QString caption(int column);
    // The player's value behind a column whose cell shows a level, a word or a rating.
    static std::optional<TPlayerClass::Value> value(int column);
    // The value compared with the previous week for the change colour and the hint; none for
    // columns without weekly history.
    static std::optional<TPlayerClass::Value> changeValue(int column);
    // The skill of the seven skill columns.
    static std::optional<Skill> skill(int column);
    static bool isSkillColumn(int column) { return column >= Stamina && column <= WicketKeeping; }
    // The skill number SavePlayerMarker takes: 1 Stamina, 2 Batting, 3 Concentration, 4 Bowling,
    // 5 Consistency, 6 Field, 7 Wicket Keeping; 0 for the other columns.
    static int markerSkillCode(int column);
};
