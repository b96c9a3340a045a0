#pragma once

#include <QString>

// The label of a chart point: the stored date integer of its row as a short date.
namespace ChartDate {
QString label(qint64 storedSeconds);
}
