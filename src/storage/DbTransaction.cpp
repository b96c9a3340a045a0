/*
 * Begins the write transaction on construction; commit() ends it, and the destructor rolls back
 * one that was never committed.
 */
#include "storage/DbTransaction.h"

#include "storage/DbConnection.h"

DbTransaction::DbTransaction(DbConnection& connection) : m_connection(connection) {
    m_connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_active = true;
}

DbTransaction::~DbTransaction() {
    if (m_active)
        m_connection.tryExec(QStringLiteral("ROLLBACK"));
}

void DbTransaction::commit() {
    if (m_active) {
        m_connection.exec(QStringLiteral("COMMIT"));
        m_active = false;
    }
}
