#pragma once

#include <QStringList>

class DbConnection;

// Every row of every table as text, tables by name and rows sorted: two dumps are equal exactly
// when the database holds the same rows (whatever their order on disk).
namespace DatabaseDump {
QStringList Dump(DbConnection& connection);
}
