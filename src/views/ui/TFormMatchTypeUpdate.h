#pragma once

#include <QDialog>
#include <QList>

class MatchChanges;
class Prompts;
class QComboBox;
class QProgressBar;
class QPushButton;

// "Update Match Type": sets the match type of the matches selected in the matches list. Update
// with no type chosen asks for one; otherwise every match is changed (the gauge counts them)
// and the dialog closes. Cancel closes without changes.
class TFormMatchTypeUpdate : public QDialog {
    Q_OBJECT
public:
    TFormMatchTypeUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent = nullptr);

    // The matches to change, in list order; no type is chosen and the gauge is back at 0.
    void SetMatches(const QList<int>& matches);

private:
    void updateClicked();

    MatchChanges& m_changes;
    Prompts& m_prompts;
    QList<int> m_matches;
    QComboBox* m_types = nullptr;
    QProgressBar* m_gauge = nullptr;
};
