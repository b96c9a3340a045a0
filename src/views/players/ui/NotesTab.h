#pragma once

#include <QWidget>

class QAction;
class QPlainTextEdit;

// The "Notes" tab: the selected player's note, read-only, with the three note commands of the
// squad list's menu (the same actions, so they have the same effects and enabling).
class NotesTab : public QWidget {
    Q_OBJECT
public:
    explicit NotesTab(QWidget* parent = nullptr);

    void setNoteActions(QAction* add, QAction* edit, QAction* remove);
    void setNote(const QString& note);
    QString note() const;

private:
    QPlainTextEdit* m_note = nullptr;
    QWidget* m_buttons = nullptr;
};
