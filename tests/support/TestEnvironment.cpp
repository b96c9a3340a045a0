/*
 * Sets process-wide state before tests run: the platform plugin, a private runtime folder, the
 * locale and the application name. It also resolves test data paths against the folder the
 * LONGROOM_TEST_DATA_DIR macro names.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace TestEnvironment {

void prepare() {
    // A platform already set by the caller is kept; only an unset or empty variable gets
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so the folder lasts for the whole run and XDG_RUNTIME_DIR keeps pointing at a folder
    // that exists.
    static QTemporaryDir runtime;
    if (runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCoreApplication::setApplicationName(QStringLiteral("LongroomTests"));
}

QString dataFile(const QString& relative) {
    return QDir(QStringLiteral(LONGROOM_TEST_DATA_DIR)).filePath(relative);
}

} // namespace TestEnvironment
