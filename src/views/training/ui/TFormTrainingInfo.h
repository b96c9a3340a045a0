#pragma once

#include "model/SettingsTrainingWeeks.h"

#include <QDialog>

#include <array>

class Prompts;
class QAction;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class TLRDB;

// "Training Information Update": the weeks one level of a training kind takes at each age.
class TFormTrainingInfo : public QDialog {
    Q_OBJECT
public:
    TFormTrainingInfo(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // Chooses the kind and loads its weeks; starts clean.
    void setKind(int kind);
    int kind() const;
    bool dirty() const { return m_dirty; }
    // Saves the weeks under the kind shown; false when nothing was saved (the edits stay).
    bool save();

    // The action that saves, shared with the main window: the Save button triggers it, and it
    // is enabled exactly while there are edits. Without one the dialog uses its own.
    void setSaveAction(QAction* action);
    QAction* saveAction() const { return m_saveAction; }

    QComboBox* kindChooser() const { return m_kinds; }
    QDoubleSpinBox* input(int age) const { return m_inputs[age - SettingsTrainingWeeks::FirstAge]; }

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    // The weeks were saved: what is replayed from them is out of date.
    void weeksSaved();

private:
    void load();
    void kindChanged(int index);
    void setDirty(bool dirty);

    TLRDB& m_db;
    Prompts& m_prompts;
    bool m_dirty = false;
    bool m_filling = false;
    int m_shownKind = 0; // the kind whose weeks the inputs hold
    QComboBox* m_kinds = nullptr;
    std::array<QDoubleSpinBox*, SettingsTrainingWeeks::AgeCount> m_inputs{};
    QAction* m_saveAction = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};
