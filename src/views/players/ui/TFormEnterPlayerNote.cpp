/*
 * A modal note dialog. setPlayer loads the stored note unless adding and sets the caption and OK
 * text by mode. okClicked either confirms and stores an empty note (delete) or stores the typed
 * text. The dialog closes with Accepted only when store succeeds; a DbError or a non-Ok code ends
 * in an error prompt.
 */
#include "views/players/ui/TFormEnterPlayerNote.h"

#include "core/Prompts.h"
#include "model/Vocabulary.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEnterPlayerNote::TFormEnterPlayerNote(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormEnterPlayerNote"));
    setModal(true);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("MemoNote"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ButtonOK"));
    // No button is default or auto-default, so Enter never presses OK or Cancel.
    m_ok->setDefault(false);
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    m_cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
    resize(420, 260);

    connect(m_ok, &QPushButton::clicked, this, &TFormEnterPlayerNote::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &TFormEnterPlayerNote::cancelClicked);
}

void TFormEnterPlayerNote::setPlayer(int playerId, const QString& name, int mode) {
    m_playerId = playerId;
    m_mode = mode;
    QString stored;
    // Adding starts blank; editing and deleting show the stored note.
    if (mode != Vocabulary::NoteAdd)
        m_db.GetPlayerNote(playerId, stored);
    m_note->setPlainText(stored);
    m_note->setReadOnly(mode == Vocabulary::NoteDelete);
    if (mode == Vocabulary::NoteAdd) {
        setWindowTitle(QStringLiteral("Add Note for ") + name);
        m_ok->setText(QStringLiteral("&Add"));
    } else if (mode == Vocabulary::NoteEdit) {
        setWindowTitle(QStringLiteral("Change Note for ") + name);
        m_ok->setText(QStringLiteral("C&hange"));
    } else {
        setWindowTitle(QStringLiteral("Delete Note from ") + name);
        m_ok->setText(QStringLiteral("&Delete"));
    }
    m_note->setFocus();
}

bool TFormEnterPlayerNote::store(const QString& note) {
    // Starts as a failure, so a thrown DbError, which leaves rc unset, is reported.
    int rc = ResultCode::CannotOpen;
    QString reason;
    try {
        rc = m_db.SavePlayerNote(m_playerId, note);
    } catch (const DbError& error) {
        reason = error.message();
    }
    if (rc == ResultCode::Ok)
        return true;
    // The text stays in the dialog so that nothing typed is lost.
    m_prompts.error(QStringLiteral("The note could not be saved.") +
                    (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
    return false;
}

void TFormEnterPlayerNote::okClicked() {
    if (m_mode == Vocabulary::NoteDelete) {
        if (!m_prompts.confirm(QStringLiteral("Are you sure you wish to delete this note ?")))
            return;
        // Deleting stores an empty note and closes only when that succeeded; a declined
        // confirmation leaves the dialog open.
        if (store(QString()))
            done(QDialog::Accepted);
        return;
    }
    const QString text = m_note->toPlainText();
    // An empty text is refused in add and edit modes, and the dialog stays open.
    if (text.isEmpty()) {
        m_prompts.information(QStringLiteral("You must enter some data to save!"));
        return;
    }
    if (store(text))
        done(QDialog::Accepted);
}

// Escape and the window's close button close it as Cancel does: nothing is saved.
void TFormEnterPlayerNote::cancelClicked() {
    // Closes with Rejected.
    reject();
}
