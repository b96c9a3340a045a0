#pragma once

#include "import/TImportKind.h"

#include <QObject>
#include <array>

class Clock;
class DbConnection;
class ImportHistoryDialog;
class Prompts;
class RebuildWindow;
class SettingsStore;
class TLRDB;
class QWidget;

// What the Data menu's "Import History…" and "Rebuild from Import History…" do, up to the point
// where the main window loads what changed.
class ImportHistoryActions : public QObject {
    Q_OBJECT
public:
    ImportHistoryActions(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock,
                         QObject* parent = nullptr);

    // Shows the import history; the kinds imported again from it (one flag per kind).
    std::array<bool, ImportKinds::Count> showHistory(QWidget* parent);
    // Rebuilds the database from its import history beside it and, when the user chooses the
    // new one, puts it in place of the current one (kept as a dated copy). The connection is
    // closed meanwhile and open again afterwards. True when the database was replaced, so that
    // everything shown has to be loaded again.
    bool rebuild(QWidget* parent);

Q_SIGNALS:
    // The windows are about to run (tests reach into them here).
    void historyOpened(ImportHistoryDialog* dialog);
    void rebuildOpened(RebuildWindow* window);

private:
    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;
};
