#include "storage/TLRDB.h"

#include "core/SystemClock.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

// The operations of each area live in TLRDBPlayers.cpp, TLRDBTraining.cpp, TLRDBClub.cpp,
// TLRDBTeams.cpp, TLRDBTeamData.cpp and TLRDBMatches.cpp.

namespace {
// Shared by every TLRDB that was given no clock of its own; it holds no state.
const SystemClock DefaultClock;
} // namespace

TLRDB::TLRDB(DbConnection& connection, Prompts& prompts)
    : m_connection(connection), m_prompts(prompts), m_clock(&DefaultClock) {}

int TLRDB::OpenDatabase() {
    return m_connection.open() ? ResultCode::Ok : ResultCode::CannotOpen;
}

void TLRDB::CloseDatabase() {
    m_connection.close();
}

bool TLRDB::ensureOpen() {
    return m_connection.isOpen() || OpenDatabase() == ResultCode::Ok;
}

int TLRDB::runWrite(const QString& sql, const std::function<void(DbStatement&)>& bind,
                    int failureCode, bool requireChange) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    try {
        DbStatement statement(m_connection, sql);
        if (bind)
            bind(statement);
        const int changed = statement.execute();
        if (requireChange && changed == 0)
            return failureCode;
        return ResultCode::Ok;
    } catch (const DbError&) {
        return failureCode;
    }
}
