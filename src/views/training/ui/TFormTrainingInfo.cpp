/*
 * A dialog that edits the number of weeks one level of a training kind takes at each age. The
 * chooser holds each kind's index as item data. setKind and kindChanged both lead to load, which
 * reads that kind's weeks into one spin box per age and records it in m_shownKind, the kind that
 * save writes. m_filling keeps programmatic changes from marking the form dirty. Saving goes
 * through a QAction that may be shared with the main window. setDirty keeps that action and the
 * Save button enabled only while there are edits, and a successful save emits weeksSaved.
 */
#include "views/training/ui/TFormTrainingInfo.h"

#include "core/Prompts.h"
#include "storage/DbError.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString CancelQuestion = QStringLiteral("Are you sure you wish to cancel without saving ?");
const QString ChangeQuestion = QStringLiteral("Are you sure you wish to change without saving ?");
} // namespace

TFormTrainingInfo::TFormTrainingInfo(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormTrainingInfo"));
    setWindowTitle(QStringLiteral("Training Information Update"));
    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(QStringLiteral("ComboNetType"));
    const QStringList names = SettingsTrainingWeeks::kindNames();
    for (int kind = 0; kind < names.size(); ++kind)
        m_kinds->addItem(names[kind], kind);
    auto* top = new QFormLayout;
    auto* kindCaption = new QLabel(QStringLiteral("Net &Type"), this);
    kindCaption->setBuddy(m_kinds);
    top->addRow(kindCaption, m_kinds);
    auto* grid = new QGridLayout;
    // Inputs fill ten rows, then continue in the next pair of columns. For example, i = 13 goes to
    // row 3 with its label in column 2 and its input in column 3, and the label shows 13 plus
    // FirstAge.
    for (int i = 0; i < SettingsTrainingWeeks::AgeCount; ++i) {
        auto* input = new QDoubleSpinBox(this);
        input->setObjectName(QStringLiteral("EditAge%1").arg(i + SettingsTrainingWeeks::FirstAge));
        // The spin box allows two decimals, so a value can be a fraction of a week, stepping by
        // 0.01.
        input->setRange(0.0, 999.99);
        input->setDecimals(2);
        input->setSingleStep(0.01);
        auto* label = new QLabel(QString::number(i + SettingsTrainingWeeks::FirstAge), this);
        label->setBuddy(input);
        grid->addWidget(label, i % 10, (i / 10) * 2);
        grid->addWidget(input, i % 10, (i / 10) * 2 + 1);
        connect(input, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_filling)
                setDirty(true);
        });
        m_inputs[i] = input;
    }
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("ButtonSaveInfo"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    for (QPushButton* b : {m_save, ok, m_close})
        b->setAutoDefault(false);
    // Enter saves what was typed (nothing while there is no edit); neither Ok nor Close saves.
    m_save->setDefault(true);
    // The button triggers the action rather than calling save, so a replacement action passed to
    // setSaveAction is the one that saves.
    connect(m_save, &QPushButton::clicked, this, [this] { m_saveAction->trigger(); });
    // Neither saves: both close, asking first when there are edits.
    connect(ok, &QPushButton::clicked, this, &TFormTrainingInfo::reject);
    connect(m_close, &QPushButton::clicked, this, &TFormTrainingInfo::reject);
    connect(m_kinds, &QComboBox::currentIndexChanged, this, &TFormTrainingInfo::kindChanged);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // This comes last because setSaveAction calls setDirty, which needs both m_save and
    // m_saveAction to exist.
    setSaveAction(new QAction(QStringLiteral("&Save Info"), this));
}

void TFormTrainingInfo::setSaveAction(QAction* action) {
    // Removes the old action's connections that have this dialog as receiver, so it no longer
    // calls save.
    if (m_saveAction)
        disconnect(m_saveAction, nullptr, this, nullptr);
    m_saveAction = action;
    m_save->setText(action->text());
    m_save->setToolTip(action->toolTip());
    connect(action, &QAction::triggered, this, &TFormTrainingInfo::save);
    connect(action, &QAction::enabledChanged, m_save, &QWidget::setEnabled);
    // Brings the new action's enabled state in line with the current edits.
    setDirty(m_dirty);
}

int TFormTrainingInfo::kind() const {
    // This is the kind the inputs hold, which can differ from the chooser while a change is being
    // confirmed.
    return m_shownKind;
}

void TFormTrainingInfo::setKind(int kind) {
    m_filling = true;
    // Out-of-range kinds are held to the chooser's entries; with ten entries, 12 becomes 9.
    // m_filling stops kindChanged from asking or loading, so load runs once, below.
    m_kinds->setCurrentIndex(std::clamp(kind, 0, int(m_kinds->count()) - 1));
    m_filling = false;
    load();
}

void TFormTrainingInfo::load() {
    m_shownKind = m_kinds->currentData().toInt();
    SettingsTrainingWeeks::Weeks weeks{};
    // Only DbError is caught. The weeks then stay zero-initialised, so every input shows 0 and the
    // form starts clean.
    try {
        weeks = SettingsTrainingWeeks(m_db).load(m_shownKind);
    } catch (const DbError& e) {
        m_prompts.error(e.message());
    }
    m_filling = true;
    for (int i = 0; i < SettingsTrainingWeeks::AgeCount; ++i)
        m_inputs[i]->setValue(weeks[i]);
    m_filling = false;
    setDirty(false);
}

void TFormTrainingInfo::kindChanged(int index) {
    if (m_filling)
        return;
    if (m_dirty && !m_prompts.confirm(ChangeQuestion)) {
        // The edits stay with the kind they were made for: the chooser goes back to it.
        m_filling = true;
        // The chooser is found by item data, so this works whatever the kinds' row positions are.
        m_kinds->setCurrentIndex(m_kinds->findData(m_shownKind));
        m_filling = false;
        return;
    }
    Q_UNUSED(index);
    load();
}

bool TFormTrainingInfo::save() {
    SettingsTrainingWeeks::Weeks weeks{};
    for (int i = 0; i < SettingsTrainingWeeks::AgeCount; ++i)
        weeks[i] = m_inputs[i]->value();
    // Close and the action are disabled for the write so it cannot be repeated or the dialog
    // closed mid-save. m_save follows the action through enabledChanged.
    m_close->setEnabled(false);
    m_saveAction->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = SettingsTrainingWeeks(m_db).save(m_shownKind, weeks);
    QApplication::restoreOverrideCursor();
    m_close->setEnabled(true);
    if (!failure.isEmpty()) {
        // m_dirty is still true here, so this enables Save again and the edits can be saved once
        // more.
        setDirty(m_dirty);
        m_prompts.error(QStringLiteral("The training weeks were not saved: %1").arg(failure));
        return false;
    }
    setDirty(false);
    Q_EMIT weeksSaved();
    return true;
}

void TFormTrainingInfo::reject() {
    // With edits, declining the question keeps the dialog open.
    if (m_dirty && !m_prompts.confirmDefaultNo(CancelQuestion))
        return;
    QDialog::reject();
}

void TFormTrainingInfo::setDirty(bool dirty) {
    m_dirty = dirty;
    m_saveAction->setEnabled(dirty);
    m_save->setEnabled(dirty);
}
