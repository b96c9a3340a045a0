#pragma once

#include <QString>

class DbConnection;

// The key/value settings of LRRegistry on one connection. Values are text; yes/no is written as
// "-1" and "0". Keys and values are bound as parameters, so any text round-trips unchanged.
class SettingsStore {
public:
    explicit SettingsStore(DbConnection& connection) : m_connection(connection) {}

    // The value of a key (empty when absent): 0, or 7 when there is no row, 4 when the
    // database cannot be opened. Throws DbError when the table does not exist yet.
    int GetSetting(const QString& key, QString& value);
    // 0, or 71 when the update fails or changes no row.
    int UpdateSetting(const QString& key, const QString& value);
    // Updates an existing key or inserts it: 0, 70 when the insert fails, 71 as above.
    int SetSetting(const QString& key, const QString& value);

    // Convenience readers with the tolerant conversions every settings reader uses.
    QString text(const QString& key, const QString& fallback = {});
    int integer(const QString& key, int fallback);
    bool boolean(const QString& key, bool fallback);
    int setBoolean(const QString& key, bool value);
    int setInteger(const QString& key, qint64 value);

    // Tolerant text-to-boolean: any number other than 0 is yes, "True"/"False" are understood,
    // anything else gives the fallback.
    static bool toBoolean(const QString& text, bool fallback);

private:
    bool ensureOpen();
    DbConnection& m_connection;
};
