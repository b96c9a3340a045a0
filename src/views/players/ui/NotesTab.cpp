/*
 * Builds the notes tab: a read-only plain text editor that takes the spare height above a row of
 * buttons. setNoteActions fills that row with one tool button per action, and each button follows
 * its action's text and enabling. setNote and note pass the text in and out.
 */
#include "views/players/ui/NotesTab.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

NotesTab::NotesTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetNotes"));
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("MemoPlayerNote"));
    m_note->setReadOnly(true);
    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch goes in first, so buttons added later sit at the right end.
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note, 1);
    layout->addWidget(m_buttons);
}

void NotesTab::setNoteActions(QAction* add, QAction* edit, QAction* remove) {
    // Relies on the constructor having given m_buttons a QHBoxLayout; each call adds three more
    // buttons.
    auto* buttons = static_cast<QHBoxLayout*>(m_buttons->layout());
    const char* names[] = {"ButtonAddNote", "ButtonEditNote", "ButtonDeleteNote"};
    int i = 0;
    for (QAction* action : {add, edit, remove}) {
        auto* button = new QToolButton(m_buttons);
        button->setObjectName(QLatin1String(names[i++]));
        button->setDefaultAction(action);
        buttons->addWidget(button);
    }
}

void NotesTab::setNote(const QString& note) {
    m_note->setPlainText(note);
}

QString NotesTab::note() const {
    return m_note->toPlainText();
}
