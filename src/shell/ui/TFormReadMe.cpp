/*
 * Shows the read-me text kept in the program's resources in a read-only editor, and writes that
 * text to "ReadMe.Txt" in the working folder when asked. The editor is refilled from the resource
 * each time the dialog is shown. Saving goes through a save file, so a failed write is reported
 * through Prompts and leaves any earlier file as it was.
 */
#include "shell/ui/TFormReadMe.h"

#include "core/Prompts.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

TFormReadMe::TFormReadMe(const QString& workingDir, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_workingDir(workingDir), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormReadMe"));
    setWindowTitle(QStringLiteral("ReadMe File"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("MemoReadMe"));
    m_text->setReadOnly(true);
    auto* save = new QPushButton(QStringLiteral("&Save To File"), this);
    save->setObjectName(QStringLiteral("ButtonSaveToFile"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    connect(save, &QPushButton::clicked, this, &TFormReadMe::saveToFile);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    resize(640, 520);
}

// The resources live in a static library: they must be registered by hand before first use.
static void initResources() {
    Q_INIT_RESOURCE(ui);
}

// An unreadable resource gives an empty string, so the editor shows nothing rather than an error.
// The bytes are read as UTF-8.
QString TFormReadMe::readMeText() {
    initResources();
    QFile file(QStringLiteral(":/readme.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void TFormReadMe::showEvent(QShowEvent* event) {
    // Filled here rather than in the constructor, so each showing reads the resource again.
    m_text->setPlainText(readMeText());
    QDialog::showEvent(event);
}

void TFormReadMe::saveToFile() {
    const QString path = QDir(m_workingDir).filePath(QStringLiteral("ReadMe.Txt"));
    QSaveFile file(path);
    // Three steps can fail: opening, a negative write count, or the commit. Any of them gives the
    // one message, and QSaveFile replaces the target only when the commit succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_text->toPlainText().toUtf8()) < 0 ||
        !file.commit()) {
        m_prompts.error(QStringLiteral("The ReadMe file could not be saved to ") + path +
                        QStringLiteral(".\r\nPlease check that the folder can be written."));
    }
}
