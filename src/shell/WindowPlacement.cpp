/*
 * Pure geometry with no widget access: place picks the start position, startSize picks the start
 * size, and snap pulls a frame onto nearby work-area edges.
 */
#include "shell/WindowPlacement.h"

#include <cstdlib>

namespace WindowPlacement {

QPoint place(int appPosition, const QSize& window, const QRect& workArea, const QSize& desktop,
             const QPoint& stored, const QPoint& current) {
    // Centring uses the whole desktop; the left/right/top/bottom edges use the work area.
    const int centredLeft = (desktop.width() - window.width()) / 2;
    // For example, a 1920x1080 desktop and an 800x600 window give (560, 240).
    const int centredTop = (desktop.height() - window.height()) / 2;
    switch (appPosition) {
    case 0:
        return {centredLeft, centredTop};
    case 1:
        return {5, centredTop};
    case 2:
        // QRect::right() is inclusive, hence the +1. A work area spanning x 0..1919 and an
        // 800-wide window give x = 1920 - 800 - 5 = 1115.
        return {workArea.right() + 1 - window.width() - 5, centredTop};
    case 3:
        return {centredLeft, 5};
    case 4:
        return {centredLeft, workArea.bottom() + 1 - window.height() - 5};
    case 5:
        return stored;
    default:
        return current;
    }
}

QSize startSize(bool sizeStored, const QSize& stored, const QRect& workArea) {
    if (!workArea.isValid())
        return stored;
    // boundedTo caps each dimension on its own: a stored 2000x900 in a 1920x1040 work area becomes
    // 1920x900.
    return sizeStored ? stored.boundedTo(workArea.size()) : workArea.size();
}

QPoint snap(const QRect& frame, const QRect& workArea, int margin) {
    QPoint position = frame.topLeft();
    // The left edge is tested first, so a frame within the margin of both edges snaps left.
    if (std::abs(frame.left() - workArea.left()) <= margin)
        position.setX(workArea.left());
    else if (std::abs(frame.right() - workArea.right()) <= margin)
        position.setX(workArea.right() - frame.width() + 1);
    if (std::abs(frame.top() - workArea.top()) <= margin)
        position.setY(workArea.top());
    else if (std::abs(frame.bottom() - workArea.bottom()) <= margin)
        position.setY(workArea.bottom() - frame.height() + 1);
    return position;
}

} // namespace WindowPlacement
