/*
 * Creates a DB folder in the per-test temporary folder first, then opens the connection on
 * DB/Longroom.db3 inside it.
 */
#include "support/TempDatabase.h"

#include <QDir>

TempDatabase::TempDatabase() {
    QDir(m_dir.path()).mkdir(QStringLiteral("DB"));
    m_connection.setPath(path());
    m_connection.open();
}

QString TempDatabase::path() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("DB/Longroom.db3"));
}
