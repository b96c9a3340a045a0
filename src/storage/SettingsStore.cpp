#include "storage/SettingsStore.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

bool SettingsStore::ensureOpen() {
    return m_connection.isOpen() || m_connection.open();
}

int SettingsStore::GetSetting(const QString& key, QString& value) {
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
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    try {
        DbStatement update(m_connection,
                           QStringLiteral("update LRRegistry set Reg_Data = ? Where Reg_Name = ?"));
        update.bind(1, value).bind(2, key);
        return update.execute() > 0 ? ResultCode::Ok : ResultCode::UpdateFailed;
    } catch (const DbError&) {
        return ResultCode::UpdateFailed;
    }
}

int SettingsStore::SetSetting(const QString& key, const QString& value) {
    QString existing;
    int rc = ResultCode::Ok;
    try {
        rc = GetSetting(key, existing);
    } catch (const DbError&) {
        return ResultCode::InsertFailed;
    }
    if (rc == ResultCode::Ok)
        return UpdateSetting(key, value);
    if (rc != ResultCode::NoRow)
        return rc;
    try {
        DbStatement insert(m_connection,
                           QStringLiteral("insert into LRRegistry (REG_Name, REG_Data) values (?, ?)"));
        insert.bind(1, key).bind(2, value);
        insert.execute();
        return ResultCode::Ok;
    } catch (const DbError&) {
        return ResultCode::InsertFailed;
    }
}

QString SettingsStore::text(const QString& key, const QString& fallback) {
    QString value;
    try {
        if (GetSetting(key, value) != ResultCode::Ok)
            return fallback;
    } catch (const DbError&) {
        return fallback;
    }
    return value;
}

int SettingsStore::integer(const QString& key, int fallback) {
    bool ok = false;
    const int value = text(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool SettingsStore::boolean(const QString& key, bool fallback) {
    return toBoolean(text(key), fallback);
}

int SettingsStore::setBoolean(const QString& key, bool value) {
    return SetSetting(key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

int SettingsStore::setInteger(const QString& key, qint64 value) {
    return SetSetting(key, QString::number(value));
}

bool SettingsStore::toBoolean(const QString& text, bool fallback) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (ok)
        return number != 0.0;
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}
