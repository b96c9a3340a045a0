#pragma once

#include "views/common/PlannerTable.h"

#include <Qt>

class QTableWidget;

// Shows a planner's table in a grid: column captions in the header, the row labels in column 0,
// the figures right-aligned, the highlighted row marked, and nothing selected. The first fill
// installs the column fit.
namespace PlannerGrid {

QTableWidget* create(const QString& objectName);
// Figures are right-aligned; texts may ask for another alignment.
void fill(QTableWidget* grid, const PlannerTable& table,
          Qt::Alignment cells = Qt::AlignRight | Qt::AlignVCenter);

} // namespace PlannerGrid
