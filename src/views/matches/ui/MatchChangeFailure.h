#pragma once

#include <QString>

#include <functional>

class MatchChanges;
class Prompts;

// Runs one change of the matches list and tells the user when it could not be stored (then
// nothing of it was stored).
namespace MatchChangeFailure {
// True when the change was stored; otherwise the failure is shown after the text.
bool run(Prompts& prompts, const MatchChanges& changes, const std::function<int()>& change,
         const QString& failure = QStringLiteral("The matches could not be changed."));
} // namespace MatchChangeFailure
