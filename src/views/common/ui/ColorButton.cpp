/*
 * A push button that shows its Windows colour as an icon swatch and opens a chooser on click.
 * choose converts between the stored 0x00BBGGRR value and QColor. It emits colorChosen only for a
 * valid colour that differs from the current one.
 */
#include "views/common/ui/ColorButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

ColorButton::ColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    m_chooser = [](const QColor& current, QWidget* owner) {
        return QColorDialog::getColor(current, owner);
    };
    connect(this, &QPushButton::clicked, this, &ColorButton::choose);
    // Starts at 0 (black), so the swatch and tooltip exist before any colour is set.
    setWindowsColor(0);
}

void ColorButton::setWindowsColor(int color) {
    m_color = color;
    // A swatch with a frame, so that a colour equal to the button's own stays visible.
    QPixmap swatch(28, 14);
    swatch.fill(toQColor(color));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
    setToolTip(toQColor(color).name());
}

QColor ColorButton::toQColor(int windowsColor) {
    // Red is the low byte: 0x0000FF00 gives green 255. The top byte is ignored.
    return QColor(windowsColor & 0xff, (windowsColor >> 8) & 0xff, (windowsColor >> 16) & 0xff);
}

int ColorButton::fromQColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void ColorButton::choose() {
    const QColor chosen = m_chooser(toQColor(m_color), window());
    // A cancelled dialog or the same colour again changes nothing and emits nothing.
    if (!chosen.isValid() || fromQColor(chosen) == m_color)
        return;
    setWindowsColor(fromQColor(chosen));
    Q_EMIT colorChosen(m_color);
}
