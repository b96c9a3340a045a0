#pragma once

#include "views/common/PlannerTable.h"
#include "views/ground/StadiumPlan.h"

// The ground planner's figures as its tables show them: places, money and percentages pushed to
// the right, money after a pound sign, and the construction costs as plain money texts.
namespace StadiumTables {

inline constexpr const char* Details = "Details";
inline constexpr const char* Revenue = "Revenue at full capacity";
inline constexpr const char* Maintenance = "Maintenance";
inline constexpr const char* GameInformation = "Game Information";
inline constexpr const char* ConstructionCosts = "Construction Costs";

// "Details", "Revenue at full capacity", "Maintenance" and "Game Information", each with the
// four kinds and "Total".
QList<PlannerTable> tables(const StadiumPlan::Result& result);
// One column: the cost of each kind ("Standing Room:"), "Fixed Value:" and "Total:".
PlannerTable construction(const StadiumPlan::Result& result);
// "Current Ground Capacity (14000)".
QString capacityCaption(qint64 total);

} // namespace StadiumTables
