#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

// A button that shows a colour and lets the user pick another. The colour is kept as a
// Windows colour value (0x00BBGGRR), the form the settings store.
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    // Asks the user for a colour starting from the current one; an invalid colour means the
    // user cancelled. The default opens QColorDialog.
    using Chooser = std::function<QColor(const QColor& current, QWidget* parent)>;

    explicit ColorButton(const QString& text, QWidget* parent = nullptr);

    int windowsColor() const { return m_color; }
    void setWindowsColor(int color);
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    static QColor toQColor(int windowsColor);
    static int fromQColor(const QColor& color);

Q_SIGNALS:
    // The user picked a different colour.
    void colorChosen(int windowsColor);

private:
    void choose();

    int m_color = 0;
    Chooser m_chooser;
};
