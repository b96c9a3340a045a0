#pragma once

#include <QDialog>
#include <QList>

class MatchChanges;
class Prompts;
class QCheckBox;
class QProgressBar;

// "Update Match Type" for the bot team mark: sets or clears the mark of the matches selected in
// the matches list, the gauge counting them, and closes. Cancel closes without changes.
class TFormMatchBotUpdate : public QDialog {
    Q_OBJECT
public:
    TFormMatchBotUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent = nullptr);

    // The matches to change, in list order; the box is unticked and the gauge back at 0.
    void SetMatches(const QList<int>& matches);

private:
    void updateClicked();

    MatchChanges& m_changes;
    Prompts& m_prompts;
    QList<int> m_matches;
    QCheckBox* m_bot = nullptr;
    QProgressBar* m_gauge = nullptr;
};
