#pragma once

#include <QDialog>

class Prompts;
class QPlainTextEdit;
class QPushButton;
class TLRDB;

// Adds, changes or deletes the general note of one player. The dialog closes only through its
// two buttons: OK (captioned by the mode) when the note was stored, "&Cancel" without storing.
class TFormEnterPlayerNote : public QDialog {
    Q_OBJECT
public:
    TFormEnterPlayerNote(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // Prepares the dialog for a player in a mode of Vocabulary (NoteAdd, NoteEdit, NoteDelete).
    void setPlayer(int playerId, const QString& name, int mode);
    int mode() const { return m_mode; }
    int playerId() const { return m_playerId; }

private:
    void okClicked();
    void cancelClicked();
    // Stores the note; true when it was stored. A failure is reported and the dialog stays.
    bool store(const QString& note);

    TLRDB& m_db;
    Prompts& m_prompts;
    int m_playerId = 0;
    int m_mode = 0;
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
