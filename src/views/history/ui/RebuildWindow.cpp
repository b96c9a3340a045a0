/*
 * Runs an ArchiveRebuild from one database file into another on a worker thread and reports its
 * result. Progress calls from the worker are queued back to this window's thread. When the thread
 * finishes, the window shows the report and emits finished. The user then accepts with the switch
 * button or rejects with the close button. While the thread exists, running() is true and reject
 * does nothing.
 */
#include "views/history/ui/RebuildWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

RebuildWindow::RebuildWindow(const QString& source, const QString& target, QWidget* parent)
    : QDialog(parent), m_rebuild(source, target), m_target(target) {
    setObjectName(QStringLiteral("RebuildWindow"));
    setWindowTitle(QStringLiteral("Rebuild from Import History"));
    m_status = new QLabel(QStringLiteral("Reading the imported pages again…"), this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // A range of 0 to 0 shows a busy bar until the first progress call gives a total.
    m_progress->setRange(0, 0);
    m_details = new QPlainTextEdit(this);
    m_details->setObjectName(QStringLiteral("reportText"));
    m_details->setReadOnly(true);
    m_details->hide();
    m_switch = new QPushButton(QStringLiteral("&Use the New Database"), this);
    m_switch->setObjectName(QStringLiteral("switchButton"));
    m_switch->setEnabled(false);
    m_close = new QPushButton(QStringLiteral("&Keep the Current One"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    // Both buttons stay disabled until showReport, so nothing can be chosen mid-run.
    m_close->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_switch);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_details, 1);
    layout->addLayout(buttons);
    resize(560, 360);
    connect(m_switch, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QPushButton::clicked, this, &RebuildWindow::reject);
}

RebuildWindow::~RebuildWindow() {
    // Set only while the rebuild has not yet delivered finished; waiting here keeps the worker
    // from outliving the objects it writes to.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

// The rebuild only reads the open database (through a connection of its own) and writes a new
// file, so it runs beside the window's thread; its progress comes back as queued calls.
void RebuildWindow::start() {
    m_thread = QThread::create([this] {
        // m_report is written on the worker thread and read only in showReport, after the thread
        // has finished.
        m_report = m_rebuild.run([this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { showProgress(done, total); }, Qt::QueuedConnection);
        });
    });
    // With this as context, the slot runs on the window's thread; m_thread is cleared there, which
    // is what makes running() false.
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->deleteLater();
        m_thread = nullptr;
        showReport();
        Q_EMIT finished();
    });
    m_thread->start();
}

void RebuildWindow::showProgress(int done, int total) {
    // Each call resets the range to the total, e.g. done 3 of total 10 shows the bar at 30% and "3
    // of 10".
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_status->setText(QStringLiteral("Reading the imported pages again: %1 of %2").arg(done).arg(total));
}

void RebuildWindow::showReport() {
    m_close->setEnabled(true);
    m_progress->hide();
    m_details->show();
    // On failure only the close button is offered, renamed to Close, and the switch button stays
    // disabled.
    if (!m_report.done) {
        m_status->setText(QStringLiteral("The database could not be rebuilt: ") + m_report.error);
        m_close->setText(QStringLiteral("&Close"));
        m_close->setDefault(true);
        m_close->setFocus();
        return;
    }
    m_status->setText(QStringLiteral("%1 of %2 pages were read again into %3. Use the new "
                                     "database? The current one is kept beside it.")
                          .arg(m_report.replayed)
                          .arg(m_report.pages)
                          .arg(QDir::toNativeSeparators(m_target)));
    QStringList lines;
    // The refusal lines follow a single heading line; with no refusals, a single line says every
    // page was read.
    if (m_report.refused.isEmpty())
        lines << QStringLiteral("Every page was read again.");
    else
        lines << QStringLiteral("Pages the importers of this version refuse:");
    for (const ArchiveRebuild::Refusal& refusal : m_report.refused)
        lines << ArchiveRebuild::describe(refusal);
    m_details->setPlainText(lines.join(QLatin1Char('\n')));
    m_switch->setEnabled(true);
    m_switch->setDefault(true);
    m_switch->setFocus();
}

// The window stays while the rebuild runs: closing it then would leave the work unowned.
void RebuildWindow::reject() {
    // Covers the close button, Escape and closing the window's frame alike.
    if (!running())
        QDialog::reject();
}
