/*
 * Runs a DatabaseBackup inside a dialog on the user-interface thread. showEvent queues
 * startBackup, which blocks in m_backup.run(). The progress hook set in the constructor calls
 * showProgress from inside run(), and showProgress pumps events so that a Cancel click reaches
 * onButton and then m_backup.cancel(). When run() returns, showEnd records the outcome, renames
 * the button to Close and sets the title. The m_started and m_ended flags decide whether reject
 * and closeEvent let the dialog go.
 */
#include "service/ui/TFormBackupdb.h"

#include "core/Prompts.h"
#include "service/BackupTexts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The labels only display values, but they are selectable so the user can copy the archive path or
// the file name.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The bars run from 0 to 100 because showProgress scales the fractional progress by 100.
QProgressBar* progressBar(const char* name, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

} // namespace

TFormBackupdb::TFormBackupdb(const QString& folder, const QString& databaseFile, const Clock& clock,
                             Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_backup(databaseFile, folder, clock), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormBackupdb"));
    setWindowTitle(QStringLiteral("Backup DB"));
    setModal(true);

    m_backupName = valueLabel("LabelBackupName", this);
    m_timeElapsed = valueLabel("LabelTimeElapsed", this);
    m_currentFile = valueLabel("LabelCurrentFile", this);
    m_fileProgress = progressBar("ProgressBarFile", this);
    m_totalProgress = progressBar("ProgressBarTotal", this);
    m_button = new QPushButton(QStringLiteral("Cancel"), this);
    m_button->setObjectName(QStringLiteral("ButtonCancel"));
    m_button->setDefault(true);
    connect(m_button, &QPushButton::clicked, this, &TFormBackupdb::onButton);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Backup Name :"), m_backupName);
    form->addRow(QStringLiteral("Time Elapsed :"), m_timeElapsed);
    form->addRow(QStringLiteral("Current File :"), m_currentFile);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_fileProgress);
    layout->addWidget(m_totalProgress);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    // The hook fires from inside m_backup.run(), so showProgress always runs nested within
    // startBackup on this thread.
    m_backup.setProgressHook([this](const DatabaseBackup::Progress& p) { showProgress(p); });
}

TFormBackupdb::~TFormBackupdb() = default;

// The backup starts from the event loop, once the window is on screen.
void TFormBackupdb::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Without this guard, hiding and showing the dialog again would start a second backup.
    if (m_started)
        return;
    m_started = true;
    m_running = true;
    // A zero delay lets the show finish and the window paint before run() takes over the thread.
    QTimer::singleShot(0, this, &TFormBackupdb::startBackup);
}

void TFormBackupdb::startBackup() {
    m_backupName->setText(QDir::toNativeSeparators(m_backup.archivePath()));
    m_currentFile->setText(BackupTexts::ShortenedName(m_backup.entryName()));
    m_elapsed.start();
    showElapsed();
    // run() returns only when the backup completes, is cancelled or fails. Until then the event
    // loop turns only through showProgress.
    const DatabaseBackup::Result result = m_backup.run();
    showEnd(result);
}

// Each report lets the window repaint and the Cancel button be pressed.
void TFormBackupdb::showProgress(const DatabaseBackup::Progress& progress) {
    // entry and total are fractions, so an entry of 0.456 becomes qRound(45.6) = 46.
    m_fileProgress->setValue(qRound(progress.entry * 100));
    m_totalProgress->setValue(qRound(progress.total * 100));
    showElapsed();
    // A Cancel click handled here calls cancel() while run() is still on the stack below this
    // frame.
    QCoreApplication::processEvents();
    Q_EMIT progressShown();
}

void TFormBackupdb::showElapsed() {
    // The time is shown in whole seconds: 2750 ms elapsed becomes 2.
    m_timeElapsed->setText(BackupTexts::ElapsedText(m_elapsed.elapsed() / 1000));
}

void TFormBackupdb::showEnd(const DatabaseBackup::Result& result) {
    showElapsed();
    // Once m_ended is set, reject and closeEvent let the dialog close.
    m_running = false;
    m_ended = true;
    m_outcome = result.outcome;
    m_button->setText(QStringLiteral("Close"));
    switch (result.outcome) {
    case DatabaseBackup::Outcome::Complete:
        setWindowTitle(QStringLiteral("Backup DB Complete"));
        break;
    case DatabaseBackup::Outcome::Cancelled:
        setWindowTitle(QStringLiteral("Backup DB Cancelled"));
        break;
    case DatabaseBackup::Outcome::Failed:
        setWindowTitle(QStringLiteral("Backup DB Failed"));
        // Only a failure raises a prompt. Complete and Cancelled show only in the title.
        if (result.earlierArchiveKept)
            m_prompts.error(result.message +
                            QStringLiteral("\r\nAn earlier archive of the same name has been "
                                           "left as it was."));
        else
            m_prompts.error(result.message);
        break;
    }
    // Emitted after the button and title have changed, so listeners see the final state.
    Q_EMIT backupEnded();
}

void TFormBackupdb::onButton() {
    // One button does both jobs: before the end it asks the backup to stop, and after the end it
    // closes the dialog as Accepted.
    if (m_ended)
        accept();
    else
        m_backup.cancel();
}

// Escape, like the window's close box, does nothing until the backup has ended.
void TFormBackupdb::reject() {
    // The dialog closes normally before the backup starts. Between start and end the call is
    // dropped.
    if (m_ended || !m_started)
        QDialog::reject();
}

void TFormBackupdb::closeEvent(QCloseEvent* event) {
    // Applies the same rule as reject to the window's close box.
    if (m_started && !m_ended) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
