/*
 * Opens an existing database for the planners and reads the stored team number from its settings.
 * Any refusal prints its reason as an error line and returns false.
 */
#include "cli/PlanDatabase.h"

#include "storage/SettingsStore.h"

#include <QFileInfo>

#include <cstdio>

bool PlanDatabase::open(const QString& path) {
    const auto refuse = [](const QString& text) {
        std::fprintf(stderr, "error: %s\n", text.toLocal8Bit().constData());
        return false;
    };
    if (path.isEmpty())
        return refuse(QStringLiteral("--db PATH is required"));
    // A mistyped path would otherwise become a new, empty database.
    if (!QFileInfo::exists(path))
        return refuse(QStringLiteral("there is no database at %1").arg(path));
    // The connection gets its path only once the file is known to exist.
    m_connection.setPath(path);
    if (!m_connection.open(DbConnection::OpenMode::ExistingOnly))
        return refuse(QStringLiteral("cannot open the database %1: %2")
                          .arg(path, m_connection.lastError()));
    return true;
}

int PlanDatabase::team() {
    return SettingsStore(m_connection).integer(SettingsKeys::TeamNumber);
}
