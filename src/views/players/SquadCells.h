#pragma once

#include "model/TPlayerClass.h"

#include <QString>

class MarkerList;

// What one cell of the squad list shows for a loaded player: its text in the level text form
// of "Data_Display", whether it moved since the previous week, the marker on it and its hint.
class SquadCells {
public:
    static QString text(const TPlayerClass& player, int column, int displayMode);
    // Up or down against the previous week for the columns with weekly history; nothing when
    // the previous value is 0 or equal.
    static TPlayerClass::Change change(const TPlayerClass& player, int column);
    // The marker (1 to 5) of the player on the skill of a skill column; 0 for none, for other
    // columns and for a stored value outside 1 to 5.
    static int marker(const TPlayerClass& player, int column);
    // The hint of the cell: the name, the column and the cell text; for a changed value also
    // the previous one (and the move of the rating); for a marked skill the marker's name.
    // Empty for the name column.
    static QString hint(const TPlayerClass& player, int column, int displayMode,
                        const MarkerList& markers);

private:
    static QString aggressionText(const TPlayerClass& player, TPlayerClass::Value value,
                                  int displayMode);
};
