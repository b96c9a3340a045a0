#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window goes at start, by the "AppPosition" setting: 0 centre of the desktop,
// 1 left, 2 right, 3 top, 4 bottom (each centred the other way), 5 the position stored on
// close; any other value leaves the window where it is.
namespace WindowPlacement {

QPoint place(int appPosition, const QSize& window, const QRect& workArea, const QSize& desktop,
             const QPoint& stored, const QPoint& current);

// The size of the whole window (frame included) at start: the stored size when one is stored,
// cut to the work area; otherwise (a first start, or sizes not remembered) the whole work area,
// so that every page and its tabs show. Without a work area (no screen) the stored or default
// size as it is.
QSize startSize(bool sizeStored, const QSize& stored, const QRect& workArea);

// Moves a window rectangle onto the edges of the work area when it lies within `margin` pixels
// of them (screen snapping).
QPoint snap(const QRect& frame, const QRect& workArea, int margin = 12);

} // namespace WindowPlacement
