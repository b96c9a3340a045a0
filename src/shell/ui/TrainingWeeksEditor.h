#pragma once

#include "model/SettingsTrainingWeeks.h"

#include <QList>
#include <QWidget>

class Prompts;
class QDoubleSpinBox;
class QListWidget;
class TLRDB;

// The training weeks part of the settings dialog: a list of the 17 training kinds and the
// weeks one level takes at each age from 17 to 35 for the chosen kind.
class TrainingWeeksEditor : public QWidget {
    Q_OBJECT
public:
    TrainingWeeksEditor(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // No kind chosen, every value 0, nothing edited.
    void reset();
    // The code of the kind shown, -1 when none is chosen.
    int currentKind() const;
    bool isEdited() const { return m_edited; }
    // Stores the values shown under the kind shown (nothing when no kind is chosen) and clears
    // the edited mark. Returns an empty text, or why nothing was stored; the values and the
    // edited mark then stay.
    QString save();

    QListWidget* kindList() const { return m_kinds; }

Q_SIGNALS:
    // The user changed a week value.
    void edited();

private:
    void kindChosen(int row);
    void showWeeks(int kind);
    void valueEdited();

    SettingsTrainingWeeks m_table;
    Prompts& m_prompts;
    QListWidget* m_kinds = nullptr;
    QList<QDoubleSpinBox*> m_weeks;
    int m_shownKind = -1;
    bool m_edited = false;
    bool m_filling = false;
};
