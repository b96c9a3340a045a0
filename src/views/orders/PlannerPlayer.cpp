/*
 * Builds a PlannerPlayer from a loaded TPlayerClass by copying id, name and bowling type and
 * caching each summary rating for shifts -1, 0 and +1 at indexes 0, 1 and 2.
 */
#include "views/orders/PlannerPlayer.h"

#include "model/TPlayerClass.h"

PlannerPlayer PlannerPlayer::from(TPlayerClass& player) {
    PlannerPlayer p;
    p.id = player.id;
    p.name = player.name;
    p.bowlingType = player.bowlingType;
    for (int shift = -1; shift <= 1; ++shift) {
        const auto i = std::size_t(shift + 1);
        p.batting[i] = player.SummaryBattingRating(shift);
        p.bowling[i] = player.SummaryBowlingRating(shift);
        p.fielding[i] = player.SummaryFieldingRating(shift);
    }
    return p;
}
