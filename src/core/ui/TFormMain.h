#pragma once

#include <QMainWindow>

class QTabWidget;

// The main window: a shell of page tabs and actions; every view builds itself.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);

private:
    QTabWidget* m_pages = nullptr;
};
