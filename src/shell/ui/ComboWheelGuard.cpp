/*
 * Filters events for every object it is installed on but acts only on combo boxes: when a box is
 * polished, wheel focus is lowered to strong focus, and a wheel event reaching a box without the
 * focus is swallowed and sent again to the viewport of the nearest enclosing scroll area.
 */
#include "shell/ui/ComboWheelGuard.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>

ComboWheelGuard::ComboWheelGuard(QObject* parent) : QObject(parent) {}

bool ComboWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    // Polish comes before a box is first shown, so each box is checked once, and a focus policy
    // other than wheel focus is kept as it is.
    if (event->type() == QEvent::Polish && box->focusPolicy() == Qt::WheelFocus) {
        box->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && !box->hasFocus()) {
        scrollAround(box, static_cast<QWheelEvent*>(event));
        // True stops the box from seeing the wheel even when no scroll area encloses it and the
        // wheel is simply dropped.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The wheel goes to the viewport of the nearest scroll area holding the box, as if the pointer
// rested on the page beside it.
void ComboWheelGuard::scrollAround(QWidget* box, QWheelEvent* wheel) {
    for (QWidget* up = box->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (!area)
            continue;
        QWidget* viewport = area->viewport();
        // Only the local position is recomputed, for the viewport; deltas, phase, inversion and
        // source are copied so trackpad scrolling behaves as it did over the box.
        QWheelEvent moved(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                          wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                          wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(viewport, &moved);
        return;
    }
}
