#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class MatchChanges;
class Prompts;
class QProgressBar;

// The frame of the dialogs that change the matches selected in the matches list: one labelled
// choice, a gauge counting the matches as they change, Update and Cancel. Update runs the change
// of the subclass in one transaction and closes; Cancel closes without changes.
class MatchUpdateDialog : public QDialog {
public:
    // The matches to change, in list order; the choice is reset and the gauge back at 0.
    void SetMatches(const QList<int>& matches);

protected:
    MatchUpdateDialog(MatchChanges& changes, Prompts& prompts, QWidget* parent);
    // Lays out the label and the choice widget above the gauge and the buttons.
    void build(const QString& label, QWidget* choice);
    // Runs one change over the matches, the gauge following it, tells the user when it could
    // not be stored, and closes.
    using Change = std::function<int(const QList<int>& matches, const std::function<void(int)>&)>;
    void apply(const Change& change);

    virtual void resetChoice() = 0;
    virtual void updateClicked() = 0;

    MatchChanges& m_changes;
    Prompts& m_prompts;

private:
    QList<int> m_matches;
    QProgressBar* m_gauge = nullptr;
};
