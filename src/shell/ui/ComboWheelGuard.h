#pragma once

#include <QObject>

class QWheelEvent;
class QWidget;

// Keeps the mouse wheel from changing a combo box the user is only scrolling past. Installed on
// the application, it lets a combo box take the wheel only while it has the keyboard focus;
// otherwise the wheel scrolls the nearest scroll area around the box (a page, a tab), or does
// nothing when there is none. Combo boxes no longer take the focus from the wheel, so a click
// (or Tab) is what makes the wheel theirs.
class ComboWheelGuard : public QObject {
    Q_OBJECT
public:
    explicit ComboWheelGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void scrollAround(QWidget* box, QWheelEvent* wheel);
};
