#pragma once

#include "import/TImportKind.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
struct AppSettings;

// One page of the main window's tabs, as the main window sees it. The main window walks its
// pages at each step of loading all data, after imports, after the settings dialog and after a
// change to the team, so a page plugs in by answering these calls; it never names the main
// window, and the main window names no page for these reloads.
class MainWindowPage : public QWidget {
    Q_OBJECT
public:
    using ImportedKinds = std::array<bool, ImportKinds::Count>;
    // Finds one of the main window's actions by its object name (null when there is none).
    using ActionLookup = std::function<QAction*(const QString& objectName)>;

    // What the settings dialog changed beyond the stored values.
    struct SettingsChanges {
        bool recordsSizesChanged = false;
    };

    // The steps of loading all data, numbered from 1.
    static constexpr int LoadSteps = 30;

    explicit MainWindowPage(QWidget* parent = nullptr);

    // One step of loading all data; each page acts on the steps that are its own. A page that is
    // created later (when its tab is first opened) is given every step in order at creation.
    virtual void load(int step) = 0;
    // The settings were read (at start-up, after Apply and after OK): the values to display by.
    virtual void applySettings(const AppSettings& values);
    // Pages of the given kinds were imported and the current team was loaded again as they
    // require: reload what depends on them.
    virtual void reloadAfterImport(const ImportedKinds& imported);
    // The settings dialog closed with OK (after applySettings).
    virtual void reloadAfterSettings(const SettingsChanges& changes);
    // The current team was loaded again after a change to it (its staff, a new pavilion).
    virtual void reloadAfterTeamChange();
    // Connects the main window's actions that this page serves; called once, at creation.
    virtual void attachActions(const ActionLookup& action);
    // A page with tabs of its own offers the sheet of one of them (by caption) to a page
    // registered there; null when it has no such tab.
    virtual QWidget* subTabSheet(const QString& caption);

Q_SIGNALS:
    // The page stored a change to the current team: the main window loads the team again and
    // tells every page (reloadAfterTeamChange).
    void teamChanged();
};
