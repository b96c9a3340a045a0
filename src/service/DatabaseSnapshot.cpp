#include "service/DatabaseSnapshot.h"

#include "storage/DbConnection.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <sqlite3.h>

namespace DatabaseSnapshot {

// All pages are copied in one step, under one read lock of the source. Copying a few pages at a
// time would let a writer in between, and SQLite then starts the copy over: a busy writer could
// keep it from ever finishing.
bool copy(DbConnection& source, DbConnection& target, QString& error) {
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup) {
        error = QString::fromUtf8(sqlite3_errmsg(target.handle()));
        return false;
    }
    QDeadlineTimer deadline(target.busyTimeout());
    int rc = SQLITE_OK;
    for (;;) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        if (deadline.hasExpired())
            break;
        QThread::msleep(5);
    }
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return true;
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        error = target.inUseMessage();
    else
        error = QString::fromUtf8(sqlite3_errstr(rc));
    return false;
}

bool copyFile(const QString& sourcePath, const QString& targetPath, QString& error, Target kind) {
    if (QFile::exists(targetPath)) {
        error = QStringLiteral("the file %1 exists already").arg(targetPath);
        return false;
    }
    bool copied = false;
    {
        DbConnection source(sourcePath);
        if (!source.open(DbConnection::OpenMode::ExistingOnly)) {
            error = source.lastError();
            return false;
        }
        DbConnection target(targetPath);
        if (!target.open(DbConnection::OpenMode::CreateIfMissing)) {
            error = target.lastError();
        } else if (kind == Target::Scratch &&
                   !target.tryExec(QStringLiteral("PRAGMA synchronous = OFF; "
                                                  "PRAGMA journal_mode = OFF;"))) {
            error = target.lastError();
        } else {
            copied = copy(source, target, error);
        }
    }
    if (!copied)
        QFile::remove(targetPath);
    return copied;
}

} // namespace DatabaseSnapshot
