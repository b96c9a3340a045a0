#include "storage/DatabaseSchema.h"

#include "core/SettingsStore.h"
#include "storage/DbConnection.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

DatabaseSchema::DatabaseSchema(TLRDB& db, SettingsStore& settings, Prompts& prompts)
    : m_db(db), m_settings(settings), m_prompts(prompts) {}

int DatabaseSchema::CreateDatabase(const Progress& progress) {
    if (m_db.OpenDatabase() != ResultCode::Ok)
        return ResultCode::CannotOpen;
    m_db.connection().tryExec(QStringLiteral(
        "CREATE TABLE LRRegistry (REG_Name varchar(250), REG_Data varchar(250))"));
    for (int step = 1; step <= StepCount; ++step) {
        if (progress)
            progress(step);
    }
    return ResultCode::Ok;
}
