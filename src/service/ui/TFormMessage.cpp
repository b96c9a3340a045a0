/*
 * Builds the message dialog: the header becomes the caption, the description fills a read-only
 * plain-text view, and a default OK button accepts the dialog.
 */
#include "service/ui/TFormMessage.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormMessage::TFormMessage(const QString& header, const QString& description, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)), m_ok(new QPushButton(QStringLiteral("&OK"), this)) {
    setObjectName(QStringLiteral("FormMessage"));
    setWindowTitle(header);
    m_text->setObjectName(QStringLiteral("MemoMessage"));
    m_text->setReadOnly(true);
    m_text->setPlainText(description);
    // Tab moves focus to OK instead of being absorbed by the text view.
    m_text->setTabChangesFocus(true);
    m_ok->setObjectName(QStringLiteral("bsSkinButtonOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    setTabOrder(m_text, m_ok);
    // OK starts with focus, so Enter closes the dialog at once.
    m_ok->setFocus();
    resize(420, 280);
}
