/*
 * Loads and stores a player's start sub-values through TLRDB, clamping each value before it is
 * written and turning failures into a reason text.
 */
#include "views/training/PlayerStartValues.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"

#include <algorithm>

// For example 120 becomes 99 and -5 becomes 0.
int PlayerStartValues::clamp(int value) {
    return std::clamp(value, 0, 99);
}

PlayerStart PlayerStartValues::load(TLRDB& db, int player) {
    PlayerStart start;
    // Any result other than Ok, a missing row included, gives a default-built PlayerStart.
    if (db.GetPlayerStart(player, start) != ResultCode::Ok)
        start = {};
    return start;
}

QString PlayerStartValues::save(TLRDB& db, int player, const PlayerStart& start) {
    // The clamping works on a copy, so the caller's values stay as given.
    PlayerStart held = start;
    for (int* value : {&held.stamina, &held.batting, &held.bowling, &held.conc, &held.cons,
                       &held.fielding, &held.wicket})
        *value = clamp(*value);
    DbConnection& connection = db.connection();
    try {
        if (!connection.isOpen() && !connection.open())
            return connection.lastError();
        DbTransaction transaction(connection);
        // The operation reports a failure as a code; the database's own reason, when it gave
        // one, is left on the connection.
        connection.setLastError(QString());
        const int rc = db.SavePlayerStart(player, held);
        // An early return here skips commit(); the message falls back to the code when the
        // database left none, since lastError was emptied just before the call.
        if (rc != ResultCode::Ok)
            return connection.lastError().isEmpty()
                       ? QStringLiteral("The start values could not be saved (code %1).").arg(rc)
                       : connection.lastError();
        transaction.commit();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}
