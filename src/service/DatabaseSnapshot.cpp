#include "service/DatabaseSnapshot.h"

#include "storage/DbConnection.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <sqlite3.h>

#include <cstring>

namespace DatabaseSnapshot {

namespace {

// 1024 pages are 4 MB at SQLite's usual page size: a report every few hundredths of a second.
constexpr int PagesPerStep = 1024;

QString failure(DbConnection& target, int rc) {
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return target.inUseMessage();
    QString reason = QString::fromUtf8(sqlite3_errstr(rc));
    // SQLite says "database or disk is full" or "disk I/O error"; the system says which.
    const int system = sqlite3_system_errno(target.handle());
    if (system != 0)
        reason += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(system)));
    return reason;
}

int stepWaiting(sqlite3_backup* backup, int pages, const QDeadlineTimer& deadline) {
    for (;;) {
        const int rc = sqlite3_backup_step(backup, pages);
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || deadline.hasExpired())
            return rc;
        QThread::msleep(5);
    }
}

} // namespace

// Without a hook all pages are copied in one step, under one read lock of the source. With
// one, the source is held in a read transaction from the first page to the last: a writer in
// between would make SQLite start the copy over, and a busy writer could keep it from ever
// finishing. Either way writers wait for the copy, as they would for any reader.
bool copy(DbConnection& source, DbConnection& target, QString& error, const StepHook& hook) {
    error.clear();
    if (hook && !source.tryExec(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master;"))) {
        error = source.lastError();
        return false;
    }
    const auto endRead = [&] {
        if (hook)
            source.tryExec(QStringLiteral("ROLLBACK"));
    };
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup) {
        error = QString::fromUtf8(sqlite3_errmsg(target.handle()));
        endRead();
        return false;
    }
    const QDeadlineTimer deadline(target.busyTimeout());
    int rc = SQLITE_OK;
    bool stopped = false;
    for (;;) {
        rc = stepWaiting(backup, hook ? PagesPerStep : -1, deadline);
        if (rc != SQLITE_OK)
            break;
        const int pages = sqlite3_backup_pagecount(backup);
        const double done =
            pages > 0 ? double(pages - sqlite3_backup_remaining(backup)) / pages : 1.0;
        if (hook && !hook(done)) {
            stopped = true;
            break;
        }
    }
    if (rc == SQLITE_DONE && hook)
        hook(1.0);
    sqlite3_backup_finish(backup);
    endRead();
    if (rc == SQLITE_DONE && !stopped)
        return true;
    if (!stopped)
        error = failure(target, rc);
    return false;
}

bool copyFile(const QString& sourcePath, const QString& targetPath, QString& error, Target kind,
              const StepHook& hook) {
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
            copied = copy(source, target, error, hook);
        }
    }
    if (!copied) {
        QFile::remove(targetPath);
        QFile::remove(targetPath + QStringLiteral("-journal"));
    }
    return copied;
}

} // namespace DatabaseSnapshot
