#include "core/AppPaths.h"
#include "shell/SingleInstance.h"
#include "core/SystemClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "core/ui/MessageBoxPrompts.h"
#include "shell/ui/TFormMain.h"

#include "Version.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {
const char* const Usage =
    "Usage: longroom [--data-dir DIR] [PAGE]\n"
    "\n"
    "Longroom, the companion for the manager of a team in Ravelin.\n"
    "\n"
    "A saved game page given as PAGE opens in the import window.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR  keep the database (DIR/DB/Longroom.db3) in DIR\n"
    "  -h, --help      show this help and exit\n"
    "  -v, --version   show the version and exit\n"
    "\n"
    "Without --data-dir the data folder is $LONGROOM_HOME, else the program's folder when a DB\n"
    "folder stands beside it, else ~/.local/share/Longroom.\n";

// --help and --version answer on the terminal before anything else happens: no window, no
// display needed, no folder or database made.
bool answeredOnTerminal(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("longroom %s\n", LONGROOM_VERSION_TEXT);
            return true;
        }
    }
    return false;
}
// The saved page handed over by the desktop (or typed): the first argument that is neither an
// option nor the value of --data-dir.
QString pageArgument(const QStringList& arguments) {
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--data-dir")) {
            ++i;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return {};
}

// The icon of every window, drawn at the sizes a desktop asks for.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/longroom.png").arg(size), QSize(size, size));
    return icon;
}
} // namespace

int main(int argc, char* argv[]) {
    if (answeredOnTerminal(argc, argv))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Longroom"));
    QApplication::setOrganizationName(QStringLiteral("Longroom"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.longroom.Longroom"));
    Q_INIT_RESOURCE(ui);
    QApplication::setWindowIcon(applicationIcon());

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
    const QString page = pageArgument(QApplication::arguments());
    if (!page.isEmpty())
        QTimer::singleShot(0, window.get(), [&window, page] { window->importPageFile(page); });
    return QApplication::exec();
}
