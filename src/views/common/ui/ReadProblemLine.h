#pragma once

#include <QLabel>

// One line above a page's figures that says why they could not be read again. A page that keeps
// what it showed when a reload fails says so here, so old figures are never taken for new ones;
// hidden while there is nothing to say.
class ReadProblemLine : public QLabel {
    Q_OBJECT
public:
    explicit ReadProblemLine(QWidget* parent = nullptr);

    // Shows the text, or hides the line when it is empty.
    void say(const QString& text);
};
