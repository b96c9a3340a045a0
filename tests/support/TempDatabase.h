#pragma once

#include "storage/DbConnection.h"
#include "support/FakePrompts.h"

#include <QTemporaryDir>

// A database file in a temporary folder per test, opened on one connection.
class TempDatabase {
public:
    TempDatabase();
    QString path() const;
    QString folder() const { return m_dir.path(); }
    DbConnection& connection() { return m_connection; }

private:
    QTemporaryDir m_dir;
    DbConnection m_connection;
};
