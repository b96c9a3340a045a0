/*
 * A main window whose central widget is an empty, named tab control, titled to show that no team
 * data is loaded.
 */
#include "core/ui/TFormMain.h"

#include <QTabWidget>

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Longroom - No Team Data"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    setCentralWidget(m_pages);
}
