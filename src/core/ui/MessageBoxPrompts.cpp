/*
 * Shows each prompt as a modal message box, choosing the icon from the kind and the buttons from
 * the button set, with an optional tick box, and reports whether the accepting button was pressed.
 */
#include "core/ui/MessageBoxPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

PromptAnswer MessageBoxPrompts::ask(const PromptRequest& request) {
    // With no parent set, the box is centred on whichever window is active at that moment.
    QMessageBox box(m_parent ? m_parent : QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Longroom"));
    // Texts carry Windows line breaks ("\r\n" and sometimes "\n\r"); show them as one break.
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1String("\n\r"), QLatin1String("\n"));
    box.setText(text);
    switch (request.kind) {
    case PromptKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case PromptKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case PromptKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case PromptKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    // For Ok and OkCancel the accepting button is Ok; only YesNo accepts with Yes.
    QMessageBox::StandardButton accept = QMessageBox::Ok;
    switch (request.buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        accept = QMessageBox::Yes;
        break;
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    // defaultNo moves the default to No or Cancel; for a box with only Ok there is nothing else to
    // choose, so Ok stays.
    if (request.defaultNo && request.buttons != PromptButtons::Ok)
        box.setDefaultButton(request.buttons == PromptButtons::YesNo ? QMessageBox::No
                                                                     : QMessageBox::Cancel);
    else
        box.setDefaultButton(accept);
    QCheckBox* tick = nullptr;
    if (!request.tickText.isEmpty()) {
        // The box becomes the tick box's parent, so the tick box is deleted together with the box.
        tick = new QCheckBox(request.tickText, &box);
        box.setCheckBox(tick);
    }
    const int result = box.exec();
    // The result is read before the box, and its tick box, go out of scope. Any button other than
    // the accepting one counts as a refusal.
    return {result == accept, tick && tick->isChecked()};
}
