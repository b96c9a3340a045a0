/*
 * A hidden, word-wrapping, mouse-selectable plain-text label; say() shows it only while its text
 * is non-empty.
 */
#include "views/common/ui/ReadProblemLine.h"

ReadProblemLine::ReadProblemLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LabelReadProblem"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setVisible(false);
}

void ReadProblemLine::say(const QString& text) {
    setText(text);
    setVisible(!text.isEmpty());
}
