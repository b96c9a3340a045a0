#pragma once

#include "core/AppPaths.h"

#include <QList>

#include <memory>

class Clock;
class Prompts;
class TFormMain;
class TFormSplashScreen;

// The start-up sequence: splash window, main window, database creation or upgrade, preparing
// the main window and loading every view. Returns the main window ready to be shown, or
// nothing when the program has to end (the reason was told through the prompts).
class ApplicationStartup {
public:
    ApplicationStartup(const AppPaths& paths, Prompts& prompts, Clock& clock);

    std::unique_ptr<TFormMain> run();

    // How long start-up waits for a database that another program holds (tests shorten it).
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    // Where earlier builds kept their data by default (tests point it elsewhere).
    void setLegacyDataDir(const QString& folder) { m_legacyDataDir = folder; }
    // The folders start-up ended with (the earlier folder when its data could not be moved).
    const AppPaths& paths() const { return m_paths; }

    // Every position the splash progress bar was set to, in order.
    const QList<int>& progressSeen() const { return m_progress; }

private:
    void moveEarlierDataFolder();
    void applyStoredTheme();
    void setProgress(TFormSplashScreen& splash, int position);
    bool dataFolderWritable();
    bool openDatabase(TFormMain& window);
    bool databaseSound(TFormMain& window);
    bool createDatabase(TFormMain& window, TFormSplashScreen& splash);
    QString databaseFileText() const;
    QString inUseText() const;

    AppPaths m_paths;
    Prompts& m_prompts;
    Clock& m_clock;
    QList<int> m_progress;
    int m_busyTimeoutMs;
    QString m_legacyDataDir;
};
