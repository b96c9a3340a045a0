#pragma once

#include "storage/SettingsKeys.h"

#include <QString>

#include <optional>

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

    // Readers by key, with the default and the form of the key table: an absent key, or a value
    // that is not of the key's form, gives the table's default. A database that cannot be read
    // throws DbError: a failed read is an error of the caller's operation, never a default,
    // because a default (team 0, season 0) would be stored as if it were true.
    QString text(SettingsKeys::Key key);
    int integer(SettingsKeys::Key key);
    bool boolean(SettingsKeys::Key key);
    // The stored number of an integer key, or nothing when absent or not a number, for the few
    // keys whose default depends on another setting (the rating weights of each algorithm).
    std::optional<int> number(SettingsKeys::Key key);
    // Writers by key in the stored form of the key table: 0, or the code of SetSetting.
    int setText(SettingsKeys::Key key, const QString& value);
    int setInteger(SettingsKeys::Key key, qint64 value);
    int setBoolean(SettingsKeys::Key key, bool value);

    // Why the last write failed, in SQLite's words (empty after a write that succeeded).
    QString lastError() const { return m_lastError; }

    // Tolerant text-to-boolean: any number other than 0 is yes, "True"/"False" are understood,
    // anything else gives the fallback.
    static bool toBoolean(const QString& text, bool fallback);

private:
    bool ensureOpen();
    // The stored text of a key, or nothing when there is no row; throws DbError on failure.
    std::optional<QString> stored(SettingsKeys::Key key);

    DbConnection& m_connection;
    QString m_lastError;
};
