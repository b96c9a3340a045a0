/*
 * A fixed table of skill rows, plus a wage row when asked, with captions in column 0 and season s
 * in column 1 + s. Every cell item is made in the constructor, so setCell and the readers can
 * fetch items directly. showEverySeason repeats one set of values across all seasons, while
 * showSeasons takes each season from a PredictionResult.
 */
#include "views/common/ui/PredictionSeasonGrid.h"

#include "views/common/ui/TableFit.h"

#include <QHeaderView>

#include <algorithm>

namespace {
// The captions column, then one title per season column.
const char* const ColumnTitles[] = {"Skills",     "This Season", "2nd Season",
                                    "3rd Season", "4th Season",  "5th Season"};
} // namespace

PredictionSeasonGrid::PredictionSeasonGrid(bool withWage, QWidget* parent)
    : QTableWidget(parent), m_withWage(withWage) {
    setObjectName(QStringLiteral("StringGridSeasons"));
    // The wage row, when present, is row SkillCount, after every skill row.
    const int rows = SkillCount + (withWage ? 1 : 0);
    setRowCount(rows);
    setColumnCount(1 + PredictionResult::Seasons);
    QStringList titles;
    for (const char* t : ColumnTitles)
        titles << QLatin1String(t);
    setHorizontalHeaderLabels(titles);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // A read-only display: no current cell to highlight.
    setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < rows; ++r) {
        const QString caption = r < SkillCount
                                    ? TrainingPrediction::rowCaption(PredictionRows[std::size_t(r)])
                                    : QStringLiteral("Estimated Wage");
        setItem(r, 0, new QTableWidgetItem(caption));
        for (int c = 1; c < columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem);
    }
    TableFit::install(this, 0);
}

// A skill's row is its position in PredictionRows: the third entry is row 2.
int PredictionSeasonGrid::rowOf(Skill skill) const {
    return int(std::find(PredictionRows.begin(), PredictionRows.end(), skill) -
               PredictionRows.begin());
}

void PredictionSeasonGrid::setCell(int row, int season, const QString& text) {
    item(row, 1 + season)->setText(text);
}

void PredictionSeasonGrid::showSeason(int season, const PerSkill<double>& values, int wage) {
    for (Skill s : PredictionRows)
        setCell(rowOf(s), season, TrainingPrediction::estimatedText(values[s]));
    // The wage row is written only when it exists.
    if (m_withWage)
        setCell(SkillCount, season, TrainingPrediction::wageText(wage));
}

void PredictionSeasonGrid::showEverySeason(const PerSkill<double>& values, int wage) {
    for (int s = 0; s < PredictionResult::Seasons; ++s)
        showSeason(s, values, wage);
}

void PredictionSeasonGrid::showSeasons(const PredictionResult& result) {
    for (int s = 0; s < PredictionResult::Seasons; ++s)
        showSeason(s, result.seasons[std::size_t(s)], result.seasonWages[std::size_t(s)]);
}

QString PredictionSeasonGrid::valueText(Skill skill, int season) const {
    return item(rowOf(skill), 1 + season)->text();
}

QString PredictionSeasonGrid::wageText(int season) const {
    // A grid without the wage row answers an empty text.
    return m_withWage ? item(SkillCount, 1 + season)->text() : QString();
}
