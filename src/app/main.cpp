#include "core/AppPaths.h"
#include "shell/SingleInstance.h"
#include "core/SystemClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "core/ui/MessageBoxPrompts.h"
#include "shell/ui/TFormMain.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Longroom"));
    QApplication::setOrganizationName(QStringLiteral("Longroom"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const AppPaths paths = AppPaths::resolve(QApplication::arguments());
    SingleInstance instance(paths.dataDir());
    if (!instance.tryBecomePrimary())
        return 0; // the running Longroom was asked to come to the front

    MessageBoxPrompts prompts;
    SystemClock clock;
    ApplicationStartup startup(paths, prompts, clock);
    std::unique_ptr<TFormMain> window = startup.run();
    if (!window)
        return 1;
    prompts.setParent(window.get());

    QObject::connect(&instance, &SingleInstance::activationRequested, window.get(), [&window] {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
    // When the session ends the window closes as it would by the user's hand.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window.get(),
                     [&window](QSessionManager&) { window->close(); });
    window->show();
    return QApplication::exec();
}
