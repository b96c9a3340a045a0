#include "import/ImportActionRules.h"

ImportActionRules ImportActionRules::For(int teamNumber, int seasonNumber, int squadPlayerCount) {
    ImportActionRules rules;
    // Without a season number nothing can be filed, so every import stays off.
    if (seasonNumber == 0)
        return rules;
    rules.kinds[ikPavilion] = true;
    // The first pavilion import fixes the team; until then no page of the team can be filed.
    if (teamNumber == 0)
        return rules;
    for (TImportKind kind : {ikSquad, ikGround, ikClubInfo, ikPlayer})
        rules.kinds[kind] = true;
    rules.saveMembers = true;
    rules.saveFinances = true;
    // Nets, matches and their summaries name the squad's players.
    const bool hasSquad = squadPlayerCount > 0;
    for (TImportKind kind : {ikNets, ikMatch, ikMatchSummary})
        rules.kinds[kind] = hasSquad;
    return rules;
}
