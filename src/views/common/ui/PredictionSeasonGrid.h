#pragma once

#include "model/TrainingPrediction.h"

#include <QTableWidget>

// The grid "Estimated level for end  of": one row per skill (and optionally "Estimated Wage"),
// a column of captions and one column for this season and each of the four after it, each as
// wide as its texts (TableFit).
class PredictionSeasonGrid : public QTableWidget {
    Q_OBJECT
public:
    PredictionSeasonGrid(bool withWage, QWidget* parent = nullptr);

    // Every season column shows the values (the skills as they stand, before a prediction).
    void showEverySeason(const PerSkill<double>& values, int wage);
    void showSeasons(const PredictionResult& result);

    // The text of a cell by skill row and season (0 = this season); the wage row by wageText.
    QString valueText(Skill skill, int season) const;
    QString wageText(int season) const;

private:
    void setCell(int row, int season, const QString& text);
    void showSeason(int season, const PerSkill<double>& values, int wage);
    int rowOf(Skill skill) const;

    bool m_withWage;
};
