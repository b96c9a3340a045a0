/*
 * Reads the club's stadium capacities, or a default GroundCapacity when the lookup is not Ok.
 */
#include "views/charts/CurrentCapacity.h"

#include "storage/ResultCode.h"

GroundCapacity CurrentCapacity::read(TLRDB& db, int team) {
    TeamStadium stadium;
    if (db.GetTeamStadium(team, stadium) != ResultCode::Ok)
        return {};
    return stadium.capacity;
}
