/*
 * Keeps in the database what an exchange with the message service brings back. Each store method
 * opens a DbTransaction, writes through insertMessage or setSetting, and commits only when every
 * write succeeded. A false result or a DbError returns before commit, with the reason in m_error.
 * The readers use SettingsStore and a plain ordered query.
 */
#include "service/MessageStore.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"

QString MessageStore::lastDateText() {
    SettingsStore settings(m_connection);
    return settings.text(SettingsKeys::Last_Date);
}

bool MessageStore::storeMessages(const QList<MessageData>& messages, qint64 exchangeMoment) {
    m_error.clear();
    try {
        DbTransaction transaction(m_connection);
        for (const MessageData& message : messages) {
            if (message.Msg_ID > 0)
                insertMessage(message);
        }
        if (!setSetting(SettingsKeys::Last_Date, QString::number(exchangeMoment)))
            return false;
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        m_error = error.message();
        return false;
    }
}

bool MessageStore::storeLastDate(qint64 exchangeMoment) {
    // An empty list makes this the same transaction with only the Last_Date write.
    return storeMessages({}, exchangeMoment);
}

bool MessageStore::storeVersion(const Version_Info& version) {
    m_error.clear();
    try {
        DbTransaction transaction(m_connection);
        // The || stops at the first failing setting, so CVUrl is not written when CVersion fails,
        // and the method returns before commit.
        if (!setSetting(SettingsKeys::CVersion, version.text()) ||
            !setSetting(SettingsKeys::CVUrl, version.URL))
            return false;
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        m_error = error.message();
        return false;
    }
}

void MessageStore::insertMessage(const MessageData& message) {
    // A message the service sends again while it waits to be shown is kept once.
    DbStatement insert(m_connection,
                       QStringLiteral("INSERT INTO LRMessages(MSG_ID,MSG_Hdr,MSG_Desc,MSG_Date,"
                                      "MSG_Date1,MSG_Type) Select ?,?,?,?,0,? Where Not Exists "
                                      "(Select 1 From LRMessages Where MSG_ID = ?)"));
    // The identifier is bound twice because parameter 6 feeds the Not Exists check, so storing an
    // existing MSG_ID again adds no row. MSG_Date1 starts at 0 for each new row.
    insert.bind(1, message.Msg_ID)
        .bind(2, message.Msg_Hdr)
        .bind(3, message.Msg_Desc)
        .bind(4, message.Msg_Date)
        .bind(5, message.Msg_Type)
        .bind(6, message.Msg_ID);
    insert.execute();
}

bool MessageStore::setSetting(int key, const QString& value) {
    SettingsStore settings(m_connection);
    // Any result other than ResultCode::Ok becomes false, with the settings store's message in
    // m_error.
    if (settings.setText(SettingsKeys::Key(key), value) == ResultCode::Ok)
        return true;
    m_error = settings.lastError();
    return false;
}

QList<MessageData> MessageStore::storedMessages() {
    QList<MessageData> messages;
    DbStatement rows(m_connection, QStringLiteral("Select MSG_ID, MSG_Hdr, MSG_Date, MSG_Type, "
                                                  "MSG_Desc From LRMessages Order By MSG_ID"));
    while (rows.step())
        messages.append({int(rows.integer(0)), rows.text(1), rows.text(2), int(rows.integer(3)),
                         rows.text(4)});
    return messages;
}
