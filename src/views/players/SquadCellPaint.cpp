/*
 * Chooses the background and text sources from the change, the marker and the selection; highlight
 * 1 swaps the two.
 */
#include "views/players/SquadCellPaint.h"

SquadCellPaint SquadCellPaint::resolve(int highlight, TPlayerClass::Change change, int marker,
                                       bool selected) {
    using Change = TPlayerClass::Change;
    const bool coloured = change == Change::Up || change == Change::Down || marker > 0;
    // For example, a selected cell with an increase, no marker and highlight 0 gets Increase on
    // the background and List, not Selection, on the text.
    const Source plain = selected && !coloured ? Source::Selection : Source::List;
    Source changeColour = plain;
    if (change == Change::Up)
        changeColour = Source::Increase;
    else if (change == Change::Down)
        changeColour = Source::Decrease;
    const Source markerColour = marker > 0 ? Source::Marker : plain;

    SquadCellPaint paint;
    if (highlight == 1) {
        paint.text = changeColour;
        paint.background = markerColour;
    } else {
        paint.background = changeColour;
        paint.text = markerColour;
    }
    return paint;
}
