#include "shell/ui/ApplicationStartup.h"

#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "model/TeamLogo.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/TFormSplashScreen.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Splash positions after each of the long-lived windows is created.
const int WindowCreationProgress[] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                      16, 17, 18};
} // namespace

ApplicationStartup::ApplicationStartup(const AppPaths& paths, Prompts& prompts, Clock& clock)
    : m_paths(paths), m_prompts(prompts), m_clock(clock) {}

void ApplicationStartup::setProgress(TFormSplashScreen& splash, int position) {
    m_progress.append(position);
    splash.SetProgress(position);
}

// The splash takes the stored theme before anything else is read; any failure means theme 1.
void ApplicationStartup::applyStoredTheme() {
    int skinId = 1;
    QString customSkin;
    if (QFileInfo::exists(m_paths.databaseFile())) {
        DbConnection connection(m_paths.databaseFile());
        if (connection.open()) {
            SettingsStore settings(connection);
            skinId = settings.integer(SettingsKeys::SkinID);
            customSkin = settings.text(SettingsKeys::CustomSkin);
        }
    }
    SkinManager::ApplySkin(skinId, customSkin);
}

std::unique_ptr<TFormMain> ApplicationStartup::run() {
    applyStoredTheme();
    TFormSplashScreen splash(TeamLogo::find(m_paths.workingDir()));
    splash.show();

    setProgress(splash, 1);
    auto window = std::make_unique<TFormMain>(m_paths, m_prompts, m_clock);
    if (!window->startOk())
        return nullptr;
    for (int position : WindowCreationProgress)
        setProgress(splash, position);

    if (!openDatabase(*window))
        return nullptr;
    DatabaseSchema schema(window->db(), window->settings(), m_prompts);
    try {
        schema.CreateDatabase([&](int step) { setProgress(splash, 18 + step); });
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The database could not be prepared: ") + e.message());
        return nullptr;
    }
    window->PrepareMainWindow(&splash);
    window->LoadAllData(&splash);
    m_progress.append(splash.progress());
    return window;
}

// A file that is not a database (or cannot be opened) is never overwritten or deleted: the
// user is told where it is and the program ends.
bool ApplicationStartup::openDatabase(TFormMain& window) {
    if (window.db().OpenDatabase() == ResultCode::Ok)
        return true;
    m_prompts.error(QStringLiteral("The database file \"%1\" could not be opened: %2.\r\n"
                                   "The file has been left as it is. Restore it from a backup or "
                                   "move it aside, then start Longroom again.")
                        .arg(QDir::toNativeSeparators(m_paths.databaseFile()),
                             window.connection().lastError()));
    return false;
}
