/*
 * Checks, for six combinations of team number, season number and player count, which import kinds
 * ImportActionRules::For enables and whether it saves members and finances. Every kind from 0 up
 * to ImportKinds::Count is checked in each case, so any kind left out of a case's list must come
 * out disabled.
 */
#include "import/ImportActionRules.h"

#include <gtest/gtest.h>

namespace {
struct RuleCase {
    int team;
    int season;
    int players;
    std::vector<TImportKind> enabled;
    bool save;
};
} // namespace

TEST(ImportActionRules, FollowSeasonTeamAndSquad) {
    const RuleCase cases[] = {
        {0, 0, 0, {}, false},
        {4711, 0, 30, {}, false},
        {0, 3, 0, {ikPavilion}, false},
        {0, 3, 30, {ikPavilion}, false},
        {4711, 3, 0, {ikPavilion, ikSquad, ikGround, ikClubInfo, ikPlayer}, true},
        {4711,
         3,
         1,
         {ikPavilion, ikSquad, ikNets, ikMatch, ikMatchSummary, ikGround, ikClubInfo, ikPlayer},
         true},
    };
    for (const RuleCase& c : cases) {
        const ImportActionRules rules = ImportActionRules::For(c.team, c.season, c.players);
        // Kinds are walked as plain integers, so the expected list is searched with each one cast
        // back to TImportKind.
        for (int kind = 0; kind < ImportKinds::Count; ++kind) {
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), TImportKind(kind)) != c.enabled.end();
            EXPECT_EQ(rules.Enabled(TImportKind(kind)), expected)
                << "team " << c.team << " season " << c.season << " players " << c.players
                << " kind " << kind;
        }
        // Members and finances are expected to switch together, and only in the two cases that
        // have both a team and a season.
        EXPECT_EQ(rules.saveMembers, c.save);
        EXPECT_EQ(rules.saveFinances, c.save);
    }
}
