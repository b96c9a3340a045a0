#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers each modal window as it opens, as a user would: records its caption, lets the test
// look at it, then clicks its OK button.
class ModalWindowDriver {
public:
    ModalWindowDriver() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }

    QStringList captions;
    std::function<void(QDialog*)> onWindow;

private:
    void step() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        captions << dialog->windowTitle();
        if (onWindow)
            onWindow(dialog);
        if (dialog->isVisible())
            dialog->findChild<QPushButton*>(QStringLiteral("bsSkinButtonOK"))->click();
    }

    QTimer m_timer;
};
