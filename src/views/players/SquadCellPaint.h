#pragma once

#include "model/TPlayerClass.h"

// Which colour the background and the text of a squad list cell take. A change colour goes to
// one channel and a marker colour to the other ("Highlight" 0: change on the background, marker
// on the text; 1 the other way round). On the selected row the channels without a colour of
// their own take the selection colours; elsewhere they keep the list's colours.
struct SquadCellPaint {
    enum class Source { List, Selection, Increase, Decrease, Marker };

    Source background = Source::List;
    Source text = Source::List;

    static SquadCellPaint resolve(int highlight, TPlayerClass::Change change, int marker,
                                  bool selected);

    bool operator==(const SquadCellPaint&) const = default;
};
