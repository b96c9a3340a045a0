#include "storage/TLRDB.h"

#include "storage/DbConnection.h"
#include "storage/ResultCode.h"

TLRDB::TLRDB(DbConnection& connection, Prompts& prompts)
    : m_connection(connection), m_prompts(prompts) {}

int TLRDB::OpenDatabase() {
    return m_connection.open() ? ResultCode::Ok : ResultCode::CannotOpen;
}

void TLRDB::CloseDatabase() {
    m_connection.close();
}

bool TLRDB::ensureOpen() {
    return m_connection.isOpen() || OpenDatabase() == ResultCode::Ok;
}
