#pragma once

#include "model/Skill.h"

#include <QGroupBox>

class QLabel;

// One column of skill values of a prediction ("Current Level", "Estimated Level"): a row per
// skill in the prediction order and, when asked, the wage those skills command.
class PredictionLevelsBox : public QGroupBox {
    Q_OBJECT
public:
    // Labels are named namePrefix plus the skill ("LabelCurrentStamina") and namePrefix plus
    // "Wage".
    PredictionLevelsBox(const QString& title, const QString& namePrefix, bool withWage,
                        QWidget* parent = nullptr);

    void setValueText(Skill skill, const QString& text);
    void setWageText(const QString& text);
    QString valueText(Skill skill) const;

    // The name part of a skill in object names ("WicketKeeping").
    static QString skillKey(Skill skill);

private:
    PerSkill<QLabel*> m_values{};
    QLabel* m_wage = nullptr;
};
