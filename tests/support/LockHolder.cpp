/*
 * Opens a second connection to the file, then takes a lock by starting an IMMEDIATE or EXCLUSIVE
 * transaction. The lock lasts until release commits it, until a delayed commit runs on a worker
 * thread, or until the destructor rolls it back.
 */
#include "support/LockHolder.h"

#include <gtest/gtest.h>

LockHolder::LockHolder(const QString& path) : m_connection(path) {
    EXPECT_TRUE(m_connection.open());
}

LockHolder::~LockHolder() {
    // The thread is joined first, so a pending delayed COMMIT finishes before the rollback.
    // Destroying a joinable std::thread would terminate the program.
    if (m_thread.joinable())
        m_thread.join();
    // This ends any transaction still open when neither release nor a delayed commit ran.
    m_connection.tryExec(QStringLiteral("ROLLBACK"));
}

void LockHolder::holdWriteLock(const QString& pendingWrite) {
    m_connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!pendingWrite.isEmpty())
        m_connection.exec(pendingWrite);
}

void LockHolder::holdExclusiveLock() {
    m_connection.exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

void LockHolder::commitAfter(std::chrono::milliseconds delay) {
    m_thread = std::thread([this, delay] {
        std::this_thread::sleep_for(delay);
        m_connection.exec(QStringLiteral("COMMIT"));
    });
}

void LockHolder::release() {
    m_connection.exec(QStringLiteral("COMMIT"));
}
