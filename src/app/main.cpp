#include "core/ui/TFormMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Longroom"));
    TFormMain window;
    window.show();
    return QApplication::exec();
}
