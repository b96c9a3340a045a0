/*
 * Runs one change and turns its result into true, or into false with an error prompt. The reason
 * shown is either the store's lastError for a non-Ok code or the message of a thrown DbError.
 */
#include "views/matches/ui/MatchChangeFailure.h"

#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "views/matches/MatchChanges.h"

namespace MatchChangeFailure {

bool run(Prompts& prompts, const MatchChanges& changes, const std::function<int()>& change,
         const QString& failure) {
    // Starting from a failing code means a thrown DbError also ends at the prompt.
    int rc = ResultCode::CannotOpen;
    QString reason;
    try {
        rc = change();
        if (rc != ResultCode::Ok)
            reason = changes.lastError();
    } catch (const DbError& error) {
        reason = error.message();
    }
    if (rc == ResultCode::Ok)
        return true;
    // A known reason goes on its own line under the failure text; an empty reason adds nothing.
    prompts.error(failure + (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
    return false;
}

} // namespace MatchChangeFailure
