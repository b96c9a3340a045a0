/*
 * Builds the new-version dialog. ServiceAddress::webUrl turns the download address into m_url, and
 * only a valid m_url makes the label a rich-text link. Activating the link reaches linkActivated,
 * which ignores the link text and hands m_url to m_opener. By default m_opener calls
 * QDesktopServices::openUrl, and setLinkOpener replaces it.
 */
#include "service/ui/TFormVersion.h"

#include "service/ServiceAddress.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// PlainText keeps version strings from ever being rendered as markup.
QLabel* plainLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TFormVersion::TFormVersion(const QString& programVersion, const QString& currentVersion,
                           const QString& downloadAddress, QWidget* parent)
    : QDialog(parent), m_download(new QLabel), m_changes(new QListWidget),
      m_ok(new QPushButton(QStringLiteral("&Ok"))), m_url(ServiceAddress::webUrl(downloadAddress)),
      m_opener([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("FormVersion"));
    setWindowTitle(QStringLiteral("New Version Available"));
    m_download->setObjectName(QStringLiteral("LabelDownload"));
    if (m_url.isValid()) {
        // The href and the visible text are both HTML-escaped, so a quote or an angle bracket in
        // the address cannot end the anchor early.
        const QString shown = m_url.toString().toHtmlEscaped();
        m_download->setTextFormat(Qt::RichText);
        m_download->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(QString::fromUtf8(m_url.toEncoded()).toHtmlEscaped(), shown));
        m_download->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // StrongFocus lets Tab reach the link so it can be opened from the keyboard.
        m_download->setFocusPolicy(Qt::StrongFocus);
        connect(m_download, &QLabel::linkActivated, this, &TFormVersion::linkActivated);
    } else {
        // An address that webUrl did not accept is shown verbatim and is selectable only. No link
        // signal is connected for it.
        m_download->setTextFormat(Qt::PlainText);
        m_download->setText(downloadAddress);
        m_download->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_changes->setObjectName(QStringLiteral("ListChanges"));
    m_ok->setObjectName(QStringLiteral("bsSkinButtonOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Current Version :"), plainLabel(programVersion, "LabelCurrentVersion"));
    form->addRow(QStringLiteral("New Version :"), plainLabel(currentVersion, "LabelNewVersion"));
    form->addRow(QStringLiteral("Download :"), m_download);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_changes, 1);
    layout->addLayout(buttons);
    // The Tab order runs from the link to the list to OK.
    setTabOrder(m_download, m_changes);
    setTabOrder(m_changes, m_ok);
    m_ok->setFocus();
    resize(420, 260);
}

void TFormVersion::linkActivated(const QString& link) {
    // Only the address checked when the window was made is ever opened.
    Q_UNUSED(link);
    if (m_url.isValid())
        m_opener(m_url);
}
