#include "shell/ui/ApplicationStartup.h"

#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "model/TeamLogo.h"
#include "service/ScratchFile.h"
#include "shell/DataFolderMigration.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/TFormSplashScreen.h"
#include "storage/DatabaseSchema.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/IntegrityCheck.h"
#include "storage/ResultCode.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Splash positions after each of the long-lived windows is created.
const int WindowCreationProgress[] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                      16, 17, 18};
} // namespace

ApplicationStartup::ApplicationStartup(const AppPaths& paths, Prompts& prompts, Clock& clock)
    : m_paths(paths), m_prompts(prompts), m_clock(clock),
      m_busyTimeoutMs(DbConnection::DefaultBusyTimeoutMs),
      m_legacyDataDir(AppPaths::legacyDefaultDataDir()) {}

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
        connection.setBusyTimeout(m_busyTimeoutMs);
        if (connection.open(DbConnection::OpenMode::ExistingOnly)) {
            try {
                SettingsStore settings(connection);
                skinId = settings.integer(SettingsKeys::SkinID);
                customSkin = settings.text(SettingsKeys::CustomSkin);
            } catch (const DbError&) {
                // The damage or the lock is reported when the database is opened for real.
                skinId = 1;
                customSkin.clear();
            }
        }
    }
    SkinManager::ApplySkin(skinId, customSkin);
}

// A database left by an earlier build in its default place moves to the folder the program
// uses now, once, and the user is told where it went.
void ApplicationStartup::moveEarlierDataFolder() {
    if (!m_paths.usesDefaultDataDir())
        return;
    const DataFolderMigration::Result moved =
        DataFolderMigration::Run(m_legacyDataDir, m_paths.dataDir());
    if (moved.outcome == DataFolderMigration::Outcome::Nothing)
        return;
    if (moved.outcome == DataFolderMigration::Outcome::Moved) {
        m_prompts.information(moved.message());
        return;
    }
    m_prompts.warning(moved.message());
    m_paths = AppPaths(m_paths.programDir(), m_legacyDataDir, m_paths.workingDir());
}

std::unique_ptr<TFormMain> ApplicationStartup::run() {
    moveEarlierDataFolder();
    if (!dataFolderWritable())
        return nullptr;
    // What a backup or restore killed halfway left beside the database.
    ScratchFile::removeStale(QFileInfo(m_paths.databaseFile()).absolutePath());
    applyStoredTheme();
    TFormSplashScreen splash(TeamLogo::find(m_paths.workingDir()));
    splash.show();

    setProgress(splash, 1);
    auto window = std::make_unique<TFormMain>(m_paths, m_prompts, m_clock);
    if (!window->startOk())
        return nullptr;
    for (int position : WindowCreationProgress)
        setProgress(splash, position);

    if (!openDatabase(*window) || !databaseSound(*window) || !createDatabase(*window, splash))
        return nullptr;
    window->PrepareMainWindow(&splash);
    window->LoadAllData(&splash);
    m_progress.append(splash.progress());
    return window;
}

QString ApplicationStartup::databaseFileText() const {
    return QDir::toNativeSeparators(m_paths.databaseFile());
}

QString ApplicationStartup::inUseText() const {
    return QStringLiteral("The database file \"%1\" is in use by another program.\r\n"
                          "Close the other program, or wait for it to finish, then start "
                          "Longroom again.")
        .arg(databaseFileText());
}

// A folder that cannot be written is named as such: asking for disk space would send the user
// looking for the wrong thing.
bool ApplicationStartup::dataFolderWritable() {
    const QString folder = m_paths.unwritableFolder();
    if (folder.isEmpty())
        return true;
    m_prompts.error(QStringLiteral("Longroom cannot write to the folder \"%1\", where it keeps its "
                                   "database.\r\nGive your user account permission to change "
                                   "that folder, or start Longroom with --data-dir set to a "
                                   "folder you can write to.")
                        .arg(QDir::toNativeSeparators(folder)));
    return false;
}

// A file that is not a database (or cannot be opened) is never overwritten or deleted: the
// user is told where it is and the program ends. A lock is only a matter of waiting.
bool ApplicationStartup::openDatabase(TFormMain& window) {
    window.connection().setBusyTimeout(m_busyTimeoutMs);
    if (window.db().OpenDatabase() == ResultCode::Ok)
        return true;
    const DbConnection& connection = window.connection();
    if (DbError::isBusyCode(connection.lastErrorCode())) {
        m_prompts.error(inUseText());
        return false;
    }
    m_prompts.error(QStringLiteral("The database file \"%1\" could not be opened: %2.\r\n"
                                   "The file has been left as it is. Restore it from a backup or "
                                   "move it aside, then start Longroom again.")
                        .arg(databaseFileText(), connection.lastError()));
    return false;
}

// A damaged page reads as missing rows, so without this check a damaged file would show an
// empty squad and say nothing. The check only reads; the file stays as it is.
bool ApplicationStartup::databaseSound(TFormMain& window) {
    QStringList problems;
    try {
        problems = IntegrityCheck::problems(window.connection());
    } catch (const DbError& e) {
        m_prompts.error(e.isBusy() ? inUseText() : e.message());
        return false;
    }
    if (problems.isEmpty())
        return true;
    const int shown = 3;
    QStringList first;
    for (const QString& problem : problems.mid(0, shown))
        first << problem.simplified();
    QString found = first.join(QStringLiteral("; "));
    if (problems.size() > shown)
        found += QStringLiteral("; and %1 more").arg(problems.size() - shown);
    window.connection().close();
    m_prompts.error(QStringLiteral("The database file \"%1\" is damaged (%2).\r\n"
                                   "Longroom has left the file as it is. Restore it from your "
                                   "latest backup, or move it elsewhere to start a new database, "
                                   "then start Longroom again.")
                        .arg(databaseFileText(), found));
    return false;
}

bool ApplicationStartup::createDatabase(TFormMain& window, TFormSplashScreen& splash) {
    DatabaseSchema schema(window.db(), window.settings(), m_prompts);
    try {
        const int rc = schema.CreateDatabase([&](int step) { setProgress(splash, 18 + step); });
        // Another program's database was refused with its own message; nothing else of the
        // program can work on it.
        if (rc == ResultCode::CannotOpen)
            return false;
    } catch (const DbError& e) {
        m_prompts.error(e.isBusy() ? inUseText()
                                   : QStringLiteral("The database could not be prepared: ") +
                                         e.message());
        return false;
    }
    return true;
}
