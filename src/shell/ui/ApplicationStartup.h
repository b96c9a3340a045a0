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

    // Every position the splash progress bar was set to, in order.
    const QList<int>& progressSeen() const { return m_progress; }

private:
    void applyStoredTheme();
    void setProgress(TFormSplashScreen& splash, int position);
    bool openDatabase(TFormMain& window);

    AppPaths m_paths;
    Prompts& m_prompts;
    Clock& m_clock;
    QList<int> m_progress;
};
