#pragma once

#include "import/ArchiveRebuild.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

// Data › Rebuild from Import History…: makes a new database from the import history in a
// thread of its own, shows its progress, then what was read again and every page the
// importers refuse, and offers to use the new database. Accepted when the user chose to.
class RebuildWindow : public QDialog {
    Q_OBJECT
public:
    RebuildWindow(const QString& source, const QString& target, QWidget* parent = nullptr);
    ~RebuildWindow() override;

    // Starts the rebuild; the window reports when it ends.
    void start();
    bool running() const { return m_thread != nullptr; }
    const ArchiveRebuild::Report& report() const { return m_report; }

    void reject() override;

Q_SIGNALS:
    void finished();

private:
    void showProgress(int done, int total);
    void showReport();

    ArchiveRebuild m_rebuild;
    QString m_target;
    ArchiveRebuild::Report m_report;
    QThread* m_thread = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPlainTextEdit* m_details = nullptr;
    QPushButton* m_switch = nullptr;
    QPushButton* m_close = nullptr;
};
