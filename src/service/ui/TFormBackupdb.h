#pragma once

#include "service/DatabaseBackup.h"

#include <QDialog>
#include <QElapsedTimer>

class Clock;
class Prompts;
class QLabel;
class QProgressBar;
class QPushButton;

// The backup window: writes the day's archive of the database into a folder as soon as it is
// shown, with the progress of the entry and of the whole backup (snapshot and archive), the time elapsed and a
// button that cancels while the archive is written and closes the window afterwards. The
// window cannot be closed until the backup has ended.
class TFormBackupdb : public QDialog {
    Q_OBJECT
public:
    TFormBackupdb(const QString& folder, const QString& databaseFile, const Clock& clock,
                  Prompts& prompts, QWidget* parent = nullptr);
    ~TFormBackupdb() override;

    // The backup the window runs (tests hand it a failing archive file).
    DatabaseBackup& backup() { return m_backup; }
    bool running() const { return m_running; }
    bool ended() const { return m_ended; }
    DatabaseBackup::Outcome outcome() const { return m_outcome; }

    void reject() override;

Q_SIGNALS:
    // The archive writer reported progress (after the window has shown it).
    void progressShown();
    // The backup has ended and the button reads "Close".
    void backupEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startBackup();
    void showProgress(const DatabaseBackup::Progress& progress);
    void showElapsed();
    void showEnd(const DatabaseBackup::Result& result);
    void onButton();

    DatabaseBackup m_backup;
    Prompts& m_prompts;
    QLabel* m_backupName = nullptr;
    QLabel* m_timeElapsed = nullptr;
    QLabel* m_currentFile = nullptr;
    QProgressBar* m_fileProgress = nullptr;
    QProgressBar* m_totalProgress = nullptr;
    QPushButton* m_button = nullptr;
    QElapsedTimer m_elapsed;
    bool m_started = false;
    bool m_running = false;
    bool m_ended = false;
    DatabaseBackup::Outcome m_outcome = DatabaseBackup::Outcome::Failed;
};
