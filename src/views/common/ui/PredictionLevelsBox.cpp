/*
 * A group box with one form row per skill, in PredictionRows order, plus an optional wage row.
 * Each value label is named from the prefix and skillKey. The setters and valueText reach the
 * labels through the per-skill map.
 */
#include "views/common/ui/PredictionLevelsBox.h"

#include "model/TrainingPrediction.h"

#include <QFormLayout>
#include <QLabel>

PredictionLevelsBox::PredictionLevelsBox(const QString& title, const QString& namePrefix,
                                         bool withWage, QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(QStringLiteral("GroupBox") + namePrefix);
    auto* form = new QFormLayout(this);
    for (Skill s : PredictionRows) {
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Label") + namePrefix + skillKey(s));
        form->addRow(TrainingPrediction::rowCaption(s) + QStringLiteral(" :"), value);
        m_values[s] = value;
    }
    if (withWage) {
        m_wage = new QLabel(this);
        m_wage->setObjectName(QStringLiteral("Label") + namePrefix + QStringLiteral("Wage"));
        form->addRow(QStringLiteral("Estimated Wage :"), m_wage);
    }
}

void PredictionLevelsBox::setValueText(Skill skill, const QString& text) {
    m_values[skill]->setText(text);
}

void PredictionLevelsBox::setWageText(const QString& text) {
    // Without the wage row the text is dropped.
    if (m_wage)
        m_wage->setText(text);
}

QString PredictionLevelsBox::valueText(Skill skill) const {
    return m_values[skill]->text();
}

QString PredictionLevelsBox::skillKey(Skill skill) {
    QString caption = TrainingPrediction::rowCaption(skill);
    // Spaces are removed, so a caption of two words gives one name part, such as "WicketKeeping".
    return caption.remove(QLatin1Char(' '));
}
