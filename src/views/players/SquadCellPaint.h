#pragma once

#include "model/TPlayerClass.h"

// Which colour the background and the text of a squad list cell take. A change colour goes to
// one channel and a marker colour to the other ("Highlight" 0: change on the background, marker
// on the text; 1 the other way round). A channel without a colour of its own keeps the list's
// colour, on the selected row too, so that selecting a row never makes a coloured cell harder to
// read (the row shows its selection with a frame); only a cell without any stored colour takes
// the selection colours.
struct SquadCellPaint {
    enum class Source { List, Selection, Increase, Decrease, Marker };

    Source background = Source::List;
    Source text = Source::List;

    static SquadCellPaint resolve(int highlight, TPlayerClass::Change change, int marker,
                                  bool selected);

    bool operator==(const SquadCellPaint&) const = default;
};
