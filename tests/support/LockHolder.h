#pragma once

#include "storage/DbConnection.h"

#include <QString>

#include <chrono>
#include <thread>

// A second connection to the same file that holds a lock until it is released, as another
// program (or the message service thread) would.
class LockHolder {
public:
    explicit LockHolder(const QString& path);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // The write lock: others may read, nobody else may write. A write given here is made inside
    // the held transaction, so the file has changes pending as well.
    void holdWriteLock(const QString& pendingWrite = {});
    // The exclusive lock: nobody else may even read.
    void holdExclusiveLock();
    // Commits from another thread after the delay.
    void commitAfter(std::chrono::milliseconds delay);
    void release();

private:
    DbConnection m_connection;
    std::thread m_thread;
};
