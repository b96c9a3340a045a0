#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// One message of the message service: its header as the caption and its description as the
// text, shown as plain text whatever it holds (never as rich text or HTML). OK, Enter and
// Escape close it.
class TFormMessage : public QDialog {
    Q_OBJECT
public:
    TFormMessage(const QString& header, const QString& description, QWidget* parent = nullptr);

    QPlainTextEdit* textView() const { return m_text; }
    QPushButton* okButton() const { return m_ok; }

private:
    QPlainTextEdit* m_text;
    QPushButton* m_ok;
};
