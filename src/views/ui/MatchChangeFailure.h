#pragma once

#include <functional>

class MatchChanges;
class Prompts;

// Runs one change of the matches list and tells the user when it could not be stored (then
// nothing of it was stored).
namespace MatchChangeFailure {
// True when the change was stored.
bool run(Prompts& prompts, const MatchChanges& changes, const std::function<int()>& change);
} // namespace MatchChangeFailure
