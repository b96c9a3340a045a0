#include "support/SquadTestDatabase.h"

SquadTestDatabase::SquadTestDatabase() : ModelDatabase(Team) {
    // The creation's question about the training weeks is not part of any test.
    prompts.clear();
    setSetting("SeasonNumber", Season);
    setSetting("TeamNumber", Team);
}
