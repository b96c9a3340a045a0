/*
 * Reads and writes the LRRegistry key/value rows on a shared DbConnection, opening it on first
 * use. The typed readers go through stored, which turns a missing row into no value and any other
 * failure into a thrown DbError, then fall back to the key table's default. The writers go through
 * SetSetting, which looks the key up before it chooses an update or an insert. Failed writes leave
 * their reason in m_lastError, which UpdateSetting and SetSetting clear first.
 */
#include "storage/SettingsStore.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

#include <sqlite3.h>

bool SettingsStore::ensureOpen() {
    // The connection is opened only when it is not already open, so repeated calls reuse it.
    return m_connection.isOpen() || m_connection.open();
}

int SettingsStore::GetSetting(const QString& key, QString& value) {
    // Cleared first, so value stays empty on every non-Ok return.
    value.clear();
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select Reg_Data from LRRegistry Where Reg_Name = ?"));
    query.bind(1, key);
    if (!query.step())
        return ResultCode::NoRow;
    value = query.text(0);
    return ResultCode::Ok;
}

int SettingsStore::UpdateSetting(const QString& key, const QString& value) {
    m_lastError.clear();
    if (!ensureOpen()) {
        m_lastError = m_connection.lastError();
        return ResultCode::CannotOpen;
    }
    try {
        DbStatement update(m_connection,
                           QStringLiteral("update LRRegistry set Reg_Data = ? Where Reg_Name = ?"));
        update.bind(1, value).bind(2, key);
        if (update.execute() > 0)
            return ResultCode::Ok;
        // Zero changed rows means the key has no row, and that counts as a failed update.
        m_lastError = QStringLiteral("no setting \"%1\" to update").arg(key);
    } catch (const DbError& e) {
        m_lastError = e.message();
    }
    return ResultCode::UpdateFailed;
}

int SettingsStore::SetSetting(const QString& key, const QString& value) {
    QString existing;
    int rc = ResultCode::Ok;
    m_lastError.clear();
    try {
        // GetSetting throws DbError when the table is missing, and that is reported as
        // InsertFailed.
        rc = GetSetting(key, existing);
    } catch (const DbError& e) {
        m_lastError = e.message();
        return ResultCode::InsertFailed;
    }
    if (rc == ResultCode::Ok)
        return UpdateSetting(key, value);
    // Only CannotOpen reaches this point, and it is passed on with the connection's error.
    if (rc != ResultCode::NoRow) {
        m_lastError = m_connection.lastError();
        return rc;
    }
    try {
        DbStatement insert(m_connection,
                           QStringLiteral("insert into LRRegistry (REG_Name, REG_Data) values (?, ?)"));
        insert.bind(1, key).bind(2, value);
        insert.execute();
        return ResultCode::Ok;
    } catch (const DbError& e) {
        m_lastError = e.message();
        return ResultCode::InsertFailed;
    }
}

std::optional<QString> SettingsStore::stored(SettingsKeys::Key key) {
    QString value;
    const int rc = GetSetting(SettingsKeys::name(key), value);
    if (rc == ResultCode::NoRow)
        return std::nullopt;
    // A read that cannot open the database throws, so the caller's operation fails instead of
    // storing a default.
    if (rc != ResultCode::Ok)
        throw DbError(SQLITE_CANTOPEN, m_connection.lastError());
    return value;
}

QString SettingsStore::text(SettingsKeys::Key key) {
    return stored(key).value_or(SettingsKeys::defaultText(key));
}

std::optional<int> SettingsStore::number(SettingsKeys::Key key) {
    bool ok = false;
    // An absent key becomes empty text, which fails toInt. Spaces are trimmed, so " 12 " gives 12
    // and "12a" gives nothing.
    const int value = stored(key).value_or(QString()).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int SettingsStore::integer(SettingsKeys::Key key) {
    return number(key).value_or(SettingsKeys::defaultInteger(key));
}

bool SettingsStore::boolean(SettingsKeys::Key key) {
    const std::optional<QString> value = stored(key);
    const bool fallback = SettingsKeys::defaultBoolean(key);
    // A present but unreadable value, such as "yes", also gives the default through toBoolean's
    // fallback.
    return value ? toBoolean(*value, fallback) : fallback;
}

int SettingsStore::setText(SettingsKeys::Key key, const QString& value) {
    return SetSetting(SettingsKeys::name(key), value);
}

int SettingsStore::setInteger(SettingsKeys::Key key, qint64 value) {
    return setText(key, QString::number(value));
}

int SettingsStore::setBoolean(SettingsKeys::Key key, bool value) {
    return setText(key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

bool SettingsStore::toBoolean(const QString& text, bool fallback) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Numbers are tried first, so "-1" and "2" give true and "0.0" gives false.
    const double number = trimmed.toDouble(&ok);
    if (ok)
        return number != 0.0;
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}
