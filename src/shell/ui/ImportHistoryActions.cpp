/*
 * Runs the import-history dialog and the rebuild from import history against the open database. A
 * rebuild writes a new file beside the current one; only when the user accepts it is the
 * connection closed, the file put in place by DatabaseSwitch and the connection opened again, and
 * each outcome is told through the prompts.
 */
#include "shell/ui/ImportHistoryActions.h"

#include "core/Prompts.h"
#include "service/DatabaseSwitch.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"
#include "views/history/ui/ImportHistoryDialog.h"
#include "views/history/ui/RebuildWindow.h"

#include <QDir>

ImportHistoryActions::ImportHistoryActions(TLRDB& db, SettingsStore& settings, Prompts& prompts,
                                           const Clock& clock, QObject* parent)
    : QObject(parent), m_db(db), m_settings(settings), m_prompts(prompts), m_clock(clock) {}

std::array<bool, ImportKinds::Count> ImportHistoryActions::showHistory(QWidget* parent) {
    ImportHistoryDialog dialog(m_db, m_settings, m_prompts, m_clock, parent);
    Q_EMIT historyOpened(&dialog);
    dialog.exec();
    return dialog.importedKinds();
}

bool ImportHistoryActions::rebuild(QWidget* parent) {
    DbConnection& connection = m_db.connection();
    const QString database = connection.path();
    DatabaseSwitch change(database, m_clock);
    const QString target = change.rebuiltPath();
    bool use = false;
    {
        // The scope destroys the rebuild window before the database is closed and switched.
        RebuildWindow window(database, target, parent);
        window.start();
        Q_EMIT rebuildOpened(&window);
        use = window.exec() == QDialog::Accepted;
        // An unfinished rebuild returns false without a message, whichever button closed the
        // window.
        if (!window.report().done)
            return false;
    }
    if (!use) {
        m_prompts.information(QStringLiteral("The rebuilt database is kept as %1.")
                                  .arg(QDir::toNativeSeparators(target)));
        return false;
    }
    connection.close();
    const DatabaseSwitch::Result result = change.run(target);
    // The connection is opened again whether the switch worked or not.
    const bool reopened = connection.open();
    if (!result.ok) {
        m_prompts.error(result.message);
        return false;
    }
    if (!reopened) {
        m_prompts.error(result.message + QStringLiteral("\r\nThe database could not be opened "
                                                        "again: ") +
                        connection.lastError());
        // True although the reopen failed: the file was replaced, so the caller still has to
        // reload what it shows.
        return true;
    }
    m_prompts.information(result.message);
    return true;
}
