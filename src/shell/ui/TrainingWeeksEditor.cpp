/*
 * Edits the weeks per level of each training kind at each age, using a list of kinds beside one
 * two-decimal spin box per age from FirstAge to LastAge. Choosing a kind loads its values through
 * m_table, and save() writes the shown values back under the kind they were loaded for. m_filling
 * keeps values set by code from counting as edits. m_edited marks user changes and is cleared by a
 * load, a reset or a successful save. While it is set, choosing another kind asks for confirmation
 * first.
 */
#include "shell/ui/TrainingWeeksEditor.h"

#include "core/Prompts.h"
#include "storage/DbError.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

TrainingWeeksEditor::TrainingWeeksEditor(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_table(db), m_prompts(prompts) {
    m_kinds = new QListWidget;
    m_kinds->setObjectName(QStringLiteral("TrainingKindList"));
    m_kinds->addItems(SettingsTrainingWeeks::kindNames());
    // Wide enough for the longest kind name, so no name is cut.
    m_kinds->setMinimumWidth(m_kinds->sizeHintForColumn(0) + 2 * m_kinds->frameWidth() +
                             m_kinds->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    auto* kindLabel = new QLabel(QStringLiteral("Training &kind:"));
    kindLabel->setBuddy(m_kinds);

    auto* grid = new QGridLayout;
    for (int age = SettingsTrainingWeeks::FirstAge; age <= SettingsTrainingWeeks::LastAge; ++age) {
        const int index = age - SettingsTrainingWeeks::FirstAge;
        auto* weeks = new QDoubleSpinBox;
        weeks->setObjectName(QStringLiteral("TrainingWeeks%1").arg(age));
        weeks->setRange(0.0, 999.99);
        weeks->setDecimals(2);
        weeks->setSingleStep(0.01);
        weeks->setAccessibleName(QStringLiteral("Weeks at age %1").arg(age));
        auto* label = new QLabel(QString::number(age));
        label->setBuddy(weeks);
        // Two columns of age and value pairs keep the page short.
        const int row = index % 10;
        const int column = (index / 10) * 2;
        grid->addWidget(label, row, column, Qt::AlignRight);
        grid->addWidget(weeks, row, column + 1);
        connect(weeks, &QDoubleSpinBox::valueChanged, this, &TrainingWeeksEditor::valueEdited);
        m_weeks.append(weeks);
    }

    grid->setColumnStretch(4, 1);

    auto* kindColumn = new QVBoxLayout;
    kindColumn->addWidget(kindLabel);
    kindColumn->addWidget(m_kinds);
    auto* weeksColumn = new QVBoxLayout;
    weeksColumn->addWidget(new QLabel(QStringLiteral("Weeks per level, by age:")));
    weeksColumn->addLayout(grid);
    weeksColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(kindColumn);
    layout->addLayout(weeksColumn, 1);

    connect(m_kinds, &QListWidget::currentRowChanged, this, &TrainingWeeksEditor::kindChosen);
}

// The blocker keeps the cleared row from reaching kindChosen. m_filling keeps the zeroing from
// emitting edited(), and the editor is left with no kind shown and nothing unsaved.
void TrainingWeeksEditor::reset() {
    {
        const QSignalBlocker block(m_kinds);
        m_kinds->setCurrentRow(-1);
        m_kinds->clearSelection();
    }
    m_shownKind = -1;
    m_filling = true;
    for (QDoubleSpinBox* weeks : m_weeks)
        weeks->setValue(0.0);
    m_filling = false;
    m_edited = false;
}

int TrainingWeeksEditor::currentKind() const {
    return m_shownKind;
}

QString TrainingWeeksEditor::save() {
    // With no kind shown there is nothing to store, and the empty result reads as success.
    if (m_shownKind < 0)
        return {};
    SettingsTrainingWeeks::Weeks values{};
    for (int i = 0; i < SettingsTrainingWeeks::AgeCount; ++i)
        values[i] = m_weeks[i]->value();
    const QString failure = m_table.save(m_shownKind, values);
    // An empty message from the table means success. On failure m_edited stays set, so the values
    // still count as unsaved.
    if (failure.isEmpty())
        m_edited = false;
    return failure;
}

void TrainingWeeksEditor::kindChosen(int row) {
    // Row -1 comes from a cleared selection; clicking the kind already shown reloads nothing and
    // keeps any edits.
    if (row < 0 || row == m_shownKind)
        return;
    if (m_edited && !m_prompts.confirm(QStringLiteral("Are you sure you wish to change without saving ?"))) {
        // Keep the edited values together with the kind they were made for, so that a later
        // save cannot store them under the kind just clicked.
        const QSignalBlocker block(m_kinds);
        m_kinds->setCurrentRow(m_shownKind);
        return;
    }
    showWeeks(row);
}

void TrainingWeeksEditor::showWeeks(int kind) {
    SettingsTrainingWeeks::Weeks values{};
    // When load throws, values keep their zero initialisation.
    try {
        values = m_table.load(kind);
    } catch (const DbError&) {
        // A database without the table shows zeros; saving creates the rows.
    }
    m_filling = true;
    for (int i = 0; i < SettingsTrainingWeeks::AgeCount; ++i)
        m_weeks[i]->setValue(values[i]);
    m_filling = false;
    // The kind is recorded only after its values are shown, so save() stores the spin boxes under
    // the kind they belong to.
    m_shownKind = kind;
    m_edited = false;
}

void TrainingWeeksEditor::valueEdited() {
    // Values written by reset or showWeeks arrive here too and must not mark the editor as edited.
    if (m_filling)
        return;
    m_edited = true;
    Q_EMIT edited();
}
